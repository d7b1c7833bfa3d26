#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace engine::sdk {

class AdMediation;

// The ads in the game's window: a canvas above every other canvas holding the full-screen ad
// (a house ad for the game itself, its close button, a rewarded ad's countdown) and the
// banner. Clicking the ad or the banner counts as a click on it; the close button closes it.
// While a full-screen ad is up it takes every touch, so nothing of the game is pressed through.
class AdOverlay : public Behaviour {
  public:
    static constexpr const char* kName = "Ad Overlay";
    static constexpr int kSortingOrder = 30000;
    // Banner sizes are given in density-independent points; a phone in landscape at the
    // 1080-pixel reference height has about this many pixels per point.
    static constexpr float kPixelsPerPoint = 2.625f;
    static constexpr float kBannerHeight = 50;
    // The pictures the game registers for its house ad and banner (as resources); without
    // them the ad is its plain backdrop and the banner its background colour.
    static constexpr const char* kHouseAdArt = "house ad";
    static constexpr const char* kHouseBannerArt = "house banner";

    // The overlay object, kept across scene loads; it shows what `ads` has on screen.
    static AdOverlay* Create(AdMediation& ads);
    void Refresh();

    void OnDestroy() override;

  private:
    void Build();
    void UpdateCountdown();

    AdMediation* ads_ = nullptr;
    int hook_ = 0;
    Ref<GameObject> adScreen_, banner_;
    Ref<RectTransform> bannerRect_;
    Ref<Image> bannerBackground_;
    Ref<Text> countdown_;
};

}  // namespace engine::sdk
