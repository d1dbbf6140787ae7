# Shared part of the cross toolchains: Debian's cross compilers for TINSELFIT_CROSS_TRIPLET, the
# target's libraries and package configs from the machine's multiarch folders
# (/usr/lib/<triplet>), and its programs run through qemu-user. Found programs (python3, javac,
# sox) stay the build machine's own.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${TINSELFIT_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TINSELFIT_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${TINSELFIT_CROSS_TRIPLET})


find_program(TINSELFIT_QEMU ${TINSELFIT_CROSS_QEMU} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TINSELFIT_QEMU})
