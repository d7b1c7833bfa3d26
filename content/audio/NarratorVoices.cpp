#include "content/audio/NarratorVoices.h"

#include <fstream>
#include <string>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace content {

std::filesystem::path VoiceDirectory() {
    return SHIVER_VOICE_DIR;
}

namespace {
std::vector<AudioData> ReadVoices(const std::filesystem::path& given, const char* manifestName,
                                  const char* silent) {
    const std::filesystem::path dir = given.empty() ? VoiceDirectory() : given;
    std::vector<AudioData> voices;
    std::ifstream manifest(dir / manifestName);
    if (!manifest) {
        engine::Log::Error(std::string("NarratorVoices: no voice manifest ") + manifestName + " in " +
                           dir.string() + "; " + silent);
        return voices;
    }
    for (std::string row; std::getline(manifest, row);) {
        const size_t tab = row.find('\t');
        if (tab == std::string::npos) continue;
        const std::filesystem::path file = dir / row.substr(0, tab);
        std::string line = row.substr(tab + 1);
        voices.push_back({line, nullptr, false, [file, line]() -> std::shared_ptr<engine::AudioClip> {
                              std::string error;
                              auto clip = engine::WavFile::Load(file, line, error);
                              if (!clip) engine::Log::Error("NarratorVoices: " + error);
                              return clip;
                          }});
    }
    return voices;
}
}  // namespace

std::vector<AudioData> NarratorVoices(const std::filesystem::path& dir) {
    return ReadVoices(dir, "manifest.tsv", "the narrator is silent");
}

std::vector<AudioData> SpokenColourNames(const std::filesystem::path& dir) {
    return ReadVoices(dir, "words.tsv", "the colour steps call no colours");
}

}  // namespace content
