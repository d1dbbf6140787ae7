# 64-bit ARM (aarch64), as on most phones: bash .ci/cross arm64 installs what it needs.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(TINSELFIT_CROSS_TRIPLET aarch64-linux-gnu)
set(TINSELFIT_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-linux-cross.cmake)
