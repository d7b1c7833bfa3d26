#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "game/minigames/MiniGameInMap.h"

class CannonFodder;
class Gun;

// The shooting gallery: patterns of three targets (stars and bombs) pop up at three posts for
// about two seconds at a time; each star hit scores 5 towards 100, a bomb hit shakes the view
// and throws the player out with the score lost. 100 opens the safe, shows it, and lets a
// monster loose.
class ShootCannonFodder : public MiniGameInMap {
  public:
    static constexpr int kStarPoints = 5;
    static constexpr int kWinScore = 100;
    static constexpr int kHintPoints = 30;
    static constexpr float kFirstPattern = 1;
    static constexpr float kSolidPattern = 2;
    static constexpr float kThrowOut = 2.5f;
    static constexpr float kShakeStrength = 10;
    static constexpr float kSafeTime = 2;
    static constexpr int kPositions = 3;
    static constexpr const char* k3Star = "3Star";
    static constexpr const char* k3Bomb = "3Bomb";
    static constexpr const char* k2Star1Bomb = "2Star1Bomb";
    static constexpr const char* k1Star2Bomb = "1Star2Bomb";

    std::vector<engine::Ref<CannonFodder>> lstCannonFodderCur;
    std::vector<engine::Ref<CannonFodder>> lstCannonFodderBomb;
    std::vector<engine::Ref<CannonFodder>> lstCannonFodderStar;
    // Taken out of play on a win.
    std::vector<engine::Ref<engine::GameObject>> lstShootCaFodder;
    std::vector<engine::Ref<engine::GameObject>> lstSkinGun;
    std::vector<int> lstNumberGun{1, 2, 3};
    std::vector<std::string> lstRandomCannonFodder;
    engine::Ref<ShootCannonFodder> shootCannonFodderCur;
    engine::Ref<::Gun> gun;
    engine::Ref<engine::Transform> safeDoor;
    int numberOfCannonFodder = 10;
    int idGun = 0;
    bool watchedRw = false;
    engine::SequenceHandle corSpawnCannonFodder;
    engine::Ref<engine::TextLabel> txtNumScore;
    int numScore = 0;
    engine::Ref<engine::GameObject> monsterChase;
    engine::Ref<engine::GameObject> boxMonsterChase;
    engine::Ref<engine::GameObject> boxStopChase;

    void StartMinigame();
    // The paid hint: 30 points.
    void ReceiveReward() override;
    void OnChangedScore(int score);
    void ChangedScoreAndSound(bool star, const std::string& nameSound);
    void InitCannonFodder();
    void SpawnCannonFodder();
    void StopCannonFodder();
    void AddOnlyStarOrBomb(const std::vector<engine::Ref<CannonFodder>>& lstCannonFodder);
    void Add2StartOr2Bomb(const std::vector<engine::Ref<CannonFodder>>& lstStarOrBomb1,
                          const std::vector<engine::Ref<CannonFodder>>& lstStarOrBomb2, int number);
    static void ActiveLstCannonFodder(const std::vector<engine::Ref<CannonFodder>>& lstObj, bool state);
    void ShootGun();
    void MoveGun(float rotX);
    void ChangeGun();
    void ChangeSkinGun(int id);

    // The deck a pass deals, in order, for `n` entries (before shuffling).
    static std::vector<std::string> Deck(int n);
    // Entries dealt in this pass of the deck, and passes begun.
    int DeckPosition() const { return dealt_; }
    int DeckPasses() const { return passes_; }
    const std::string& PatternUp() const { return pattern_; }

  protected:
    void InteractItem() override;
    // A second win (a paid hint after the win) or a second bomb while thrown out counts nothing.
    bool Takes(Step step) override;
    // The chase let loose, the safe opened and shown.
    void OnWin() override;
    // A bomb was hit: 2.5 s of shaking, then out, aimable again.
    void OnBack() override;

  private:
    engine::Sequence IESpawnCannonFodder();
    engine::Sequence IEThrowOut();
    void Deal(const std::string& pattern, int r);
    void Show(CannonFodder* target);
    void ResetCurrent();
    const std::string* NextPattern();
    void WriteScore();

    int dealt_ = 0;
    int passes_ = 0;
    std::string pattern_;
    engine::SequenceHandle throwOut_;
};
