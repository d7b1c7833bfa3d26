#pragma once
#include <cstdint>
#include <tuple>

#include "engine/json/JsonRecord.h"

enum class BannerColor : int32_t { Black = 0, NoColor = 1 };

// The mediation's nine banner anchors, in its own order.
enum class BannerPos : int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8
};

constexpr engine::JsonEnumRange<BannerColor> JsonEnumRangeOf(BannerColor) {
    return {BannerColor::Black, BannerColor::NoColor};
}
constexpr engine::JsonEnumRange<BannerPos> JsonEnumRangeOf(BannerPos) {
    return {BannerPos::TopLeft, BannerPos::BottomRight};
}

// The ad limits: set in the scene, cached under "AdsSetting", replaced from remote
// configuration. A JSON text without a member leaves that member at its default here.
struct AdsRemoteSetting {
    bool IsUseAppOpenAd = false;
    bool IsShowBanner = false;
    ::BannerColor BannerColor = ::BannerColor::NoColor;
    ::BannerPos BannerPos = ::BannerPos::BottomCenter;
    int32_t MaxClickBanner = 3;
    bool IsRefocusShowAds = true;
    int32_t TimeBetweenRefocusShow = 5;  // seconds of wall-clock time
    int32_t TimeBetweenShowFull = 20;    // seconds of game time
    int32_t MaxClickFull = 3;
    int32_t MaxClickVideo = 3;

    static auto JsonMembers() {
        using S = AdsRemoteSetting;
        return std::make_tuple(engine::JsonMember("IsUseAppOpenAd", &S::IsUseAppOpenAd),
                               engine::JsonMember("IsShowBanner", &S::IsShowBanner),
                               engine::JsonMember("BannerColor", &S::BannerColor),
                               engine::JsonMember("BannerPos", &S::BannerPos),
                               engine::JsonMember("MaxClickBanner", &S::MaxClickBanner),
                               engine::JsonMember("IsRefocusShowAds", &S::IsRefocusShowAds),
                               engine::JsonMember("TimeBetweenRefocusShow", &S::TimeBetweenRefocusShow),
                               engine::JsonMember("TimeBetweenShowFull", &S::TimeBetweenShowFull),
                               engine::JsonMember("MaxClickFull", &S::MaxClickFull),
                               engine::JsonMember("MaxClickVideo", &S::MaxClickVideo));
    }
};
