// Scenario steps of the sound:
//   {"expect": {"playing": NAME}}              a music, sound or speech source of that name plays
//   {"expect": {"playing": NAME, "is": false}} none of them plays
#include <optional>
#include <string>

#include "app/Scenario.h"
#include "game/audio/AudioManager.h"

namespace app {
namespace {
using Json = Scenario::Json;
using Outcome = Scenario::Outcome;

// The channel on which the name plays, if any.
std::optional<std::string> PlayingOn(const std::string& name) {
    if (AudioManager::IsPlaying(AudioManager::MusicSources(), name)) return "music";
    if (AudioManager::IsPlaying(AudioManager::SoundSources(), name)) return "sound";
    if (AudioManager::IsPlaying(AudioManager::SoundSpeechSources(), name)) return "speech";
    return std::nullopt;
}
}  // namespace

void RegisterAudioScenarioSteps() {
    Scenario::RegisterExpectation(
        "playing",
        [](const Json& e) -> std::optional<std::string> {
            if (!Member(e, "playing").is_string() || Member(e, "playing").get<std::string>().empty())
                return "\"playing\" needs a sound name";
            if (e.contains("is") && !Member(e, "is").is_boolean()) return "\"is\" needs true or false";
            return std::nullopt;
        },
        [](Session&, const Json& e) {
            Outcome o;
            std::optional<std::string> channel = PlayingOn(Member(e, "playing").get<std::string>());
            const bool wanted = !e.contains("is") || Member(e, "is").get<bool>();
            o.ok = channel.has_value() == wanted;
            o.details["channel"] = channel ? Json(*channel) : Json(nullptr);
            return o;
        });
}

}  // namespace app
