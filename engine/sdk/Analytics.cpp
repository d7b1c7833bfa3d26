/*
 * Records game events as JSON lines and keeps the collection switch, user properties and session
 * timeout in memory. LogEvent drops the event while collection is off, and otherwise builds one
 * ordered object and appends it to the event file; user properties and the timeout do not enter
 * that line. The dependency check answers through a runtime timer.
 */
#include "engine/sdk/Analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/runtime/Runtime.h"

namespace engine::sdk {

std::string Analytics::Parameter::ToString() const {
    return name + "=" +
           std::visit(
               [](const auto& v) -> std::string {
                   using V = std::decay_t<decltype(v)>;
                   if constexpr (std::is_same_v<V, std::string>) {
                       return v;
                   } else if constexpr (std::is_same_v<V, double>) {
                       return Json::FormatDouble(v);
                   } else {
                       return std::to_string(v);
                   }
               },
               value);
}

Analytics& Analytics::Get() {
    return Runtime::Current().Get<Analytics>();
}

// Binds to the runtime that is current during construction; later timers go to that one.
Analytics::Analytics() : runtime_(&Runtime::Current()) {}

void Analytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // Copied now, so the answer reflects the setting at the time of the call even if it changes
    // during the delay.
    bool available = dependenciesAvailable;
    runtime_->AddTimer(dependencyCheckDelay, [done = std::move(done), available] {
        if (done) done(available ? DependencyStatus::Available : DependencyStatus::Unavailable);
    });
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
    collectionEnabled_ = enabled;
    Log::Info(std::string("analytics: collection ") + (enabled ? "on" : "off"));
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    userProperties_[name] = value;
    Log::Info("analytics: user property " + name + " = " + value);
}

void Analytics::SetSessionTimeoutDuration(std::chrono::milliseconds timeout) {
    sessionTimeout_ = timeout;
}

void Analytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (!collectionEnabled_) {
        Log::Info("analytics: collection is off; " + name + " not recorded");
        return;
    }
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Each value keeps its own JSON type: the integer 3 is written as 3, the text "3" with quotes.
    // A repeated name keeps its first place but takes the last value.
    for (const Parameter& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    nlohmann::ordered_json line = {{"event", name}, {"params", std::move(params)}};
    // With the replace handler, invalid UTF-8 in a name or text becomes a replacement character;
    // the default handler would throw.
    file_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace engine::sdk
