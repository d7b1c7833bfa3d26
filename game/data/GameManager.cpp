/*
 * Copies the saved settings and chapter into members on waking, repairs what is out of range, and
 * then passes later changes on to the live records. Those changes stay in memory until a save
 * trigger of the record holders fires, except that finishing a chapter asks for a write at once.
 * The unlock counters have no copy here; they are read and changed in the gameplay record itself.
 * The chapter check needs both the loaded level and the number of chapters, so it runs from
 * whichever of Awake and SetMapMax comes last.
 */
#include "game/data/GameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/SceneManager.h"
#include "game/data/DataManager.h"
#include "game/kernel/GameEvents.h"

void GameManager::Awake() {
    Singleton<GameManager>::Awake();
    // Takes the slot only if it is still empty, so an instance already registered there is not
    // replaced.
    if (!Slot()) Slot() = this;
    engine::DontDestroyOnLoad(gameObject());
    if (!DataManager::GamePlayUtility() || !DataManager::PlayerUtility())
        engine::Log::Error("GameManager: the save system is not started; progress of this run is not saved");
    const GamePlayProfile& g = Gameplay();
    level_ = g.Level;
    music_ = g.Music;
    sound_ = g.Sound;
    PlayerProfile& p = Player();
    // Written as a negated range test because every comparison with NaN is false: NaN lands in
    // this branch too, which "below min or above max" would miss.
    if (!(p.SensitivityCam >= kSensitivityMin && p.SensitivityCam <= kSensitivityMax)) {
        // NaN has no side to clamp to; it gets the default.
        const float inside = std::isnan(p.SensitivityCam)
                                 ? PlayerProfile{}.SensitivityCam
                                 : std::clamp(p.SensitivityCam, kSensitivityMin, kSensitivityMax);
        engine::Log::Error(
            "GameManager: saved SensitivityCam " + engine::Json::FormatFloat(p.SensitivityCam) +
            " is outside " + engine::Json::FormatFloat(kSensitivityMin) + ".." +
            engine::Json::FormatFloat(kSensitivityMax) + "; using " + engine::Json::FormatFloat(inside));
        // The repaired value goes into the live record as well, so the next save stores it and the
        // error does not come back at the next start.
        p.SensitivityCam = inside;
    }
    sensitivityCam_ = p.SensitivityCam;
    tutorials_ = p.Tutorials;
    if (mapMaxKnown_) KeepLevelInsideTheChapters();
}

// At least one chapter is assumed, so the clamp to 1..MapMax has a valid range. Called before
// Awake, the check sees the initial level 1 and changes nothing; Awake repeats it with the loaded
// level.
void GameManager::SetMapMax(int32_t mapMax) {
    MapMax = std::max<int32_t>(1, mapMax);
    mapMaxKnown_ = true;
    KeepLevelInsideTheChapters();
}

// With MapMax 5, a saved 9 becomes 5 and a saved 0 becomes 1.
void GameManager::KeepLevelInsideTheChapters() {
    if (level_ >= 1 && level_ <= MapMax) return;
    const int32_t inside = std::clamp<int32_t>(level_, 1, MapMax);
    engine::Log::Error("GameManager: saved Level " + std::to_string(level_) + " is outside 1.." +
                       std::to_string(MapMax) + "; starting chapter " + std::to_string(inside));
    SetLevelCurrent(inside);
}

void GameManager::SaveProgress() {
    if (auto* player = DataManager::PlayerUtility()) player->Save();
    if (auto* gameplay = DataManager::GamePlayUtility()) gameplay->Save();
}

GamePlayProfile& GameManager::Gameplay() const {
    if (auto* u = DataManager::GamePlayUtility()) return u->Profile;
    return unsavedGameplay_;
}

PlayerProfile& GameManager::Player() const {
    if (auto* u = DataManager::PlayerUtility()) return u->Profile;
    return unsavedPlayer_;
}

const std::vector<int32_t>& GameManager::CountRewardsUnlockMap() const {
    return Gameplay().CountRewardsUnlockMap;
}

// Takes the level as given; callers keep it inside 1..MapMax.
void GameManager::SetLevelCurrent(int32_t level) {
    level_ = level;
    Gameplay().Level = level;
}

void GameManager::SetMusic(bool stateMusic) {
    music_ = stateMusic;
    Gameplay().Music = stateMusic;
}

void GameManager::SetSound(bool stateSound) {
    sound_ = stateSound;
    Gameplay().Sound = stateSound;
}

void GameManager::SetSensitivity(float sensitivity) {
    sensitivityCam_ = sensitivity;
    Player().SensitivityCam = sensitivity;
}

void GameManager::SetTutorials(bool state) {
    tutorials_ = state;
    Player().Tutorials = state;
}

void GameManager::AddCountRewardsUnlockMap() {
    auto& list = Gameplay().CountRewardsUnlockMap;
    if (static_cast<int32_t>(list.size()) < MapMax) list.push_back(0);
}

// Only ever grows the list: index 2 on an empty list gives three zeros, and existing counters keep
// their values.
void GameManager::EnsureCounter(int32_t index) {
    auto& list = Gameplay().CountRewardsUnlockMap;
    if (index >= 0 && static_cast<int32_t>(list.size()) <= index)
        list.resize(static_cast<size_t>(index) + 1, 0);
}

int32_t GameManager::GetCountRewardsUnlockMap(int32_t count) const {
    const auto& list = Gameplay().CountRewardsUnlockMap;
    // A card is only ever asked about after the list has grown; a short list reads as "no taps".
    if (count < 0 || count >= static_cast<int32_t>(list.size())) return 0;
    return list[static_cast<size_t>(count)];
}

// The check comes first so that Instance() is not asked for when there is no manager.
bool GameManager::TutorialDone() {
    return !isInitialized() || Instance()->Tutorials();
}

// A negative index must stop here, since the cast to size_t would turn it into a huge one.
void GameManager::OnChangedCountRewardsUnlockMap(int32_t count) {
    if (count < 0) return;
    EnsureCounter(count);
    ++Gameplay().CountRewardsUnlockMap[static_cast<size_t>(count)];
}

// With 5 chapters, finishing chapter 2 makes the level 3 and raises the counter at index 2 to at
// least 2, the count that unlocks chapter 3. On chapter 5 the level stays and acShowWin runs.
void GameManager::IncreaseLevelCurrent(const std::function<void()>& acNextMap,
                                       const std::function<void()>& acShowWin) {
    // Sent before the level moves on, so listeners get the number of the chapter just finished.
    GameEvents::Current().chapterFinished.Invoke(level_);
    if (level_ < MapMax) {
        const int32_t i = level_;
        SetLevelCurrent(i + 1);
        // The counter at index i belongs to the chapter just opened (requirement i). A first
        // run never passes the home screen, so the list may not reach it yet.
        EnsureCounter(i);
        // Taken after EnsureCounter, because growing the list may move its elements and leave an
        // earlier reference dangling.
        int32_t& counter = Gameplay().CountRewardsUnlockMap[static_cast<size_t>(i)];
        // Taps may already have brought the counter this far; then it is left alone and no unlock
        // is announced a second time.
        if (counter < i) {
            counter = i;
            GameEvents::Current().chapterUnlocked.Invoke(level_);
        }
        SaveProgress();
        if (acNextMap) acNextMap();
    } else {
        SaveProgress();
        if (acShowWin) acShowWin();
    }
}
