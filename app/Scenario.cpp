/*
 * Checks a scripted run written as JSON, then plays it against a Session. Two tables keyed by
 * name, one of steps and one of expectations, are filled by the Register calls and read by both
 * Parse and RunStep. Parse calls the check of each step, so a script with a bad step is refused
 * before its first one runs. RunStep relies on those checks, calls the kind's run function and
 * writes the outcome as a JSON line. The steps "until" and "timed" wrap an expectation or another
 * step and go back through the same functions. A kind has to be registered before Parse meets a
 * script that uses it.
 */
#include "app/Scenario.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>
#include <sstream>

#include "app/Session.h"
#include "engine/core/BoundedFile.h"

namespace app {
namespace {
struct Kind {
    Scenario::Check check;
    Scenario::Run run;
    // Parameters that are also the names of other kinds ({"label": PATH, "text": TEXT}).
    std::vector<std::string> parameters;
};
// The table is built on the first call, so kinds can be registered whatever the order in which
// static objects start up.
std::map<std::string, Kind>& Steps() {
    static std::map<std::string, Kind> kinds;
    return kinds;
}
std::map<std::string, Kind>& Expectations() {
    static std::map<std::string, Kind> kinds;
    return kinds;
}

// An expectation names its kind by the one member of its object that is a registered kind;
// the other members are its parameters ({"pref": KEY, "equals": VALUE}). A member that a kind
// present takes as its parameter does not count as a kind of its own.
const std::string* ExpectationKind(const Scenario::Json& e) {
    // These point at the map's own keys, which stay in place while other kinds are added.
    std::vector<const std::string*> kinds;
    for (auto it = e.begin(); it != e.end(); ++it)
        if (auto kind = Expectations().find(it.key()); kind != Expectations().end())
            kinds.push_back(&kind->first);
    // With "text" among the parameters of "label", {"label": PATH, "text": TEXT} finds both names,
    // "text" is taken and "label" remains. The test other != name keeps a kind that lists its own
    // name from ruling itself out.
    auto taken = [&](const std::string* name) {
        for (const std::string* other : kinds) {
            const auto& parameters = Expectations().find(*other)->second.parameters;
            if (other != name && std::find(parameters.begin(), parameters.end(), *name) != parameters.end())
                return true;
        }
        return false;
    };
    const std::string* found = nullptr;
    for (const std::string* kind : kinds) {
        if (taken(kind)) continue;
        // Two kinds left over are ambiguous and give null, the same answer as no kind at all.
        if (found) return nullptr;
        found = kind;
    }
    return found;
}

std::optional<std::string> CheckExpectation(const Scenario::Json& e) {
    if (!e.is_object()) return "\"expect\" needs an object";
    const std::string* kind = ExpectationKind(e);
    if (!kind) {
        std::string known;
        for (auto& [k, v] : Expectations()) known += (known.empty() ? "" : ", ") + k;
        return "\"expect\" needs exactly one of: " + known;
    }
    return Expectations()[*kind].check(e);
}

// Precondition: CheckExpectation has accepted `e`, so exactly one kind is found here.
Scenario::Outcome RunExpectation(Session& s, const Scenario::Json& e) {
    return Expectations()[*ExpectationKind(e)].run(s, e);
}

// {"until": EXPECTATION, "seconds": MAX}: frames until the expectation holds (checked before
// each frame, so one that holds already takes none); fails with its last reading after MAX
// seconds of game frames.
void RegisterUntil() {
    Scenario::RegisterStep(
        "until",
        [](const Scenario::Json& a) -> std::optional<std::string> {
            if (!a.is_object() || !a.contains("seconds") || !Member(a, "seconds").is_number() ||
                Member(a, "seconds").get<double>() <= 0 || Member(a, "seconds").get<double>() > 3600)
                return "\"until\" needs \"seconds\" beside it: the most to wait, above 0 and at most 3600";
            return CheckExpectation(Member(a, "until"));
        },
        [](Session& s, const Scenario::Json& a) {
            // The wait is counted in frames: 2 seconds give a limit of 120, so at most 120 frames
            // and 121 readings. A time under half a frame rounds to 0 and leaves a single reading.
            const long limit = std::lround(Member(a, "seconds").get<double>() / Session::kFrameTime);
            for (long frame = 0;; ++frame) {
                Scenario::Outcome o = RunExpectation(s, Member(a, "until"));
                if (o.ok || frame >= limit) {
                    o.details["waited"] = static_cast<double>(frame) * Session::kFrameTime;
                    return o;
                }
                s.Frame();
            }
        });
}

// {"timed": STEP}: runs the step and adds the wall-clock milliseconds it took ("ms"), so that
// one script measures one build against another (the browser's frame against the desktop's).
std::optional<Scenario> Inner(const Scenario::Json& step, std::string& error) {
    Scenario::Json file = Scenario::Json::object();
    // Going through Parse gives the wrapped step the same checks and limits as a step of the
    // script itself. Its errors say "step 0", since it is alone in its scenario.
    file["steps"] = Scenario::Json::array({step});
    return Scenario::Parse(file.dump(), error);
}

void RegisterTimed() {
    Scenario::RegisterStep(
        "timed",
        [](const Scenario::Json& a) -> std::optional<std::string> {
            if (!a.is_object()) return "\"timed\" needs a step";
            std::string error;
            if (!Inner(a, error)) return "\"timed\": " + error;
            return std::nullopt;
        },
        [](Session& s, const Scenario::Json& a) {
            std::string error;
            // Parsed before the clock starts, so "ms" leaves the parsing out.
            const std::optional<Scenario> inner = Inner(a, error);
            std::ostringstream line;
            const auto start = std::chrono::steady_clock::now();
            Scenario::Outcome o;
            // The inner step writes its line to a local stream, which keeps the output at one line
            // for the whole "timed" step. Its pass or fail becomes the result here.
            o.ok = inner && inner->RunStep(s, 0, line);
            o.details["ms"] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            return o;
        });
}
}  // namespace

// Registering a name again replaces the earlier entry. Steps keep an empty parameter list, because
// only ExpectationKind reads it.
void Scenario::RegisterStep(const std::string& kind, Check check, Run run) {
    Steps()[kind] = {std::move(check), std::move(run), {}};
}

// Hands out copies, so a caller can register a new function under the same name and still call the
// old one from it. On false, `check` and `run` are left as they were.
bool Scenario::FindStep(const std::string& kind, Check& check, Run& run) {
    auto it = Steps().find(kind);
    if (it == Steps().end()) return false;
    check = it->second.check;
    run = it->second.run;
    return true;
}

void Scenario::RegisterExpectation(const std::string& kind, Check check, Run run,
                                   std::vector<std::string> parameters) {
    Expectations()[kind] = {std::move(check), std::move(run), std::move(parameters)};
}

std::optional<Scenario> Scenario::Parse(const std::string& text, std::string& error) {
    RegisterCoreScenarioSteps();
    // Runs once, however often Parse is called. The check of "timed" calls Parse itself, and
    // registering "timed" again at that point would replace the function being executed.
    static const bool untilRegistered = (RegisterUntil(), RegisterTimed(), true);
    (void)untilRegistered;
    std::string why;
    std::optional<Json> parsed = engine::Json::ParseTree(text, why, kLimits);
    if (!parsed) {
        error = "scenario: " + why;
        return std::nullopt;
    }
    const Json& root = *parsed;
    // Member gives null for a root that is no object, so this one test covers both a wrong root
    // and a missing "steps".
    if (!Member(root, "steps").is_array()) {
        error = "scenario needs an object with an array \"steps\"";
        return std::nullopt;
    }
    Scenario scenario;
    int index = 0;
    for (auto& step : Member(root, "steps")) {
        auto fail = [&](const std::string& reason) {
            error = "step " + std::to_string(index) + ": " + reason;
            return std::nullopt;
        };
        if (!step.is_object() || step.empty()) return fail("a step is an object naming its kind");
        // A step with parameters beside its kind ({"press": PATH, "seconds": S}) gets the whole
        // step as its argument; its kind is the one member that names a step.
        std::string kind = step.begin().key();
        // {"tap": PATH} passes just PATH on, while {"press": PATH, "seconds": 0.5} passes the
        // whole object, with "press" found as the one member that is in the step table.
        bool withParameters = step.size() > 1;
        if (withParameters) {
            int kinds = 0;
            for (auto it = step.begin(); it != step.end(); ++it)
                if (Steps().count(it.key())) {
                    kind = it.key();
                    ++kinds;
                }
            if (kinds != 1) return fail("a step of several members needs exactly one that names a step");
        }
        const Json& argument = withParameters ? step : step.begin().value();
        std::optional<std::string> problem;
        // "expect" is told apart by its name, here and in RunStep, and goes to the table of
        // expectations.
        if (kind == "expect") {
            problem = CheckExpectation(argument);
        } else if (auto it = Steps().find(kind); it != Steps().end()) {
            problem = it->second.check(argument);
        } else {
            return fail("unknown step \"" + kind + "\"");
        }
        if (problem) return fail(*problem);
        scenario.steps_.push_back({kind, argument, withParameters});
        ++index;
    }
    return scenario;
}

std::optional<Scenario> Scenario::Load(const std::string& path, std::string& error) {
    engine::BoundedFile::Result read = engine::BoundedFile::Read(path, kLimits.maxBytes);
    if (!read) {
        error = "cannot read scenario file: " + read.error;
        return std::nullopt;
    }
    return Parse(read.bytes, error);
}

int Scenario::Execute(Session& session, std::ostream& out) const {
    for (size_t i = 0; i < steps_.size(); ++i)
        if (!RunStep(session, i, out)) return 1;
    return 0;
}

bool Scenario::RunStep(Session& session, size_t i, std::ostream& out) const {
    const Step& step = steps_[i];
    // `i` must be below size(). An exception from the step, such as Session::Interrupted, leaves
    // before its line is written.
    Outcome outcome = step.kind == "expect" ? RunExpectation(session, step.argument)
                                            : Steps()[step.kind].run(session, step.argument);
    Json line = Json::object();
    line["step"] = i;
    line["ok"] = outcome.ok;
    if (step.withParameters) {
        for (auto it = step.argument.begin(); it != step.argument.end(); ++it) line[it.key()] = it.value();
    } else {
        line[step.kind] = step.argument;
    }
    // Details are written last, so one that shares a name with a member already on the line
    // replaces it.
    for (auto it = outcome.details.begin(); it != outcome.details.end(); ++it) line[it.key()] = it.value();
    // Flushed per step, so a reader has this line before the next step starts.
    out << line.dump() << "\n" << std::flush;
    return outcome.ok;
}

Scenario::Outcome Fail(std::string error) {
    Scenario::Outcome o;
    o.ok = false;
    o.details["error"] = std::move(error);
    return o;
}

// Tests only for a non-empty text; whether the path leads to an object shows when the step runs. A
// missing member arrives as null and is refused too.
std::optional<std::string> NeedsPath(const Scenario::Json& a, const char* what) {
    if (!a.is_string() || a.get<std::string>().empty()) return std::string("\"") + what + "\" needs a path";
    return std::nullopt;
}

}  // namespace app
