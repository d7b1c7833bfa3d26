#include "content/audio/NarratorVoices.h"

#include <fstream>
#include <string>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace content {

std::filesystem::path VoiceDirectory() {
    return SHIVER_VOICE_DIR;
}

std::vector<AudioData> NarratorVoices(const std::filesystem::path& given) {
    const std::filesystem::path dir = given.empty() ? VoiceDirectory() : given;
    std::vector<AudioData> voices;
    std::ifstream manifest(dir / "manifest.tsv");
    if (!manifest) {
        engine::Log::Error("NarratorVoices: no voice manifest in " + dir.string() +
                           "; the narrator is silent");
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

}  // namespace content
