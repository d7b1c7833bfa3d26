#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "engine/sdk/EventFile.h"

namespace engine::sdk {

// The attribution SDK, served locally: started with an app token, it appends every ad-revenue
// record as one JSON line to <data dir>/attribution.jsonl. The privacy and delivery switches
// of the configuration are kept as given; on this machine nothing leaves the device.
class Attribution {
  public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };
    enum class UrlStrategy { Default, India, China };

    struct Config {
        std::string appToken;
        Environment environment = Environment::Sandbox;
        LogLevel logLevel = LogLevel::Info;
        bool sendInBackground = false;
        bool eventBuffering = false;
        bool launchDeferredDeeplink = true;
        UrlStrategy urlStrategy = UrlStrategy::Default;
        bool costDataInAttribution = false;
        bool preinstallTracking = false;
        bool allowAdServicesInfoReading = true;
        bool allowAdvertisingIdReading = true;
        bool coppaCompliant = false;
        bool playStoreKidsApp = false;
        bool linkMe = false;
        // Where the SDK's own log lines go; absent: the engine log.
        std::function<void(const std::string&)> logDelegate;
    };

    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string adUnit;
        std::string placement;
    };

    static constexpr const char* kFileName = "attribution.jsonl";
    // The revenue source naming the local mediation.
    static constexpr const char* kSourceLocalMediation = "shiver_local_mediation";

    static Attribution& Get();

    // Without an app token the SDK stays off (an error line says so).
    void Start(Config config);
    bool IsEnabled() const { return enabled_; }
    // Dropped, with a log line, while the SDK is not started.
    void TrackAdRevenue(const AdRevenue& revenue);
    std::filesystem::path RecordsPath() const { return file_.Path(); }
    const Config& config() const { return config_; }

  private:
    void Say(LogLevel level, const std::string& text) const;

    Config config_;
    bool enabled_ = false;
    EventFile file_{kFileName};
};

}  // namespace engine::sdk
