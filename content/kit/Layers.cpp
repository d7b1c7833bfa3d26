/*
 * Gives layers 8, 9 and 10 their names in the engine, so lookups by name can find them.
 */
#include "content/kit/Layers.h"

#include "engine/physics/LayerMask.h"

namespace content::kit {

void RegisterLayers() {
    engine::LayerMask::SetLayerName(kPlayerLayer, "Player");
    engine::LayerMask::SetLayerName(kNotEffectRaycastLayer, "NotEffectRaycast");
    engine::LayerMask::SetLayerName(kWallNotColliderPlayerLayer, "WallNotColliderPlayer");
}

}  // namespace content::kit
