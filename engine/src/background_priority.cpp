#include "background_priority.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

/// Android's priority for background threads (THREAD_PRIORITY_BACKGROUND).
[[maybe_unused]] constexpr int kBackgroundNice = 10;

}  // namespace

void runInTheBackground() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // On Linux a thread's nice value is its own: the thread id stands for the process id here.
    // A refusal leaves the thread as it was, which costs only speed.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kBackgroundNice);
#endif
}

}  // namespace engine
