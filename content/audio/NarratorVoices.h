#pragma once
#include <filesystem>
#include <vector>

#include "game/audio/AudioData.h"

namespace content {

// The narrator's voiced lines as the build spoke them: one entry per line of the manifest in
// `dir` (the build's voice folder unless given), each clip read from its file the first time
// it is asked for. A line whose file is missing or unreadable logs an error and stays silent.
std::vector<AudioData> NarratorVoices(const std::filesystem::path& dir = {});
// The colour names the colour steps call out ("Red", "Pink", ...), voiced the same way and
// read from the same folder's words.tsv; played as sound effects.
std::vector<AudioData> SpokenColourNames(const std::filesystem::path& dir = {});
std::filesystem::path VoiceDirectory();

}  // namespace content
