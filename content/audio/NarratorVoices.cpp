/*
 * Turns a tab-separated manifest into a list of voiced lines, each with a loader that reads its
 * WAV file only when called. The narrator's lines and the colour names share one reader and differ
 * in the manifest and in the message logged when it can't be read. An unreadable manifest gives an
 * empty list; an unreadable clip costs only its own line the voice.
 */
#include "content/audio/NarratorVoices.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/audio/WavFile.h"
#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"

namespace content {

std::filesystem::path VoiceDirectory() {
    return SHIVER_VOICE_DIR;
}

// "Red" may last 2 + 3 x 0.25 = 2.75 s; from 232 bytes on, the ceiling of 60 s holds. size()
// counts bytes, so a character of several UTF-8 bytes adds more than one allowance.
float LongestVoiceFor(std::string_view line) {
    constexpr float kBase = 2, kPerCharacter = 0.25f, kCeiling = 60;
    return std::min(kCeiling, kBase + kPerCharacter * static_cast<float>(line.size()));
}

namespace {
// Far more than the manifests' few kilobytes.
constexpr size_t kMaxManifestBytes = 1u << 20;

std::vector<AudioData> ReadVoices(const std::filesystem::path& given, const char* manifestName,
                                  const char* silent) {
    const std::filesystem::path dir = given.empty() ? VoiceDirectory() : given;
    std::vector<AudioData> voices;
    engine::BoundedFile::Result manifest = engine::BoundedFile::Read(dir / manifestName, kMaxManifestBytes);
    if (!manifest) {
        engine::Log::Error(manifest.status == engine::BoundedFile::Status::Missing
                               ? std::string("NarratorVoices: no voice manifest ") + manifestName + " in " +
                                     dir.string() + "; " + silent
                               : "NarratorVoices: " + manifest.error + "; " + silent);
        return voices;
    }
    std::istringstream rows(manifest.bytes);
    for (std::string row; std::getline(rows, row);) {
        const size_t tab = row.find('\t');
        // A row is a file name, a tab, then the line. One without a tab, such as a blank row, is
        // skipped without a log; further tabs stay in the line.
        if (tab == std::string::npos) continue;
        const std::filesystem::path file = dir / row.substr(0, tab);
        std::string line = row.substr(tab + 1);
        // The loader runs after this function has returned, so it keeps its own copies of the path
        // and the line.
        voices.push_back({line, nullptr, false, [file, line]() -> std::shared_ptr<engine::AudioClip> {
                              std::string error;
                              auto clip = engine::WavFile::Load(file, line, error, LongestVoiceFor(line));
                              if (!clip)
                                  engine::Log::Error("NarratorVoices: " + error + "; the line \"" + line +
                                                     "\" shows without its voice");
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
