# x86-64 with clang 14 and LLVM's libc++ (Debian's libc++-14-dev), the standard library of macOS:
# the reader, the writer and the run built on another standard library. Not a cross build, but
# GoogleTest is built from its sources, since Debian's is built for libstdc++.
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_CXX_FLAGS_INIT "-stdlib=libc++")
# libc++ and libc++abi, whose .so the programs find in the system's library folder.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-stdlib=libc++")
