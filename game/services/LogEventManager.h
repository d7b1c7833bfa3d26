#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/runtime/InstanceSlot.h"
#include "engine/scene/Behaviour.h"
#include "engine/sdk/AdTypes.h"
#include "engine/sdk/Analytics.h"
#include "engine/sequence/Sequence.h"
#include "game/kernel/GameEvents.h"

// Hands analytics events to the SDK. Names are normalised; every event waits until remote
// configuration has completed its fetch (the analytics SDK is ready then), so events asked
// for at start-up go out in order once it has. Callers never wait.
class LogEventManager : public engine::Behaviour {
  public:
    using Parameter = engine::sdk::Analytics::Parameter;

    static LogEventManager* Ins() { return engine::InstanceSlot<LogEventManager>::Peek(); }

    void LogAnalyticsEvent(const std::string& name);
    void LogAnalyticsEvent(const std::string& name, const std::vector<Parameter>& parameters);
    void LogAnalyticsEvent(const std::string& name, const Parameter& parameter);

    void OnShowAoaAds(const std::string& placement);
    void OnShowAoaAdsSucess(const std::string& placement);
    void OnShowAoaAdsClick(const std::string& placement);
    void OnCallShowInterstitialAds(bool HasAds, const std::string& placement);
    void OnCallShowInterstitialAdsSuccess(const std::string& placement);
    void OnCallShowInterstitialAdsClick(const std::string& placement);
    void OnCallShowRewardedVideoAds(bool HasAds, const std::string& placement);
    void OnCallShowRewardedVideoSucess(const std::string& placement);
    void OnCallShowRewardedVideoClick(const std::string& placement);
    void OnInterstitialNumReach(int numReach);
    void OnRewardedVideoNumReach(int numReach);
    static void OnBannerClick();
    void OnAdsRevenuePaid(const engine::sdk::AdInfo& info);
    static void OnAdsRevenueAttribution(const engine::sdk::AdInfo& info);

    // Runs of characters outside 0-9, a-z and A-Z become one "_", then all is lower case.
    static std::string NormalizeEventName(std::string_view name);
    // `finish` once analytics is ready (on the next frame at the latest).
    void WaitForAnalyticsInit(std::function<void()> finish);
    // `onComplete` once the attribution SDK reports itself enabled.
    void WaitInitAttribution(std::function<void()> onComplete);

    void Awake() override;
    void OnDestroy() override;
    // Chapters finished and unlocked are logged as they are raised.
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Sequence IEWaitForAnalyticsInit(std::function<void()> finish);
    engine::Sequence IEWaitInitAttribution(std::function<void()> onComplete);
    void Send(const std::string& name, std::vector<Parameter> parameters);
    static bool AnalyticsReady();
    // Hands the waiting events to the SDK in the order they were reported.
    void SendWaiting();

    struct Waiting {
        std::string name;
        std::vector<Parameter> parameters;
    };
    // Reported before analytics was ready; sent when it is, or at quit at the latest.
    std::vector<Waiting> waiting_;
    int quitSubscription_ = 0;

    GameEvents::Subscriptions subscriptions_;
};
