#pragma once
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 layers as bits (layer n is bit n), and the table of layer names, which is
// part of the project's settings and so shared by every runtime of the process. Layers 0,
// 1, 2, 4 and 5 come named ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI").
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    // -1 when no layer has this name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);
    // Unknown names add nothing.
    template <class... Names>
    static int GetMask(Names... names) {
        return (0 | ... | MaskOf(std::string_view(names)));
    }
    // Names a layer (0..31); the content does this once at start-up.
    static void SetLayerName(int layer, std::string name);

  private:
    static int MaskOf(std::string_view name);
};

}  // namespace engine
