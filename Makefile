# The two set-up commands: `make play` and `make test`. Each installs what is missing first.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-release
FUZZ_BUILD ?= build-fuzz
# Seconds each harness runs under `make fuzz`. (`make test` replays each for a few seconds
# over its seeds in both test trees, built with the rest; see fuzz/ReplayDriver.cpp.)
FUZZ_TIME ?= 60

.PHONY: play test check-includes test-fast test-asan fuzz bench deps build build-asan build-fuzz clean format

deps:
	@scripts/install-deps --quiet

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSHIVER_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

# The libFuzzer harnesses, with clang, ASan and UBSan over the whole game.
build-fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHIVER_FUZZ=ON -DSHIVER_TESTS=OFF \
		-DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_date fuzz_encoding fuzz_json_records \
		fuzz_remote_config fuzz_scenario fuzz_sdk_files

fuzz: build-fuzz
	@scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_TIME)

play: build
	@scripts/play $(BUILD)/shiver

# The include-order check comes first: it takes well under a second.
test: check-includes test-fast test-asan

check-includes:
	@scripts/check-includes

test-fast: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DSHIVER_TESTS=OFF -DSHIVER_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@scripts/run-bench $(BENCH_BUILD)

format:
	@find engine game content app tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
