#include "content/minigames/DuelKit.h"

#include "content/kit/Scale.h"
#include "engine/math/Quaternion.h"
#include "engine/render/HighlightEffect.h"
#include "game/items/Chest.h"

namespace content::minigames {
using engine::GameObject;
using engine::Transform;

void Highlight(GameObject* go) {
    auto* highlight = go->AddComponent<engine::HighlightEffect>();
    highlight->outlineWidth = kit::kOutlineWidth;
    highlight->glowPulseSpeed = 0;
}

Transform* LidHingeZ(Chest* chest) {
    Transform* lid = chest->lidChest.get();
    if (!lid) return nullptr;
    // The frame's z runs along the chest's -x, the lid's own hinge axis, so a turn to -90 about
    // z lifts the lid as its own hinge would.
    GameObject* frame = GameObject::Create("LidFrame", lid->parent());
    frame->transform()->SetLocalPosition(lid->localPosition());
    frame->transform()->SetLocalRotation(engine::Quaternion::Euler(0, -90, 0));
    GameObject* hinge = GameObject::Create("LidHinge", frame->transform());
    lid->SetParent(hinge->transform(), false);
    lid->SetLocalPosition({});
    lid->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    return hinge->transform();
}

}  // namespace content::minigames
