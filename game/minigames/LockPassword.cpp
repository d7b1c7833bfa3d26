/*
 * Runs a number lock from choosing its code to opening. Start settles the code first, because the
 * clues, the digit buffer and the dashes depend on its final length. Each press then writes one
 * digit and redraws the display, and at the last position the displayed text is compared with the
 * code. Verdicts play out in delayed steps, and solved_ tells the keypad and any pending wrong
 * verdict that the right code is already in.
 */
#include "game/minigames/LockPassword.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/kernel/MotionExtensions.h"
#include "game/kernel/ObjectExtensions.h"

namespace {
bool AllDigits(const std::string& text) {
    // The empty test is needed because all_of answers true for an empty range.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}
}  // namespace

void LockPassword::Start() {
    MiniGameInMap::Start();
    PrepareCode();
    ShowClues();
    for (size_t i = 0; i < lstNumberPass.size(); ++i) {
        NumberPassword* button = lstNumberPass[i].get();
        if (!button) continue;
        button->idNumber = static_cast<int>(i);
        if (!button->lockPassword) button->lockPassword = this;
    }
    // PrepareCode leaves numberPress at 1 or more, so the buffer is empty only before this line
    // has run; PressNumberPass relies on that to ignore early presses.
    lstNumberCode.assign(static_cast<size_t>(numberPress), 0);
    checkNumberPress = 0;
    ShowDashes();
}

// A code the display can draw and the keypad can enter: bad values are named and replaced by
// the nearest usable ones, never left to hang the draw or read past the entered digits.
void LockPassword::PrepareCode() {
    // The length is repaired before the code is drawn or compared, as both steps below use it.
    if (numberPress < 1) {
        engine::Log::Error(Name() + ": a code of " + std::to_string(numberPress) + " digits; 4 are used");
        numberPress = 4;
    }
    if (!randomPassword && !AllDigits(textCode)) {
        engine::Log::Error(Name() + ": the code \"" + textCode + "\" is not a number; a random one is drawn");
        randomPassword = true;
    }
    if (randomPassword) {
        if (numberPress > kMaxRandomDigits) {
            engine::Log::Error(Name() + ": a random code of " + std::to_string(numberPress) +
                               " distinct digits 1 to 9 cannot be drawn; it is cut to 9");
            numberPress = kMaxRandomDigits;
        }
        textCode = std::to_string(CalculationExtensions::RandomlyGenerateNonDuplicateNumbers(numberPress));
        return;
    }
    // A fixed code keeps all its digits and the keypad adapts: "12345" with numberPress 4 makes
    // the keypad take 5.
    if (static_cast<int>(textCode.size()) != numberPress) {
        engine::Log::Error(Name() + ": the code \"" + textCode + "\" has " + std::to_string(textCode.size()) +
                           " digits, not " + std::to_string(numberPress) + "; the keypad takes " +
                           std::to_string(textCode.size()));
        numberPress = static_cast<int>(textCode.size());
    }
}

void LockPassword::ShowClues() {
    if (lstTextNumber.size() > textCode.size())
        engine::Log::Error(Name() + ": " + std::to_string(lstTextNumber.size()) + " clue labels for a " +
                           std::to_string(textCode.size()) +
                           "-digit code; the labels past the code stay empty");
    for (size_t i = 0; i < lstTextNumber.size(); ++i)
        if (engine::TextLabel* label = lstTextNumber[i].get())
            label->text = i < textCode.size() ? std::string(1, textCode[i]) : std::string();
}

void LockPassword::ShowDashes() {
    if (engine::TextLabel* display = textMeshCode.get()) {
        display->text = std::string(static_cast<size_t>(numberPress), '-');
        display->color = engine::Color::white();
    }
}

std::string LockPassword::DisplayDigits() const {
    // The digit at checkNumberPress is already stored but the position has not moved on, hence the
    // extra 1. With 4 places and 7, 2 entered, the position is 1, so 4 - 1 - 1 = 2 dashes give
    // "--72". A position past the last place would make the count negative and the cast huge.
    std::string shown(static_cast<size_t>(numberPress - 1 - checkNumberPress), '-');
    for (int i = 0; i <= checkNumberPress; ++i)
        shown += std::to_string(lstNumberCode[static_cast<size_t>(i)]);
    return shown;
}

void LockPassword::PressNumberPass(int number) {
    // Before the first frame, and once opened, the keypad has nothing to take.
    if (solved_ || lstNumberCode.empty()) return;
    const size_t last = lstNumberCode.size() - 1;
    // The position is a public field, so it is brought back into the buffer before it is used as
    // an index.
    checkNumberPress = std::clamp(checkNumberPress, 0, static_cast<int>(last));
    lstNumberCode[static_cast<size_t>(checkNumberPress)] = number;
    const std::string shown = DisplayDigits();
    if (engine::TextLabel* display = textMeshCode.get()) display->text = shown;
    // The position stays on the last place after a full code, so another press before the verdict
    // shows replaces the last digit and is judged anew. With code 1234, entering 1235 and quickly
    // pressing 4 gives a wrong verdict and then a right one, both pending.
    if (static_cast<size_t>(checkNumberPress) == last)
        Verdict(shown == textCode);
    else
        ++checkNumberPress;
}

void LockPassword::Verdict(bool right) {
    engine::Ref<LockPassword> self(this);
    if (right) {
        // Set at once and not after the delay, so further presses are refused and a wrong verdict
        // still waiting drops out.
        solved_ = true;
        SetKeypadAimable(false);
        MotionExtensions::DelayTime(kVerdictDelay, [self] {
            if (!self) return;
            AudioManager::PlaySoundOne("Correct");
            if (engine::TextLabel* display = self->textMeshCode.get()) {
                display->text = kPass;
                display->color = engine::Color::green();
            }
            // The lock opens one second after the last digit: half a second until "PASS", half a
            // second more to read it.
            MotionExtensions::DelayTime(kOpenDelay, [self] {
                if (self) self->OpenLock();
            });
        });
        return;
    }
    // A wrong code evaluated just before the right one must not show "WRONG" over "PASS" or
    // hand the keypad back after the lock has opened.
    MotionExtensions::DelayTime(kVerdictDelay, [self] {
        if (!self || self->solved_) return;
        AudioManager::PlaySoundOne("Wrong");
        if (engine::TextLabel* display = self->textMeshCode.get()) {
            display->text = kWrong;
            display->color = engine::Color::red();
        }
        // The keypad goes dead only now, when "WRONG" shows, and comes back a second later.
        self->SetKeypadAimable(false);
        MotionExtensions::DelayTime(kWrongPause, [self] {
            if (!self || self->solved_) return;
            self->SetKeypadAimable(true);
            self->ShowDashes();
            // The old digits can stay in the buffer, since DisplayDigits reads only up to the
            // current position and each place up to there has been rewritten by then.
            self->checkNumberPress = 0;
        });
    });
}

void LockPassword::SetKeypadAimable(bool aimable) {
    for (const auto& button : lstNumberPass)
        if (NumberPassword* b = button.get())
            ObjectExtensions::SetTagObject(b->gameObject(), aimable ? "Items" : "Untagged");
}

void LockPassword::OpenLock() {
    HideSuggest();
    // Every lock drops its hint on opening, but only this kind has a sound and a door to turn.
    if (missionAchieved != MissionAchieved::RottateObj) return;
    AudioManager::PlaySoundOne(nameSound);
    if (engine::Transform* turned = door.get())
        engine::Tweens::LocalRotate(turned, engine::Vector3(0, rotY, 0), kDoorTurnTime);
}

std::string LockPassword::Name() const {
    return gameObject()->name;
}

void NumberPassword::InteractItem() {
    Items::InteractItem();
    AudioManager::PlaySoundOne("Button3D");
    if (LockPassword* lock = lockPassword.get()) lock->PressNumberPass(idNumber);
    engine::Transform* t = transform();
    const engine::Vector3 scale = t->localScale();
    engine::Ref<engine::Transform> self(t);
    engine::Tweens::Scale(t, {scale.x, kSquash, scale.z}, kSquashTime)->OnComplete([self] {
        if (!self) return;
        const engine::Vector3 now = self->localScale();
        // The height returns to a fixed 1 and not to the one read at the press, so a press during
        // the squash does not bring the button back half flattened.
        engine::Tweens::Scale(self.get(), {now.x, 1, now.z}, kSquashTime);
    });
}
