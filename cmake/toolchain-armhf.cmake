# 32-bit ARM with hardware floating point (ARMv7, Android's armeabi-v7a): bash .ci/cross armhf
# installs what it needs.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(TINSELFIT_CROSS_TRIPLET arm-linux-gnueabihf)
set(TINSELFIT_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-linux-cross.cmake)
