#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "game/data/GamePlayProfile.h"
#include "game/data/PlayerProfile.h"
#include "game/kernel/Singleton.h"

// The in-memory face of the saved profiles: the current chapter, the sound switches, the look
// sensitivity, the tutorial flag and the chapter unlock counters. Every setter writes its own
// value and the profile's at once, so a save at any moment holds what the game shows.
class GameManager : public Singleton<GameManager> {
  public:
    // Number of chapters ("Map1" .. "Map<MapMax>"); set in the first scene.
    int32_t MapMax = 1;
    // The range of the look-sensitivity slider (a tenth to three times the camera's own); a
    // saved value outside it is brought inside.
    static constexpr float kSensitivityMin = 0.1f, kSensitivityMax = 3.0f;

    // Sets MapMax and brings a saved chapter outside 1..MapMax inside it, with an error line:
    // the profiles load before the first scene knows how many chapters there are. The first
    // scene sets it as it builds, before this manager wakes and reads the saved chapter, so
    // waking does the same once MapMax is known.
    void SetMapMax(int32_t mapMax);

    int32_t Level() const { return level_; }
    bool Music() const { return music_; }
    bool Sound() const { return sound_; }
    float SensitivityCam() const { return sensitivityCam_; }
    bool Tutorials() const { return tutorials_; }
    // True when the tutorial has been done, in this game or an earlier one, or when there is
    // no game manager to ask.
    static bool TutorialDone();
    // The gameplay profile's own list (index 0 = chapter 1).
    const std::vector<int32_t>& CountRewardsUnlockMap() const;

    void SetLevelCurrent(int32_t level);
    void SetMusic(bool stateMusic);
    void SetSound(bool stateSound);
    void SetSensitivity(float sensitivity);
    void SetTutorials(bool state);

    // Grows the saved list by one counter while it has fewer than MapMax.
    void AddCountRewardsUnlockMap();
    // The counter of the chapter at 0-based index `count`; 0 for a chapter with no counter yet.
    int32_t GetCountRewardsUnlockMap(int32_t count) const;
    // One more tap on a locked chapter card.
    void OnChangedCountRewardsUnlockMap(int32_t count);
    // Finishing the current chapter: the next one opens and `acNextMap` runs, or after the
    // last one `acShowWin` runs. Either may be empty.
    void IncreaseLevelCurrent(const std::function<void()>& acNextMap, const std::function<void()>& acShowWin);

  protected:
    void Awake() override;

  private:
    // The live records, looked up at each use: the save holders outlive any scene object.
    GamePlayProfile& Gameplay() const;
    PlayerProfile& Player() const;
    // Writes both profiles now, where the three save triggers would wait: a finished chapter
    // must survive the game being killed before the next pause or quit.
    void SaveProgress();
    // Counters up to and including `index`, as the home screen would have made them.
    void EnsureCounter(int32_t index);
    void KeepLevelInsideTheChapters();

    bool mapMaxKnown_ = false;
    int32_t level_ = 1;
    bool music_ = true;
    bool sound_ = true;
    float sensitivityCam_ = 0.5f;
    bool tutorials_ = false;
    // Stands in for the saved records when the save system was never started (a scene
    // built on its own); nothing written here survives the run.
    mutable GamePlayProfile unsavedGameplay_;
    mutable PlayerProfile unsavedPlayer_;
};
