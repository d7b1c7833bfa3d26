/*
 * Keeps the more-games link in the preferences and sends the player to it, or to a review request
 * while none is stored.
 */
#include "game/services/StaticClass.h"

#include "engine/prefs/Preferences.h"
#include "engine/sdk/LinkOpener.h"
// Without a link the review request stands in: the screens' review component.
#include "game/services/RateAppExt.h"

std::string StaticClass::MoreGameLink() {
    return engine::Preferences::GetString("MoreGame", "");
}

void StaticClass::SetMoreGameLink(const std::string& link) {
    engine::Preferences::SetString("MoreGame", link);
}

std::string StaticClass::StoreLink() {
    return std::string(kStoreScheme) + "://details?id=" + kApplicationId;
}

void StaticClass::MoreGame() {
    const std::string link = MoreGameLink();
    if (!link.empty()) {
        engine::sdk::LinkOpener::Get().Open(link);
        return;
    }
    RateAppExt::Instance()->ShowInAppReview();
    // Written whatever came of the request, as no result is read from it.
    engine::Preferences::SetInt(RateAppExt::kRatedKey, 1);
}
