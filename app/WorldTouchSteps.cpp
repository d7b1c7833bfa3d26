// Scenario steps of a finger on what the view shows in the world, for the puzzles whose pieces
// are dragged and swung there:
//   {"drag-onto": PATH, "onto": PATH, "seconds": S}   a finger down where PATH's collider is
//                     drawn, moved evenly over S seconds (0.3 unless given) to where the other's
//                     is, and lifted (a painting's piece onto an outline); "screen"
//   {"swipe": PATH, "by": [DX, DY], "seconds": S}    a finger down where PATH's collider is
//                     drawn, moved DX, DY pixels (right, up) over S seconds and lifted (a
//                     mannequin's limb swung); "screen"
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/Scenario.h"
#include "app/Session.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"

namespace app {
namespace {
using Json = Scenario::Json;
using Outcome = Scenario::Outcome;

// Where the middle of the object's collider (else the object) is drawn; false behind the view.
bool Drawn(const Json& path, engine::Vector2& screen, std::string& error) {
    auto target = engine::ObjectPath::Resolve(path.get<std::string>());
    engine::Camera* eyes = engine::Camera::main();
    if (!target.object || !eyes) {
        error = target.object ? "there is no main camera" : target.error;
        return false;
    }
    auto* collider = target.object->GetComponent<engine::Collider>();
    const engine::Vector3 at = eyes->WorldToScreenPoint(collider ? collider->bounds().center
                                                                 : target.object->transform()->position());
    screen = {at.x, at.y};
    if (at.z <= 0) error = target.object->name + " is behind the camera";
    return at.z > 0;
}

// A finger down at `from`, moved evenly to `to` over `seconds`, a frame a move, and lifted.
Outcome Stroke(Session& s, engine::Vector2 from, engine::Vector2 to, const Json& a) {
    const Json& seconds = Member(a, "seconds");
    const long frames =
        std::max(1L, std::lround((seconds.is_number() ? seconds.get<double>() : 0.3) / Session::kFrameTime));
    engine::ScriptedInput& input = s.runtime().Get<engine::InputSystem>().scripted();
    const int finger = input.TouchDown(from);
    s.Frame();
    for (long i = 1; i <= frames; ++i) {
        input.TouchMove(finger,
                        engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        s.Frame();
    }
    input.TouchUp(finger);
    s.Frame();
    Outcome o;
    o.details["screen"] = Json::array({Json::array({from.x, from.y}), Json::array({to.x, to.y})});
    return o;
}

Outcome RunDragOnto(Session& s, const Json& a) {
    engine::Vector2 from, to;
    std::string error;
    if (!Drawn(Member(a, "drag-onto"), from, error) || !Drawn(Member(a, "onto"), to, error))
        return Fail(error);
    return Stroke(s, from, to, a);
}

Outcome RunSwipe(Session& s, const Json& a) {
    engine::Vector2 from;
    std::string error;
    if (!Drawn(Member(a, "swipe"), from, error)) return Fail(error);
    const Json& by = Member(a, "by");
    return Stroke(s, from, from + engine::Vector2{by[0].get<float>(), by[1].get<float>()}, a);
}

std::optional<std::string> NeedsSeconds(const Json& a) {
    if (a.contains("seconds") && !Member(a, "seconds").is_number()) return "\"seconds\" needs a number";
    return std::nullopt;
}

std::optional<std::string> CheckDragOnto(const Json& a) {
    if (auto p = NeedsPath(Member(a, "drag-onto"), "drag-onto")) return p;
    if (auto p = NeedsPath(Member(a, "onto"), "onto")) return p;
    return NeedsSeconds(a);
}

std::optional<std::string> CheckSwipe(const Json& a) {
    if (auto p = NeedsPath(Member(a, "swipe"), "swipe")) return p;
    const Json& by = Member(a, "by");
    if (!by.is_array() || by.size() != 2 || !by[0].is_number() || !by[1].is_number())
        return "\"swipe\" needs \"by\": [dx, dy] in pixels";
    return NeedsSeconds(a);
}
}  // namespace

void RegisterWorldTouchScenarioSteps() {
    Scenario::RegisterStep("drag-onto", CheckDragOnto, RunDragOnto);
    Scenario::RegisterStep("swipe", CheckSwipe, RunSwipe);
}

}  // namespace app
