#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

// One configured clip: the name game code plays it by, and whether it loops.
struct AudioData {
    std::string name;
    std::shared_ptr<engine::AudioClip> clip;
    bool isLoop = false;
    // Makes the clip on first use when `clip` is empty, so that clips generated at start-up
    // (long music beds take a while) cost nothing until something plays them.
    std::function<std::shared_ptr<engine::AudioClip>()> make = nullptr;

    const std::shared_ptr<engine::AudioClip>& Clip() {
        if (!clip && make) {
            clip = make();
            make = nullptr;
        }
        return clip;
    }
};
