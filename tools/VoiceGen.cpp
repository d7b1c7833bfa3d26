// Voices the narrator's lines at build time: one WAV per line of the name table, spoken by
// espeak-ng in the game's one narrator voice, written under the build tree with a manifest
// ("file<TAB>line" per line) that the game reads. The colour names the colour steps call out
// are spoken the same way, listed in a manifest of their own (words.tsv). A clip is named after a hash of the
// voice settings and its line, so only a changed line (or a changed voice) is spoken again, and clips no line
// names any more are removed.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/kernel/Preconsts.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

// A low, slow, rasping narrator: the "croak" variant pitched down, with a little space
// between words.
const std::vector<std::string> kVoice = {"-v",  "en-gb+croak", "-p", "28", "-s",
                                         "132", "-g",          "4",  "-a", "160"};

uint64_t Fnv1a(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string FileFor(const std::string& line) {
    std::string key;
    for (const std::string& arg : kVoice) key += arg + ' ';
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.wav",
                  static_cast<unsigned long long>(Fnv1a(key + '\n' + line)));
    return name;
}

// Runs espeak-ng directly (no shell: a line is one argument, whatever it holds).
bool Speak(const std::string& espeak, const std::string& line, const fs::path& out) {
    std::vector<std::string> args = {espeak};
    args.insert(args.end(), kVoice.begin(), kVoice.end());
    args.insert(args.end(), {"-w", out.string(), line});
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, espeak.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && fs::exists(out) && fs::file_size(out) > 44;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: shiver-voicegen ESPEAK_NG OUT_DIR\n";
        return 2;
    }
    const std::string espeak = argv[1];
    const fs::path dir = argv[2];
    fs::create_directories(dir);
    std::set<std::string> wanted;
    int made = 0;
    auto voice = [&](const auto& lines, std::ostringstream& manifest) {
        for (const char* line : lines) {
            const std::string file = FileFor(line);
            wanted.insert(file);
            manifest << file << '\t' << line << '\n';
            if (fs::exists(dir / file)) continue;
            const fs::path partial = dir / (file + ".part");
            if (!Speak(espeak, line, partial)) {
                std::cerr << "shiver-voicegen: espeak-ng could not voice \"" << line << "\"\n";
                fs::remove(partial);
                return false;
            }
            fs::rename(partial, dir / file);
            ++made;
        }
        return true;
    };
    std::ostringstream manifest, words;
    if (!voice(Preconsts::SpeechLines, manifest) || !voice(Preconsts::SpokenColourNames, words)) return 1;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".wav" && !wanted.count(name)) fs::remove(entry.path());
    }
    std::ofstream(dir / "words.tsv") << words.str();
    std::ofstream(dir / "manifest.tsv") << manifest.str();
    std::cout << "shiver-voicegen: " << made << " lines voiced, " << wanted.size() - static_cast<size_t>(made)
              << " kept\n";
    return 0;
}
