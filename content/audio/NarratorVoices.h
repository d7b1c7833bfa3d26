#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include "game/audio/AudioData.h"

namespace content {

// The narrator's voiced lines as the build spoke them: one entry per line of the manifest in
// `dir` (the build's voice folder unless given), each clip read from its file the first time
// it is asked for. A line whose file is missing or unreadable, or whose clip claims to last
// longer than LongestVoiceFor(line), logs an error and shows as a line without a voice.
std::vector<AudioData> NarratorVoices(const std::filesystem::path& dir = {});
// The colour names the colour steps call out ("Red", "Pink", ...), voiced the same way and
// read from the same folder's words.tsv; played as sound effects.
std::vector<AudioData> SpokenColourNames(const std::filesystem::path& dir = {});
std::filesystem::path VoiceDirectory();
// How long a clip saying `line` may last: the narrator speaks a character in under a tenth of a
// second and a lone word in about one; the allowance is two seconds and a quarter second a
// character, never more than a minute. A clip past it would hold the speech camera that long.
float LongestVoiceFor(std::string_view line);

}  // namespace content
