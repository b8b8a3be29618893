# x86-64 with the release's clang and LLVM's libc++ (Debian's libc++-dev: clang 14 and libc++ 14
# on Debian 12, 19 on Debian 13), the standard library of macOS: the reader, the writer and the
# run built on another standard library. Not a cross build, but GoogleTest is built from its
# sources, since Debian's is built for libstdc++.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_FLAGS_INIT "-stdlib=libc++")
# libc++ and libc++abi, whose .so the programs find in the system's library folder.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-stdlib=libc++")
