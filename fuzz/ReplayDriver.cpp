// Runs a libFuzzer harness without libFuzzer, for the test trees (gcc, with or without the
// sanitizers): every seed of the corpus first, then inputs mutated from the seeds until the
// time is up. It has no coverage to steer by; `make fuzz` does the real search with clang.
// A crash (a sanitizer report, a broken property) leaves the input that caused it in
// fuzz-crash-<harness> in the working folder.
//   fuzz_<harness>_replay SECONDS CORPUS_DIR...
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// The sanitizer runtime is there only in a sanitized build.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define SHIVER_HAVE_DEATH_CALLBACK 1
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
namespace fs = std::filesystem;

std::string current;
std::string crashFile;

void KeepCurrent() {
    std::ofstream(crashFile, std::ios::binary) << current;
}

void Run(const std::string& input) {
    current = input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(current.data()), current.size());
}

// Texts that open the doors of JSON and date readers more often than random bytes do.
const char* const kTokens[] = {"{",
                               "}",
                               "[",
                               "]",
                               "\"",
                               ":",
                               ",",
                               "null",
                               "true",
                               "-1",
                               "0",
                               "1e999",
                               "-0.0",
                               "4294967296",
                               "9223372036854775807",
                               "\\u0000",
                               "T",
                               "Z",
                               "+14:00",
                               "0001-01-01T00:00:00.0000000",
                               "==",
                               "{\"steps\":[",
                               "{\"Level\":"};

std::string Mutate(std::string text, const std::vector<std::string>& seeds, std::mt19937& random) {
    auto pick = [&](size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(random) : 0; };
    for (size_t edits = 1 + pick(4); edits > 0; --edits) {
        const size_t at = pick(text.size() + 1);
        switch (pick(6)) {
            case 0:
                if (!text.empty()) text[pick(text.size())] ^= static_cast<char>(1u << pick(8));
                break;
            case 1:
                text.insert(at, 1, static_cast<char>(pick(256)));
                break;
            case 2:
                if (!text.empty()) text.erase(pick(text.size()), 1 + pick(8));
                break;
            case 3:
                text.insert(at, kTokens[pick(std::size(kTokens))]);
                break;
            case 4:  // repeat a piece, so nesting and length grow
                if (!text.empty()) {
                    const size_t from = pick(text.size());
                    const std::string piece = text.substr(from, 1 + pick(16));
                    for (size_t n = 1 + pick(64); n > 0; --n) text.insert(at, piece);
                }
                break;
            default: {  // splice another seed in
                const std::string& other = seeds[pick(seeds.size())];
                text.insert(at, other.substr(pick(other.size() + 1)));
                break;
            }
        }
    }
    return text.substr(0, 65536);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SECONDS CORPUS_DIR...\n", argv[0]);
        return 2;
    }
    crashFile = "fuzz-crash-" + fs::path(argv[0]).filename().string();
#ifdef SHIVER_HAVE_DEATH_CALLBACK
    __sanitizer_set_death_callback(KeepCurrent);
#endif
    // A broken property aborts rather than dying in a sanitizer.
    std::signal(SIGABRT, [](int) {
        KeepCurrent();
        std::signal(SIGABRT, SIG_DFL);
        std::abort();
    });
    std::vector<std::string> seeds;
    for (int i = 2; i < argc; ++i) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(argv[i], error)) {
            std::ifstream in(entry.path(), std::ios::binary);
            seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "%s: no seeds\n", argv[0]);
        return 2;
    }
    for (const std::string& seed : seeds) Run(seed);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::atof(argv[1]));
    std::mt19937 random(20261224u);
    long runs = static_cast<long>(seeds.size());
    std::string text = seeds[0];
    while (std::chrono::steady_clock::now() < until) {
        // Mostly a walk away from the last input, now and then back to a seed.
        if (runs % 16 == 0) text = seeds[static_cast<size_t>(runs) % seeds.size()];
        text = Mutate(text, seeds, random);
        Run(text);
        ++runs;
    }
    std::printf("%s: %ld runs over %zu seeds, no crash\n", argv[0], runs, seeds.size());
    return 0;
}
