/*
 * Registers the scripted steps and expectations that drive frames and app events and read stored
 * preferences, the log and the active scene, then has the other step files register theirs. An
 * entry pairs a check, which looks at the JSON and returns a complaint or nothing, with a runner,
 * which acts on the Session or reads engine state and returns an Outcome. The runners read members
 * without testing them again, so they rely on the check having accepted the same JSON. A rule
 * added to a runner therefore needs its counterpart in the check.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Scenario.h"
#include "app/Session.h"
#include "app/UiSteps.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace app {
// In app/ServiceSteps.cpp.
void RegisterServiceScenarioSteps();
// In app/RenderSteps.cpp.
void RegisterRenderScenarioSteps();
// In app/AudioSteps.cpp.
void RegisterAudioScenarioSteps();
void RegisterGuidanceScenarioSteps();
// In app/ItemSteps.cpp.
void RegisterItemScenarioSteps();
void RegisterPuzzleScenarioSteps();
// In app/PlayerSteps.cpp; after the UI steps, whose "dump" it widens.
void RegisterPlayerScenarioSteps();
// In app/DesktopSteps.cpp.
void RegisterDesktopScenarioSteps();
// In app/MiniGameSteps.cpp and app/MiniGameViewSteps.cpp.
void RegisterMiniGameScenarioSteps();
void RegisterMiniGameViewScenarioSteps();
void RegisterWorldTouchScenarioSteps();
// In app/MonsterSteps.cpp; after the player steps, whose "dump" it widens.
void RegisterMonsterScenarioSteps();

namespace {
using Json = Scenario::Json;
using Outcome = Scenario::Outcome;

// A step runs at most an hour of game time, so no number in a file can hang the run.
constexpr long long kMostFrames = 60 * 60 * 60;

// The type is tested before the value is read, so get is reached just for whole numbers; 2.5 or a
// text is refused first. 0 is accepted and runs no frame, and the upper bound works out at 216000.
std::optional<std::string> NeedsCount(const Json& a) {
    if (!a.is_number_integer() || a.get<long long>() < 0 || a.get<long long>() > kMostFrames)
        return "needs a whole number of frames from 0 to " + std::to_string(kMostFrames);
    return std::nullopt;
}
// The range is written as a negated "inside" test, so a NaN, which fails both comparisons, is
// refused as well.
std::optional<std::string> NeedsSeconds(const Json& a) {
    if (!a.is_number() || !(a.get<double>() >= 0 && a.get<double>() <= 3600))
        return "needs a number of seconds from 0 to 3600";
    return std::nullopt;
}
// A value that isn't an object contains no member and gets the same complaint. An empty text
// passes.
std::optional<std::string> NeedsString(const Json& a, const char* member) {
    if (!a.contains(member) || !Member(a, member).is_string())
        return std::string("\"") + member + "\" needs a text";
    return std::nullopt;
}

// {"log": TEXT, "match": "contains" | "line" | "prefix", "absent": BOOL}: a line containing
// TEXT (the default), equal to it, or starting with it was written; with "absent", none was.
std::optional<std::string> CheckLog(const Json& e) {
    if (auto p = NeedsString(e, "log")) return p;
    if (e.contains("match")) {
        const Json& m = Member(e, "match");
        // A value of another type, such as 3, equals none of the three texts, so it is refused
        // here without a type test, and ExpectLog can read it as a text.
        if (m != "contains" && m != "line" && m != "prefix")
            return "\"match\" needs \"contains\", \"line\" or \"prefix\"";
    }
    if (e.contains("absent") && !Member(e, "absent").is_boolean()) return "\"absent\" needs true or false";
    return std::nullopt;
}

Outcome ExpectLog(Session&, const Json& e) {
    const std::string text = Member(e, "log").get<std::string>();
    const std::string match = e.contains("match") ? Member(e, "match").get<std::string>() : "contains";
    const auto& lines = engine::Log::Lines();
    // An empty text is found in any line by "contains" and "prefix", so it then asks whether
    // anything was logged; with "line" it needs an empty line. With no lines at all, nothing is
    // found.
    const bool found = std::any_of(lines.begin(), lines.end(), [&](const engine::Log::Line& l) {
        if (match == "line") return l.text == text;
        if (match == "prefix") return l.text.starts_with(text);
        return l.text.find(text) != std::string::npos;
    });
    Outcome o;
    // Passes when found and absent differ: a found line with "absent" true gives true != true, a
    // failure. "absent": false means the same as leaving it out.
    o.ok = found != (e.contains("absent") && Member(e, "absent").get<bool>());
    return o;
}

// Sends the notification and runs no frame, so a script that wants the game to act on it needs a
// "frames" step afterwards. Quitting goes through the Session, the rest through its runtime.
Outcome RunApp(Session& s, const Json& a) {
    const std::string what = a.get<std::string>();
    auto& rt = s.runtime();
    if (what == "focus-lost") rt.NotifyFocus(false);
    if (what == "focus-gained") rt.NotifyFocus(true);
    if (what == "pause") rt.NotifyPause(true);
    if (what == "resume") rt.NotifyPause(false);
    if (what == "quit") s.Quit();
    return {};
}

// The stored value equals the expected JSON value: texts as texts, integers and booleans as
// ints, other numbers as floats.
Outcome ExpectPref(Session&, const Json& e) {
    const std::string key = Member(e, "pref").get<std::string>();
    Outcome o;
    bool present = engine::Preferences::HasKey(key);
    // "absent": false asks that the key exists, whatever its value. The stored text is reported
    // when there is one, to explain a failure.
    if (e.contains("absent")) {
        o.ok = present != Member(e, "absent").get<bool>();
        if (present) o.details["actual"] = engine::Preferences::GetString(key);
        return o;
    }
    const Json& want = Member(e, "equals");
    if (want.is_string()) {
        // An unlikely text serves as the fallback, so that an empty stored text is still told
        // apart from no text; the fallback is reported as null.
        const char* none = "\x01";
        std::string got = engine::Preferences::GetString(key, none);
        o.ok = present && got == want.get<std::string>();
        o.details["actual"] = got == none ? Json(nullptr) : Json(got);
    } else if (want.is_boolean() || want.is_number_integer()) {
        // Kept as a long long, so a wanted 4294967297 is compared whole and isn't cut down to a
        // matching 1.
        long long v = want.is_boolean() ? (want.get<bool>() ? 1 : 0) : want.get<long long>();
        // Reading twice with different fallbacks shows whether an int is there: a stored 0 gives 0
        // and 0, while a read that falls back gives 0 and 1, which differ and fail.
        int32_t a = engine::Preferences::GetInt(key, 0), b = engine::Preferences::GetInt(key, 1);
        o.ok = present && a == b && a == v;
        o.details["actual"] = a == b ? Json(a) : Json(nullptr);
    } else {
        // NaN as the fallback fails the comparison below by itself. The tolerance is 1e-6 up to a
        // magnitude of 1 and grows with the value above it, so 1000 allows about 0.001. A wanted
        // 2.0 is compared here, a wanted 2 as an int above.
        float got = engine::Preferences::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
        o.ok = present && std::fabs(got - want.get<float>()) <= 1e-6f * std::max(1.0f, std::fabs(got));
        o.details["actual"] = std::isnan(got) ? Json(nullptr) : Json(got);
    }
    return o;
}
}  // namespace

// The flag makes a second call return at once, so the entries are registered a single time per
// process.
void RegisterCoreScenarioSteps() {
    static bool done = false;
    if (done) return;
    done = true;
    Scenario::RegisterStep("frames", NeedsCount, [](Session& s, const Json& a) {
        for (long long i = 0; i < a.get<long long>(); ++i) s.Frame();
        return Outcome{};
    });
    Scenario::RegisterStep("advance", NeedsSeconds, [](Session& s, const Json& a) {
        s.Advance(a.get<double>());
        return Outcome{};
    });
    Scenario::RegisterStep(
        "app",
        [](const Json& a) -> std::optional<std::string> {
            // Keep this list in step with RunApp: a name added here alone would be accepted and do
            // nothing.
            static const char* kinds[] = {"focus-lost", "focus-gained", "pause", "resume", "quit"};
            if (a.is_string())
                for (auto* k : kinds)
                    if (a == k) return std::nullopt;
            return "needs one of \"focus-lost\", \"focus-gained\", \"pause\", \"resume\", \"quit\"";
        },
        RunApp);
    Scenario::RegisterExpectation(
        "pref",
        [](const Json& e) -> std::optional<std::string> {
            if (auto p = NeedsString(e, "pref")) return p;
            // The two are equal when both members are given or neither is, and both cases are
            // refused.
            if (e.contains("absent") == e.contains("equals"))
                return "\"pref\" needs either \"equals\" or \"absent\"";
            if (e.contains("absent") && !Member(e, "absent").is_boolean())
                return "\"absent\" needs true or false";
            // Refusing null, lists and objects leaves just non-integer numbers for the last branch
            // of ExpectPref.
            if (e.contains("equals") &&
                !(Member(e, "equals").is_string() || Member(e, "equals").is_number() ||
                  Member(e, "equals").is_boolean()))
                return "\"equals\" needs a text, a number or a boolean";
            return std::nullopt;
        },
        ExpectPref);
    Scenario::RegisterExpectation("log", CheckLog, ExpectLog);
    Scenario::RegisterExpectation(
        "scene", [](const Json& e) { return NeedsString(e, "scene"); },
        [](Session&, const Json& e) {
            Outcome o;
            engine::Scene* active = engine::SceneManager::GetActiveScene();
            // With no active scene the name is empty, so expecting "" passes then.
            std::string name = active ? active->name() : "";
            o.ok = name == Member(e, "scene").get<std::string>();
            o.details["actual"] = name;
            return o;
        });
    RegisterUiScenarioSteps();
    RegisterServiceScenarioSteps();
    RegisterRenderScenarioSteps();
    RegisterAudioScenarioSteps();
    RegisterGuidanceScenarioSteps();
    RegisterItemScenarioSteps();
    RegisterPlayerScenarioSteps();
    RegisterDesktopScenarioSteps();
    RegisterMonsterScenarioSteps();
    RegisterMiniGameScenarioSteps();
    RegisterWorldTouchScenarioSteps();
    RegisterMiniGameViewScenarioSteps();
    RegisterPuzzleScenarioSteps();
}

}  // namespace app
