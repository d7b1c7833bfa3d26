#pragma once
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The stick's base as laid out: its centre in reference pixels from the screen's lower left,
// and its size. The tutorial's picture of a thumb on the stick sits right over it.
inline constexpr engine::Vector2 kStickBaseCentre{340, 260};
inline constexpr engine::Vector2 kStickBaseSize{300, 300};

// The narrator's subtitle strip hangs from the top of the safe area, in the middle, this
// wide and this tall (reference pixels). Nothing the player needs is laid out under it: the
// corner buttons stand beside it and the carried items and captions below it.
inline constexpr engine::Vector2 kSpeechStripSize{1100, 124};
inline constexpr float kBelowSpeechStrip = kSpeechStripSize.y + 16;

// The in-game HUD for a landscape phone: the walking stick bottom left, jump and the speed
// boost bottom right, pause top right, the touch-look area under everything else.
engine::GameObject* BuildPanelGamePlay(engine::Transform* parent);

}  // namespace content
