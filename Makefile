# The two set-up commands: `make play` and `make test`. Each installs what is missing first.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-release
FUZZ_BUILD ?= build-fuzz
# Seconds each harness runs under `make fuzz`. (`make test` replays each for a few seconds
# over its seeds in both test trees, built with the rest; see fuzz/ReplayDriver.cpp.)
FUZZ_TIME ?= 60

.PHONY: play test test-fast test-asan check check-format check-includes lint fuzz bench deps build build-asan \
	build-fuzz clean format
# Each stage of `make test` reports its duration (scripts/timed).
TIMED := $(CURDIR)/scripts/timed

deps:
	@scripts/install-deps --quiet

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

# The checks come first: they take seconds and fail before the builds take minutes.
test: check
	@$(MAKE) --no-print-directory test-fast test-asan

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

bench: deps
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DSHIVER_TESTS=OFF -DSHIVER_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@scripts/run-bench $(BENCH_BUILD)

format: deps
	@scripts/format

# clang-tidy over the whole tree with .clang-tidy; minutes, so not part of `make test`.
lint: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@scripts/lint $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
