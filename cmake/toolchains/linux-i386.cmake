# Linux i386 with g++ 12 and Debian's g++-12-multilib, doubles in SSE2 registers (-mfpmath=sse):
# x87 registers would keep 64-bit significands between operations and change the last digits.
# This kernel runs no 32-bit programs, so they are linked statically and run under qemu-i386.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER gcc-12)
set(CMAKE_CXX_COMPILER g++-12)

# The multilib packages leave the kernel's asm/ headers of the x86-64 multiarch folder unfound
# for -m32; they serve both widths, so a folder in the build tree points at them.
set(VARNOK_I386_INCLUDE_DIR ${CMAKE_BINARY_DIR}/i386-include)
file(MAKE_DIRECTORY ${VARNOK_I386_INCLUDE_DIR})
file(CREATE_LINK /usr/include/x86_64-linux-gnu/asm ${VARNOK_I386_INCLUDE_DIR}/asm SYMBOLIC)

set(VARNOK_I386_FLAGS "-m32 -msse2 -mfpmath=sse -isystem ${VARNOK_I386_INCLUDE_DIR}")
set(CMAKE_C_FLAGS_INIT "${VARNOK_I386_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${VARNOK_I386_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32 -static")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386)

# No library or package of the host's: they are 64-bit. An empty root keeps find_library and
# find_package from reaching them (MPFR is then not found, and the power test not built).
set(CMAKE_FIND_ROOT_PATH ${CMAKE_BINARY_DIR}/i386-include)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
