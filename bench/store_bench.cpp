#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store.h"

namespace {

// What the game does on every host callback: one set followed by a flush.
void BM_StoreSetAndFlush(benchmark::State& state) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "tinselfit-store-bench-XXXXXX").string();
    mkdtemp(folder.data());
    {
        const auto store = engine::Store::open(folder + "/UserDefault.sqlite");
        float value = 0.0f;
        for (auto _ : state) {
            store->setFloat("Scale_Ratio", value);
            store->flush();
            value += 0.001f;
        }
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_StoreSetAndFlush)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
