# Varnok on Debian 12 or 13: each target installs what it needs (scripts/install-deps, with the
# lists of scripts/packages), then builds with a CMake preset, each in a folder of its own.
#   make run              the Qt window: builds build/varnok and opens it
#   make test             every test: each workflow preset of TEST_WORKFLOWS in turn, configure,
#                         build and ctest (CMakePresets.json, cmake/presets)
#   make package          the Debian package build/varnok_<version>_<arch>.deb
#   make package-windows  the Windows downloads, build-windows/varnok-<version>-windows-x64.zip
#                         and its installer -setup.exe
#   make package-web      the web page in one file, build-web/varnok-<version>.html
# werror comes first: the Windows build, the other targets of cmake/presets/cross.json and
# WebAssembly under node (cmake/presets/web.json) compare their digests of shown digits with the
# digest of its native build.
TEST_WORKFLOWS = werror asan fuzz windows clang-libcxx linux-aarch64 linux-i386 web

# cmake --build and ctest take their parallelism from these when a preset names none.
JOBS ?= $(shell nproc)
export CMAKE_BUILD_PARALLEL_LEVEL ?= $(JOBS)
export CTEST_PARALLEL_LEVEL ?= $(JOBS)

# Seconds each fuzz target runs in make fuzz (make test runs each for a short while).
FUZZ_SECONDS ?= 60

.PHONY: all run test build bench fuzz soak package package-windows package-web package-test \
        screenshot format tidy clean

all: build

run: build
	build/varnok

test:
	scripts/install-deps test
	for w in $(TEST_WORKFLOWS); do cmake --workflow --preset $$w || exit 1; done

# The program alone in build/, with only what make run installs.
build:
	scripts/install-deps run
	cmake --preset default
	cmake --build --preset default --target varnok

# Google Benchmark: one calculation run over the fake form (build/bench/run_bench).
bench:
	scripts/install-deps test
	cmake --preset default
	cmake --build --preset default --target run_bench
	build/bench/run_bench

# Each fuzz target (fuzz/CMakeLists.txt) for FUZZ_SECONDS, one after the other, starting from the
# seeds and from what earlier runs found; crash inputs are kept in build-fuzz/fuzz.
fuzz:
	scripts/install-deps test
	cmake --preset fuzz
	cmake --build --preset fuzz
	VARNOK_FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --preset fuzz --output-on-failure -j1 \
	  --timeout $$(($(FUZZ_SECONDS) + 300))

# The full soak, over the fake form and through the window: 100,000 runs each, memory growth
# and leaks (tests/soak/run-soak).
soak:
	scripts/install-deps test
	tests/soak/run-soak

# The Debian package build/varnok_<version>_<arch>.deb (CPack), and its check.
package:
	scripts/install-deps package
	cmake --preset default
	cmake --build --preset default --target package

package-test: package
	tests/package/check-package build

# For Windows, cross-built with MinGW-w64: the portable zip and the per-user installer,
# build-windows/varnok-<version>-windows-x64{.zip,-setup.exe}.
package-windows:
	scripts/install-deps package-windows
	cmake --preset windows
	cmake --build --preset windows --target windows_package

# The web page in one self-contained file, WebAssembly inlined: open it from disk or put it on any
# web server. The build installs esbuild, which bundles the page's script, from the npm registry
# (npm ci, ui/web/package-lock.json).
package-web:
	scripts/install-deps package-web
	cmake --preset web
	cmake --build --preset web --target web_package

# The README's picture of the window after a completed run, drawn offscreen by the GUI test.
screenshot:
	scripts/install-deps test
	cmake --preset default
	cmake --build --preset default --target gui_tests
	VARNOK_SCREENSHOT=$(CURDIR)/docs/window.png QT_QPA_PLATFORM=offscreen \
	  build/tests/gui/gui_tests screenshotAfterACompletedRun
	VARNOK_SCREENSHOT=$(CURDIR)/docs/window-144.png QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5 \
	  build/tests/gui/gui_tests screenshotAfterACompletedRun

format:
	scripts/install-deps test
	git ls-files -z '*.cpp' '*.hpp' | xargs -0 clang-format -i

# clang-tidy over the project's own sources, with the compile_commands.json of build-werror/.
tidy:
	scripts/install-deps test
	cmake --preset werror
	cmake --build --preset werror
	tests/checks/tidy-check build-werror

clean:
	rm -rf build build-*/
