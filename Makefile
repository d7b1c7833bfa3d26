# The two set-up commands: `make play` and `make test`. Each installs what is missing first.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-release
FUZZ_BUILD ?= build-fuzz
# Seconds each harness runs under `make fuzz`. (`make test` replays each for a few seconds
# over its seeds in both test trees, built with the rest; see fuzz/ReplayDriver.cpp.)
FUZZ_TIME ?= 60
# The browser build, served on this machine only.
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
# Debian's emcc finds its optimizer's Node modules only through NODE_PATH.
export NODE_PATH ?= /usr/share/nodejs

.PHONY: play test test-fast test-asan test-web test-web-if-cached check check-format check-includes lint fuzz \
	bench deps deps-web build build-asan build-fuzz web serve-web clean format
# Each stage of `make test` reports its duration (scripts/timed).
TIMED := $(CURDIR)/scripts/timed

deps:
	@scripts/install-deps --quiet

deps-web:
	@scripts/install-deps --quiet --web

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@$(TIMED) "plain build" cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSHIVER_SANITIZE=ON >/dev/null
	@$(TIMED) "sanitizer build" cmake --build $(ASAN_BUILD) -j $(JOBS)

# The libFuzzer harnesses, with clang, ASan and UBSan over the whole game.
build-fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHIVER_FUZZ=ON -DSHIVER_TESTS=OFF \
		-DSHIVER_WERROR=OFF -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_date fuzz_encoding fuzz_json_records \
		fuzz_remote_config fuzz_scenario fuzz_sdk_files fuzz_wav fuzz_window

fuzz: build-fuzz
	@scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_TIME)

play: build
	@scripts/play $(BUILD)/shiver

# The browser build: index.html, index.js, index.wasm and index.data in $(WEB_BUILD)/. The
# libraries come from scripts/web-libs's cache (built on the first run), the narrator's voices
# from the desktop tree.
web: deps-web
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) --target shiver_voices -j $(JOBS) >/dev/null
	@prefix=$$(JOBS=$(JOBS) $(TIMED) "web libraries" scripts/web-libs) && \
		emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DSHIVER_TESTS=OFF \
		-DSHIVER_WEB_LIBS=$$prefix -DSHIVER_WEB_VOICES=$(CURDIR)/$(BUILD)/voices >/dev/null
	@$(TIMED) "web build" cmake --build $(WEB_BUILD) -j $(JOBS)

serve-web: web
	@scripts/serve-web $(WEB_BUILD) $(WEB_PORT)

# The browser build played in headless Chromium by touch (tests/web/test_web.py).
test-web: web
	@$(TIMED) "browser tests" /usr/bin/python3 tests/web/test_web.py $(WEB_BUILD)

# In `make test` the browser stage runs when the WebAssembly libraries are cached; a cold cache
# would add their build to a run that is already near its budget (docs/build-time.md).
test-web-if-cached:
	@if command -v emcc >/dev/null && command -v chromium >/dev/null && scripts/web-libs --check >/dev/null; then \
		$(MAKE) --no-print-directory test-web; \
	else \
		echo "browser tests: skipped, the WebAssembly libraries are not cached (make test-web builds them and runs the stage)"; \
	fi

# The checks come first: they take seconds and fail before the builds take minutes.
test: deps-web check
	@$(MAKE) --no-print-directory test-fast test-web-if-cached test-asan

check: check-includes check-format

check-includes:
	@$(TIMED) "include check" scripts/check-includes

check-format: deps
	@$(TIMED) "format check" scripts/format --check

test-fast: build
	@cd $(BUILD) && $(TIMED) "tests" ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
		$(TIMED) "sanitizer tests" ctest --output-on-failure -j $(JOBS)

bench: deps web
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DSHIVER_TESTS=OFF -DSHIVER_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@WEB_BUILD=$(WEB_BUILD) scripts/run-bench $(BENCH_BUILD)

format: deps
	@scripts/format

# clang-tidy over the whole tree with .clang-tidy; minutes, so not part of `make test`.
lint: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@scripts/lint $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
