/*
 * Translates between layer names, numbers and mask bits through one 32-slot table fetched from the
 * current runtime on each call.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// The built-in names, then whatever the content names: per runtime, as the content registers
// its layers with each runtime it starts.
struct LayerNames {
    std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
};
std::array<std::string, 32>& Names() {
    return Runtime::Current().Get<LayerNames>().names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this an empty name would match layer 3.
    if (name.empty()) return -1;
    auto& names = Names();
    // With a duplicate name the lowest layer wins.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[static_cast<size_t>(layer)] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        Log::Error("LayerMask.SetLayerName: layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::MaskOf(std::string_view name) {
    int layer = NameToLayer(name);
    // Layer 5 gives 32, so masking "Water" and "UI" gives 16 | 32 = 48. The unsigned 1 lets layer
    // 31 reach the top bit.
    return layer < 0 ? 0 : static_cast<int>(1u << layer);
}

}  // namespace engine
