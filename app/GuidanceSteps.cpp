// Scenario steps of the hints, the narrator and the review dialog:
//   {"expect": {"hint": NAME | "none"}}      the hint whose picture the hint window shows
//   {"expect": {"speech": TEXT | "none"}}    the narrator's subtitle on screen
//   {"expect": {"paused": true | false}}     game time stands still (time scale 0)
//   {"expect": {"readable": PATH}}          every label shown under PATH is inside the screen,
//                                            fits its box and is big enough for a phone
//   {"review": "request-fails" | "launch-fails" | "dismiss" | "rate", "code": N}
//                                            scripts the store's review service from now on
#include <cmath>
#include <optional>
#include <string>

#include "app/Scenario.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/sdk/StoreReview.h"
#include "engine/time/Time.h"
#include "engine/ui/PictureKit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/guidance/PanelSuggestIngame.h"
#include "game/guidance/PanelTextSpeech.h"
#include "game/ui/UIManager.h"

namespace app {
namespace {
using Json = Scenario::Json;
using Outcome = Scenario::Outcome;

// Tests just the type, so an empty text passes. For "speech" it can't match afterwards, because
// SubtitleOnScreen reports an empty line as "none".
std::optional<std::string> NeedsText(const Json& e, const char* name) {
    if (!Member(e, name).is_string()) return std::string("\"") + name + "\" needs a text (or \"none\")";
    return std::nullopt;
}

// A missing panel and a panel that shows no hint both read "none", so a script can expect that no
// hint is up without knowing whether the panel exists.
std::string HintOnScreen() {
    const PanelSuggestIngame* panel = UIManager::Panel<PanelSuggestIngame>();
    const SuggestIngame* hint = panel ? panel->Showing() : nullptr;
    return hint ? hint->SuggestedDisplayPreparation : "none";
}

// An empty subtitle also counts as "none", so silence has one spelling for scripts.
std::string SubtitleOnScreen() {
    const PanelTextSpeech* panel = UIManager::Panel<PanelTextSpeech>();
    const std::string line = panel ? panel->Subtitle() : "";
    return line.empty() ? "none" : line;
}

// The texts must be equal to the letter. The actual one is reported on success too, and reading
// the wanted one relies on NeedsText having accepted it.
Outcome Compare(const std::string& actual, const Json& wanted) {
    Outcome o;
    o.ok = actual == wanted.get<std::string>();
    o.details["actual"] = actual;
    return o;
}

// 30 reference pixels are about 2.5 mm on a 6-inch phone held sideways: the least a label
// may be and still be read at arm's length.
constexpr int kLeastFontSize = 30;

// Why a shown label cannot be read, or nothing.
std::optional<std::string> Unreadable(const engine::Text& text) {
    // A label without text draws nothing to read, so its size and place don't matter.
    if (text.DisplayedText().empty()) return std::nullopt;
    // The cast isn't checked at run time: it needs the label's transform to be a RectTransform.
    auto* rect = static_cast<const engine::RectTransform*>(text.transform());
    const auto corners = rect->GetWorldCorners();
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    // One corner outside is enough to fail. The spare pixel on each side keeps rounding from
    // failing a label that sits exactly on the edge. The corners are compared directly with the
    // screen's pixel size.
    for (const auto& c : corners)
        if (c.x < -1 || c.y < -1 || c.x > w + 1 || c.y > h + 1) return std::string("outside the screen");
    if (text.fontSize < kLeastFontSize) return "font size " + std::to_string(text.fontSize);
    const engine::Rect box = rect->rect();
    const float line = static_cast<float>(text.fontSize);
    // Estimates the wrapped lines from the width of the text set on a single line: 500 wide in a
    // box of 200 gives 2.5, so 3 lines. A box without width would divide by zero, so it counts as
    // 99 lines and fails at any ordinary height.
    const float lines =
        box.width > 0 ? std::ceil(engine::PictureKit::MeasureText(text.DisplayedText(), line) / box.width)
                      : 99;
    // A line takes 1.15 times the font size, and the text may overrun the box by 0.3 of it. At
    // size 40, 3 lines need 138: a box 130 high passes, as 138 is under 142, and one 120 high
    // fails against 132.
    if (lines * line * 1.15f > box.height + line * 0.3f)
        return "needs " + std::to_string(static_cast<int>(lines)) + " lines in a box " +
               std::to_string(static_cast<int>(box.height)) + " high";
    return std::nullopt;
}

Outcome ExpectReadable(Session&, const Json& e) {
    Outcome o;
    engine::GameObject* root = engine::ObjectPath::Find(Member(e, "readable").get<std::string>());
    // A hidden or missing root fails outright, because there would be nothing on screen to judge.
    if (!root || !root->activeInHierarchy()) {
        o.ok = false;
        o.details["actual"] = "not shown";
        return o;
    }
    Json faults = Json::object();
    int labels = 0;
    for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(false)) {
        if (!text->gameObject()->activeInHierarchy() || !text->enabled()) continue;
        // Counted before the text is judged, so an empty label that is shown counts as well.
        ++labels;
        // Keyed by the label's text, so two faulty labels with the same text share an entry and
        // the later reason stays. The step fails either way.
        if (auto why = Unreadable(*text)) faults[text->DisplayedText()] = *why;
    }
    // At least one label is required; otherwise a path to the wrong object, with no labels under
    // it, would pass.
    o.ok = faults.empty() && labels > 0;
    o.details["labels"] = labels;
    if (!o.ok) o.details["actual"] = faults;
    return o;
}

// Lets the step be written as a bare text or as an object with "code" beside it. The check and the
// runner both go through here, so they agree on the form.
const Json& ReviewKind(const Json& a) {
    return a.is_object() ? Member(a, "review") : a;
}
}  // namespace

void RegisterGuidanceScenarioSteps() {
    Scenario::RegisterExpectation(
        "hint", [](const Json& e) { return NeedsText(e, "hint"); },
        [](Session&, const Json& e) { return Compare(HintOnScreen(), Member(e, "hint")); });
    Scenario::RegisterExpectation(
        "speech", [](const Json& e) { return NeedsText(e, "speech"); },
        [](Session&, const Json& e) { return Compare(SubtitleOnScreen(), Member(e, "speech")); });
    Scenario::RegisterExpectation(
        "paused",
        [](const Json& e) -> std::optional<std::string> {
            if (!Member(e, "paused").is_boolean()) return "\"paused\" needs true or false";
            return std::nullopt;
        },
        [](Session&, const Json& e) {
            Outcome o;
            const float scale = engine::Time::timeScale();
            // Just a scale of exactly 0 counts as paused; slow motion at 0.1 is still running.
            o.ok = (scale == 0) == Member(e, "paused").get<bool>();
            o.details["timeScale"] = scale;
            return o;
        });
    Scenario::RegisterExpectation(
        "readable", [](const Json& e) { return NeedsText(e, "readable"); }, ExpectReadable);
    Scenario::RegisterStep(
        "review",
        [](const Json& a) -> std::optional<std::string> {
            const Json& kind = ReviewKind(a);
            for (const char* name : {"request-fails", "launch-fails", "dismiss", "rate"})
                if (kind.is_string() && kind == name) {
                    // A code is accepted beside any of the four kinds, though the runner uses it
                    // for the two failures alone.
                    if (a.is_object() && a.contains("code") && !Member(a, "code").is_number_integer())
                        return "\"code\" needs a whole number";
                    return std::nullopt;
                }
            return "needs one of \"request-fails\", \"launch-fails\", \"dismiss\", \"rate\"";
        },
        [](Session&, const Json& a) {
            const std::string kind = ReviewKind(a).get<std::string>();
            // The reference keeps the temporary alive to the end of the function. Without a whole
            // number here, the default codes below apply: -1 for the request, -100 for the launch.
            const Json& code = a.is_object() ? Member(a, "code") : Json();
            // A new script is filled in for each step, so an error set by an earlier "review" step
            // isn't carried over into this one.
            engine::sdk::ReviewConfig script;
            if (kind == "request-fails")
                script.requestError = code.is_number_integer() ? code.get<int32_t>() : -1;
            else if (kind == "launch-fails")
                script.launchError = code.is_number_integer() ? code.get<int32_t>() : -100;
            // "rate" has no branch of its own: it is the script with no error set here and no
            // dismissal.
            script.dismiss = kind == "dismiss";
            engine::sdk::StoreReview::Get().SetConfig(script);
            Outcome o;
            o.details["requestError"] = script.requestError;
            o.details["launchError"] = script.launchError;
            return o;
        });
}

}  // namespace app
