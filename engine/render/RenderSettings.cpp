/*
 * Keeps one settings entry per loaded scene in a store held by the runtime, and turns the fog
 * fields into a visibility factor. Current() picks a scene and goes through Of() to that store,
 * where a scene's first lookup creates its entry with the defaults.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// The settings of each loaded scene, by its handle; those of scenes gone are dropped when
// next looked at.
struct SceneSettings {
    std::vector<std::pair<uint64_t, RenderSettings>> byScene;
    RenderSettings beforeAnyScene;

    RenderSettings& For(const Scene& scene) {
        auto loaded = Runtime::Current().SearchOrder();
        std::erase_if(byScene, [&](auto& entry) {
            return std::none_of(loaded.begin(), loaded.end(),
                                [&](Scene* s) { return s->handle() == entry.first; });
        });
        for (auto& [handle, settings] : byScene)
            if (handle == scene.handle()) return settings;
        // The reference points into the vector, so a later call that adds or drops an entry can
        // invalidate it.
        return byScene.emplace_back(scene.handle(), RenderSettings{}).second;
    }
};
}  // namespace

float RenderSettings::Visibility(float d) const {
    if (!fog) return 1;
    switch (fogMode) {
        case FogMode::Linear:
            // An empty or reversed range would divide by zero or flip the ramp, so it becomes a
            // hard step at the start distance.
            if (fogEndDistance <= fogStartDistance) return d < fogStartDistance ? 1.0f : 0.0f;
            // From 0 to 300, a distance of 75 gives 225 / 300 = 0.75.
            return std::clamp((fogEndDistance - d) / (fogEndDistance - fogStartDistance), 0.0f, 1.0f);
        case FogMode::Exponential:
            return std::exp(-fogDensity * d);
        case FogMode::ExponentialSquared:
            return std::exp(-(fogDensity * d) * (fogDensity * d));
    }
    return 1;
}

RenderSettings& RenderSettings::Of(const Scene& scene) {
    return Runtime::Current().Get<SceneSettings>().For(scene);
}

RenderSettings& RenderSettings::Current() {
    Runtime& rt = Runtime::Current();
    if (rt.building()) return Of(rt.SceneForNewObjects());
    if (Scene* active = rt.activeScene()) return Of(*active);
    return rt.Get<SceneSettings>().beforeAnyScene;
}

}  // namespace engine
