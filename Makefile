# The two commands a player and a developer need: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps configure build run test bench fuzz clean web serve-web test-web

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

# Everything: the game, the tests and the benchmarks.
build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The game alone: the tests and the benchmarks build under `make test` and `make bench`.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target sketchfill
	./$(BUILD_DIR)/sketchfill $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target sketchfill sketchfill_bench
	./$(BUILD_DIR)/sketchfill_bench

# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS on its seed corpus
# (tests/fuzz/<target>/); new inputs go to build-fuzz/corpus/<target>, findings to build-fuzz/findings.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 2
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKETCHFILL_FUZZ=ON -DSKETCHFILL_BUILD_BENCH=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@./scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

# The browser version in build-web/ (docs/web.md): emscripten and the SDL family from Debian
# packages and source packages, built offline; `serve-web` serves it on 127.0.0.1:$(WEB_PORT) with
# the cross-origin isolation its threads need; `test-web` plays level 1 in headless Chromium.
WEB_PORT ?= 8080
web:
	@JOBS=$(JOBS) ./scripts/web/build.sh

serve-web: web
	@/usr/bin/python3 scripts/web/serve.py --dir build-web --port $(WEB_PORT)

test-web: web build
	@./scripts/web/test.sh

clean:
	rm -rf $(BUILD_DIR)
