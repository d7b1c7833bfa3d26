#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace app {

class Session;

// A scripted session: {"steps": [...]}, each step an object with one key naming its kind.
// Steps are checked before anything runs; each prints one JSON line when done.
class Scenario {
  public:
    using Json = engine::Json::Tree;
    // What a scenario file may be: far longer than any we write, never deep or wide enough to
    // exhaust the stack of a recursive copy or stall the checks.
    static constexpr engine::JsonLimits kLimits{.maxBytes = 4u << 20, .maxDepth = 32, .maxMembers = 256};
    struct Outcome {
        bool ok = true;
        // Extra members for the step's line (what was expected and what was found).
        Json details = Json::object();
    };
    // Validates a step's argument; returns an error text, or nothing when it is fine.
    using Check = std::function<std::optional<std::string>(const Json& argument)>;
    using Run = std::function<Outcome(Session& session, const Json& argument)>;

    // Step kinds and expectation kinds are registered by the systems that provide them.
    static void RegisterStep(const std::string& kind, Check check, Run run);
    // `parameters` names members the expectation takes that are other kinds' names too.
    static void RegisterExpectation(const std::string& kind, Check check, Run run,
                                    std::vector<std::string> parameters = {});
    // The check and run registered for a step kind, so that a later system can widen a kind
    // another registered ({"dump": "player"} beside the dump of a UI path). False if none.
    static bool FindStep(const std::string& kind, Check& check, Run& run);

    // Parses and validates; on a malformed file returns nothing and fills `error`, naming
    // the step at fault.
    static std::optional<Scenario> Parse(const std::string& text, std::string& error);
    static std::optional<Scenario> Load(const std::string& path, std::string& error);

    // Runs the steps, printing one line each; stops at the first failed expectation.
    // Returns the process exit code: 0 all passed, 1 a step failed.
    int Execute(Session& session, std::ostream& out) const;
    // Runs step `index` alone and prints its line; false when its expectation failed. The
    // browser runs one step per turn of the page's loop.
    bool RunStep(Session& session, size_t index, std::ostream& out) const;

    size_t size() const { return steps_.size(); }

  private:
    struct Step {
        std::string kind;
        Json argument;
        // The argument is the whole step: its kind's value and its parameters.
        bool withParameters = false;
    };
    std::vector<Step> steps_;
};

// The member `name` of a step's object, or null when it is absent or the argument is no object.
// Steps read their arguments through it: a const operator[] must never meet a missing member.
inline const Scenario::Json& Member(const Scenario::Json& node, std::string_view name) {
    return engine::Json::Member(node, name);
}

// A failed step's outcome, saying why.
Scenario::Outcome Fail(std::string error);
// The error of a step argument that should be an object path and is not; none when it is one.
std::optional<std::string> NeedsPath(const Scenario::Json& argument, const char* what);

// The steps every build has: frames, advance, app notifications and the basic expectations.
void RegisterCoreScenarioSteps();

}  // namespace app
