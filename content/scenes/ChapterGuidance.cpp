#include "content/scenes/ChapterGuidance.h"

#include <string>
#include <vector>

#include "content/items/ItemIcons.h"
#include "content/kit/MapKit.h"
#include "content/scenes/Map1Layout.h"
#include "content/scenes/Map2Layout.h"
#include "content/tutorial/TutorialKit.h"
#include "engine/camera/VirtualCamera.h"
#include "game/flow/MapController.h"
#include "game/guidance/ShowSpeech.h"
#include "game/guidance/ShowSpeechAfterKey.h"
#include "game/guidance/ShowSuggest.h"
#include "game/items/Door.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/SkipObstacle.h"

namespace content {
namespace {
using engine::Vector3;

// A speech volume across the whole width of a corridor, `depth` deep, at `z`.
ShowSpeech* Speech(engine::Transform* root, const std::string& name, float halfWidth, float floorY, float z,
                   std::vector<std::string> lines) {
    auto* speech = kit::Volume<ShowSpeech>(
        root, {.name = name, .center = {0, floorY + 2, z}, .size = {2 * halfWidth, 4, 2}});
    speech->stateBox = ShowSpeech::StateBox::Speech;
    speech->lstSpeech = std::move(lines);
    return speech;
}

// Lines spoken as the key with picture `icon` is taken.
ShowSpeechAfterKey* AfterKey(engine::Transform* root, const std::string& name, const char* icon,
                             std::vector<std::string> lines) {
    auto* speech = engine::GameObject::Create(name, root)->AddComponent<ShowSpeechAfterKey>();
    speech->spriteKey = items::Icon(icon);
    speech->lstSpeech = std::move(lines);
    return speech;
}

// A view the narrator turns the player's eyes to while a line plays; off until then.
engine::GameObject* SpeakerCamera(engine::Transform* root, const std::string& name, Vector3 from,
                                  Vector3 target) {
    engine::GameObject* cam = engine::GameObject::Create(name, root);
    cam->transform()->SetPosition(from);
    cam->transform()->SetRotation(engine::Quaternion::LookRotation((target - from).normalized()));
    cam->AddComponent<engine::VirtualCamera>()->fieldOfView = 60;
    cam->SetActive(false);
    return cam;
}
}  // namespace

void GuideMap1(MapController* map, engine::Transform* root) {
    using namespace map1;
    // The welcome a step from the spawn point. Each line is placed where it is true: the hidden
    // key before the gold door for a player who comes to it empty-handed (gone once the key is
    // taken), the praise as the key is taken (cutting the key's line if it is still up), and the
    // doors "with the key you picked up" as the silver key comes out of the chest.
    Speech(root, "Speech Welcome", kHallHalfWidth, 0, kSpawn.z + 2, {Preconsts::Speech1Welcome});
    ShowSpeech* hidden =
        Speech(root, "Speech Key", kHallHalfWidth, 0, kGoldDoorZ - 3, {Preconsts::Speech2There});
    AfterKey(root, "Speech Door", items::kKeyGold, {Preconsts::Speech3Wow})->lstObjHide = {
        hidden->gameObject()};
    AfterKey(root, "Speech Cellar", items::kKeySilver, {Preconsts::Speech4Find});
    // On a replay the tutorial does not run: this volume puts the door hint on instead.
    tutorial::PlaceTutorialVolume(root, {.name = "Tutorial Suggest",
                                         .center = {0, 2, kSpawn.z + 1},
                                         .size = {2 * kHallHalfWidth, 4, 2},
                                         .type = BoxActiveTutorial::TypeTutorial::SpeechAndShowSuggest});
    map->lstSuggestInMap.push_back({Preconsts::SuggestFindTheKeyThatMatchesTheDoor, nullptr});
    // The gold door opens first and the silver one last: with it open no key door is left.
    if (engine::Transform* silver = root->Find("SilverDoor"))
        if (auto* door = silver->GetComponent<Door>())
            door->lstSuggestHide = {Preconsts::SuggestFindTheKeyThatMatchesTheDoor};
}

void GuideMap2(MapController* map, engine::Transform* root) {
    using namespace map2;
    auto* hint = kit::Volume<ShowSuggest>(
        root, {.name = "Suggest Obstacles", .center = {0, 2, kSpawn.z}, .size = {2 * kHalfWidth, 4, 4}});
    hint->nameSuggest = Preconsts::SuggestOvercomeObstaclesBeCarefulOfFalling;
    hint->stateSuggest = true;
    // The bought hint carries the player over the pit, to a revive point on its far side.
    map->spawnRevivePlayer.push_back(
        kit::Point(root, {.name = "RevivePoint Far", .position = {0, kSpawn.y, kPitEnd + 2}}));
    auto* skip = engine::GameObject::Create("SkipObstacle", root)->AddComponent<SkipObstacle>();
    skip->locationRevive = static_cast<int>(map->spawnRevivePlayer.size()) - 1;
    map->lstSuggestInMap.push_back({Preconsts::SuggestOvercomeObstaclesBeCarefulOfFalling, skip});

    Speech(root, "Speech Obstacles", kHalfWidth, 0, kSpawn.z + 2,
           {Preconsts::Speech38Hahaha, Preconsts::Speech39You});
    // At the pit's edge the view swings out over the drop and along the beam while the narrator
    // warns; the player stands until it comes back.
    auto* pit = Speech(root, "Speech Pit", kHalfWidth, 0, kPitStart - 1, {Preconsts::Speech40Walk});
    pit->stateBox = ShowSpeech::StateBox::RotateCamAndSpeech;
    pit->camLookSpeech =
        SpeakerCamera(root, "CamLookPit", {-kHalfWidth + 1.5f, 9, kPitStart - 3}, {1, -6, kPitStart + 24});
    auto* beam = kit::Volume<ShowSpeech>(
        root,
        {.name = "Speech Beam", .center = {0, 1, (kPitStart + kBeamEnd) / 2}, .size = {kBeamWidth, 2, 2}});
    beam->lstSpeech = {Preconsts::Speech41Come};
    Speech(root, "Speech Exit", kHalfWidth, kUpper, kExitDoor - 4, {Preconsts::Speech42I});
    // Over on the landing there is no obstacle left to hint at.
    auto* done = kit::Volume<ShowSuggest>(
        root,
        {.name = "Suggest Obstacles Done", .center = {0, 2, kPitEnd + 4}, .size = {2 * kHalfWidth, 4, 2}});
    done->nameSuggest = Preconsts::SuggestOvercomeObstaclesBeCarefulOfFalling;
    done->stateSuggest = false;
}

}  // namespace content
