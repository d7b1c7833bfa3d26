/*
 * Runs interstitial, rewarded, app-open and banner ads over the mediation SDK. Awake picks the
 * settings, subscribes to the SDK's events and starts it; the initialized event then triggers the
 * first loads. A show request stores its callback in a single slot per format, and the SDK's
 * closing or reward events empty that slot one frame later. Remote configuration may replace the
 * setting in force at any later time, so limits are read from curSetting at each use. Clicks
 * counted in LogData stop further loads or the banner once a cap is reached.
 */
#include "game/services/AdManager.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/time/Time.h"
#include "game/services/LogEventManager.h"
#include "game/services/MyAPIExtention.h"
#include "game/services/RemoteConfigController.h"
#include "game/services/RoundTripDate.h"

using engine::Log;
using engine::Preferences;
using engine::sdk::AdError;
using engine::sdk::AdInfo;

namespace {
constexpr const char* kNone = "O";  // the stored and remote marker of "no value"

// With no LogEventManager alive the report is dropped, so ads work the same without logging.
void Report(const std::function<void(LogEventManager&)>& report) {
    if (LogEventManager* log = LogEventManager::Ins()) report(*log);
}

// Adds a handler and queues its removal for OnDestroy. The remover holds the event by reference,
// so the event must outlive this object's subscription; the handlers capture `this`, so they must
// be removed before it goes.
template <class E, class H>
void Listen(std::vector<std::function<void()>>& unsubscribe, E& event, H handler) {
    int id = event.Add(std::move(handler));
    unsubscribe.push_back([&event, id] { event.Remove(id); });
}
}  // namespace

// ---- creation and start ----

void AdManager::Awake() {
    // A second instance destroys its whole root object and returns before subscribing, so its
    // later OnDestroy has no subscription to undo and the first instance stays in charge.
    if (AdManager* other = engine::InstanceSlot<AdManager>::Peek(); other && other != this) {
        engine::Destroy(transform()->root()->gameObject());
        return;
    }
    engine::InstanceSlot<AdManager>::Current() = this;
    engine::DontDestroyOnLoad(transform()->root()->gameObject());
    std::string stored = Preferences::GetString("AdsSetting", kNone);
    Log::Info("AdsSetting " + stored);
    // Put in place before the stored text is read, because ReadSetting leaves curSetting untouched
    // when it fails.
    curSetting = androidSetting;
    // A stored text that cannot be read leaves the scene's setting in force, and in the cache.
    if (stored == kNone || !ReadSetting(stored, "the stored ad setting")) StoreSetting();
    curIdSetting = androidIdSetting;
    // Works back to the moment the runtime started: at 12:00:10 with 10 s elapsed this gives
    // 12:00:00, and WallNow() at 70 s elapsed then gives 12:01:10.
    wallAtStart_ = Clock::now() - std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(engine::Time::realtimeSinceStartup()));
    ads_ = &engine::sdk::AdMediation::Get();
    // Subscribing needs ads_, and must come before InitAds starts the SDK, or the initialized
    // event could fire with nobody listening and no first load would follow.
    Subscribe();
    InitAds();
    engine::StartSequence(this, WaitRemoteConfig());
}

// Both counts stop at 3, so they carry on from earlier runs only until CountClosed has made its
// one report.
void AdManager::Start() {
    numInterShowed_ = Preferences::GetInt("NumInterShowed", 0);
    numRewardShowed_ = Preferences::GetInt("NumRewardShowed", 0);
}

void AdManager::OnDestroy() {
    for (auto& remove : unsubscribe_) remove();
    unsubscribe_.clear();
    // A subscription id of 0 means WaitRemoteConfig has not subscribed yet. The controller may
    // also be gone already, hence the check of both.
    if (RemoteConfigController* remote = RemoteConfigController::Instance(); remote && fetchSubscription_)
        remote->OnFetchComplete.Remove(fetchSubscription_);
}

AdManager::Clock::time_point AdManager::WallNow() const {
    return wallAtStart_ + std::chrono::duration_cast<Clock::duration>(
                              std::chrono::duration<double>(engine::Time::realtimeSinceStartup()));
}

// Parses into a local copy and assigns it only after all checks pass, so a bad text can't leave
// curSetting half changed. Returns whether the text was taken; storing it is left to the caller.
bool AdManager::ReadSetting(const std::string& text, const char* origin) {
    AdsRemoteSetting read;
    engine::JsonResult result = engine::Json::Read(text, read);
    // Limits and gaps count clicks and seconds: a negative one would mean no limit at all, and
    // past a day between ads or a thousand clicks a run the number is a slip of the keyboard.
    constexpr int32_t kDay = 24 * 3600, kClicks = 1000;
    const std::tuple<const char*, int32_t, int32_t> counts[] = {
        {"MaxClickBanner", read.MaxClickBanner, kClicks},
        {"TimeBetweenRefocusShow", read.TimeBetweenRefocusShow, kDay},
        {"TimeBetweenShowFull", read.TimeBetweenShowFull, kDay},
        {"MaxClickFull", read.MaxClickFull, kClicks},
        {"MaxClickVideo", read.MaxClickVideo, kClicks}};
    // Both ends are allowed: a MaxClickFull of 0 or 1000 passes, -1 or 1001 rejects the whole
    // text. Each check needs `result` to be still good, so the first error found is the one
    // logged.
    for (const auto& [name, value, highest] : counts) {
        if (result && value < 0) result = {false, std::string("member '") + name + "' is negative"};
        if (result && value > highest)
            result = {false, std::string("member '") + name + "' is " + std::to_string(value) +
                                 ", beyond its ceiling of " + std::to_string(highest)};
    }
    if (!result) {
        Log::Error(std::string("AdManager: ") + origin + " is not a valid ad setting (" + result.error +
                   "); the setting in force stays");
        return false;
    }
    curSetting = read;
    return true;
}

void AdManager::StoreSetting() {
    Preferences::SetString("AdsSetting", engine::Json::Write(curSetting));
}

void AdManager::InitAds() {
    Log::Info("InitAds " + curIdSetting.BANNER_ID + " " + curIdSetting.FULL_ID + " " +
              curIdSetting.REWARD_ID + " " + curIdSetting.AOA_ID);
    std::string stored = Preferences::GetString("LastTimeRefocusShow", kNone);
    std::optional<Clock::time_point> last;
    if (stored != kNone) {
        last = RoundTripDate::Parse(stored);
        if (!last)
            Log::Error("AdManager: LastTimeRefocusShow \"" + stored + "\" is not a round-trip date; ignored");
    }
    // With no usable date the last show counts as a day ago. That is the largest gap ReadSetting
    // accepts, so the first return to the game is not held back by it.
    lastTimeRefocusShow_ = last ? *last : WallNow() - std::chrono::hours(24);
    // Backdated by one full gap so that the first interstitial need not wait. With a gap of 30 at
    // time 2 this is -28, and 2 - (-28) = 30 passes CanShowFull. If remote configuration then
    // raises the gap to 60, the wait lasts until time 32.
    lastTimeShowFull_ = engine::Time::time() - static_cast<float>(curSetting.TimeBetweenShowFull);
    Log::Info("AdsInited");
    // Without a key the SDK is not started from here. IsAdsInited then stays false until an
    // initialized event comes, and ShowFull just answers its callback on the next frame.
    if (curIdSetting.SDK_KEY.empty()) return;
    ads_->SetSdkKey(curIdSetting.SDK_KEY);
    ads_->InitializeSdk();
}

// Wires every SDK event used here to its handler. Handlers that end an ad also request the next
// one, which keeps an ad loaded ahead of the next show.
void AdManager::Subscribe() {
    auto& a = *ads_;
    auto& u = unsubscribe_;
    Listen(u, a.initialized, [this](const engine::sdk::SdkConfiguration&) { OnSdkInitialized(); });

    auto& full = a.interstitialEvents;
    Listen(u, full.loaded, [this](const AdInfo& info) {
        curRetryFull_ = 0;
        Log::Info("AdLoaded " + info.adUnitIdentifier + " " + info.networkName + " " + info.format + " " +
                  info.adUnitIdentifier);
    });
    Listen(u, full.displayed, [this](const AdInfo& info) {
        LogData.InterstitialShowNum++;
        Log::Info("AdDisplayed " + info.adUnitIdentifier + " " + info.networkName + " " + info.format + " " +
                  info.adUnitIdentifier);
    });
    Listen(u, full.clicked, [this](const AdInfo&) {
        // The click may take the player out of the game; the flag tells OnApplicationPause not to
        // greet that return with an ad.
        isAdsLeaveApp_ = true;
        LogData.InterstitialClickNum++;
        if (!placementInterstitial.empty())
            Report([&](LogEventManager& l) { l.OnCallShowInterstitialAdsClick(placementInterstitial); });
    });
    Listen(u, full.loadFailed, [this](const std::string&, const AdError& error) {
        Log::Info("Interstitial failed to load: " + std::string(engine::sdk::AdErrorCodeName(error.code)) +
                  " " + error.message);
        curRetryFull_++;
        // The wait doubles with each failure in a row: 2 s after the first, 4 s after the second,
        // up to 64 s from the sixth on. A successful load resets the counter.
        engine::StartSequence(this, RetryInterstitial(static_cast<float>(1 << std::min(6, curRetryFull_))));
    });
    Listen(u, full.hidden, [this](const AdInfo&) {
        placementInterstitial = "";
        // Without isAutoLoadFull no new interstitial is requested after a close.
        if (isAutoLoadFull) RequestInterstitial();
        CompleteFull();
        CountClosed(numInterShowed_, "NumInterShowed",
                    [](int32_t n) { Report([n](LogEventManager& l) { l.OnInterstitialNumReach(n); }); });
    });
    Listen(u, full.displayFailed, [this](const AdError& error, const AdInfo&) {
        Log::Error("Interstitial failed to display: " + error.message);
        if (isAutoLoadFull) RequestInterstitial();
        // A failed display answers the caller just as a close does, but isn't counted towards
        // NumInterShowed.
        CompleteFull();
    });

    auto& reward = a.rewardedEvents;
    Listen(u, reward.loaded, [this](const AdInfo&) { currentRetryRewardedVideo_ = 0; });
    Listen(u, reward.loadFailed, [this](const std::string&, const AdError& error) {
        placementReward = "";
        Log::Info("Rewarded ad failed to load with error code: " +
                  std::string(engine::sdk::AdErrorCodeName(error.code)));
        // Rewarded loads are retried at once, without a delay, at most three times. Only a
        // successful load resets the count; after that limit a new load has to come from another
        // request.
        if (currentRetryRewardedVideo_ < maxRetryCount) {
            currentRetryRewardedVideo_++;
            ads_->LoadRewardedAd(curIdSetting.REWARD_ID);
        }
    });
    Listen(u, reward.displayed, [this](const AdInfo&) {
        Log::Info("ShowReward");
        LogData.RewardShowNum++;
    });
    Listen(u, reward.clicked, [this](const AdInfo&) {
        Log::Info("ClickRewardAds");
        isAdsLeaveApp_ = true;
        LogData.RewardClickNum++;
        if (!placementReward.empty())
            Report([&](LogEventManager& l) { l.OnCallShowRewardedVideoClick(placementReward); });
    });
    Listen(u, reward.rewardReceived, [this](const engine::sdk::AdReward&, const AdInfo&) {
        // Lowered first so that the hidden event that follows does not also complete the request
        // with `false`.
        triggerCompleteMethod_ = false;
        RequestRewardedAd();
        CompleteReward(true);
        CountClosed(numRewardShowed_, "NumRewardShowed",
                    [](int32_t n) { Report([n](LogEventManager& l) { l.OnRewardedVideoNumReach(n); }); });
    });
    Listen(u, reward.hidden, [this](const AdInfo&) {
        placementReward = "";
        RequestRewardedAd();
        // The flag is still up only if no reward came before the close, so the caller hears
        // `false`.
        if (triggerCompleteMethod_) CompleteReward(false);
    });
    Listen(u, reward.displayFailed, [this](const AdError& error, const AdInfo&) {
        Log::Info("Rewarded ad failed to display with error code: " +
                  std::string(engine::sdk::AdErrorCodeName(error.code)));
        RequestRewardedAd();
        // The caller hears "no reward" now rather than waiting on a close that never comes.
        if (triggerCompleteMethod_) {
            triggerCompleteMethod_ = false;
            placementReward = "";
            CompleteReward(false);
        }
    });

    auto& aoa = a.appOpenEvents;
    Listen(u, aoa.loaded, [this](const AdInfo&) { OnAppOpenLoaded(); });
    Listen(u, aoa.hidden, [this](const AdInfo&) {
        placementAOA = "";
        RequestAppOpen();
        // Raised at the first close of an app-open ad and not lowered again in this class.
        isAOAOff_ = true;
        engine::StartSequence(this, CompleteAppOpenNextFrame());
    });
    Listen(u, aoa.displayed, [this](const AdInfo&) {
        Log::Info("ShowAOA");
        LogData.AOAShowNum++;
    });
    Listen(u, aoa.clicked, [this](const AdInfo&) {
        LogData.AOAClickNum++;
        if (!placementAOA.empty()) Report([&](LogEventManager& l) { l.OnShowAoaAdsClick(placementAOA); });
    });
    Listen(u, aoa.loadFailed, [this](const std::string&, const AdError& error) {
        Log::Info("LoadAOAFailed " + error.message);
        ads_->LoadAppOpenAd(curIdSetting.AOA_ID);
    });
    Listen(u, aoa.displayFailed, [this](const AdError&, const AdInfo&) {
        Log::Info("ShowAOAFailed");
        RequestAppOpen();
    });

    auto& banner = a.bannerEvents;
    Listen(u, banner.clicked, [this](const AdInfo&) { OnBannerClicked(); });
    Listen(u, banner.loaded, [this](const AdInfo&) { bannerLoaded_ = true; });
    Listen(u, banner.loadFailed, [this](const std::string&, const AdError& error) {
        Log::Info("FailLoadBanner " + error.message);
        bannerLoaded_ = false;
    });

    // Dereferencing the pointer gives Listen the event inside the SDK object, so the stored
    // removers don't depend on this temporary list.
    for (auto* paid : {&full.revenuePaid, &reward.revenuePaid, &aoa.revenuePaid, &banner.revenuePaid})
        Listen(u, *paid, [this](const AdInfo& info) { OnRevenuePaid(info); });
}

// The first loads go out here. App-open follows the setting in force at this moment; if remote
// configuration turns it on later, OnRemoteConfigReady makes the request instead.
void AdManager::OnSdkInitialized() {
    RequestRewardedAd();
    if (isAutoLoadFull) RequestInterstitial();
    RequestBanner();
    if (curSetting.IsUseAppOpenAd) RequestAppOpen();
    IsAdsInited = true;
    engine::StartSequence(this, AllowAnalyticsAfterReady());
    InitAttribution();
}

// Sets a latest time for analytics after the SDK is ready, so that a slow or missing app-open ad
// cannot hold it up.
engine::Sequence AdManager::AllowAnalyticsAfterReady() {
    co_await engine::WaitForSecondsRealtime{1};
    CanInitAnalytics = true;
}

void AdManager::InitAttribution() {
    engine::sdk::Attribution::Config config;
    config.appToken = curIdSetting.ATTRIBUTION_APP_TOKEN;
    config.environment = engine::sdk::Attribution::Environment::Production;
    config.logLevel = engine::sdk::Attribution::LogLevel::Info;
    config.sendInBackground = false;
    config.eventBuffering = false;
    config.launchDeferredDeeplink = true;
    config.urlStrategy = engine::sdk::Attribution::UrlStrategy::Default;
    config.costDataInAttribution = false;
    config.preinstallTracking = false;
    config.allowAdServicesInfoReading = true;
    config.allowAdvertisingIdReading = true;
    config.coppaCompliant = false;
    config.playStoreKidsApp = false;
    config.linkMe = false;
    config.logDelegate = [](const std::string& line) { Log::Info(line); };
    engine::sdk::Attribution::Get().Start(std::move(config));
}

// ---- remote setting ----

engine::Sequence AdManager::WaitRemoteConfig() {
    // This object is made before the first scene and the remote configuration object after it, so
    // the controller may not exist yet and has to be waited for.
    co_await engine::WaitUntil{[] { return RemoteConfigController::Instance() != nullptr; }};
    fetchSubscription_ =
        RemoteConfigController::Instance()->OnFetchComplete.Add([this] { OnRemoteConfigReady(); });
}

// Three outcomes: the "no value" marker falls back to the cached setting, or to the scene's when
// nothing is cached; a valid text takes effect and is cached as received; an invalid one changes
// neither the setting in force nor the cache.
void AdManager::OnRemoteConfigReady() {
    std::string value =
        MyAPIExtention::CheckCorrect(engine::sdk::RemoteConfig::Get().GetString(androidRemoteKey));
    Log::Info("Key " + androidRemoteKey + ": " + value);
    if (value == kNone) {
        std::string stored = Preferences::GetString("AdsSetting", kNone);
        if (stored == kNone) {
            curSetting = androidSetting;
            StoreSetting();
        } else {
            ReadSetting(stored, "the stored ad setting");
        }
    } else if (ReadSetting(value, "the remote ad setting")) {
        Preferences::SetString("AdsSetting", value);
    }
    // With app-open ads off there will be no first-open ad, so both flags are raised to let code
    // that watches them go on. Otherwise the ad is requested unless an earlier request was already
    // made.
    if (!curSetting.IsUseAppOpenAd) {
        showFirstOpen_ = true;
        showedFirstOpen_ = true;
    } else if (!isInitAOA_) {
        RequestAppOpen();
    }
}

// ---- queries ----

bool AdManager::CanShowAds() const {
    // Ads are off once RemoveAds() has stored 1, or while the override is set. This gates
    // interstitials, app-open ads and the banner; rewarded videos check only the override, so a
    // player who removed ads can still earn rewards.
    return Preferences::GetInt("RemoveAds", 0) != 1 && !overrideRemoveAds;
}

bool AdManager::CanShowFull() const {
    // The gap is inclusive: last shown at 100 with a gap of 30, the next is allowed from 130.
    return IsAdsInited &&
           engine::Time::time() - lastTimeShowFull_ >= static_cast<float>(curSetting.TimeBetweenShowFull);
}

// Tells whether an interstitial is loaded; unlike CanShowFull it ignores the time gap.
bool AdManager::HaveShowFull() const {
    return IsAdsInited && ads_->IsInterstitialReady(curIdSetting.FULL_ID);
}

bool AdManager::IsRewardVideoAvailable() const {
    return ads_->IsRewardedAdReady(curIdSetting.REWARD_ID);
}

// Restarts the gap as if an interstitial had just been shown.
void AdManager::ResetShowFullTime() {
    lastTimeShowFull_ = engine::Time::time();
}

void AdManager::RemoveAds() {
    // Stored before the event, so listeners of OnAdRemoved already see CanShowAds() return false.
    Preferences::SetInt("RemoveAds", 1);
    HideBanner();
    OnAdRemoved.Invoke();
}

// ---- interstitial ----

void AdManager::RequestInterstitial() {
    // The cap is compared with the clicks so far: with MaxClickFull 3 the third click ends further
    // requests here, and 0 blocks them from the start. An ad loaded earlier can still be shown,
    // since ShowFull does not check clicks.
    if (LogData.InterstitialClickNum >= curSetting.MaxClickFull || !CanShowAds() ||
        ads_->IsInterstitialReady(curIdSetting.FULL_ID))
        return;
    placementInterstitial = "";
    ads_->LoadInterstitial(curIdSetting.FULL_ID);
}

engine::Sequence AdManager::RetryInterstitial(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    ads_->LoadInterstitial(curIdSetting.FULL_ID);
}

// Stores the callback first, because either path finishes through it: CompleteFull below when
// nothing is shown, or the hidden and displayFailed handlers when an ad is.
void AdManager::ShowFull(const std::string& location, std::function<void()> callback) {
    OnFullClosed = std::move(callback);
    if (IsAdsInited) {
        // Set before the ad opens because the click handler reports under this placement.
        placementInterstitial = location;
        bool loaded = ads_->IsInterstitialReady(curIdSetting.FULL_ID);
        Report([&](LogEventManager& l) { l.OnCallShowInterstitialAds(loaded, placementInterstitial); });
        if (CanShowAds() && CanShowFull() && loaded) {
            isAdsLeaveApp_ = true;
            // The gap runs from the start of the show, not from the close.
            lastTimeShowFull_ = engine::Time::time();
            ads_->ShowInterstitial(curIdSetting.FULL_ID, location);
            Report([&](LogEventManager& l) { l.OnCallShowInterstitialAdsSuccess(location); });
            return;
        }
    }
    CompleteFull();
}

void AdManager::CompleteFull() {
    engine::StartSequence(this, CompleteFullNextFrame());
}

engine::Sequence AdManager::CompleteFullNextFrame() {
    co_await engine::NextFrame{};
    // Logged even when the slot is already empty, so the line alone does not prove that a callback
    // ran.
    Log::Info("StartCompleteMethod");
    // The callback stored when the frame comes: a newer request replaces an older one.
    if (auto callback = std::exchange(OnFullClosed, nullptr)) callback();
}

// ---- rewarded ----

void AdManager::RequestRewardedAd() {
    // Does not ask CanShowAds(), so rewarded videos keep loading after ads are removed.
    if (LogData.RewardClickNum >= curSetting.MaxClickVideo || ads_->IsRewardedAdReady(curIdSetting.REWARD_ID))
        return;
    placementReward = "";
    ads_->LoadRewardedAd(curIdSetting.REWARD_ID);
}

void AdManager::ShowRewardedVideo(const std::string& location, const std::function<void(bool)>& callback) {
    if (overrideRemoveAds) {
        // With the override the reward is granted within this call, with no ad and no report.
        if (callback) callback(true);
        return;
    }
    OnCompleteMethod = callback;
    triggerCompleteMethod_ = true;
    bool loaded = ads_->IsRewardedAdReady(curIdSetting.REWARD_ID);
    Report([&](LogEventManager& l) { l.OnCallShowRewardedVideoAds(loaded, location); });
    if (loaded) {
        placementReward = location;
        isAdsLeaveApp_ = true;
        ads_->ShowRewardedAd(curIdSetting.REWARD_ID, location);
        Report([&](LogEventManager& l) { l.OnCallShowRewardedVideoSucess(location); });
        return;
    }
    // Nothing is ready: start a load for a later request and answer `false` within this call, not
    // on the next frame.
    ads_->LoadRewardedAd(curIdSetting.REWARD_ID);
    if (callback) callback(false);
}

void AdManager::CompleteReward(bool result) {
    engine::StartSequence(this, CompleteRewardNextFrame(result));
}

engine::Sequence AdManager::CompleteRewardNextFrame(bool result) {
    co_await engine::NextFrame{};
    // Only the first completion to get here finds the callback; a later one for the same request
    // has nothing left to call.
    if (auto callback = std::exchange(OnCompleteMethod, nullptr)) callback(result);
}

// Counts to 3, saving each step, and reports once on reaching it. From a stored 2, the count
// becomes 3, is saved and reported; the next call sees 3 > 2 and returns. Because the count is
// saved, the report is not repeated in later runs. `report` is a plain function pointer, so the
// lambda passed must capture nothing.
void AdManager::CountClosed(int32_t& count, const char* key, void (*report)(int32_t)) {
    if (count > 2) return;
    Preferences::SetInt(key, ++count);
    if (count == 3) report(count);
}

// ---- app-open ----

void AdManager::RequestAppOpen() {
    if (!CanShowAds()) return;
    placementAOA = "";
    // Raised only when a load is really requested; a call refused by CanShowAds() leaves the way
    // open for OnRemoteConfigReady to try again.
    isInitAOA_ = true;
    ads_->LoadAppOpenAd(curIdSetting.AOA_ID);
}

// Only the first load shows itself, as the launch ad. Once showFirstOpen_ is up, later loads just
// wait for ShowAppOpen.
void AdManager::OnAppOpenLoaded() {
    if (showFirstOpen_) return;
    ShowAppOpen("first_open", [this] { showedFirstOpen_ = true; });
    showFirstOpen_ = true;
    CanInitAnalytics = true;
}

void AdManager::ShowAppOpen(const std::string& pos, std::function<void()> callback) {
    if (!CanShowAds()) return;
    placementAOA = pos;
    OnAOAClosed = std::move(callback);
    Report([&](LogEventManager& l) { l.OnShowAoaAds(pos); });
    if (ads_->IsAppOpenAdReady(curIdSetting.AOA_ID)) {
        ads_->ShowAppOpenAd(curIdSetting.AOA_ID, pos);
        // The ad itself can pause and resume the app; the flag keeps that from counting as a
        // return by the player.
        isAdsLeaveApp_ = true;
        Report([&](LogEventManager& l) { l.OnShowAoaAdsSucess(pos); });
    } else if (OnAOAClosed) {
        OnAOAClosed();
    }
}

engine::Sequence AdManager::CompleteAppOpenNextFrame() {
    co_await engine::NextFrame{};
    Log::Info("StartCompleteMethod");
    if (auto callback = std::exchange(OnAOAClosed, nullptr)) callback();
}

// ---- banner ----

void AdManager::RequestBanner() {
    if (!CanShowAds()) {
        Log::Info("RequestCan'tShow");
        return;
    }
    if (LogData.BannerClickNum >= curSetting.MaxClickBanner) {
        Log::Info("RequestCan'tRequest");
        return;
    }
    const std::string& unit = curIdSetting.BANNER_ID;
    // The number is cast straight to the SDK's enum, so BannerPos values must match the order of
    // BannerPosition.
    ads_->CreateBanner(unit, static_cast<engine::sdk::BannerPosition>(curSetting.BannerPos));
    ads_->SetBannerWidth(unit, ads_->IsTablet() ? 800.0f : 350.0f);
    // Black gives an opaque background; any other colour value gives white with zero alpha, which
    // is fully transparent.
    ads_->SetBannerBackgroundColor(unit, curSetting.BannerColor == BannerColor::Black
                                             ? engine::sdk::BannerBackground{0, 0, 0, 1}
                                             : engine::sdk::BannerBackground{1, 1, 1, 0});
}

void AdManager::ShowBanner() {
    if (!CanShowAds() || !curSetting.IsShowBanner) {
        Log::Info("Can't Show Banner");
        return;
    }
    if (LogData.BannerClickNum >= curSetting.MaxClickBanner) {
        Log::Info("Can't Request Banner");
        return;
    }
    // Lowered until the next loaded event, so bannerLoaded() tells about loads since this call,
    // not about an earlier one.
    bannerLoaded_ = false;
    Log::Info("ShowBanner");
    ads_->ShowBanner(curIdSetting.BANNER_ID);
}

void AdManager::HideBanner() {
    ads_->HideBanner(curIdSetting.BANNER_ID);
}

void AdManager::OnBannerClicked() {
    LogEventManager::OnBannerClick();
    isAdsLeaveApp_ = true;
    LogData.BannerClickNum++;
    // Counted before the comparison: with a cap of 2 the second click hides the banner, and
    // ShowBanner refuses from then on.
    if (LogData.BannerClickNum >= curSetting.MaxClickBanner) HideBanner();
}

// ---- revenue and the foreground ----

void AdManager::OnRevenuePaid(const AdInfo& info) {
    LogEventManager* log = LogEventManager::Ins();
    // The attribution report below is static and would not need the instance, but it is skipped
    // too when there is no LogEventManager.
    if (!log) return;
    log->OnAdsRevenuePaid(info);
    LogEventManager::OnAdsRevenueAttribution(info);
}

// Shows an app-open ad when the player returns, at most once per gap. With a gap of 60, a return
// 40 s after the last show does nothing and leaves the leave flag as it was. A return at 90 s with
// the flag up only lowers it; the next return without the flag shows the ad and restarts the gap.
void AdManager::OnApplicationPause(bool pause) {
    if (!curSetting.IsRefocusShowAds) return;
    Clock::time_point now = WallNow();
    if (pause || now - lastTimeRefocusShow_ < std::chrono::seconds(curSetting.TimeBetweenRefocusShow)) return;
    if (isAdsLeaveApp_) {
        isAdsLeaveApp_ = false;
        return;
    }
    if (curSetting.IsUseAppOpenAd) ShowAppOpen("app_unpause", nullptr);
    // Recorded even when app-open ads are off or none was ready. It is saved as wall-clock time so
    // that InitAds can carry the gap over to the next run.
    lastTimeRefocusShow_ = now;
    Preferences::SetString("LastTimeRefocusShow", RoundTripDate::Format(now));
}
