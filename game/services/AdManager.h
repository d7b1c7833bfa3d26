#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/runtime/InstanceSlot.h"
#include "engine/scene/Behaviour.h"
#include "engine/sdk/AdTypes.h"
#include "engine/sequence/Sequence.h"
#include "game/services/AdsIdSetting.h"
#include "game/services/AdsLogData.h"
#include "game/services/AdsRemoteSetting.h"

namespace engine::sdk {
class AdMediation;
}

// The game's one ad service: interstitials ("full"), rewarded videos, app-open ads and the
// banner, under the limits of AdsRemoteSetting. Callers pass a placement and a callback and
// are always answered through it (except where noted), so they never need to know whether an
// ad was really shown. It also gates the analytics SDK behind its own start.
class AdManager : public engine::Behaviour {
  public:
    using Clock = std::chrono::system_clock;

    static AdManager* Ins() { return engine::InstanceSlot<AdManager>::Peek(); }

    engine::Event<> OnAdRemoved;

    // Scene values.
    AdsRemoteSetting androidSetting;
    AdsIdSetting androidIdSetting;
    bool overrideRemoveAds = false;
    bool isAutoLoadFull = false;
    std::string androidRemoteKey = "test_android";

    AdsLogData LogData;
    AdsRemoteSetting curSetting;
    AdsIdSetting curIdSetting;
    // Remote configuration waits for this: 1 s of real time after the SDK is ready, or the
    // first app-open ad's load, whichever comes first.
    bool CanInitAnalytics = false;
    bool IsAdsInited = false;
    // The placement of the ad on screen of each format, "" when none.
    std::string placementAOA, placementInterstitial, placementReward;

    // The interstitial at `location`, then `callback` (on the close, else on the next frame).
    void ShowFull(const std::string& location, std::function<void()> callback);
    // `callback(true)` once the reward is earned, `callback(false)` otherwise.
    void ShowRewardedVideo(const std::string& location, const std::function<void(bool)>& callback);
    // `callback` when the ad closes, at once when none is ready, never when ads may not show.
    void ShowAppOpen(const std::string& pos, std::function<void()> callback);
    void ShowBanner();
    void HideBanner();

    bool CanShowAds() const;
    bool CanShowFull() const;
    bool HaveShowFull() const;
    bool IsRewardVideoAvailable() const;
    void ResetShowFullTime();
    void RemoveAds();
    const std::string& GetKey() const { return androidRemoteKey; }

    bool ShowFirstOpen() const { return showFirstOpen_; }
    void SetShowFirstOpen(bool value) { showFirstOpen_ = value; }
    bool ShowedFirstOpen() const { return showedFirstOpen_; }
    bool IsAOAOff() const { return isAOAOff_; }
    bool IsAdsLeaveApp() const { return isAdsLeaveApp_; }
    void SetIsAdsLeaveApp(bool value) { isAdsLeaveApp_ = value; }
    bool bannerLoaded() const { return bannerLoaded_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;

  private:
    void InitAds();
    void OnSdkInitialized();
    void Subscribe();
    void InitAttribution();
    engine::Sequence AllowAnalyticsAfterReady();
    engine::Sequence WaitRemoteConfig();
    void OnRemoteConfigReady();
    bool ReadSetting(const std::string& text, const char* origin);
    void StoreSetting();

    void RequestInterstitial();
    void CompleteFull();
    engine::Sequence CompleteFullNextFrame();
    engine::Sequence RetryInterstitial(float seconds);
    void RequestRewardedAd();
    void CompleteReward(bool result);
    engine::Sequence CompleteRewardNextFrame(bool result);
    void RequestAppOpen();
    void OnAppOpenLoaded();
    engine::Sequence CompleteAppOpenNextFrame();
    void RequestBanner();
    void OnBannerClicked();
    void OnRevenuePaid(const engine::sdk::AdInfo& info);
    void CountClosed(int32_t& count, const char* key, void (*report)(int32_t));
    Clock::time_point WallNow() const;

    engine::sdk::AdMediation* ads_ = nullptr;
    std::vector<std::function<void()>> unsubscribe_;
    int fetchSubscription_ = 0;

    bool isAdsLeaveApp_ = false;
    bool isAOAOff_ = false;
    int32_t numInterShowed_ = 0, numRewardShowed_ = 0;
    bool bannerLoaded_ = false;
    int32_t curRetryFull_ = 0;
    float lastTimeShowFull_ = 0;
    std::function<void()> OnFullClosed;
    bool showFirstOpen_ = false, showedFirstOpen_ = false, isInitAOA_ = false;
    std::function<void()> OnAOAClosed;
    bool triggerCompleteMethod_ = false;
    int32_t currentRetryRewardedVideo_ = 0;
    static constexpr int32_t maxRetryCount = 3;
    std::function<void(bool)> OnCompleteMethod;
    Clock::time_point lastTimeRefocusShow_;
    // Wall-clock time at the runtime's start: with the runtime's real time it gives "now",
    // which a manual clock keeps deterministic.
    Clock::time_point wallAtStart_;
};
