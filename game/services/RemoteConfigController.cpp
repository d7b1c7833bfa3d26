/*
 * Settles the value of each declared remote key and signals when the fetch is over. Init gives
 * each key its cached value, or else the declared default, and starts a chain: wait for the ad
 * service, check the analytics dependencies, hand the defaults to the SDK, fetch, activate,
 * SetData. The steps start one another from callbacks and sequences, and the callbacks hold a Ref
 * because the controller may be gone when they run. SetData ends the chain by caching the values
 * and raising OnFetchComplete; unresolved dependencies stop it earlier.
 */
#include "game/services/RemoteConfigController.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/services/AdManager.h"
#include "game/services/MyAPIExtention.h"
#include "game/services/RemoteValueBounds.h"
#include "game/services/StaticClass.h"

using engine::Log;
using engine::Preferences;

namespace {
// A declared default as the text a remote value would be: a text without quotes, anything
// else in its JSON form.
std::string TextForm(const nlohmann::ordered_json& value) {
    // The text "5" and the number 5 both give 5, and true gives true. The replace handler swaps
    // invalid UTF-8 for a replacement character where dump would otherwise throw.
    return value.is_string() ? value.get<std::string>()
                             : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string StoredOr(const std::string& key, const std::string& fallback) {
    // A control byte cannot be a stored remote value, so it tells "absent" from "".
    const char* none = "\x01";
    std::string stored = Preferences::GetString(key, none);
    if (stored == none) return fallback;
    // An older game cached values of any size; one the fetch would refuse is not used either.
    if (stored.size() > engine::sdk::RemoteConfig::kMaxValueBytes) {
        Log::Error("RemoteConfig: the cached " + key + " is " + std::to_string(stored.size()) +
                   " bytes, more than a remote value may be; using the declared default");
        return fallback;
    }
    return stored;
}
}  // namespace

void RemoteConfigController::Awake() {
    engine::InstanceSlot<RemoteConfigController>::Current() = this;
    engine::DontDestroyOnLoad(transform()->root()->gameObject());
}

void RemoteConfigController::Init(const std::string& json) {
    remoteData_.clear();
    std::string error;
    std::optional<engine::Json::Tree> parsed = engine::Json::ParseTree(json, error);
    // A text that does not parse becomes a default tree, which is not an object, so both failures
    // share the branch below.
    const engine::Json::Tree declaration = parsed ? std::move(*parsed) : engine::Json::Tree();
    if (!declaration.is_object()) {
        // Without declarations the fetch still runs: the ad setting and the link ride on it.
        Log::Error("RemoteConfig: the declaration is not a JSON object; no remote keys are declared");
    } else {
        for (auto it = declaration.begin(); it != declaration.end(); ++it) {
            std::string declared = TextForm(it.value());
            if (auto why = RemoteValueBounds::Refusal(it.key(), declared))
                Log::Error("RemoteConfig: the declared default of " + it.key() + " is " + *why);
            // A refused default is only logged above and still goes into the entry.
            RemoteConfigData data{it.key(), StoredOr(kCachePrefix + it.key(), declared), declared};
            // A bad value cached by an older game would hold at every start, offline too.
            if (data.Data != declared) Admit(data, data.Data, "the cached", declared);
            remoteData_.push_back(std::move(data));
        }
    }
    engine::StartSequence(this, WaitInitAnalytics());
}

engine::Sequence RemoteConfigController::WaitInitAnalytics() {
    co_await engine::WaitUntil{[] { return AdManager::Ins() && AdManager::Ins()->CanInitAnalytics; }};
    engine::Ref<RemoteConfigController> self(this);
    engine::sdk::Analytics::Get().CheckAndFixDependencies(
        [self](engine::sdk::Analytics::DependencyStatus status) {
            if (!self) return;
            if (status != engine::sdk::Analytics::DependencyStatus::Available) {
                Log::Error("Could not resolve all analytics dependencies; no remote configuration this run");
                return;
            }
            self->OnAnalyticsInitCompleted();
        });
}

void RemoteConfigController::OnAnalyticsInitCompleted() {
    auto& analytics = engine::sdk::Analytics::Get();
    Log::Info("Enabling data collection.");
    analytics.SetAnalyticsCollectionEnabled(true);
    Log::Info("Set user properties.");
    analytics.SetUserProperty("sign_up_method", "Google");
    analytics.SetSessionTimeoutDuration(std::chrono::minutes(30));
    engine::StartSequence(this, IEWaitSetDefaultData());
}

engine::Sequence RemoteConfigController::IEWaitSetDefaultData() {
    Log::Info("WaitAds");
    // InitDefault dereferences the ad manager, so it must exist by then; the wait ends at once
    // when it already does.
    co_await engine::WaitUntil{[] { return AdManager::Ins() != nullptr; }};
    InitDefault();
}

// Either reference may be data.Data itself: Init passes it as value, SetData as instead. So the
// refusal is judged and logged before the assignment, which would otherwise change the text being
// reported.
void RemoteConfigController::Admit(RemoteConfigData& data, const std::string& value, const char* origin,
                                   const std::string& instead) {
    if (auto why = RemoteValueBounds::Refusal(data.Key, value)) {
        Log::Error(std::string("RemoteConfig: ") + origin + " " + data.Key + " = " +
                   RemoteConfigData::Quoted(value) + " is refused (" + *why + "); using " + instead +
                   " instead, which is what is cached");
        data.Data = instead;
        return;
    }
    data.Data = value;
}

void RemoteConfigController::AddDefault(const std::string& key, const std::string& value) {
    // A key declared twice is an authoring error; the first value stands and the fetch goes on.
    if (!defaults_.emplace(key, value).second)
        Log::Error("RemoteConfig: the key " + key + " is declared twice");
}

void RemoteConfigController::InitDefault() {
    Log::Info("InitDefault");
    // SetData builds the link key from adKey_, so it must be set before the fetch.
    adKey_ = AdManager::Ins()->GetKey();
    AddDefault(adKey_, Preferences::GetString("AdsSetting", "O"));
    AddDefault(adKey_ + "_more_game_link", StaticClass::MoreGameLink());
    AddDefault(adKey_ + "_notification_setting", "O");
    // data.Data already holds the cached value where one was admitted, so that value, not the
    // declared one, becomes the SDK's default. A declared key equal to one of the ad keys loses
    // here, since those were added first.
    for (const RemoteConfigData& data : remoteData_) AddDefault(data.Key, data.Data);
    Log::Info("SetDefaultData");
    engine::Ref<RemoteConfigController> self(this);
    engine::sdk::RemoteConfig::Get().SetDefaults(defaults_, [self] {
        if (!self) return;
        Log::Info("EndInitDefaultData");
        self->FetchData();
    });
}

void RemoteConfigController::FetchData() {
    Log::Info("StartFetchData");
    engine::Ref<RemoteConfigController> self(this);
    engine::sdk::RemoteConfig::Get().Fetch(0, [self] {
        if (self) self->FetchComplete();
    });
}

void RemoteConfigController::FetchComplete() {
    auto& remote = engine::sdk::RemoteConfig::Get();
    if (remote.LastFetchStatus() != engine::sdk::RemoteConfig::FetchStatus::Success) {
        Log::Info("RemoteConfig: fetch failed; the cached values stay in force");
        // SetData runs here as well, so IsFetchComplete turns true and the waiting analytics
        // events are released even after a failure.
        SetData();
        return;
    }
    engine::Ref<RemoteConfigController> self(this);
    remote.Activate([self](bool) {
        if (self) self->SetData();
    });
}

void RemoteConfigController::SetData() {
    auto& remote = engine::sdk::RemoteConfig::Get();
    for (RemoteConfigData& data : remoteData_) {
        // A refused value leaves the current one. If the cache gave 5 and the fetched text is
        // refused, Data stays 5 and 5 is written back to the cache.
        Admit(data, remote.GetString(data.Key), "the fetched", data.Data);
        Preferences::SetString(kCachePrefix + data.Key, data.Data);
    }
    std::string link = MyAPIExtention::CheckCorrect(remote.GetString(adKey_ + "_more_game_link"));
    // An empty text leaves the present link in place.
    if (!link.empty()) StaticClass::SetMoreGameLink(link);
    // Set after the values and the link but before the event, so a listener that asks finds the
    // fetch complete and the new values in place.
    isFetchComplete_ = true;
    OnFetchComplete.Invoke();
}
