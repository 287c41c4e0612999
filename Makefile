# Linguatrix: make (build), make run (set up and start), make test (all tests).
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 5
WEB_DIR ?= build-web
# make run's data folder; empty: the starter's own (~/.local/share/linguatrix).
WORK_DIR ?=
JOBS ?= $(shell nproc)

.PHONY: all build deps run test fuzz soak bench package web web-bench clean

all: build

build:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINGUATRIX_TESTS=ON -DLINGUATRIX_BENCH=ON
	cmake --build $(BUILD_DIR) -j$(JOBS)

deps:
	tools/install-deps.sh

# Only what building and running need, only the program and its data, and
# the program started through the package's starter, in the same data folder.
run:
	tools/install-deps.sh run
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINGUATRIX_TESTS=OFF -DLINGUATRIX_BENCH=OFF
	cmake --build $(BUILD_DIR) -j$(JOBS) --target program
	LINGUATRIX_DATA_DIR="$(if $(WORK_DIR),$(abspath $(WORK_DIR)))" exec $(BUILD_DIR)/run/bin/latein

test: deps build
	tools/build-web.sh --if-available $(BUILD_DIR) $(WEB_DIR)
	cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS)
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DLINGUATRIX_SANITIZE=ON -DLINGUATRIX_BENCH=OFF
	cmake --build $(ASAN_DIR) -j$(JOBS)
	cd $(ASAN_DIR) && ctest --output-on-failure -j$(JOBS) -E '^(data|web|style)\.'
	$(MAKE) fuzz

# The libFuzzer targets, built with clang; each runs FUZZ_SECONDS.
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DLINGUATRIX_FUZZ=ON \
	  -DLINGUATRIX_TESTS=OFF -DLINGUATRIX_BENCH=OFF -DFUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build $(FUZZ_DIR) -j$(JOBS) --target fuzzers
	cd $(FUZZ_DIR) && ctest --output-on-failure -j$(JOBS)

# Long runs: a million random keys under the sanitizers, kills during stores,
# stores that meet a held lock, a write-protected file and a full disk, five
# minutes of each fuzzer.
soak: test
	$(ASAN_DIR)/tests/latein-randomkeys $(ASAN_DIR)/data $$(date +%s) 1000000
	tests/soak/kill_store.sh $(CURDIR)/$(BUILD_DIR) 2000
	tests/soak/store_faults.sh $(CURDIR)/$(BUILD_DIR) 10
	$(MAKE) fuzz FUZZ_SECONDS=300

# The benchmarks (built by make, not run by make test): Google Benchmark, then
# the window's cost while it waits, under Xvfb.
bench: deps build
	$(BUILD_DIR)/bench/linguatrix_bench
	bench/window_idle.sh $(BUILD_DIR)

# The Debian package, in build/ (linguatrix_1.0_<arch>.deb).
package: deps build
	cd $(BUILD_DIR) && cpack -G DEB

# The browser build, in build-web/; the page a school publishes in build-web/site/.
web: deps build
	tools/build-web.sh $(BUILD_DIR) $(WEB_DIR)

# Its size and speed in headless chromium (the browser test prints them):
# what the page loads with gzip, the time to the main menu beside a trivial
# canvas page (held to four times that here), key to canvas.
web-bench: web
	LINGUATRIX_WEB_BENCH=1 tests/web/browser.sh $(CURDIR)/$(BUILD_DIR) $(CURDIR)/$(WEB_DIR)

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR) $(WEB_DIR)
