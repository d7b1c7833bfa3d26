/*
 * Appends ad-revenue records to a JSON-lines file once Start has accepted a configuration. Start
 * stores the configuration and sets the flag that TrackAdRevenue tests before writing. Messages
 * sent through Say are filtered by the configured level and go to the delegate or the engine log.
 */
#include "engine/sdk/Attribution.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine::sdk {

Attribution& Attribution::Get() {
    return Runtime::Current().Get<Attribution>();
}

void Attribution::Say(LogLevel level, const std::string& text) const {
    // Relies on the enum running from Verbose up to Suppress: at the default Info, a Verbose
    // message is dropped.
    if (level < config_.logLevel) return;
    if (config_.logDelegate) {
        config_.logDelegate(text);
    } else {
        Log::Info(text);
    }
}

void Attribution::Start(Config config) {
    // Returns before touching any state, so an earlier successful start stays in force.
    if (config.appToken.empty()) {
        Log::Error("attribution: no app token; the SDK stays off");
        return;
    }
    // Stored before the first Say, so that message already obeys the new level and delegate.
    config_ = std::move(config);
    enabled_ = true;
    Say(LogLevel::Info, std::string("attribution: started in the ") +
                            (config_.environment == Environment::Production ? "production" : "sandbox") +
                            " environment");
}

void Attribution::TrackAdRevenue(const AdRevenue& revenue) {
    if (!enabled_) {
        Log::Info("attribution: not started; ad revenue from " + revenue.network + " dropped");
        return;
    }
    nlohmann::ordered_json line = {
        {"environment", config_.environment == Environment::Production ? "production" : "sandbox"},
        {"source", revenue.source},
        {"revenue", revenue.revenue},
        {"currency", revenue.currency},
        {"network", revenue.network},
        {"ad_unit", revenue.adUnit},
        {"placement", revenue.placement},
    };
    if (file_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)))
        Say(LogLevel::Verbose, "attribution: ad revenue tracked");
}

}  // namespace engine::sdk
