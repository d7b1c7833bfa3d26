#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonRecord.h"

namespace engine {
class Runtime;
}

namespace engine::sdk {

// The remote-configuration half of the analytics SDK, served locally. The "server" is a JSON
// object of key → value in a file: the one set with SetServerFile (--remote-config), else
// <data dir>/sdk/remote.json. A missing or unusable file is a device without network: the
// fetch fails and the values in force stay. Values are texts: a JSON text as it is, any
// other value in its compact JSON form. One per runtime; answers come later, on real time,
// on the main thread.
class RemoteConfig {
  public:
    using Values = std::map<std::string, std::string>;
    enum class FetchStatus { NoFetchYet, Success, Failure };

    static RemoteConfig& Get();
    RemoteConfig();

    // The simulated round trip of a fetch, in seconds of real time.
    float fetchDelay = 0.5f;

    void SetServerFile(std::filesystem::path file) { serverFile_ = std::move(file); }
    std::filesystem::path ServerFile() const;

    void SetDefaults(Values defaults, std::function<void()> done);
    // A fetch younger than the expiration is answered from what it brought; 0 always asks.
    void Fetch(double cacheExpirationSeconds, std::function<void()> done);
    FetchStatus LastFetchStatus() const { return lastStatus_; }
    // Puts the last fetched values in force; `done(true)` when there were any to activate.
    void Activate(std::function<void(bool)> done);
    // The value in force: activated, else default, else "".
    std::string GetString(const std::string& key) const;

    // What a server file may hold: far more keys and bytes than the game declares or reads (a
    // handful of keys, an ad setting of ten members), few enough that reading it never stalls a
    // frame. Objects find their members by linear search, so the cost grows with the members per
    // object times all members: the worst text within these bounds parses in about 25 ms, where
    // 1 MB of objects of 1024 members took 0.4 s.
    static constexpr JsonLimits kServerLimits{.maxBytes = 256u << 10, .maxDepth = 32, .maxMembers = 256};
    static constexpr size_t kMaxValueBytes = 64 * 1024;

    // Reads a server file; nothing (with a log line saying why) when it cannot serve.
    [[nodiscard]] static std::optional<Values> ReadServer(const std::filesystem::path& file, bool named);
    // The same for a server's text; `source` names it in the log lines.
    [[nodiscard]] static std::optional<Values> ParseServer(std::string_view text, const std::string& source);

  private:
    void After(float seconds, std::function<void()> fn);

    Runtime* runtime_;
    std::filesystem::path serverFile_;
    Values defaults_, active_;
    std::optional<Values> fetched_;  // fetched, not yet activated
    Values lastFetched_;
    double lastFetchTime_ = 0;
    FetchStatus lastStatus_ = FetchStatus::NoFetchYet;
};

}  // namespace engine::sdk
