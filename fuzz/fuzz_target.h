#pragma once

#include <cstddef>
#include <cstdint>

/// The entry point each fuzz target defines: one input, any bytes. libFuzzer calls it in the
/// fuzz build; the corpus runner calls it once for each file of the target's corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
