#pragma once
#include <string>
#include <vector>

#include "content/kit/MapKit.h"
#include "content/kit/MiniGameKit.h"
#include "engine/scene/Transform.h"

class ShowSpeech;

// The width a chapter's triggers span: every chapter runs along +z between its side walls, and
// what the player walks into (a speech, a jumpscare, a hint) stands across the whole of it at
// some z, 5 high and 3 deep, so no one passes beside it.
namespace content::kit {

struct Band {
    float width = 0;

    // The volume across the band at `z`.
    VolumeDef At(const std::string& name, float z) const {
        return {.name = name, .center = {0, 2.5f, z}, .size = {width, 5, 3}};
    }
    // A trigger carrying `T` across the band at `z`.
    template <class T>
    T* Across(engine::Transform* parent, const std::string& name, float z) const {
        return Volume<T>(parent, At(name, z));
    }
    // The narrator's `lines`, spoken as the player crosses `z`.
    ShowSpeech* Speech(engine::Transform* parent, const std::string& name, float z,
                       std::vector<std::string> lines) const;
    // A puzzle's hint switched on across the band at `z` (its trigger named after the hint).
    HintDef Hint(const char* name, float z, bool reward = true) const {
        return {.name = name, .reward = reward, .trigger = At("", z)};
    }
};

}  // namespace content::kit
