# WebAssembly with Debian's emscripten (em++ over the release's clang, its own libc++ and musl:
# emscripten 3.1.6 over clang 14 on Debian 12, 3.1.69 over clang 19 on Debian 13), the programs
# run under node. WebAssembly's doubles are IEEE doubles with no wider registers, and
# -ffp-contract=off (varnok_options) keeps clang from fusing a multiply and an add.

# wasm32, not emscripten's default "x86": that name would make CMakeLists.txt take this build for
# 32-bit x86 and give it the SSE2 options meant to keep doubles out of the x87.
set(EMSCRIPTEN_SYSTEM_PROCESSOR wasm32)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# C++ exceptions as WebAssembly's own exception handling, in every object and at the link, which
# then takes the libc++ built for it: emscripten's default compiles a throw but no catch, so a run
# with a bad input would abort instead of reaching the error exit.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
# One .js file with the .wasm inside: node 18 and later have a global fetch, which emscripten's
# loader then uses for a separate .wasm file and which cannot read a path.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sSINGLE_FILE=1")
# Every program linked at -Oz, after the compiler's -O3 (the later option wins): binaryen's
# wasm-opt shrinks the module for size (the web page's is 8 % smaller, and compiles sooner) and
# leaves the objects as they are. The same passes for every program, so that the digest, run under
# node, goes through the code generation the page's module goes through; binaryen keeps
# WebAssembly's IEEE arithmetic as it is (no fast-math pass runs unless asked for).
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-Oz")

# An optimised link runs emscripten's JavaScript tools under node, which need Debian's node modules
# (acorn): Debian's own node finds them, a node from elsewhere only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# The test programs run under node: Emscripten.cmake takes the node on PATH as the emulator unless
# CMAKE_CROSSCOMPILING_EMULATOR names another one.
