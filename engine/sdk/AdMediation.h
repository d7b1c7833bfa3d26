#pragma once
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/sdk/AdTypes.h"
#include "engine/sdk/AdsConfig.h"

namespace engine {
class Runtime;
}

namespace engine::sdk {

struct FullscreenAdEvents {
    Event<AdInfo> loaded;
    Event<std::string, AdError> loadFailed;  // ad unit, error
    Event<AdInfo> displayed;
    Event<AdError, AdInfo> displayFailed;
    Event<AdInfo> clicked;
    Event<AdInfo> hidden;
    Event<AdInfo> revenuePaid;
};

struct RewardedAdEvents : FullscreenAdEvents {
    Event<AdReward, AdInfo> rewardReceived;
};

struct BannerAdEvents {
    Event<AdInfo> loaded;
    Event<std::string, AdError> loadFailed;
    Event<AdInfo> clicked;
    Event<AdInfo> revenuePaid;
};

// A full-screen ad in front of the game.
struct ShownAd {
    AdFormat format = AdFormat::Interstitial;
    AdInfo info;
    float length = 0;    // seconds of real time: the rewarded countdown, the headless close
    double shownAt = 0;  // unscaled time
    bool rewardGranted = false;
    int id = 0;
};

struct BannerView {
    std::string adUnit;
    BannerPosition position = BannerPosition::BottomCenter;
    float width = 320;
    BannerBackground background;
    bool loading = false, loaded = false, visible = false;
};

// The ad mediation SDK as the game sees it, served locally: every ad is a house ad for the
// game itself, drawn by the ad overlay in the game's window. Loads, fills, failures and
// lengths follow the AdsConfig script. Every answer comes later, on real time, on the main
// thread; one per runtime.
class AdOverlay;

class AdMediation {
  public:
    static constexpr const char* kPlatformName = "shiver_local_mediation";
    static constexpr const char* kRevenuePrecision = "estimated";

    static AdMediation& Get();
    AdMediation();

    // The script; read from AdsConfig::DefaultPath() on first use unless one is given.
    void SetConfig(const AdsConfig& config) { config_ = config; }
    const AdsConfig& config();

    void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
    void InitializeSdk();
    Event<SdkConfiguration> initialized;
    bool IsInitialized() const { return initialized_; }
    const SdkConfiguration& GetSdkConfiguration() const { return sdkConfiguration_; }
    bool IsTablet() { return config().tablet; }

    FullscreenAdEvents interstitialEvents;
    RewardedAdEvents rewardedEvents;
    FullscreenAdEvents appOpenEvents;
    BannerAdEvents bannerEvents;

    void LoadInterstitial(const std::string& adUnit) { Load(AdFormat::Interstitial, adUnit); }
    bool IsInterstitialReady(const std::string& adUnit) const {
        return Ready(AdFormat::Interstitial, adUnit);
    }
    void ShowInterstitial(const std::string& adUnit, const std::string& placement = "") {
        Show(AdFormat::Interstitial, adUnit, placement);
    }
    void LoadRewardedAd(const std::string& adUnit) { Load(AdFormat::Rewarded, adUnit); }
    bool IsRewardedAdReady(const std::string& adUnit) const { return Ready(AdFormat::Rewarded, adUnit); }
    void ShowRewardedAd(const std::string& adUnit, const std::string& placement = "") {
        Show(AdFormat::Rewarded, adUnit, placement);
    }
    void LoadAppOpenAd(const std::string& adUnit) { Load(AdFormat::AppOpen, adUnit); }
    bool IsAppOpenAdReady(const std::string& adUnit) const { return Ready(AdFormat::AppOpen, adUnit); }
    void ShowAppOpenAd(const std::string& adUnit, const std::string& placement = "") {
        Show(AdFormat::AppOpen, adUnit, placement);
    }

    // A banner loads as soon as it is created and is seen while shown.
    void CreateBanner(const std::string& adUnit, BannerPosition position);
    void SetBannerWidth(const std::string& adUnit, float width);
    void SetBannerBackgroundColor(const std::string& adUnit, BannerBackground colour);
    void ShowBanner(const std::string& adUnit);
    void HideBanner(const std::string& adUnit);

    // What the player sees, for the overlay, the scenario runner and tests.
    const ShownAd* AdOnScreen() const { return onScreen_ ? &*onScreen_ : nullptr; }
    // Seconds left of the ad's countdown (0 once it has run out, or with nothing on screen).
    float Remaining() const;
    const BannerView* VisibleBanner() const;
    // The close button of the ad on screen; false when there is none.
    bool CloseAd();
    // A click on the full-screen ad, else on the visible banner; false when neither is there.
    bool ClickAd();
    // Raised when an ad comes on screen or goes, and when a banner is shown or hidden.
    Event<> screenChanged;
    // The overlay drawing the ads, made when the first one comes on screen.
    AdOverlay* overlay() const { return overlay_.get(); }

  private:
    struct UnitState {
        bool loading = false, ready = false;
    };
    struct FormatState {
        std::map<std::string, UnitState> units;
        int answeredLoads = 0, scriptedLoadFailures = 0, scriptedDisplayFailures = 0;
    };

    void Load(AdFormat format, const std::string& adUnit);
    void FinishLoad(AdFormat format, const std::string& adUnit);
    bool Ready(AdFormat format, const std::string& adUnit) const;
    void Show(AdFormat format, const std::string& adUnit, const std::string& placement);
    std::optional<AdError> NextLoadOutcome(AdFormat format, const std::string& adUnit);
    void FinishBannerLoad(const std::string& adUnit);
    void BannerImpression(const BannerView& banner);
    void GrantReward(int id);
    AdInfo Info(AdFormat format, const std::string& adUnit, const std::string& placement);
    FullscreenAdEvents& EventsOf(AdFormat format);
    BannerView* FindBanner(const std::string& adUnit, const char* operation);
    void After(float seconds, std::function<void()> fn);
    double Now() const;
    // Nothing draws the ads, so nobody can press their close button: the script then says
    // whether they close by themselves after their length.
    bool Headless();
    void ScreenChanged();

    Runtime* runtime_;
    std::optional<AdsConfig> config_;
    std::string sdkKey_;
    bool initializing_ = false, initialized_ = false;
    SdkConfiguration sdkConfiguration_;
    std::array<FormatState, 4> formats_;
    std::map<std::string, BannerView> banners_;
    std::optional<ShownAd> onScreen_;
    int nextShowId_ = 1;
    Ref<AdOverlay> overlay_;
};

}  // namespace engine::sdk
