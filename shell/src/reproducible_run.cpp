#include "shell/reproducible_run.h"

namespace tinselfit {
namespace {

// Set by the host's set-up before the launch and read on the drawing thread.
bool reproducibleRun = false;

}  // namespace

void setReproducibleRun(bool reproducible) {
    reproducibleRun = reproducible;
}

bool isReproducibleRun() {
    return reproducibleRun;
}

}  // namespace tinselfit
