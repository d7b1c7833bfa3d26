/*
 * Queues and sends the game's analytics events, and reports ad activity. The LogAnalyticsEvent
 * overloads normalise the name and end in Send, which either calls the SDK at once or appends to
 * waiting_; the first waiting event starts one sequence that empties the queue when analytics is
 * ready, and the quit handler empties it if the run ends sooner. Awake must claim the instance
 * slot before OnEnable subscribes, since a manager that is not the current one does not listen for
 * chapter events.
 */
#include "game/services/LogEventManager.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Attribution.h"
#include "engine/time/Time.h"
#include "game/services/Analytic.h"
#include "game/services/RemoteConfigController.h"

using engine::Log;

void LogEventManager::Awake() {
    // The first manager keeps the slot. A later one destroys its whole root object and returns
    // before subscribing to quit, so its quitSubscription_ stays 0 and OnDestroy has nothing to
    // remove.
    if (LogEventManager* other = engine::InstanceSlot<LogEventManager>::Peek(); other && other != this) {
        engine::Destroy(transform()->root()->gameObject());
        return;
    }
    engine::InstanceSlot<LogEventManager>::Current() = this;
    engine::DontDestroyOnLoad(transform()->root()->gameObject());
    // The run may end before analytics is ready; what waits is written then rather than lost,
    // as an analytics SDK keeps its queue for the next start.
    quitSubscription_ = engine::Application::quitting().Add([this] { SendWaiting(); });
}

void LogEventManager::OnDestroy() {
    if (quitSubscription_) engine::Application::quitting().Remove(quitSubscription_);
    quitSubscription_ = 0;
}

void LogEventManager::OnEnable() {
    // A second manager is on its way out and must not log twice.
    if (Ins() != this) return;
    // Gathered in subscriptions_ so that OnDisable can drop both at once; enabling again then adds
    // them afresh rather than twice.
    subscriptions_.Add(&GameEvents::chapterFinished, [](int level) { Analytic::LogLevelFinish(level); });
    subscriptions_.Add(&GameEvents::chapterUnlocked, [](int level) { Analytic::LogUnlockStage(level); });
}

void LogEventManager::OnDisable() {
    subscriptions_.Clear();
}

// The flag inRun lets only the first character of a run outside letters and digits write an
// underscore. "Show  Ads-2!" gives show_ads_2_: the two spaces make one underscore, and the
// closing mark leaves one at the end. An underscore counts as such a character too, so level_start
// comes out unchanged. An empty name stays empty.
std::string LogEventManager::NormalizeEventName(std::string_view name) {
    std::string out;
    bool inRun = false;
    for (char c : name) {
        // The cast matters: std::isalnum and std::tolower are undefined for a negative char, which
        // bytes above 127 can be.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            inRun = false;
        } else if (!inRun) {
            out += '_';
            inRun = true;
        }
    }
    return out;
}

// ---- sending ----

void LogEventManager::WaitForAnalyticsInit(std::function<void()> finish) {
    engine::StartSequence(this, IEWaitForAnalyticsInit(std::move(finish)));
}

// finish is taken by value so that it lives in the sequence's frame; a reference could dangle
// after the first wait.
engine::Sequence LogEventManager::IEWaitForAnalyticsInit(std::function<void()> finish) {
    co_await engine::WaitUntil{[] {
        return RemoteConfigController::Instance() && RemoteConfigController::Instance()->IsFetchComplete();
    }};
    if (finish) finish();
}

// A failed fetch counts as completed too, since RemoteConfigController::SetData sets the flag on
// both paths. If the analytics dependencies do not resolve, no fetch runs and events wait for
// quit.
bool LogEventManager::AnalyticsReady() {
    return RemoteConfigController::Instance() && RemoteConfigController::Instance()->IsFetchComplete();
}

// An event that comes when analytics is ready but older events still wait joins the queue behind
// them, which keeps the order.
void LogEventManager::Send(const std::string& name, std::vector<Parameter> parameters) {
    // Ready now: sent now. Waiting a frame would lose the last event of a run that ends first.
    if (AnalyticsReady() && waiting_.empty()) {
        engine::sdk::Analytics::Get().LogEvent(name, parameters);
        return;
    }
    waiting_.push_back({name, std::move(parameters)});
    // Only the event that makes the queue non-empty starts a sequence. With three events waiting,
    // the second and third find sizes 2 and 3 and rely on the one already started.
    if (waiting_.size() == 1) WaitForAnalyticsInit([this] { SendWaiting(); });
}

void LogEventManager::SendWaiting() {
    // Emptied before sending, so whichever comes second, the sequence or the quit handler, finds
    // nothing and no event goes out twice.
    std::vector<Waiting> events = std::move(waiting_);
    waiting_.clear();
    for (const Waiting& e : events) engine::sdk::Analytics::Get().LogEvent(e.name, e.parameters);
}

void LogEventManager::LogAnalyticsEvent(const std::string& name) {
    Send(NormalizeEventName(name), {});
}

void LogEventManager::LogAnalyticsEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    std::string normalized = NormalizeEventName(name);
    std::string text;
    for (const Parameter& p : parameters) text += (text.empty() ? "" : ", ") + p.ToString();
    Log::Info("LogEvent " + normalized + " [" + text + "]");
    Send(normalized, parameters);
}

void LogEventManager::LogAnalyticsEvent(const std::string& name, const Parameter& parameter) {
    Send(NormalizeEventName(name), {parameter});
}

void LogEventManager::WaitInitAttribution(std::function<void()> onComplete) {
    engine::StartSequence(this, IEWaitInitAttribution(std::move(onComplete)));
}

engine::Sequence LogEventManager::IEWaitInitAttribution(std::function<void()> onComplete) {
    co_await engine::WaitUntil{[] { return engine::sdk::Attribution::Get().IsEnabled(); }};
    if (onComplete) onComplete();
}

// ---- ad reports ----

namespace {
const char* BoolText(bool value) {
    return value ? "True" : "False";
}
}  // namespace

void LogEventManager::OnShowAoaAds(const std::string& placement) {
    LogAnalyticsEvent("show_aoa_ads", Parameter("placement", placement));
}
void LogEventManager::OnShowAoaAdsSucess(const std::string& placement) {
    LogAnalyticsEvent("show_aoa_ads_sucess", Parameter("placement", placement));
}
void LogEventManager::OnShowAoaAdsClick(const std::string& placement) {
    LogAnalyticsEvent("show_aoa_ads_click", Parameter("placement", placement));
}
void LogEventManager::OnCallShowInterstitialAds(bool HasAds, const std::string& placement) {
    LogAnalyticsEvent("show_interstitial_ads", {{"has_ads", BoolText(HasAds)}, {"placement", placement}});
}
void LogEventManager::OnCallShowInterstitialAdsSuccess(const std::string& placement) {
    LogAnalyticsEvent("show_interstitial_ads_suscces", Parameter("placement", placement));
}
void LogEventManager::OnCallShowInterstitialAdsClick(const std::string& placement) {
    LogAnalyticsEvent("show_interstitial_ads_click", Parameter("placement", placement));
}
void LogEventManager::OnCallShowRewardedVideoAds(bool HasAds, const std::string& placement) {
    LogAnalyticsEvent("show_rewarded_ads", {{"has_ads", BoolText(HasAds)}, {"placement", placement}});
}
void LogEventManager::OnCallShowRewardedVideoSucess(const std::string& placement) {
    LogAnalyticsEvent("show_rewarded_ads_sucess", Parameter("placement", placement));
}
void LogEventManager::OnCallShowRewardedVideoClick(const std::string& placement) {
    LogAnalyticsEvent("show_rewarded_ads_click", Parameter("placement", placement));
}
void LogEventManager::OnInterstitialNumReach(int numReach) {
    LogAnalyticsEvent("impdau_inter_passed", Parameter("ImpdauPassed", numReach));
}
void LogEventManager::OnRewardedVideoNumReach(int numReach) {
    LogAnalyticsEvent("impdau_reward_passed", Parameter("ImpdauPassed", numReach));
}

// Static, so a banner click can be reported without holding a manager; with none present it is
// dropped. The name is sent as clickbanner.
void LogEventManager::OnBannerClick() {
    if (LogEventManager* log = Ins()) log->LogAnalyticsEvent("ClickBanner");
}

void LogEventManager::OnAdsRevenuePaid(const engine::sdk::AdInfo& info) {
    Log::Info("AdsRevenuePaid at " + engine::Json::FormatFloat(engine::Time::time()) +
              " s: " + engine::Json::FormatDouble(info.revenue) + " USD (" + info.revenuePrecision + ")");
    LogAnalyticsEvent("ad_impression",
                      {{"ad_platform", engine::sdk::AdMediation::kPlatformName},
                       {"ad_source", info.networkName},
                       {"ad_unit_name", info.adUnitIdentifier},
                       {"currency", "USD"},
                       {"value", info.revenue},
                       {"placement", info.placement},
                       {"country_code", engine::sdk::AdMediation::Get().GetSdkConfiguration().countryCode},
                       {"ad_format", info.format}});
}

// Calls the attribution SDK directly, past the waiting queue and without a manager.
// WaitInitAttribution can hold a call back until that SDK is enabled.
void LogEventManager::OnAdsRevenueAttribution(const engine::sdk::AdInfo& info) {
    Log::Info("AdsRevenueAttribution at " + engine::Json::FormatFloat(engine::Time::time()) +
              " s: " + engine::Json::FormatDouble(info.revenue) + " USD (" + info.revenuePrecision + ")");
    engine::sdk::Attribution::Get().TrackAdRevenue({engine::sdk::Attribution::kSourceLocalMediation,
                                                    info.revenue, "USD", info.networkName,
                                                    info.adUnitIdentifier, info.placement});
}
