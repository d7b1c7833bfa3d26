/*
 * Plays the part of an ad network from a script: loads, shows, rewards and closings are answered
 * through events, mostly from runtime timers. A full-screen ad goes from Load through FinishLoad
 * to a ready unit, which Show uses up; onScreen_ then holds the single ad in front until CloseAd.
 * Banners are kept apart in banners_ and are seen once they are both loaded and visible. State is
 * changed before events are raised, so that handlers can call back in, and ScreenChanged brings
 * the overlay up to date.
 */
#include "engine/sdk/AdMediation.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdk/AdOverlay.h"

namespace engine::sdk {

AdMediation& AdMediation::Get() {
    return Runtime::Current().Get<AdMediation>();
}

// Remembers the runtime that is current at construction; timers, clock and renderer are all
// reached through it.
AdMediation::AdMediation() : runtime_(&Runtime::Current()) {}

const AdsConfig& AdMediation::config() {
    if (!config_) config_ = AdsConfig::Load(AdsConfig::DefaultPath());
    return *config_;
}

// Timers belong to the runtime, which drops them before its modules go, so `this` holds.
void AdMediation::After(float seconds, std::function<void()> fn) {
    runtime_->AddTimer(seconds, std::move(fn));
}

double AdMediation::Now() const {
    // Unscaled time, so a game that pauses by its time scale does not stop an ad's countdown.
    return runtime_->time().unscaledTime;
}

bool AdMediation::Headless() {
    return !runtime_->Get<Renderer>().backend().draws();
}

void AdMediation::ScreenChanged() {
    // The overlay is made on demand, and Refresh runs before the event so that listeners find it
    // up to date.
    if (!overlay_) overlay_ = AdOverlay::Create(*this);
    overlay_->Refresh();
    screenChanged.Invoke();
}

void AdMediation::InitializeSdk() {
    // Set once and not cleared, so repeated calls start nothing new. A call without a key returns
    // before setting it and can be repeated after SetSdkKey.
    if (initializing_) return;
    if (sdkKey_.empty()) {
        Log::Error("ads: no SDK key was set; the mediation does not start");
        return;
    }
    initializing_ = true;
    After(config().initDelay, [this] {
        // Set before the event, so a handler already sees IsInitialized() as true.
        initialized_ = true;
        sdkConfiguration_.countryCode = config().countryCode;
        Log::Info("ads: mediation initialised");
        initialized.Invoke(sdkConfiguration_);
    });
}

FullscreenAdEvents& AdMediation::EventsOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return rewardedEvents;
        case AdFormat::AppOpen:
            return appOpenEvents;
        default:
            return interstitialEvents;
    }
}

AdInfo AdMediation::Info(AdFormat format, const std::string& adUnit, const std::string& placement) {
    return {adUnit,    std::string(AdFormatLabel(format)), config().network,
            placement, config().For(format).revenue,       kRevenuePrecision};
}

std::optional<AdError> AdMediation::NextLoadOutcome(AdFormat format, const std::string& adUnit) {
    // Checked when the load finishes, not when it is asked for: a load requested early still
    // succeeds if initialisation completes within its delay.
    if (!initialized_) return AdError{AdErrorCode::SdkNotInitialized, "the mediation is not initialised"};
    if (adUnit.empty()) return AdError{AdErrorCode::InvalidAdUnit, "no ad unit identifier"};
    const AdsFormatConfig& script = config().For(format);
    FormatState& state = formats_[static_cast<size_t>(format)];
    // The first loadFailures loads of the format fail, whichever unit asks. They return before
    // answeredLoads grows, so the fill pattern starts after them.
    if (state.scriptedLoadFailures < script.loadFailures) {
        ++state.scriptedLoadFailures;
        return AdError{AdErrorCode::NetworkError, "scripted load failure"};
    }
    // Fills spread evenly over the loads, the first one filled whenever the rate is above 0:
    // load n fills when ceil(n * rate) grows.
    int n = ++state.answeredLoads;
    auto filled = [&](int k) { return std::ceil(k * static_cast<double>(script.fillRate) - 1e-9); };
    // At a rate of 0.25 the rounded values for loads 1 to 5 are 1, 1, 1, 1, 2, so loads 1 and 5
    // fill. At 0 the value stays 0 and nothing fills.
    if (filled(n) <= filled(n - 1)) return AdError{AdErrorCode::NoFill, "no fill"};
    return std::nullopt;
}

void AdMediation::Load(AdFormat format, const std::string& adUnit) {
    UnitState& unit = formats_[static_cast<size_t>(format)].units[adUnit];
    // A unit holds at most one ad: asking again while it is loading or ready does nothing and
    // raises no event.
    if (unit.loading || unit.ready) return;
    unit.loading = true;
    After(config().For(format).loadDelay, [this, format, adUnit] { FinishLoad(format, adUnit); });
}

void AdMediation::FinishLoad(AdFormat format, const std::string& adUnit) {
    // Cleared before the failure event, otherwise a handler that retries with Load at once would
    // be ignored.
    formats_[static_cast<size_t>(format)].units[adUnit].loading = false;
    FullscreenAdEvents& events = EventsOf(format);
    if (auto error = NextLoadOutcome(format, adUnit)) {
        events.loadFailed.Invoke(adUnit, *error);
        return;
    }
    // Marked ready before the event, so a handler can show the ad straight away.
    formats_[static_cast<size_t>(format)].units[adUnit].ready = true;
    events.loaded.Invoke(Info(format, adUnit, ""));
}

bool AdMediation::Ready(AdFormat format, const std::string& adUnit) const {
    const auto& units = formats_[static_cast<size_t>(format)].units;
    auto it = units.find(adUnit);
    return it != units.end() && it->second.ready;
}

void AdMediation::Show(AdFormat format, const std::string& adUnit, const std::string& placement) {
    FullscreenAdEvents& events = EventsOf(format);
    AdInfo info = Info(format, adUnit, placement);
    // Tested before the unit is touched, so an ad refused here stays ready for a later Show.
    if (onScreen_) {
        events.displayFailed.Invoke({AdErrorCode::FullscreenAdAlreadyShowing, "another ad is on screen"},
                                    info);
        return;
    }
    FormatState& state = formats_[static_cast<size_t>(format)];
    UnitState& unit = state.units[adUnit];
    if (!unit.ready) {
        events.displayFailed.Invoke({AdErrorCode::FullscreenAdNotReady, "no ad is loaded for this unit"},
                                    info);
        return;
    }
    // The loaded ad is spent from here on, even if the scripted failure below stops it; the unit
    // needs a new Load.
    unit.ready = false;
    const AdsFormatConfig& script = config().For(format);
    if (state.scriptedDisplayFailures < script.displayFailures) {
        ++state.scriptedDisplayFailures;
        events.displayFailed.Invoke({AdErrorCode::DisplayFailed, "scripted display failure"}, info);
        return;
    }
    const int id = nextShowId_++;
    // Must be set before ScreenChanged, because the overlay reads AdOnScreen() to decide what to
    // draw.
    onScreen_ = ShownAd{format, info, script.length, Now(), false, id};
    Log::Info("ads: showing " + info.format + " " + adUnit + " at \"" + placement + "\"");
    ScreenChanged();
    events.displayed.Invoke(info);
    events.revenuePaid.Invoke(info);
    // The timer carries the show's id, not the ad, since this ad may be closed and another shown
    // before it fires.
    if (format == AdFormat::Rewarded) After(script.length, [this, id] { GrantReward(id); });
    if (Headless() && config().headlessAutoClose)
        After(script.length, [this, id] {
            if (onScreen_ && onScreen_->id == id) CloseAd();
        });
}

void AdMediation::GrantReward(int id) {
    // A rewarded ad closed early earns nothing: its timer finds no ad or another id. The flag
    // keeps a show from paying twice.
    if (!onScreen_ || onScreen_->id != id || onScreen_->rewardGranted) return;
    onScreen_->rewardGranted = true;
    // A copy, because a handler may close the ad and so empty onScreen_ during the event.
    AdInfo info = onScreen_->info;
    rewardedEvents.rewardReceived.Invoke({"reward", 1}, info);
}

float AdMediation::Remaining() const {
    if (!onScreen_) return 0;
    // An ad of length 30 shown at 100 has 17.5 seconds left at 112.5; past its end the result
    // stays 0.
    return static_cast<float>(std::max(0.0, onScreen_->length - (Now() - onScreen_->shownAt)));
}

bool AdMediation::CloseAd() {
    if (!onScreen_) return false;
    ShownAd closed = *onScreen_;
    // Emptied before the events, so the overlay hides the ad and a `hidden` handler can show the
    // next one.
    onScreen_.reset();
    ScreenChanged();
    EventsOf(closed.format).hidden.Invoke(closed.info);
    return true;
}

bool AdMediation::ClickAd() {
    // The full-screen ad takes the click even when a banner is also visible. The click does not
    // close it.
    if (onScreen_) {
        AdInfo info = onScreen_->info;
        Log::Info("ads: " + info.format + " " + info.adUnitIdentifier + " clicked");
        EventsOf(onScreen_->format).clicked.Invoke(info);
        return true;
    }
    if (const BannerView* banner = VisibleBanner()) {
        Log::Info("ads: banner " + banner->adUnit + " clicked");
        bannerEvents.clicked.Invoke(Info(AdFormat::Banner, banner->adUnit, ""));
        return true;
    }
    return false;
}

// ---- banners ----

BannerView* AdMediation::FindBanner(const std::string& adUnit, const char* operation) {
    auto it = banners_.find(adUnit);
    if (it != banners_.end()) return &it->second;
    Log::Error(std::string("ads: ") + operation + ": no banner was created for unit \"" + adUnit + "\"");
    return nullptr;
}

void AdMediation::CreateBanner(const std::string& adUnit, BannerPosition position) {
    BannerView& banner = banners_[adUnit];
    banner.adUnit = adUnit;
    banner.position = position;
    // Calling again for a known unit updates its position without a second load. After a failed
    // load both flags are false, so the same call tries again.
    if (banner.loading || banner.loaded) return;
    banner.loading = true;
    After(config().banner.loadDelay, [this, adUnit] { FinishBannerLoad(adUnit); });
}

void AdMediation::FinishBannerLoad(const std::string& adUnit) {
    // The reference stays valid through the events: adding banners to a std::map does not move
    // existing ones.
    BannerView& banner = banners_[adUnit];
    banner.loading = false;
    if (auto error = NextLoadOutcome(AdFormat::Banner, adUnit)) {
        bannerEvents.loadFailed.Invoke(adUnit, *error);
        return;
    }
    banner.loaded = true;
    bannerEvents.loaded.Invoke(Info(AdFormat::Banner, adUnit, ""));
    // ShowBanner came before the load finished, so the banner appears and earns its impression
    // now.
    if (banner.visible) {
        ScreenChanged();
        BannerImpression(banner);
    }
}

void AdMediation::BannerImpression(const BannerView& banner) {
    bannerEvents.revenuePaid.Invoke(Info(AdFormat::Banner, banner.adUnit, ""));
}

void AdMediation::SetBannerWidth(const std::string& adUnit, float width) {
    if (BannerView* banner = FindBanner(adUnit, "SetBannerWidth")) banner->width = width;
}

void AdMediation::SetBannerBackgroundColor(const std::string& adUnit, BannerBackground colour) {
    if (BannerView* banner = FindBanner(adUnit, "SetBannerBackgroundColor")) banner->background = colour;
}

void AdMediation::ShowBanner(const std::string& adUnit) {
    BannerView* banner = FindBanner(adUnit, "ShowBanner");
    if (!banner || banner->visible) return;
    banner->visible = true;
    // The wish to be visible is remembered, and FinishBannerLoad completes it.
    if (!banner->loaded) return;
    ScreenChanged();
    BannerImpression(*banner);
}

void AdMediation::HideBanner(const std::string& adUnit) {
    // Hiding a banner that was never made hides nothing, as it should.
    auto it = banners_.find(adUnit);
    if (it == banners_.end() || !it->second.visible) return;
    it->second.visible = false;
    // An unloaded banner was not on screen, so only the wish is withdrawn.
    if (it->second.loaded) ScreenChanged();
}

const BannerView* AdMediation::VisibleBanner() const {
    // With several banners up, the first in ad unit order is the one drawn and clicked.
    for (auto& [unit, banner] : banners_)
        if (banner.visible && banner.loaded) return &banner;
    return nullptr;
}

}  // namespace engine::sdk
