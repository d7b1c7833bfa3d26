#include "content/services/ServiceContent.h"

#include <memory>
#include <string>

#include "content/services/HouseAdArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "game/services/APIManager.h"
#include "game/services/AdManager.h"
#include "game/services/LogEventManager.h"
#include "game/services/RemoteConfigController.h"

namespace content {
namespace {
// Every remote key the game reads, with the value it uses until a fetch brings another: the
// hint panel opens after a minute without progress, the claw machine gives a minute, and
// the loading screen waits up to eight seconds for the first app-open ad.
constexpr const char* kDeclaration = R"({
    "Time_Show_Suggest": 60,
    "Cooldown_Clawmachine": 60,
    "Time_Load_AOA": 8
})";

// Names the local mediation serves; any non-empty identifier loads there.
AdsIdSetting LocalIds() {
    AdsIdSetting ids;
    ids.ATTRIBUTION_APP_TOKEN = "shiver-local-app";
    ids.SDK_KEY = "shiver-local-mediation";
    ids.BANNER_ID = "shiver-banner";
    ids.FULL_ID = "shiver-interstitial";
    ids.REWARD_ID = "shiver-rewarded";
    ids.AOA_ID = "shiver-app-open";
    ids.FULL_REWARD_ID = "shiver-rewarded-interstitial";
    return ids;
}

AdsRemoteSetting SceneSetting() {
    AdsRemoteSetting setting;
    setting.IsUseAppOpenAd = true;
    setting.IsShowBanner = true;
    return setting;
}

engine::GameObject* BuildAdServices(engine::Transform* parent) {
    auto* go = engine::GameObject::Create(APIManager::kAdServices, parent);
    auto* ads = go->AddComponent<AdManager>();
    ads->androidSetting = SceneSetting();
    ads->androidIdSetting = LocalIds();
    ads->isAutoLoadFull = true;
    go->AddComponent<LogEventManager>();
    return go;
}

engine::GameObject* BuildApiController(engine::Transform* parent) {
    auto* go = engine::GameObject::Create(APIManager::kServiceObject, parent);
    go->AddComponent<RemoteConfigController>();
    return go;
}
}  // namespace

void RegisterServiceContent() {
    engine::Templates::Register(APIManager::kAdServices, BuildAdServices);
    engine::Templates::Register(APIManager::kServiceObject, BuildApiController);
    engine::Resources::Register(APIManager::DeclarationName(), std::make_shared<std::string>(kDeclaration));
    RegisterHouseAdArt();
}

}  // namespace content
