/*
 * Draws the mediation's ads as ordinary UI and passes clicks back to it. Create builds the banner
 * and the full-screen panel once, under one canvas that outlives scene loads. After that
 * AdMediation calls Refresh whenever something comes or goes, and a phase hook keeps the countdown
 * text running in between. The overlay keeps no ad state of its own: it reads AdOnScreen() and
 * VisibleBanner() each time.
 */
#include "engine/sdk/AdOverlay.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/input/Screen.h"
#include "engine/render/Picture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::sdk {
namespace {
const Color kBone = Color::FromBytes(230, 224, 210);

// The cast holds because the object was created with a RectTransform as its transform. In this
// file the function's name hides the engine::Rect type, which is why that type is written in full
// below.
RectTransform* Rect(const char* name, Transform* parent) {
    return static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
}

Text* Label(const char* name, Transform* parent, int size, TextAnchor alignment) {
    RectTransform* r = Rect(name, parent);
    r->Stretch();
    auto* text = r->gameObject()->AddComponent<Text>();
    text->fontSize = size;
    text->alignment = alignment;
    text->color = kBone;
    // Text takes no clicks, so the X on the close button does not block the button under it.
    text->raycastTarget = false;
    return text;
}

// Where a banner anchors: the mediation's nine positions, in its order.
Vector2 Anchor(BannerPosition position) {
    // Indexed by the enum's numeric value, so the rows must keep the order of BannerPosition.
    static const Vector2 anchors[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0.5f, 0.5f}, {0, 0.5f},
                                      {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
    // A position from outside that names no anchor sits where the banner sits by default.
    auto index = static_cast<size_t>(position);
    // A negative value converts to a huge index and takes the same fallback.
    return index < std::size(anchors) ? anchors[index]
                                      : anchors[static_cast<size_t>(BannerPosition::BottomCenter)];
}
}  // namespace

AdOverlay* AdOverlay::Create(AdMediation& ads) {
    AdOverlay* overlay = nullptr;
    Runtime::Current().Build([&] {
        GameObject* go = GameObject::CreateWith<RectTransform>(kName);
        go->hideInHierarchy = true;
        go->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
        go->AddComponent<CanvasScaler>();
        go->AddComponent<GraphicRaycaster>();
        overlay = go->AddComponent<AdOverlay>();
        // Set before anything can be clicked: the buttons made in Build reach the mediation
        // through ads_.
        overlay->ads_ = &ads;
        overlay->Build();
    });
    // Without this, a single-mode scene load would remove the overlay along with the scene it was
    // built in.
    DontDestroyOnLoad(overlay->gameObject());
    // The banner's band stays clear of the game's controls wherever it is anchored.
    Screen::SetReserved([ref = Ref<AdOverlay>(overlay)]() -> std::optional<engine::Rect> {
        // Asked anew on each call, so the reserved area follows the banner as it is shown, hidden
        // or moved. The Ref lets the callback outlive the overlay and then reserve nothing.
        if (!ref || !ref->banner_ || !ref->banner_->activeInHierarchy() || !ref->bannerRect_)
            return std::nullopt;
        const auto corners = ref->bannerRect_->GetWorldCorners();
        return engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    });
    // Refresh runs only when the screen changes, so the seconds need their own regular update.
    overlay->hook_ = Runtime::Current().AddPhaseHook(Phase::Animation, [ref = Ref<AdOverlay>(overlay)] {
        if (ref) ref->UpdateCountdown();
    });
    return overlay;
}

void AdOverlay::OnDestroy() {
    // The hook belongs to the runtime, so it is removed only while there still is one.
    if (hook_ && Runtime::HasCurrent()) Runtime::Current().RemovePhaseHook(hook_);
}

void AdOverlay::Build() {
    // The banner first, so that a full-screen ad covers it.
    RectTransform* banner = Rect("Banner", transform());
    bannerRect_ = banner;
    bannerBackground_ = banner->gameObject()->AddComponent<Image>();
    // ClickAd itself decides whether the click counts for the full-screen ad or the banner, so
    // both buttons share it.
    banner->gameObject()->AddComponent<Button>()->onClick.Add([this] { ads_->ClickAd(); });
    RectTransform* art = Rect("BannerArt", banner);
    art->Stretch();
    auto* artImage = art->gameObject()->AddComponent<Image>();
    artImage->sprite = Resources::Load<Picture>(kHouseBannerArt);
    // The art covers the whole banner; if it took clicks, they would land on it and not on the
    // banner's own image.
    artImage->raycastTarget = false;
    banner_ = banner->gameObject();

    RectTransform* screen = Rect("AdScreen", transform());
    screen->Stretch();
    // Nearly opaque black over the whole screen, behind the ad and its controls.
    screen->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.92f);
    adScreen_ = screen->gameObject();

    RectTransform* ad = Rect("HouseAd", screen);
    ad->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {1440, 810});
    ad->gameObject()->AddComponent<Image>()->sprite = Resources::Load<Picture>(kHouseAdArt);
    ad->gameObject()->AddComponent<Button>()->onClick.Add([this] { ads_->ClickAd(); });

    RectTransform* countdownBox = Rect("Countdown", screen);
    countdownBox->Place({0, 1}, {0, 1}, {0, 1}, {40, -30}, {600, 90});
    countdown_ = Label("txtCountdown", countdownBox, 44, TextAnchor::MiddleLeft);

    RectTransform* close = Rect("btnClose", screen);
    close->Place({1, 1}, {1, 1}, {1, 1}, {-30, -30}, {120, 120});
    close->gameObject()->AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.1f, 0.85f);
    close->gameObject()->AddComponent<Button>()->onClick.Add([this] { ads_->CloseAd(); });
    Label("txtClose", close, 64, TextAnchor::MiddleCenter)->text = "X";
}

void AdOverlay::Refresh() {
    const ShownAd* ad = ads_->AdOnScreen();
    // The panel is switched on and off rather than rebuilt, so its objects and click handlers stay
    // in place.
    adScreen_->SetActive(ad != nullptr);
    // Sets the text at once, so a new ad does not appear with the previous one's last message.
    UpdateCountdown();
    const BannerView* banner = ads_->VisibleBanner();
    banner_->SetActive(banner != nullptr);
    // With no banner the old placement and colour remain on the inactive object; they are
    // overwritten before it is next seen.
    if (!banner) return;
    Vector2 anchor = Anchor(banner->position);
    // Width and height are given in points and scaled by the same factor, which keeps the banner's
    // proportions.
    bannerRect_->Place(anchor, anchor, anchor, {0, 0},
                       {banner->width * kPixelsPerPoint, kBannerHeight * kPixelsPerPoint});
    const BannerBackground& c = banner->background;
    bannerBackground_->color = Color(c.r, c.g, c.b, c.a);
}

void AdOverlay::UpdateCountdown() {
    const ShownAd* ad = ads_->AdOnScreen();
    // The hook calls this with or without an ad, so having none on screen is the normal case.
    if (!ad || !countdown_) return;
    if (ad->format != AdFormat::Rewarded) {
        countdown_->text = "Ad";
    } else if (ad->rewardGranted) {
        countdown_->text = "Reward earned";
    } else {
        // Rounded up, so 4.2 seconds left reads 5, and 0 appears only once the time has run out.
        countdown_->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(ads_->Remaining())));
    }
}

}  // namespace engine::sdk
