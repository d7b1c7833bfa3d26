/*
 * Runs the gallery from entry to win or expulsion. Entering opens the HUD, starts the dealing
 * sequence and fills a shuffled deck, from which one pattern at a time is put up at the posts.
 * Star hits come back through OnChangedScore and bomb hits through the back step; both endings use
 * StopCannonFodder to halt the dealing and fold what is still up. lstCannonFodderCur holds the
 * targets of the pattern on show.
 */
#include "game/minigames/ShootCannonFodder/ShootCannonFodder.h"

#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/flow/MapController.h"
#include "game/kernel/ListExtensions.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ShootCannonFodder/CannonFodder.h"
#include "game/minigames/ShootCannonFodder/Gun.h"
#include "game/minigames/ShootCannonFodder/MinigameShootCannonFodder.h"

void ShootCannonFodder::InteractItem() {
    Items::InteractItem();
    StartMinigame();
}

void ShootCannonFodder::StartMinigame() {
    watchedRw = true;
    // A hit is reported through this reference, so the targets need it before any of them can be
    // shot.
    for (auto* list : {&lstCannonFodderStar, &lstCannonFodderBomb})
        for (const auto& target : *list)
            if (target) target->ShootCannonFodder = this;
    ChangeGun();
    engine::Ref<ShootCannonFodder> self(this);
    EnterWithHud<MinigameShootCannonFodder>([self] {
        if (!self) return;
        self->DisplaySuggest();
        // The sequence is started before the deck is filled; this works because it waits
        // kFirstPattern before it asks for a pattern.
        self->SpawnCannonFodder();
        if (self->gun) self->gun->ActiveLaserGun(true);
        self->InitCannonFodder();
        if (MapController* map = MiniGameUI::MapInPlay())
            map->SetMinigameSuggest(Preconsts::SuggestShootStarShapedTargetsAndAvoidBombs, self.get());
    });
}

std::vector<std::string> ShootCannonFodder::Deck(int n) {
    // A tenth of the deck is all stars and a tenth all bombs; the rest is split in half, an odd
    // entry going to one star and two bombs. For n = 10 that is 1, 1, 4 and 4; for n = 5 it is 0,
    // 0, 2 and 3.
    const int k = n / 10;
    const int c = (n - 2 * k) / 2;
    std::vector<std::string> deck;
    for (int i = 0; i < n; ++i)
        deck.emplace_back(i < k ? k3Star : i < 2 * k ? k3Bomb : i < 2 * k + c ? k2Star1Bomb : k1Star2Bomb);
    return deck;
}

void ShootCannonFodder::InitCannonFodder() {
    OnChangedScore(0);
    lstRandomCannonFodder = Deck(numberOfCannonFodder);
    ListExtensions::Shuffle(lstRandomCannonFodder);
    dealt_ = 0;
    passes_ = 1;
}

void ShootCannonFodder::OnChangedScore(int score) {
    // Zero means start again, not add nothing.
    if (score == 0) {
        numScore = 0;
    } else {
        numScore += score;
        // A threshold and not an equality, since a 30 point hint can step over it: 85 becomes 115.
        // Takes refuses the win step once the game is complete.
        if (numScore >= kWinScore) WinMiniGame();
    }
    WriteScore();
}

void ShootCannonFodder::WriteScore() {
    if (txtNumScore) txtNumScore->text = std::to_string(numScore) + "/" + std::to_string(kWinScore);
}

void ShootCannonFodder::ChangedScoreAndSound(bool star, const std::string& nameSound) {
    AudioManager::PlaySoundOne(nameSound);
    if (star)
        OnChangedScore(kStarPoints);
    else
        BackMiniGame();
}

void ShootCannonFodder::SpawnCannonFodder() {
    // An earlier dealing sequence is stopped first, or two would put up patterns at once and share
    // one list of current targets.
    corSpawnCannonFodder.Stop();
    corSpawnCannonFodder = engine::StartSequence(this, IESpawnCannonFodder());
}

// Gives the next entry of the deck, shuffling again and counting a new pass once all are dealt, so
// each entry comes up once per pass. Null means an empty deck and ends the dealing.
const std::string* ShootCannonFodder::NextPattern() {
    if (lstRandomCannonFodder.empty()) return nullptr;
    if (dealt_ >= static_cast<int>(lstRandomCannonFodder.size())) {
        ListExtensions::Shuffle(lstRandomCannonFodder);
        dealt_ = 0;
        ++passes_;
    }
    return &lstRandomCannonFodder[static_cast<size_t>(dealt_++)];
}

engine::Sequence ShootCannonFodder::IESpawnCannonFodder() {
    // The stars are folded down and the bombs switched off before the first pattern, so every post
    // starts empty.
    for (const auto& star : lstCannonFodderStar)
        if (star) star->FoldAway();
    co_await engine::WaitForSeconds(kFirstPattern);
    ActiveLstCannonFodder(lstCannonFodderBomb, false);
    lstCannonFodderCur.clear();
    for (;;) {
        const std::string* pattern = NextPattern();
        if (!pattern) co_return;
        // Copied because the pointer leads into the deck, which may be refilled or shuffled while
        // the sequence waits.
        const std::string dealt = *pattern;
        Deal(dealt, engine::Random::Range(0, kPositions));
        const bool solid = dealt == k3Star || dealt == k3Bomb;
        // Patterns of one kind stay up for a fixed 2 s, mixed ones for a random 1.5 to 2 s.
        co_await engine::WaitForSeconds(solid ? kSolidPattern : engine::Random::Range(1.5f, 2.0f));
        ResetCurrent();
        pattern_.clear();
        // The pause of at least a second outlasts the 0.15 s fold, so a target is hidden before it
        // can be dealt again.
        co_await engine::WaitForSeconds(engine::Random::Range(1.0f, 1.2f));
    }
}

void ShootCannonFodder::Deal(const std::string& pattern, int r) {
    pattern_ = pattern;
    if (pattern == k3Star)
        AddOnlyStarOrBomb(lstCannonFodderStar);
    else if (pattern == k3Bomb)
        AddOnlyStarOrBomb(lstCannonFodderBomb);
    else if (pattern == k2Star1Bomb)
        Add2StartOr2Bomb(lstCannonFodderStar, lstCannonFodderBomb, r);
    else
        Add2StartOr2Bomb(lstCannonFodderBomb, lstCannonFodderStar, r);
}

void ShootCannonFodder::Show(CannonFodder* target) {
    if (!target) return;
    // A folded target is inactive, so it is switched on before it turns upright. The entry in
    // lstCannonFodderCur is what lets ResetCurrent fold it later.
    target->gameObject()->SetActive(true);
    lstCannonFodderCur.emplace_back(target);
    target->RotCannonFodder(engine::Quaternion::identity(), nullptr);
}

void ShootCannonFodder::AddOnlyStarOrBomb(const std::vector<engine::Ref<CannonFodder>>& lstCannonFodder) {
    for (const auto& target : lstCannonFodder) Show(target.get());
}

void ShootCannonFodder::Add2StartOr2Bomb(const std::vector<engine::Ref<CannonFodder>>& lstStarOrBomb1,
                                         const std::vector<engine::Ref<CannonFodder>>& lstStarOrBomb2,
                                         int number) {
    for (int i = 0; i < kPositions; ++i) {
        // Index i is the same post in both lists. With number 1, posts 0 and 2 take from the first
        // list and post 1 from the second, so a star and a bomb never share a post.
        const auto& list = i == number ? lstStarOrBomb2 : lstStarOrBomb1;
        if (static_cast<size_t>(i) < list.size()) Show(list[static_cast<size_t>(i)].get());
    }
}

void ShootCannonFodder::ActiveLstCannonFodder(const std::vector<engine::Ref<CannonFodder>>& lstObj,
                                              bool state) {
    for (const auto& target : lstObj)
        if (target) target->gameObject()->SetActive(state);
}

void ShootCannonFodder::ResetCurrent() {
    for (const auto& target : lstCannonFodderCur)
        if (target && target->gameObject()->activeSelf()) target->ResetCannonFodder();
    lstCannonFodderCur.clear();
}

void ShootCannonFodder::StopCannonFodder() {
    if (gun) gun->ActiveLaserGun(false);
    HideSuggest();
    // The dealing stops before the targets are folded, so no new pattern follows them.
    corSpawnCannonFodder.Stop();
    ResetCurrent();
    pattern_.clear();
}

// A win is taken once. A bomb is refused while the throw-out is still running, so a second hit
// does not restart the shaking, and also after the win. Other steps pass.
bool ShootCannonFodder::Takes(Step step) {
    if (step == Step::Win) return !isMinigameComplete;
    if (step == Step::Back) return !throwOut_.IsRunning() && !isMinigameComplete;
    return true;
}

void ShootCannonFodder::OnBack() {
    throwOut_ = engine::StartSequence(this, IEThrowOut());
}

engine::Sequence ShootCannonFodder::IEThrowOut() {
    ShakeCam(false, kThrowOut, kShakeStrength, nullptr);
    // Targets and HUD go at the start of the shake, so for its 2.5 s there is nothing left to
    // shoot and no button to press.
    StopCannonFodder();
    ActiveMinigameUIInMap(false);
    co_await engine::WaitForSeconds(kThrowOut);
    engine::Ref<ShootCannonFodder> self(this);
    OutMiniGame([self] {
        // The collider comes back only once the player is out.
        if (self) self->SetBoxCollider(true);
    });
}

void ShootCannonFodder::OnWin() {
    ObjectExtensions::ActiveObj(monsterChase, true);
    ObjectExtensions::ActiveObj(boxMonsterChase, true);
    ObjectExtensions::ActiveObj(boxStopChase, true);
    // Without their tags these objects no longer count as whatever they were tagged for.
    for (const auto& obj : lstShootCaFodder)
        ObjectExtensions::SetTagObject(obj.get(), Preconsts::TagUntagged);
    HideLookGameAndLookKey(false);
    AudioManager::PlaySoundOne(Preconsts::AuOpenSafe);
    if (safeDoor) engine::Tweens::LocalRotate(safeDoor.get(), {0, -90, 0}, kSafeTime);
    StopCannonFodder();
}

void ShootCannonFodder::ReceiveReward() {
    // Goes the same way as a star hit, so a hint can win the game.
    OnChangedScore(kHintPoints);
}

void ShootCannonFodder::ShootGun() {
    if (gun) gun->Shoot(nullptr);
}

void ShootCannonFodder::MoveGun(float rotX) {
    if (gun) gun->MoveGunLeftRight(rotX);
}

void ShootCannonFodder::ChangeGun() {
    if (!shootCannonFodderCur) return;
    ObjectExtensions::ActiveListObj(lstSkinGun, false);
    // This call swaps two entries of the other list, so the list is read only afterwards. With {1,
    // 2, 3} and idGun 0 it becomes {2, 1, 3}: the gallery in shootCannonFodderCur shows skin 1,
    // and this one shows skin 2, which was in the middle.
    shootCannonFodderCur->ChangeSkinGun(idGun);
    const auto& numbers = shootCannonFodderCur->lstNumberGun;
    if (idGun < 0 || static_cast<size_t>(idGun) >= numbers.size()) return;
    const int skin = numbers[static_cast<size_t>(idGun)];
    if (skin >= 0 && static_cast<size_t>(skin) < lstSkinGun.size())
        ObjectExtensions::ActiveObj(lstSkinGun[static_cast<size_t>(skin)], true);
}

void ShootCannonFodder::ChangeSkinGun(int id) {
    ObjectExtensions::ActiveListObj(lstSkinGun, false);
    // The middle entry is the skin this gallery shows. An id outside the list changes no entry and
    // leaves every skin hidden.
    const size_t middle = lstNumberGun.size() / 2;
    if (id < 0 || static_cast<size_t>(id) >= lstNumberGun.size()) return;
    std::swap(lstNumberGun[middle], lstNumberGun[static_cast<size_t>(id)]);
    const int skin = lstNumberGun[middle];
    if (skin >= 0 && static_cast<size_t>(skin) < lstSkinGun.size())
        ObjectExtensions::ActiveObj(lstSkinGun[static_cast<size_t>(skin)], true);
}
