# Linux aarch64 with Debian's g++-aarch64-linux-gnu (the release's g++: 12 on Debian 12, 14 on
# Debian 13). The programs are linked statically and run here under qemu-user; -L names the
# target's library folder for anything dynamic.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(VARNOK_TARGET_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${VARNOK_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${VARNOK_TARGET_TRIPLET}-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/${VARNOK_TARGET_TRIPLET})

# Libraries and packages only from the target's folder: the host's (MPFR, GoogleTest) are not for
# this processor.
set(CMAKE_FIND_ROOT_PATH /usr/${VARNOK_TARGET_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
