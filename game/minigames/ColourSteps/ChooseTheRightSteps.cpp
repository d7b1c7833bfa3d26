/*
 * Runs the lever game as a chain: InteractItem pulls the lever, CamTutorialMinigame shows the
 * introduction once, and each round's sequence ends in CheckContinueMinigame, which starts the
 * next round, wins or loses. Meanwhile CheckCorrect and OutGround keep `isCheckNextRound` in step
 * with the player's tile, and the decision reads it. ReceiveReward cuts in at any stage before the
 * win, stops the round and goes straight to Wingame.
 */
#include "game/minigames/ColourSteps/ChooseTheRightSteps.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/items/Chest.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/kernel/MotionExtensions.h"
#include "game/kernel/ObjectExtensions.h"

namespace {
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
}  // namespace

void ChooseTheRightSteps::Start() {
    MiniGameInMap::Start();
    // Set in code on every start, so a value given in the scene does not last.
    timeLookKey = kLookKeySeconds;
    OnChangedTextRound("Start");
}

void ChooseTheRightSteps::InteractItem() {
    Items::InteractItem();
    // Checked before the tag and the lever change, so a refused pull leaves both as they were.
    if (lstColor.size() < kMinColors) {
        engine::Log::Error(gameObject()->name + ": the colour steps need at least " +
                           std::to_string(kMinColors) + " colours, they have " +
                           std::to_string(lstColor.size()) + "; the game does not start");
        return;
    }
    isStartGame = true;
    ActivePopupFindKey(false);
    // Takes the lever out of play while the game runs; LoseGame gives the "Items" tag back.
    ObjectExtensions::SetTagObject(gameObject(), "Untagged");
    AudioManager::PlaySoundOne("Lever");
    engine::Ref<ChooseTheRightSteps> self(this);
    auto pulled = [self] {
        if (self) self->CamTutorialMinigame();
    };
    if (!switcher) {
        pulled();
        return;
    }
    engine::Tweens::LocalRotate(switcher.get(), engine::Vector3(kLeverDown, 0, 0), kLeverTime)
        ->OnComplete(pulled);
}

void ChooseTheRightSteps::CamTutorialMinigame() {
    // A paid hint may have won the game while the lever was still turning.
    if (isMinigameComplete) return;
    if (firstPlayGame) {
        ActiveMinigame();
        return;
    }
    // True means the introduction has been shown, despite the name; a loss does not reset it, so
    // later pulls go straight to the round.
    firstPlayGame = true;
    ObjectExtensions::ActiveObj(objCountDown, false);
    AudioManager::PlaySoundOne("TVNoise");
    ObjectExtensions::ActiveObj(tvInterference, true);
    ChangeCamLookMinigame(false, nullptr);
    engine::Ref<ChooseTheRightSteps> self(this);
    MotionExtensions::DelayTime(kIntroSeconds, [self] {
        if (!self) return;
        ObjectExtensions::ActiveObj(self->objCountDown, true);
        ObjectExtensions::ActiveObj(self->tvInterference, false);
        // Won by a paid hint meanwhile: the win's own view hands back to the player.
        if (self->isMinigameComplete) return;
        self->ChangeCamLookMinigame(true, nullptr);
        self->ActiveMinigame();
    });
}

void ChooseTheRightSteps::ActiveTiviNoiseAndCam(bool state) {
    ObjectExtensions::ActiveObj(tvInterference, state);
    ObjectExtensions::ActiveObj(cam, state);
}

void ChooseTheRightSteps::ActiveMinigame() {
    round_ = engine::StartSequence(this, IEActiveMinigame());
}

// Counted from the colour's appearance, the call comes at 1 s, "5s" at 4 s, "4s" at 5 s, "0s" at 9
// s and the decision at 10 s.
engine::Sequence ChooseTheRightSteps::IEActiveMinigame() {
    // Every step is timed from the moment the colour shows, so the waits' frame rounding
    // does not add up over the round.
    const double shown = engine::Time::time();
    // Waits for what is left until the given mark: if 4.02 s have passed, the mark at 5 s waits
    // 0.98 s. A mark already passed gives 0, never a negative wait.
    auto at = [shown](double seconds) {
        return engine::WaitForSeconds{
            static_cast<float>(std::max(0.0, shown + seconds - engine::Time::time()))};
    };
    const int id = CalculationExtensions::GenerateUniqueRandomNumber(0, static_cast<int>(lstColor.size()));
    idCheckCurrent = id;
    // The sounds are a separate list and may be shorter than the colours; a colour without one is
    // shown in silence.
    if (static_cast<size_t>(id) < lstAuColor.size())
        AudioManager::PlaySoundOne(lstAuColor[static_cast<size_t>(id)]);
    OnChangedTextRound(RoundText(roundCurrent + 1, roundMax));
    if (spriteColorChange && spriteColorChange->material) {
        spriteColorChange->material->color = lstColor[static_cast<size_t>(id)];
        spriteColorChange->material->emission = lstColor[static_cast<size_t>(id)];
    }
    OnChangedTextCountDownAndNameColor(std::to_string(kCountFrom) + "s");
    // A round won shows "Correct" into the next round's first second, or it would never be
    // seen: the next round starts the moment the last one is decided.
    if (roundCurrent == 0) OnChangedTextWrongCorrect("", engine::Color::clear());
    co_await at(kBeforeCall);
    if (roundCurrent > 0) OnChangedTextWrongCorrect("", engine::Color::clear());
    AudioManager::PlaySoundOne("CountDown321");
    co_await at(kBeforeCall + kCall);
    AudioManager::PlaySoundOne("CountDown54321");
    OnChangedTextCountDownAndNameColor(std::to_string(kCountFrom) + "s");
    for (int left = kCountFrom - 1; left >= 0; --left) {
        co_await at(kBeforeCall + kCall + static_cast<float>(kCountFrom - left));
        OnChangedTextCountDownAndNameColor(std::to_string(left) + "s");
    }
    co_await at(kDecision);
    CheckContinueMinigame();
    co_await at(kDecision + 1);
}

// Judges the flag as it stands at this moment, so a wrong tile earlier in the round costs nothing.
void ChooseTheRightSteps::CheckContinueMinigame() {
    if (!isCheckNextRound) {
        LoseGame();
        return;
    }
    AudioManager::PlaySoundOne("Correct");
    // `roundCurrent` counts from 0: with `roundMax` 3, rounds 0 and 1 lead on to another and round
    // 2 wins.
    if (roundCurrent >= roundMax - 1) {
        Wingame();
        return;
    }
    OnChangedTextWrongCorrect("Correct", kGreen);
    ++roundCurrent;
    ActiveMinigame();
}

void ChooseTheRightSteps::LoseGame() {
    AudioManager::PlaySoundOne("Wrong");
    ActivePopupFindKey(true);
    isStartGame = false;
    roundCurrent = 0;
    ActiveArrowTutorials(true);
    OnChangedTextRound("Start");
    OnChangedTextWrongCorrect("Wrong", kRed);
    engine::Ref<engine::GameObject> self(gameObject());
    // The tag returns once the lever is back up, so it cannot be pulled again halfway through its
    // return.
    auto up = [self] { ObjectExtensions::SetTagObject(self.get(), "Items"); };
    if (!switcher) {
        up();
        return;
    }
    engine::Tweens::LocalRotate(switcher.get(), engine::Vector3(0, 0, 0), kLeverTime)->OnComplete(up);
}

void ChooseTheRightSteps::Wingame() {
    // Set first, as it is what makes a pending lever pull, the introduction's end and a second
    // reward stop short.
    isMinigameComplete = true;
    ActivePopupFindKey(true);
    OnChangedTextWrongCorrect("Win", kGreen);
    HideSuggest();
    isStartGame = false;
    if (chest) chest->OpenChest();
    // The player is frozen and the view handed over, then cut to the chest's view, which
    // gives the view back when its time is up; a win during the introduction takes over from
    // the screen's view the same way.
    ObjectExtensions::ActiveObj(tvInterference, false);
    ChangeCamLookMinigame(false, nullptr);
    HideLookGameAndLookKey(false);
}

void ChooseTheRightSteps::ReceiveReward() {
    if (isMinigameComplete) return;
    // Without this the round would still reach its decision and could lose a game already won.
    round_.Stop();
    ObjectExtensions::SetTagObject(gameObject(), "Untagged");
    ActiveArrowTutorials(false);
    // Lowers the lever for show; unlike a pull, no round hangs on the end of this turn.
    if (switcher) engine::Tweens::LocalRotate(switcher.get(), engine::Vector3(kLeverDown, 0, 0), kLeverTime);
    Wingame();
}

// Both tests together set the flag to whether `idGround` is the colour asked for. With colour 2
// asked, tile 1 clears it and tile 2 sets it.
void ChooseTheRightSteps::CheckCorrect(int idGround) {
    if (!isStartGame) return;
    if (isCheckNextRound && idGround != idCheckCurrent) isCheckNextRound = false;
    if (!isCheckNextRound && idGround == idCheckCurrent) isCheckNextRound = true;
}

// Leaving any other tile changes nothing, so stepping from tile 1 to the right tile 2 still counts
// if the report of leaving 1 comes last.
void ChooseTheRightSteps::OutGround(int idGround) {
    if (idGround == idCheckCurrent) isCheckNextRound = false;
}

void ChooseTheRightSteps::OnChangedTextRound(const std::string& content) {
    if (txtRound) txtRound->text = content;
}

void ChooseTheRightSteps::OnChangedTextWrongCorrect(const std::string& text, engine::Color color) {
    for (const auto& label : lstTextWrongCorrect) {
        if (!label) continue;
        label->text = text;
        label->color = color;
    }
}

void ChooseTheRightSteps::OnChangedTextCountDownAndNameColor(const std::string& content) {
    if (txtCountDown) txtCountDown->text = content;
}

// Expects a round counted from 1; the caller adds 1 to `roundCurrent`.
std::string ChooseTheRightSteps::RoundText(int round, int max) {
    return "Round: " + std::to_string(round) + "/" + std::to_string(max);
}

// Reads the material itself, so before the first round this is the colour the material started
// with.
engine::Color ChooseTheRightSteps::ScreenColor() const {
    return spriteColorChange && spriteColorChange->material ? spriteColorChange->material->color
                                                            : engine::Color::clear();
}
