/*
 * Serves text settings from two layers, activated values over defaults, with fetched values
 * waiting in between. Fetch puts the server file's values in fetched_ and Activate moves them to
 * active_, so GetString sees nothing of a fetch until it is activated. Answers arrive through
 * runtime timers, some of which capture this, so the object must still exist when they fire.
 */
#include "engine/sdk/RemoteConfig.h"

#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/runtime/Runtime.h"

namespace engine::sdk {
namespace {
std::optional<RemoteConfig::Values> Refuse(const std::string& why) {
    Log::Error("remote configuration: " + why + "; the fetch fails and the values in force stay");
    return std::nullopt;
}
}  // namespace

RemoteConfig& RemoteConfig::Get() {
    return Runtime::Current().Get<RemoteConfig>();
}

RemoteConfig::RemoteConfig() : runtime_(&Runtime::Current()) {}

void RemoteConfig::After(float seconds, std::function<void()> fn) {
    runtime_->AddTimer(seconds, std::move(fn));
}

std::filesystem::path RemoteConfig::ServerFile() const {
    return serverFile_.empty() ? DataDirectory::Get() / "sdk" / "remote.json" : serverFile_;
}

// The defaults are in force as soon as this returns; only the callback waits for a timer.
void RemoteConfig::SetDefaults(Values defaults, std::function<void()> done) {
    defaults_ = std::move(defaults);
    After(0, [done = std::move(done)] {
        if (done) done();
    });
}

void RemoteConfig::Fetch(double cacheExpirationSeconds, std::function<void()> done) {
    const double now = runtime_->time().unscaledTime;
    // Values fetched at 100 s with an expiration of 3600 still serve at 200 s, since 100 < 3600;
    // with 0 the test fails and the file is read. After a failed fetch the cache is not used,
    // however recent the last success.
    if (lastStatus_ == FetchStatus::Success && now - lastFetchTime_ < cacheExpirationSeconds) {
        // Queued again, so a following Activate reports true even if these values were activated
        // before.
        fetched_ = lastFetched_;
        After(0, [done = std::move(done)] {
            if (done) done();
        });
        return;
    }
    After(fetchDelay, [this, done = std::move(done)] {
        // The path is worked out when the timer fires, so a SetServerFile during the delay still
        // counts for this fetch.
        std::optional<Values> values = ReadServer(ServerFile(), !serverFile_.empty());
        if (values) {
            lastStatus_ = FetchStatus::Success;
            // Copied before the move into fetched_ below, because the cache must outlive
            // activation.
            lastFetched_ = *values;
            lastFetchTime_ = runtime_->time().unscaledTime;
            fetched_ = std::move(values);
            Log::Info("remote configuration: fetched " + std::to_string(lastFetched_.size()) + " values");
        } else {
            // Only the status changes: values still waiting and the cached set stay as they were,
            // and the next Fetch reads the file again.
            lastStatus_ = FetchStatus::Failure;
        }
        if (done) done();
    });
}

void RemoteConfig::Activate(std::function<void(bool)> done) {
    After(0, [this, done = std::move(done)] {
        // True means that values were waiting, not that they differ from the active ones.
        bool changed = fetched_.has_value();
        if (changed) {
            // Replaces the active set instead of merging, so a key absent from the new set falls
            // back to its default.
            active_ = std::move(*fetched_);
            // Needed because an optional still holds a value after being moved from; without the
            // reset a second Activate would install the leftover map.
            fetched_.reset();
        }
        if (done) done(changed);
    });
}

std::string RemoteConfig::GetString(const std::string& key) const {
    // An activated empty text still wins over a default.
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return "";
}

std::optional<RemoteConfig::Values> RemoteConfig::ReadServer(const std::filesystem::path& file, bool named) {
    BoundedFile::Result read = BoundedFile::Read(file, kServerLimits.maxBytes);
    // Only the unnamed default file may be missing without an error; a file set by the caller goes
    // on to the check below.
    if (read.status == BoundedFile::Status::Missing && !named) {
        Log::Info("remote configuration: no server at " + file.string() + "; working offline");
        return std::nullopt;
    }
    if (!read) return Refuse(read.error);
    return ParseServer(read.bytes, file.string());
}

std::optional<RemoteConfig::Values> RemoteConfig::ParseServer(std::string_view text,
                                                              const std::string& source) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return Refuse(source + " is empty");
    std::string why;
    std::optional<Json::Tree> root = Json::ParseTree(text, why, kServerLimits);
    if (!root) return Refuse(source + ": " + why);
    if (!root->is_object()) return Refuse(source + " is not an object of key and value");
    Values values;
    for (auto it = root->begin(); it != root->end(); ++it) {
        // Leaving the key out lets GetString fall back to the default for it.
        if (it.value().is_null()) {
            Log::Error("remote configuration: " + it.key() + " has no value (null) and is left out");
            continue;
        }
        // Texts are stored without quotes and other values as compact JSON, so 1 and "1" both
        // become the text 1, and true becomes the text true.
        std::string value = it.value().is_string()
                                ? it.value().get<std::string>()
                                : it.value().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        // Values are cached and read again at every start; one the game cannot use stays out.
        if (value.size() > kMaxValueBytes) {
            Log::Error("remote configuration: " + it.key() + " is " + std::to_string(value.size()) +
                       " bytes, more than the " + std::to_string(kMaxValueBytes) +
                       " allowed, and is left out");
            continue;
        }
        values[it.key()] = std::move(value);
    }
    return values;
}

}  // namespace engine::sdk
