# Linguatrix: make (build), make run (set up and start), make test (all tests).
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
WORK_DIR ?= $(HOME)/Linguatrix
JOBS ?= $(shell nproc)

.PHONY: all build deps run test package clean

all: build

build:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j$(JOBS)

deps:
	tools/install-deps.sh

run: deps build
	tools/prepare-workdir.sh $(BUILD_DIR)/data "$(WORK_DIR)"
	cd "$(WORK_DIR)" && exec "$(CURDIR)/$(BUILD_DIR)/latein"

test: deps build
	cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS)
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DLINGUATRIX_SANITIZE=ON -DLINGUATRIX_BENCH=OFF
	cmake --build $(ASAN_DIR) -j$(JOBS)
	cd $(ASAN_DIR) && ctest --output-on-failure -j$(JOBS) -E '^data\.'

# The Debian package, in build/ (linguatrix_1.0_<arch>.deb).
package: deps build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR)
