#include "content/ui/CurtainTemplates.h"

#include "content/ui/HomeTemplates.h"
#include "content/ui/UiKit.h"
#include "game/ui/ChapterArt.h"
#include "game/ui/PanelLoadScene.h"
#include "game/ui/PanelTransition.h"
#include "game/ui/TransitionAnimation.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using Kind = TransitionAnimation::Kind;

// Seconds each transition shows before the panel closes itself.
constexpr float kEyesOpenTime = 1.2f;
constexpr float kEyesCloseTime = 1.2f;
constexpr float kBlackOpenTime = 1.0f;
constexpr float kBlackCloseTime = 1.5f;
// The lids overlap a little at the centre so no light shows between them when closed.
constexpr float kLidHeight = 560;

const Color kLid = Color::FromBytes(6, 3, 4);
const Color kLidEdge = Color::FromBytes(60, 8, 10);

// Anchor, pivot and edge share one value, so the lid hangs from the top or bottom of the screen
// and spans its full width; the zero width in the size adds nothing to the stretched anchors.
GameObject* Lid(const char* name, GameObject* parent, bool upper) {
    auto* lid = ui::Node(name, parent->transform());
    float edge = upper ? 1.0f : 0.0f;
    ui::Rect(lid)->Place({0, edge}, {1, edge}, {0.5f, edge}, {0, 0}, {0, kLidHeight});
    ui::AddImage(lid, kLid);
    // A dark red rim where the lids meet, like light through eyelids.
    auto* rim = ui::Node("Rim", lid->transform());
    // The rim sits on the lid's inner edge, so the edge value is the reverse of the lid's own.
    float rimEdge = upper ? 0.0f : 1.0f;
    ui::Rect(rim)->Place({0, rimEdge}, {1, rimEdge}, {0.5f, rimEdge}, {0, 0}, {0, 24});
    ui::AddImage(rim, kLidEdge);
    return lid;
}

TransitionUI Eyes(GameObject* panel, const char* name, Kind kind, float time) {
    auto* go = ui::FullScreen(name, panel->transform());
    auto* anim = go->AddComponent<TransitionAnimation>();
    anim->kind = kind;
    // The lids finish before the panel closes: of 1.2 seconds they move for 0.96 and rest for the
    // last 0.24.
    anim->duration = time * 0.8f;
    anim->upperLid = ui::Rect(Lid("UpperLid", go, true));
    anim->lowerLid = ui::Rect(Lid("LowerLid", go, false));
    go->SetActive(false);
    return {name, go, time};
}

TransitionUI Black(GameObject* panel, const char* name, Kind kind, float time) {
    auto* go = ui::FullScreen(name, panel->transform());
    auto* anim = go->AddComponent<TransitionAnimation>();
    anim->kind = kind;
    anim->duration = kind == Kind::BlackClose ? 1.0f : time;
    anim->cover = go->AddComponent<engine::CanvasGroup>();
    ui::AddImage(go, Color::black())->raycastTarget = false;
    // Going dark at an exit door, the next chapter's card comes up with the dark; the curtain
    // then shows the same card in the same place while that chapter loads.
    if (kind == Kind::BlackClose) BuildChapterArt(ui::SafeArea(go->transform()))->upcoming = true;
    go->SetActive(false);
    return {name, go, time};
}
}  // namespace

GameObject* BuildPanelLoadScene(engine::Transform* parent) {
    auto* panel = ui::PanelRoot<PanelLoadScene>(parent);
    ui::AddImage(ui::FullScreen("Cover", panel->transform()), Color::black());
    // The chapter coming up, while it loads.
    BuildChapterArt(ui::SafeArea(panel->transform()));
    return panel->gameObject();
}

GameObject* BuildPanelTransition(engine::Transform* parent) {
    auto* panel = ui::PanelRoot<PanelTransition>(parent);
    GameObject* go = panel->gameObject();
    panel->lstTransitions = {
        Eyes(go, "EyesOpen", Kind::EyesOpen, kEyesOpenTime),
        Eyes(go, "EyesClose", Kind::EyesClose, kEyesCloseTime),
        Black(go, "BlackOpen", Kind::BlackOpen, kBlackOpenTime),
        Black(go, "BlackClose", Kind::BlackClose, kBlackCloseTime),
    };
    return go;
}

}  // namespace content
