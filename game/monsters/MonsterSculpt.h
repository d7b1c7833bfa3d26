#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/monsters/MonsterBody.h"

// A monster body's skins meshed from its limbs: one smooth mesh per paint that has limbs
// (rags, skin, bone), each vertex tied by weight to the (up to three) joints whose limbs it
// lies nearest, so a knee or a shoulder bends the skin round it instead of splitting it.
class MonsterSculpt {
  public:
    struct Skin {
        MonsterBody::Paint paint = MonsterBody::Paint::Skin;
        std::vector<engine::Vector3> vertices, normals;
        std::vector<int> triangles;
        std::vector<std::array<uint8_t, 3>> joints;
        std::vector<std::array<float, 3>> weights;
    };

    explicit MonsterSculpt(const MonsterBody& body);
    // The sculpt of `body`, made on first asking and kept as long as the body lives: a figure
    // is meshed once per run however many of it walk about, and only once it is first drawn.
    static std::shared_ptr<const MonsterSculpt> Of(const std::shared_ptr<const MonsterBody>& body);
    const std::vector<Skin>& skins() const { return skins_; }

    // The distance from `p` to the skin of `paint`, negative inside.
    static float Field(const MonsterBody& body, MonsterBody::Paint paint, engine::Vector3 p);

  private:
    std::vector<Skin> skins_;
};
