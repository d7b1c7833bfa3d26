// Scenario steps of the services: act on the ad on screen and read what analytics recorded.
//   {"ad": "close" | "click" | "watch"}
//   {"expect": {"ad": "interstitial" | "rewarded" | "app-open" | "banner" | "none"}}
//   {"expect": {"event": NAME, "params": {...}}}   an event with that name and at least those
//                                                  parameters was recorded
//   {"expect": {"events": [NAME, ...]}}            those events were recorded in this order,
//                                                  others may come between
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "app/Session.h"
#include "engine/core/BoundedFile.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Analytics.h"

namespace app {
namespace {
using Json = Scenario::Json;
using Outcome = Scenario::Outcome;
using engine::sdk::AdMediation;

// The names must match those the "ad" expectation accepts, as the two are compared as text. A
// banner leaves the switch and takes the final return.
const char* FormatName(engine::sdk::AdFormat format) {
    switch (format) {
        case engine::sdk::AdFormat::Interstitial:
            return "interstitial";
        case engine::sdk::AdFormat::Rewarded:
            return "rewarded";
        case engine::sdk::AdFormat::AppOpen:
            return "app-open";
        case engine::sdk::AdFormat::Banner:
            break;
    }
    return "banner";
}

// The full-screen ad in front, else a visible banner, else "none".
std::string OnScreen() {
    // A full-screen ad hides the banner from the answer: with both up, the result is the
    // full-screen ad's format.
    AdMediation& ads = AdMediation::Get();
    if (const auto* ad = ads.AdOnScreen()) return FormatName(ad->format);
    return ads.VisibleBanner() ? "banner" : "none";
}

// Gives nothing on a match, else an error listing the choices, which is built up as the names are
// tried. A value that is not a string matches none of them.
std::optional<std::string> OneOf(const Json& value, std::initializer_list<const char*> names) {
    std::string list;
    for (const char* name : names) {
        if (value.is_string() && value == name) return std::nullopt;
        list += (list.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    return "needs one of " + list;
}

// Sits the ad out: the countdown runs down (a rewarded ad pays), then the close button.
void Watch(Session& session) {
    AdMediation& ads = AdMediation::Get();
    // Needs a full-screen ad on screen, which ActOnAd tests before calling.
    const int id = ads.AdOnScreen()->id;
    // Any frame may remove the ad or bring up another, so its id is compared before each further
    // use.
    auto same = [&] { return ads.AdOnScreen() && ads.AdOnScreen()->id == id; };
    while (same() && ads.Remaining() > 0) session.Frame();
    // The reward is paid in the frame the countdown ends; float rounding can put it one later.
    if (same() && ads.AdOnScreen()->format == engine::sdk::AdFormat::Rewarded &&
        !ads.AdOnScreen()->rewardGranted)
        session.Frame();
    // Skipped if the ad has already gone, so an ad that took its place is not closed by mistake.
    if (same()) ads.CloseAd();
}

Outcome ActOnAd(Session& session, const Json& a) {
    Outcome o;
    const std::string what = a.get<std::string>();
    // Noted before acting, because afterwards the ad may no longer be on screen.
    o.details["format"] = OnScreen();
    AdMediation& ads = AdMediation::Get();
    if (what == "click") {
        // Comes before the test for a full-screen ad, so a click is not refused when only a banner
        // is up; ClickAd decides the result.
        o.ok = ads.ClickAd();
    } else if (!ads.AdOnScreen()) {
        // Closing and watching need a full-screen ad, so a banner alone fails here.
        o.ok = false;
    } else if (what == "close") {
        ads.CloseAd();
    } else {
        // Only "watch" is left, as the step's check admits no other word.
        Watch(session);
    }
    return o;
}

std::vector<Json> RecordedEvents() {
    std::vector<Json> events;
    // The game's own file, read as any file from outside: a FIFO in its place is no event.
    constexpr size_t kMostBytes = 64u << 20;
    std::istringstream in(
        engine::BoundedFile::Read(engine::sdk::Analytics::Get().EventsPath(), kMostBytes).bytes);
    for (std::string line; std::getline(in, line);) {
        std::string error;
        std::optional<Json> event = engine::Json::ParseTree(line, error);
        if (event && event->is_object() && event->contains("event")) events.push_back(std::move(*event));
    }
    return events;
}

// Extra parameters do not matter: {"level": 3, "time": 12} satisfies {"level": 3}, but {"level":
// 4} does not.
bool HasParameters(const Json& event, const Json& wanted) {
    // An event without parameters satisfies only a request that names none.
    if (!event.contains("params") || !event["params"].is_object()) return wanted.empty();
    const Json& params = event["params"];
    for (auto it = wanted.begin(); it != wanted.end(); ++it)
        if (!params.contains(it.key()) || params[it.key()] != it.value()) return false;
    return true;
}

Outcome ExpectEvent(Session&, const Json& e) {
    Outcome o;
    o.ok = false;
    const Json wanted = e.contains("params") ? Member(e, "params") : Json::object();
    Json seen = Json::array();
    for (const Json& event : RecordedEvents()) {
        if (event["event"] != Member(e, "event")) continue;
        if (HasParameters(event, wanted)) o.ok = true;
        seen.push_back(event.contains("params") ? event["params"] : Json::object());
    }
    if (!o.ok) o.details["actual"] = seen;
    return o;
}

Outcome ExpectEvents(Session&, const Json& e) {
    Outcome o;
    const Json& wanted = Member(e, "events");
    size_t next = 0;
    Json names = Json::array();
    for (const Json& event : RecordedEvents()) {
        names.push_back(event["event"]);
        if (next < wanted.size() && event["event"] == wanted[next]) ++next;
    }
    o.ok = next == wanted.size();
    if (!o.ok) o.details["actual"] = names;
    return o;
}
}  // namespace

void RegisterServiceScenarioSteps() {
    Scenario::RegisterStep(
        "ad",
        [](const Json& a) {
            return OneOf(a, {"close", "click", "watch"});
        },
        ActOnAd);
    Scenario::RegisterExpectation(
        "ad",
        [](const Json& e) {
            return OneOf(Member(e, "ad"), {"interstitial", "rewarded", "app-open", "banner", "none"});
        },
        [](Session&, const Json& e) {
            Outcome o;
            std::string actual = OnScreen();
            o.ok = actual == Member(e, "ad").get<std::string>();
            o.details["actual"] = actual;
            return o;
        });
    Scenario::RegisterExpectation(
        "event",
        [](const Json& e) -> std::optional<std::string> {
            if (!Member(e, "event").is_string()) return "\"event\" needs a text";
            if (e.contains("params") && !Member(e, "params").is_object()) return "\"params\" needs an object";
            return std::nullopt;
        },
        ExpectEvent);
    Scenario::RegisterExpectation(
        "events",
        [](const Json& e) -> std::optional<std::string> {
            const Json& names = Member(e, "events");
            bool texts = names.is_array();
            for (const Json& n : names) texts = texts && n.is_string();
            if (!texts) return "\"events\" needs an array of texts";
            return std::nullopt;
        },
        ExpectEvents);
}

}  // namespace app
