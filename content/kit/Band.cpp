/*
 * Lays a ShowSpeech trigger across the band through Across, then moves the by-value lines into it
 * instead of copying them.
 */
#include "content/kit/Band.h"

#include <utility>

#include "game/guidance/ShowSpeech.h"

namespace content::kit {

ShowSpeech* Band::Speech(engine::Transform* parent, const std::string& name, float z,
                         std::vector<std::string> lines) const {
    auto* speech = Across<ShowSpeech>(parent, name, z);
    speech->lstSpeech = std::move(lines);
    return speech;
}

}  // namespace content::kit
