# Linux i386 with Debian's i686 cross compiler (g++-i686-linux-gnu: the release's g++, 12 on
# Debian 12, 14 on Debian 13), doubles in SSE2 registers (-mfpmath=sse): x87 registers would keep
# 64-bit significands between operations and change the last digits. This kernel runs no 32-bit
# programs, so they are linked statically and run under qemu-i386.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(VARNOK_TARGET_TRIPLET i686-linux-gnu)
set(CMAKE_C_COMPILER ${VARNOK_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${VARNOK_TARGET_TRIPLET}-g++)

set(VARNOK_I386_FLAGS "-msse2 -mfpmath=sse")
set(CMAKE_C_FLAGS_INIT "${VARNOK_I386_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${VARNOK_I386_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386 -L /usr/${VARNOK_TARGET_TRIPLET})

# Libraries and packages only from the target's folder: the host's (MPFR, GoogleTest) are 64-bit
# (MPFR is then not found, and the power test not built).
set(CMAKE_FIND_ROOT_PATH /usr/${VARNOK_TARGET_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
