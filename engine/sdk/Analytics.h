#pragma once
#include <chrono>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/sdk/EventFile.h"

namespace engine {
class Runtime;
}

namespace engine::sdk {

// The analytics SDK, served locally: every event is one JSON line appended to
// <data dir>/analytics.jsonl, {"event": NAME, "params": {NAME: VALUE, ...}} with the parameters
// in the order given. One per runtime; answers come later, on real time, on the main thread.
class Analytics {
  public:
    enum class DependencyStatus { Available, Unavailable };

    // A parameter holds a text, an integer or a floating-point number.
    struct Parameter {
        std::string name;
        std::variant<std::string, int64_t, double> value;

        Parameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
        Parameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
        Parameter(std::string n, std::integral auto v) : name(std::move(n)), value(static_cast<int64_t>(v)) {}
        Parameter(std::string n, std::floating_point auto v)
            : name(std::move(n)), value(static_cast<double>(v)) {}
        // "name=value", for log lines.
        std::string ToString() const;
        bool operator==(const Parameter&) const = default;
    };

    static constexpr const char* kFileName = "analytics.jsonl";

    static Analytics& Get();
    Analytics();

    // How the local service answers the dependency check.
    float dependencyCheckDelay = 0.2f;
    bool dependenciesAvailable = true;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
    // While collection is off, events are dropped. It starts on.
    void SetAnalyticsCollectionEnabled(bool enabled);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetSessionTimeoutDuration(std::chrono::milliseconds timeout);
    void LogEvent(const std::string& name) { LogEvent(name, {}); }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

    bool collectionEnabled() const { return collectionEnabled_; }
    const std::map<std::string, std::string>& userProperties() const { return userProperties_; }
    std::chrono::milliseconds sessionTimeout() const { return sessionTimeout_; }
    std::filesystem::path EventsPath() const { return file_.Path(); }

  private:
    Runtime* runtime_;
    EventFile file_{kFileName};
    bool collectionEnabled_ = true;
    std::map<std::string, std::string> userProperties_;
    std::chrono::milliseconds sessionTimeout_{std::chrono::minutes(30)};
};

}  // namespace engine::sdk
