#include "app/Pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/Session.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Picture.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdOverlay.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"
#include "game/guidance/PanelSuggestIngame.h"
#include "game/items/ItemUIControl.h"
#include "game/items/RaycastHitItems.h"
#include "game/player/CamPlayer.h"
#include "game/player/FixedTouchField.h"
#include "game/player/PlayerHud.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/PanelLose.h"
#include "game/ui/PanelWin.h"
#include "game/ui/UIManager.h"

namespace app {
namespace {
using content::kit::MapSolution;
using engine::Vector2;
using engine::Vector3;

// Turns seconds into loop passes, so the 20 seconds of a move become 1200.
constexpr int kFramesPerSecond = 60;
// Longest a single move may take before the pilot gives up on it.
constexpr double kMoveSeconds = 20;
// Close enough to the asked view, degrees.
constexpr float kTurnTolerance = 0.4f;
// The most a finger travels over the look area in a frame, pixels.
constexpr float kMaxSwipe = 40;
// Off the walking line by more than this, the player stops and turns to face the way again;
// less, the stick steers.
constexpr float kFaceAgain = 35;
// Frames for the view to settle before the aim is read.
constexpr int kSettleFrames = 3;

// Returns null until the controller is initialized, without calling Instance before then; Look and
// Body pass that null on.
GameController* Game() {
    return GameController::isInitialized() ? GameController::Instance() : nullptr;
}
// The touches of this file all go through this input. TouchDown returns the finger's number, which
// TouchMove and TouchUp need.
engine::ScriptedInput& Script(Session& s) {
    return s.runtime().Get<engine::InputSystem>().scripted();
}

CamPlayer* Look() {
    GameController* game = Game();
    return game ? game->CamPlayer() : nullptr;
}
engine::Transform* Body() {
    GameController* game = Game();
    return game && game->PlayerMovement() ? game->PlayerMovement()->transform() : nullptr;
}
float Flat(Vector3 a, Vector3 b) {
    return Vector3(a.x - b.x, 0, a.z - b.z).magnitude();
}
std::string Where(Vector3 v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return text;
}

// Degrees the view turns for a pixel of swipe, as the view itself works it out.
float DegreesPerPixel(const CamPlayer& look) {
    // With a camera sensitivity of 10, a step of 0.02 s and a user setting of 0.4, a pixel turns
    // 10 * 0.02 * 0.5 = 0.1 degrees. The formula has to follow the camera's, because Turn divides
    // by it to size its swipes.
    const float user = GameManager::isInitialized() ? GameManager::Instance()->SensitivityCam() : 0.0f;
    return look.sensitivityCam * engine::Time::fixedDeltaTime() * (user + 0.1f);
}

// What stands between a stuck player and where it was going, for the error line.
std::string Blocker(Vector3 from, Vector3 to) {
    Vector3 way(to.x - from.x, 0, to.z - from.z);
    // Too short a way gives no usable direction to cast along.
    if (way.magnitude() < 1e-3f) return "";
    engine::RaycastHit hit;
    // The player's own layer is left out, or the cast starting inside the player could report the
    // player.
    const int mask = ~engine::LayerMask::GetMask("Player");
    // Thinner than the player, which is already touching whatever stopped it.
    if (!engine::Physics::SphereCast(from, 0.3f, way.normalized(), hit, way.magnitude(), mask,
                                     engine::QueryTriggerInteraction::Ignore) ||
        !hit.transform)
        return "";
    // The path is built from the object upwards, each parent's name being put in front, so it
    // reads from the root down.
    std::string path = hit.transform->gameObject()->name;
    for (engine::Transform* p = hit.transform->parent(); p; p = p->parent())
        path = p->gameObject()->name + "/" + path;
    return ", in front of " + path;
}

// What the centre ray meets first on its way to `target`, for the error line.
std::string FirstMet(engine::GameObject* target) {
    CamPlayer* look = Look();
    if (!look || !look->camTarget) return "";
    const Vector3 eye = look->camTarget->transform()->position();
    const Vector3 way = Pilot::AimPoint(target) - eye;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(eye, way.normalized(), hit, way.magnitude() + 1,
                                  RaycastHitItems::RaycastMask()) ||
        !hit.transform)
        return "; the ray meets nothing on the way";
    std::string path = hit.transform->gameObject()->name;
    for (engine::Transform* p = hit.transform->parent(); p; p = p->parent())
        path = p->gameObject()->name + "/" + path;
    return "; the ray meets " + path + " first";
}

// The strip's slots in use, as "icon x count, ...".
std::string Carried() {
    PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>();
    ItemUIControl* strip = hud ? hud->itemUIControl.get() : nullptr;
    std::string text;
    if (strip)
        for (const auto& slot : strip->lstItemsPickUp) {
            // Empty and unused slots are passed over, and a missing icon prints as "?", since this
            // text only feeds the trace.
            if (!slot || !slot->InUse()) continue;
            auto icon = slot->GetSpriteItem();
            if (!text.empty()) text += ", ";
            text +=
                (icon ? icon->name() : std::string("?")) + " x " + std::to_string(slot->GetCountItemCur());
        }
    return text.empty() ? "nothing" : text;
}

bool PanelUp(BaseUI* panel) {
    return panel && panel->gameObject()->activeInHierarchy();
}

bool HintOpen() {
    return PanelUp(UIManager::Panel<PanelSuggestIngame>());
}

}  // namespace

Pilot::Pilot(Session& session, std::function<void()> frame) : session_(session), frame_(std::move(frame)) {}

void Pilot::Step() {
    if (frame_)
        frame_();
    else
        session_.Frame();
}

void Pilot::Frame() {
    Step();
    DismissHint();
    // Continue on a hint window may bring an interstitial in a window: it is closed too.
    DismissAds();
}

void Pilot::DismissHint() {
    // A player who is not stuck closes the hint window with Continue.
    PanelSuggestIngame* hints = UIManager::Panel<PanelSuggestIngame>();
    if (!hints || !hints->Showing() || !hints->btnContinue) return;
    // The ad its Continue brought may cover it while it goes: a tap there would click the ad.
    if (engine::sdk::AdMediation::Get().AdOnScreen()) return;
    const Vector2 at = static_cast<engine::RectTransform*>(hints->btnContinue->transform())->WorldCenter();
    int finger = Script(session_).TouchDown(at);
    Step();
    Script(session_).TouchUp(finger);
    Step();
}

bool Pilot::LoseScreenUp() {
    return PanelUp(UIManager::Panel<PanelLose>());
}
bool Pilot::Won() {
    return PanelUp(UIManager::Panel<PanelWin>());
}

// Finds a place where a finger would really reach the look area. The candidates are fractions of
// the screen, the first being (896, 396) at 1280x720, and one is taken only if the hit test there
// returns the look area itself and not something lying over it. No value means the area is hidden
// or covered at all five places.
std::optional<Vector2> Pilot::LookPoint(FixedTouchField* field) {
    if (!field || !field->gameObject()->activeInHierarchy()) return std::nullopt;
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    const Vector2 candidates[] = {{0.7f * w, 0.55f * h},
                                  {0.5f * w, 0.5f * h},
                                  {0.6f * w, 0.75f * h},
                                  {0.4f * w, 0.7f * h},
                                  {0.75f * w, 0.35f * h}};
    for (Vector2 p : candidates)
        if (engine::EventSystem::Current().Raycast(p) == field->gameObject()) return p;
    return std::nullopt;
}

// Prefers the centre of the object's own collider, then that of a child's, because the ray meets
// colliders and the object's origin may lie elsewhere. The origin is the last resort.
Vector3 Pilot::AimPoint(engine::GameObject* target) {
    auto* collider = target->GetComponent<engine::Collider>();
    if (!collider) collider = target->GetComponentInChildren<engine::Collider>();
    return collider ? collider->bounds().center : target->transform()->position();
}

RaycastHitItems* Pilot::AimControls() {
    return engine::FindObjectOfType<RaycastHitItems>();
}

bool Pilot::StickShowing() const {
    engine::FloatingJoystick* stick = PlayerHud::Joystick();
    if (!stick || !stick->gameObject()->activeInHierarchy()) return false;
    Vector2 at = static_cast<engine::RectTransform*>(stick->transform())->WorldCenter();
    // An active stick can still lie under another panel; the hit test at its centre must return
    // the stick itself before it counts as showing.
    return engine::EventSystem::Current().Raycast(at) == stick->gameObject();
}

void Pilot::DismissAds() {
    auto& ads = engine::sdk::AdMediation::Get();
    if (!ads.AdOnScreen() || ads.Remaining() > 0) return;
    // The overlay's close button, tapped like any other.
    engine::GameObject* close =
        engine::ObjectPath::Find(std::string(engine::sdk::AdOverlay::kName) + "/btnClose");
    if (!close || !close->activeInHierarchy()) return;
    const Vector2 at = static_cast<engine::RectTransform*>(close->transform())->WorldCenter();
    int finger = Script(session_).TouchDown(at);
    Step();
    Script(session_).TouchUp(finger);
    Step();
}

// Runs frames until both the look area and the stick can be touched, dismissing ads on the way.
// The count is in passes, 3600 for 60 seconds, and a pass that closes an ad takes two frames more.
bool Pilot::WaitForChapter(double seconds, std::string& error) {
    const long limit = std::lround(seconds * kFramesPerSecond);
    int finger = -1;
    float swipe = kMaxSwipe / 2;
    Vector2 origin, at;
    // Resetting the number makes a second lift harmless, so the exits can call it whether or not a
    // finger is down.
    auto lift = [&] {
        if (finger >= 0) Script(session_).TouchUp(finger);
        finger = -1;
    };
    for (long i = 0; i < limit; ++i) {
        DismissAds();
        const bool hud = PanelUp(UIManager::Panel<PanelGamePlay>()) && Body() && Look();
        std::optional<Vector2> look = hud ? LookPoint(PlayerHud::TouchField()) : std::nullopt;
        if (look && StickShowing()) {
            // The sweeping finger is released, and the release given a frame, before the caller
            // begins its own touches.
            lift();
            Frame();
            return true;
        }
        if (look && finger < 0) {
            // The stick is held back until the view has been swiped around: sweep the view
            // to and fro, which turns it nowhere in the end.
            origin = at = *look;
            finger = Script(session_).TouchDown(at);
        } else if (finger >= 0) {
            // The finger moves 20 pixels a frame and turns back when the next step would take it
            // more than 240 pixels from where it began, so it takes 12 steps out and then
            // reverses.
            if (std::fabs(at.x + swipe - origin.x) > 6 * kMaxSwipe) swipe = -swipe;
            at.x += swipe;
            Script(session_).TouchMove(finger, at);
        }
        Frame();
    }
    lift();
    Frame();
    // Tells a chapter that loaded but kept its stick hidden from one whose play panel is not up.
    error = PanelUp(UIManager::Panel<PanelGamePlay>()) ? "the chapter's stick never came up"
                                                       : "no chapter came up";
    return false;
}

// Swipes over the look area until the view is within the tolerance of both angles. Each pass
// measures what is left from the camera's current target angles and sizes the next swipe from it,
// so an imprecise swipe is corrected by the following one. It gives up after 600 passes, and the
// finger is lifted either way.
bool Pilot::Turn(float yaw, float pitch, std::string& error) {
    CamPlayer* look = Look();
    FixedTouchField* field = PlayerHud::TouchField();
    std::optional<Vector2> start = LookPoint(field);
    if (!look || !start) {
        error = "the look area is not on screen";
        return false;
    }
    // A pitch beyond the camera's limits could never be reached, and the loop would run until it
    // gave up.
    pitch = engine::Mathf::Clamp(pitch, look->minCamAngle, look->maxCamAngle);
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    Vector2 at = *start;
    int finger = Script(session_).TouchDown(at);
    Frame();
    bool done = false;
    for (int i = 0; i < kFramesPerSecond * 10 && !done; ++i) {
        const float rate = DegreesPerPixel(*look);
        // Takes the short way round: from 350 to 10 degrees is +20, not -340. At 0.1 degrees a
        // pixel that is 200 pixels, or five frames at the 40 pixel cap.
        const float yawError = engine::Mathf::DeltaAngle(look->tempCamTarget.y, yaw);
        const float pitchError = pitch - look->tempCamTarget.x;
        if ((std::fabs(yawError) < kTurnTolerance && std::fabs(pitchError) < kTurnTolerance) || rate <= 0) {
            done = true;
            break;
        }
        // Yaw follows the finger; pitch goes against it (a swipe up looks down).
        Vector2 move(engine::Mathf::Clamp(yawError / rate, -kMaxSwipe, kMaxSwipe),
                     engine::Mathf::Clamp(-pitchError / rate, -kMaxSwipe, kMaxSwipe));
        Vector2 next = at + move;
        if (next.x < 0.05f * w || next.x > 0.95f * w || next.y < 0.05f * h || next.y > 0.95f * h) {
            // Out of room on the glass: lift the finger and put it down again.
            Script(session_).TouchUp(finger);
            // The release gets a frame of its own; otherwise the jump back to the start could be
            // read as a swipe the other way.
            Frame();
            at = *start;
            finger = Script(session_).TouchDown(at);
            Frame();
            continue;
        }
        at = next;
        Script(session_).TouchMove(finger, at);
        Frame();
    }
    Script(session_).TouchUp(finger);
    Frame();
    if (!done)
        error = "the view did not turn to yaw " + std::to_string(yaw) + ", pitch " + std::to_string(pitch);
    return done;
}

// Returns the pitch in x and the yaw in y, in degrees, that point the camera at the target's aim
// point. The eye is the camera target's position, not the player's body.
std::optional<Vector2> Pilot::ViewTowards(engine::GameObject* target, std::string& error) {
    CamPlayer* look = Look();
    if (!look || !look->camTarget) {
        error = "there is no player view to turn";
        return std::nullopt;
    }
    const Vector3 to = AimPoint(target) - look->camTarget->transform()->position();
    // At no distance there is no direction, and the division below would be by zero.
    if (to.magnitude() < 1e-4f) {
        error = "the object is at the eye";
        return std::nullopt;
    }
    // Pitch is negative upwards: a target one unit up and one ahead along z gives -45. Yaw is 0
    // along z and 90 along x, hence x comes first in atan2.
    return Vector2(-std::asin(to.y / to.magnitude()) * engine::Mathf::Rad2Deg,
                   std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg);
}

bool Pilot::AimAt(engine::GameObject* target, std::string& error) {
    std::optional<Vector2> view = ViewTowards(target, error);
    if (!view || !Turn(view->y, view->x, error)) return false;
    for (int i = 0; i < kSettleFrames; ++i) Frame();
    RaycastHitItems* aim = AimControls();
    engine::Transform* selected = aim ? aim->selection.get() : nullptr;
    if (selected && selected->gameObject() == target) return true;
    error = "aimed at " + target->name + " but the ray selects " +
            (selected ? selected->gameObject()->name : std::string("nothing")) + FirstMet(target);
    return false;
}

bool Pilot::Tap(engine::Button* button, std::string& error) {
    return TapButton(button, "the button is not showing", error);
}

void Pilot::WaitOutAd() {
    // A finger put down on a full-screen ad would click it; it is closed as soon as it may be.
    for (int f = 0; f < 30 * kFramesPerSecond && engine::sdk::AdMediation::Get().AdOnScreen(); ++f) Frame();
}

int Pilot::Hold(engine::Component* control, std::string& error) {
    WaitOutAd();
    if (!control || !control->gameObject()->activeInHierarchy()) {
        error = "the control is not showing";
        return -1;
    }
    auto* rect = static_cast<engine::RectTransform*>(control->transform());
    const int finger = Script(session_).TouchDown(rect->WorldCenter());
    Frame();
    return finger;
}

void Pilot::Lift(int finger) {
    if (finger < 0) return;
    Script(session_).TouchUp(finger);
    Frame();
}

void Pilot::TapScreen(Vector2 screen) {
    Lift(Press(screen));
}

int Pilot::Press(Vector2 screen) {
    WaitOutAd();
    const int finger = Script(session_).TouchDown(screen);
    Frame();
    return finger;
}

void Pilot::Slide(int finger, Vector2 screen) {
    if (finger < 0) return;
    Script(session_).TouchMove(finger, screen);
    Frame();
}

void Pilot::Wait(float seconds) {
    for (long f = std::lround(seconds * kFramesPerSecond); f > 0; --f) Frame();
}

bool Pilot::WalkTo(Vector3 position, float within, std::string& error) {
    MapSolution::Waypoint w;
    w.position = position;
    w.within = within;
    w.checkHeight = false;
    return WalkTo(w, error);
}

bool Pilot::TapButton(engine::Button* button, const char* missing, std::string& error) {
    WaitOutAd();
    if (!button || !button->gameObject()->activeInHierarchy()) {
        error = missing;
        return false;
    }
    // A finger of its own, so a thumb on the stick stays down.
    auto* rect = static_cast<engine::RectTransform*>(button->transform());
    int finger = Script(session_).TouchDown(rect->WorldCenter());
    Frame();
    Script(session_).TouchUp(finger);
    Frame();
    return true;
}

bool Pilot::PressInteract(std::string& error) {
    constexpr int kTries = 3;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        RaycastHitItems* aim = AimControls();
        // The button takes one press in half a second: the last one is waited out.
        for (int f = 0; f < kFramesPerSecond && aim && aim->canDrop; ++f) Frame();
        // A hint window opening is closed first; it takes the taps until it is gone.
        for (int f = 0; f < 3 * kFramesPerSecond && HintOpen(); ++f) Frame();
        if (!TapButton(aim ? aim->btnInteractItems.get() : nullptr,
                       "the interact button is not showing: nothing is aimed at", error))
            return false;
        // A press taken starts the button's wait; one that a hint window opening over the
        // button took instead is made again once the window is closed.
        if (!aim || aim->canDrop) return true;
    }
    error = "the interact button did not take the press " + std::to_string(kTries) + " times";
    return false;
}

bool Pilot::Grounded() {
    GameController* game = Game();
    return game && game->PlayerMovement() && game->PlayerMovement()->isGrounded;
}

bool Pilot::PressJump(std::string& error) {
    PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>();
    return TapButton(hud ? hud->btnJump.get() : nullptr, "the jump button is not showing", error);
}

bool Pilot::WalkTo(const MapSolution::Waypoint& w, std::string& error) {
    engine::FloatingJoystick* stick = PlayerHud::Joystick();
    CamPlayer* look = Look();
    if (!stick || !look || !Body()) {
        error = "there is no player to walk";
        return false;
    }
    auto* area = static_cast<engine::RectTransform*>(stick->transform());
    int finger = -1;
    auto lift = [&] {
        if (finger >= 0) Script(session_).TouchUp(finger);
        finger = -1;
    };
    const long limit = std::lround(kMoveSeconds * kFramesPerSecond);
    const bool jump = w.jump;
    bool jumped = false;
    for (long i = 0; i < limit; ++i) {
        if (LoseScreenUp()) {
            lift();
            error = "lost on the way, at " + Where(Body()->position());
            return false;
        }
        const Vector3 at = Body()->position();
        const float distance = Flat(at, w.position);
        // Already there is there, whatever the view: a puzzle's own camera may have the stick.
        if (distance > w.within && !StickShowing()) {
            // A scripted view (a monster's close-up) hides the controls: wait with the thumb up.
            lift();
            Frame();
            continue;
        }
        if (distance <= w.within) {
            lift();
            Frame();
            // A jump may arrive in the air: it has arrived once it has come down.
            for (int f = 0; jump && f < 2 * kFramesPerSecond && !Grounded(); ++f) Frame();
            if (w.checkHeight && std::fabs(Body()->position().y - w.position.y) > 0.5f) {
                error = "arrived at the wrong height, at " + Where(Body()->position());
                return false;
            }
            return true;
        }
        const Vector3 to = w.position - at;
        const float heading = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
        const float off = engine::Mathf::DeltaAngle(look->tempCamTarget.y, heading);
        if (std::fabs(off) > kFaceAgain) {
            lift();
            if (!Turn(heading, 0, error)) return false;
            continue;
        }
        const Vector2 base = area->WorldCenter();
        const float radius =
            stick->background ? stick->background->rect().size().x * 0.5f * stick->background->lossyScale().x
                              : 50;
        if (finger < 0) {
            finger = Script(session_).TouchDown(base);
            Frame();
        }
        // The stick walks relative to the view: push it towards the target, gently when close.
        // A jump goes at full stride, so it carries as far as it can.
        const float push = jump ? 1.0f : engine::Mathf::Clamp(distance / 1.5f, 0.35f, 1.0f);
        const float rad = off * engine::Mathf::Deg2Rad;
        Script(session_).TouchMove(finger, base + Vector2(std::sin(rad), std::cos(rad)) * (radius * push));
        Frame();
        if (jump && !jumped) {
            if (!PressJump(error)) {
                lift();
                return false;
            }
            jumped = true;
        }
    }
    lift();
    Frame();
    error = "did not reach " + Where(w.position) + " in " + std::to_string(static_cast<int>(kMoveSeconds)) +
            " s; stuck at " + Where(Body()->position()) + Blocker(Body()->position(), w.position);
    return false;
}

Pilot::Result Pilot::Play(const MapSolution& solution, size_t from, size_t to) {
    Result result;
    to = std::min(to, solution.waypoints.size());
    for (size_t i = from; i < to; ++i) {
        const MapSolution::Waypoint& w = solution.waypoints[i];
        result.step = i;
        auto fail = [&](std::string why) {
            result.ok = false;
            result.error = std::move(why);
            return result;
        };
        std::string error;
        if (!w.waitFor.empty()) {
            engine::GameObject* thing = engine::ObjectPath::Find(w.waitFor);
            if (!thing) return fail("no " + w.waitFor + " to wait for");
            long frames = 0;
            while (Vector3::Distance(thing->transform()->position(), w.waitNear) > w.waitWithin) {
                Frame();
                if (LoseScreenUp()) return fail("lost while waiting for " + w.waitFor);
                if (static_cast<double>(++frames) > kMoveSeconds * kFramesPerSecond)
                    return fail(w.waitFor + " never came near");
            }
        }
        if (!WalkTo(w, error)) return fail(error);
        if (trace) *trace << "  step " << i + 1 << ": at " << Where(Body()->position()) << "\n";
        if (w.interact.empty()) continue;
        engine::GameObject* target = engine::ObjectPath::Find(w.interact);
        if (!target) return fail("no " + w.interact + " to interact with");
        if (!w.solver.empty()) {
            const content::kit::Solver* solve = content::kit::FindSolver(w.solver);
            if (!solve) return fail("no solver for the kind " + w.solver + ": its placing registers it");
            if (!(*solve)(*this, target, error)) return fail(error);
            Wait(w.settle);
        } else {
            for (int press = 0; press < w.presses; ++press) {
                if (!AimAt(target, error) || !PressInteract(error)) return fail(error);
                for (long f = std::lround(w.settle * kFramesPerSecond); f > 0; --f) Frame();
            }
        }
        if (trace)
            *trace << "  step " << i + 1 << ": used " << w.interact << "; carrying " << Carried() << "\n";
    }
    return result;
}

// Plays chapter after chapter until the win screen shows, which is the only way to return 0. A
// chapter that does not come up, has no solution, fails at a step or leads nowhere returns 1 after
// a line that says which.
int RunAutoplay(Session& session, std::ostream& out, std::function<void()> frame) {
    Pilot pilot(session, frame);
    // The variable only has to exist; its value is not looked at.
    if (std::getenv("SHIVER_AUTOPLAY_TRACE")) pilot.trace = &out;
    std::string error;
    int chapters = 0;
    // The loading screen and the first start's ad come first.
    if (!pilot.WaitForChapter(60, error)) {
        out << "autoplay: " << error << "\n";
        return 1;
    }
    for (;;) {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        // The name is copied because the scene may be replaced while the chapter is played, and it
        // is compared below to notice the change.
        const std::string map = scene ? scene->name() : "";
        auto solution = engine::Resources::Load<MapSolution>(content::kit::SolutionName(map));
        if (!solution) {
            out << "autoplay: " << map << " ships no solution\n";
            return 1;
        }
        const double started = engine::Time::time();
        Pilot::Result r = pilot.Play(*solution);
        if (!r.ok) {
            out << "autoplay: " << map << " failed at step " << r.step + 1 << " of "
                << solution->waypoints.size() << ": " << r.error << "\n";
            return 1;
        }
        // The exit door's sequence, the curtain and the next chapter's load, or the win screen.
        bool next = false;
        // Allows 1800 passes for the ending, closing any ad that could stand in the way. A win or
        // a scene of another name ends the wait.
        for (long i = 0; i < 30L * kFramesPerSecond && !next; ++i) {
            pilot.DismissAds();
            pilot.Frame();
            engine::Scene* now = engine::SceneManager::GetActiveScene();
            next = Pilot::Won() || (now && now->name() != map);
        }
        ++chapters;
        char line[160];
        std::snprintf(line, sizeof line, "autoplay: %s done in %.1f s of game time, %zu steps", map.c_str(),
                      engine::Time::time() - started, solution->waypoints.size());
        out << line << "\n" << std::flush;
        // Tested before the flag, because a win sets that flag too and would otherwise be taken
        // for a next chapter.
        if (Pilot::Won()) {
            out << "autoplay: the win screen is up after " << chapters << " chapters\n";
            return 0;
        }
        if (!next) {
            out << "autoplay: " << map << " was left open: its exit door led nowhere\n";
            return 1;
        }
        // The new scene's name appears before the chapter can be played, so its controls are
        // waited for before the loop reads the next solution.
        if (!pilot.WaitForChapter(60, error)) {
            out << "autoplay: after " << map << ": " << error << "\n";
            return 1;
        }
    }
}

}  // namespace app
