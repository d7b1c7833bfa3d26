// Scenario steps of the items: aim the view, press the interact button, read the selection
// and the carried-item strip.
//   {"aim": PATH}                                   turn the player's view so the centre ray
//                                                   meets the object at PATH
//   {"interact": true}                              press the interact button, as a finger
//   {"expect": {"selected": PATH | "none"}}         what the centre ray selects
//   {"expect": {"strip": [[ICON, COUNT], ...]}}     the strip's slots in use, in order
#include <cmath>
#include <optional>
#include <string>

#include "app/Scenario.h"
#include "app/Session.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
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
using engine::Vector3;

// Frames the main camera gets to settle on the turned view before the aim reads it.
constexpr int kSettleFrames = 3;

Outcome Fail(std::string error) {
    Outcome o;
    o.ok = false;
    o.details["error"] = std::move(error);
    return o;
}

std::optional<std::string> NeedsPath(const Json& a, const char* what) {
    if (!a.is_string() || a.get<std::string>().empty()) return std::string("\"") + what + "\" needs a path";
    return std::nullopt;
}

// Where the ray should meet the object: the middle of its collider, else its position.
Vector3 AimPoint(engine::GameObject* go) {
    auto* collider = go->GetComponent<engine::Collider>();
    if (!collider) collider = go->GetComponentInChildren<engine::Collider>();
    return collider ? collider->bounds().center : go->transform()->position();
}

Outcome RunAim(Session& s, const Json& a) {
    auto target = engine::ObjectPath::Resolve(a.get<std::string>());
    if (!target.object) return Fail(target.error);
    GameController* controller = GameController::Instance();
    CamPlayer* look = controller ? controller->CamPlayer.get() : nullptr;
    if (!look || !look->camTarget || !look->GetActiveCamPlayer())
        return Fail("there is no player view to turn");
    const Vector3 eye = look->camTarget->transform()->position();
    const Vector3 to = AimPoint(target.object) - eye;
    if (to.magnitude() < 1e-4f) return Fail("the object is at the eye");
    const float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
    const float pitch = -std::asin(to.y / to.magnitude()) * engine::Mathf::Rad2Deg;
    look->SetRotCamPlayer({pitch, yaw}, engine::Quaternion::Euler(pitch, yaw, 0));
    for (int i = 0; i < kSettleFrames; ++i) s.Frame();
    Outcome o;
    o.details["pitch"] = pitch;
    o.details["yaw"] = yaw;
    return o;
}

RaycastHitItems* AimControls() {
    return engine::FindObjectOfType<RaycastHitItems>();
}

Outcome RunInteract(Session& s, const Json&) {
    RaycastHitItems* aim = AimControls();
    engine::Button* button = aim ? aim->btnInteractItems.get() : nullptr;
    if (!button || !button->gameObject()->activeInHierarchy())
        return Fail("the interact button is not showing: nothing is aimed at");
    auto* rect = static_cast<engine::RectTransform*>(button->transform());
    auto& input = s.runtime().Get<engine::InputSystem>().scripted();
    int finger = input.TouchDown(rect->WorldCenter());
    s.Frame();
    input.TouchUp(finger);
    s.Frame();
    return {};
}

Outcome ExpectSelected(Session&, const Json& e) {
    const std::string want = e["selected"].get<std::string>();
    RaycastHitItems* aim = AimControls();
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
    o.ok = actual == e["strip"];
    o.details["actual"] = actual;
    return o;
}

std::optional<std::string> CheckStrip(const Json& e) {
    const Json& strip = e["strip"];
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
        "selected", [](const Json& e) { return NeedsPath(e["selected"], "selected"); }, ExpectSelected);
    Scenario::RegisterExpectation("strip", CheckStrip, ExpectStrip);
}

}  // namespace app
