// Scenario steps of the items: aim the view, press the interact button, read the selection
// and the carried-item strip.
//   {"aim": PATH}                                   turn the player's view so the centre ray
//                                                   meets the object at PATH
//   {"interact": true}                              press the interact button, as a finger
//   {"expect": {"selected": PATH | "none"}}         what the centre ray selects
//   {"expect": {"strip": [[ICON, COUNT], ...]}}     the strip's slots in use, in order
#include <optional>
#include <string>

#include "app/Pilot.h"
#include "app/Scenario.h"
#include "app/Session.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Picture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "game/flow/GameController.h"
#include "game/items/ItemUIControl.h"
#include "game/items/RaycastHitItems.h"
#include "game/player/CamPlayer.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/UIManager.h"

namespace app {
namespace {
using Json = Scenario::Json;
using Outcome = Scenario::Outcome;

// Frames the main camera gets to settle on the turned view before the aim reads it.
constexpr int kSettleFrames = 3;

Outcome RunAim(Session& s, const Json& a) {
    auto target = engine::ObjectPath::Resolve(a.get<std::string>());
    if (!target.object) return Fail(target.error);
    GameController* controller = GameController::Instance();
    CamPlayer* look = controller ? controller->CamPlayer() : nullptr;
    if (!look || !look->camTarget || !look->GetActiveCamPlayer())
        return Fail("there is no player view to turn");
    std::string error;
    std::optional<engine::Vector2> view = Pilot::ViewTowards(target.object, error);
    if (!view) return Fail(error);
    const float pitch = view->x, yaw = view->y;
    look->SetRotCamPlayer(*view, engine::Quaternion::Euler(pitch, yaw, 0));
    for (int i = 0; i < kSettleFrames; ++i) s.Frame();
    Outcome o;
    o.details["pitch"] = pitch;
    o.details["yaw"] = yaw;
    return o;
}

// The pilot gets no frame callback here, so the press advances the session itself by two frames.
// When the button is hidden the step fails without running a frame.
Outcome RunInteract(Session& s, const Json&) {
    std::string error;
    if (Pilot(s).PressInteract(error)) return {};
    return Fail(error);
}

Outcome ExpectSelected(Session&, const Json& e) {
    const std::string want = Member(e, "selected").get<std::string>();
    RaycastHitItems* aim = Pilot::AimControls();
    engine::Transform* selected = aim ? aim->selection.get() : nullptr;
    Outcome o;
    o.details["actual"] = selected ? Json(selected->gameObject()->name) : Json("none");
    if (want == "none") {
        o.ok = !selected;
        return o;
    }
    auto target = engine::ObjectPath::Resolve(want);
    if (!target.object) return Fail(target.error);
    o.ok = selected && selected->gameObject() == target.object;
    return o;
}

Outcome ExpectStrip(Session&, const Json& e) {
    PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>();
    ItemUIControl* strip = hud ? hud->itemUIControl.get() : nullptr;
    if (!strip) return Fail("there is no carried-item strip");
    Json actual = Json::array();
    for (const auto& slot : strip->lstItemsPickUp) {
        if (!slot || !slot->InUse()) continue;
        auto icon = slot->GetSpriteItem();
        actual.push_back(Json::array({icon ? icon->name() : "", slot->GetCountItemCur()}));
    }
    Outcome o;
    o.ok = actual == Member(e, "strip");
    o.details["actual"] = actual;
    return o;
}

std::optional<std::string> CheckStrip(const Json& e) {
    const Json& strip = Member(e, "strip");
    if (!strip.is_array()) return "\"strip\" needs a list of [ICON, COUNT]";
    for (const Json& slot : strip)
        if (!slot.is_array() || slot.size() != 2 || !slot[0].is_string() || !slot[1].is_number_integer() ||
            slot[1].get<long long>() < 1)
            return "\"strip\" needs a list of [ICON, COUNT] with a count of at least 1";
    return std::nullopt;
}
}  // namespace

void RegisterItemScenarioSteps() {
    Scenario::RegisterStep(
        "aim", [](const Json& a) { return NeedsPath(a, "aim"); }, RunAim);
    Scenario::RegisterStep(
        "interact",
        [](const Json& a) -> std::optional<std::string> {
            if (a != true) return "\"interact\" needs true";
            return std::nullopt;
        },
        RunInteract);
    Scenario::RegisterExpectation(
        "selected", [](const Json& e) { return NeedsPath(Member(e, "selected"), "selected"); },
        ExpectSelected);
    Scenario::RegisterExpectation("strip", CheckStrip, ExpectStrip);
}

}  // namespace app
