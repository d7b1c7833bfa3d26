#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Transform.h"
#include "game/minigames/MiniGameInMap.h"

class NumberPassword;

// What a number lock does when it opens.
enum class MissionAchieved { NONE = 0, RottateObj = 1 };

// A number lock: a keypad of buttons, a display, and labels elsewhere in the map that show the
// code's digits as clues. Digits fill the display from the right; the full display is compared
// with the code: "PASS" in green and the lock opens (a door turns), or "WRONG" in red and the
// keypad starts over. A mini-game by class, so a paid hint can reach it; it has no camera of
// its own.
class LockPassword : public MiniGameInMap {
  public:
    // The keypad's own pauses, in real seconds after the last digit.
    static constexpr float kVerdictDelay = 0.5f;
    static constexpr float kOpenDelay = 0.5f;
    static constexpr float kWrongPause = 1.0f;
    static constexpr float kDoorTurnTime = 2.5f;
    // A random code draws distinct digits 1 to 9, so it is at most this long.
    static constexpr int kMaxRandomDigits = 9;
    static constexpr const char* kPass = "PASS";
    static constexpr const char* kWrong = "WRONG";

    MissionAchieved missionAchieved = MissionAchieved::NONE;
    // The keypad buttons; a keypad for digits 0 to 9 lists them in digit order.
    std::vector<engine::Ref<NumberPassword>> lstNumberPass;
    // The clue labels, each showing one digit of the code, in order.
    std::vector<engine::Ref<engine::TextLabel>> lstTextNumber;
    // The digits entered (runtime).
    std::vector<int> lstNumberCode;
    engine::Ref<engine::TextLabel> textMeshCode;
    int numberPress = 4;
    std::string textCode;
    // Played when the lock opens.
    std::string nameSound;
    bool randomPassword = false;
    // The position of the next digit (runtime).
    int checkNumberPress = 0;
    // Turned to (0, rotY, 0) when the lock opens.
    engine::Ref<engine::Transform> door;
    float rotY = 0;

    // One digit from the keypad.
    void PressNumberPass(int number);
    // Whether a right code has been entered (the lock opens, or has opened).
    bool Solved() const { return solved_; }

  protected:
    // Draws or checks the code, writes the clues, numbers the keypad and shows the dashes.
    void Start() override;

  private:
    void PrepareCode();
    void ShowClues();
    void ShowDashes();
    std::string DisplayDigits() const;
    void SetKeypadAimable(bool aimable);
    void Verdict(bool right);
    void OpenLock();
    std::string Name() const;

    bool solved_ = false;
};

// A button of a number lock's keypad: a press enters its digit and squashes it.
class NumberPassword : public Items {
  public:
    static constexpr float kSquash = 0.5f;
    static constexpr float kSquashTime = 0.2f;

    // The digit it enters: its place in the lock's list, set by the lock.
    int idNumber = 0;
    engine::Ref<LockPassword> lockPassword;

  protected:
    void InteractItem() override;
};
