#pragma once
#include "engine/scene/Behaviour.h"

namespace engine {

class GameObject;

// Opacity and input switches for a whole branch of the UI. Groups combine down the
// hierarchy: alphas multiply, and input is blocked or made non-interactable by any group
// above, up to and including a group that ignores its parents. A disabled group has no effect.
class CanvasGroup : public Behaviour {
  public:
    float alpha = 1;
    // False: nothing in the branch takes the pointer, which reaches whatever is below.
    bool blocksRaycasts = true;
    // False: buttons and sliders in the branch ignore the pointer (they still block it).
    bool interactable = true;
    bool ignoreParentGroups = false;

    // The combined values for an object (1 and true when no group is above it).
    static float EffectiveAlpha(const GameObject* go);
    static bool BlocksRaycasts(const GameObject* go);
    static bool Interactable(const GameObject* go);
};

}  // namespace engine
