#include "content/scenes/ChapterGuidance.h"

#include <string>
#include <vector>

#include "content/kit/MapKit.h"
#include "content/scenes/Map1Layout.h"
#include "content/scenes/Map2Layout.h"
#include "content/tutorial/TutorialKit.h"
#include "game/flow/MapController.h"
#include "game/guidance/ShowSpeech.h"
#include "game/guidance/ShowSuggest.h"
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
}  // namespace

void GuideMap1(MapController* map, engine::Transform* root) {
    using namespace map1;
    // The welcome a step from the spawn point, the key a few steps on, praise once the key
    // lies behind, and the landing's doors.
    Speech(root, "Speech Welcome", kHalfWidth, 0, kSpawn.z + 2, {Preconsts::Speech1Welcome});
    Speech(root, "Speech Key", kHalfWidth, 0, kGoldKey.z - 5, {Preconsts::Speech2There});
    Speech(root, "Speech Door", kHalfWidth, 0, kGoldKey.z + 3, {Preconsts::Speech3Wow});
    Speech(root, "Speech Landing", kHalfWidth, kUpper, kLandingStart + 1, {Preconsts::Speech4Find});
    // On a replay the tutorial does not run: this volume puts the door hint on instead.
    tutorial::PlaceTutorialVolume(root, {.name = "Tutorial Suggest",
                                         .center = {0, 2, kSpawn.z + 1},
                                         .size = {2 * kHalfWidth, 4, 2},
                                         .type = BoxActiveTutorial::TypeTutorial::SpeechAndShowSuggest});
    map->lstSuggestInMap.push_back({Preconsts::SuggestFindTheKeyThatMatchesTheDoor, nullptr});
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
    Speech(root, "Speech Pit", kHalfWidth, 0, kPitStart - 1, {Preconsts::Speech40Walk});
    auto* beam = kit::Volume<ShowSpeech>(
        root,
        {.name = "Speech Beam", .center = {0, 1, (kPitStart + kPitEnd) / 2}, .size = {kBeamWidth, 2, 2}});
    beam->lstSpeech = {Preconsts::Speech41Come};
    Speech(root, "Speech Exit", kHalfWidth, 0, kExitDoor - 4, {Preconsts::Speech42I});
}

}  // namespace content
