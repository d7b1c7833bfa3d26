#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "game/minigames/ColourSteps/GroundColor.h"
#include "game/minigames/MiniGameInMap.h"

class Chest;

// The colour steps: the player pulls a lever, a screen on the wall shows a colour and a voice
// names it, and when the countdown ends the player must be standing on the floor tile of that
// colour. Each right stand is a round won; after the last round the chest opens. Anywhere
// else when the countdown ends loses, and the lever goes back up. The first pull of a visit
// shows the screen through static, framed by its own camera.
//
// Played in the map, outside a mini-game's round: no HUD, and its win (`Wingame`) and loss
// (`LoseGame`, which stands in for the base's) are its own steps, not the base's. It is a
// mini-game for the framework's camera switch (`cam` frames the screen on the first play),
// its key view (`camLookKey` frames the chest for `timeLookKey` seconds after the win), its key
// hint and its paid hint, which wins the steps at once.
class ChooseTheRightSteps : public MiniGameInMap {
  public:
    // Seconds of each round: the colour shows, 1 s, the "3, 2, 1" call (3 s), then a count
    // from 5 s down to 0 s a second apart, and the decision one second after "0s".
    static constexpr float kBeforeCall = 1;
    static constexpr float kCall = 3;
    static constexpr int kCountFrom = 5;
    static constexpr float kDecision = kBeforeCall + kCall + kCountFrom + 1;
    static constexpr float kLeverTime = 0.5f;
    static constexpr float kLeverDown = -35;
    static constexpr float kIntroSeconds = 4;
    static constexpr float kLookKeySeconds = 3;
    // Fewer colours leave the draw, which never repeats either of the last two, nothing to draw.
    static constexpr size_t kMinColors = 3;

    std::vector<engine::Color> lstColor{{1, 0, 0, 1}, {1, 0, 1, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    std::vector<engine::Ref<GroundColor>> lstGroundColor;
    // Where "Correct", "Wrong" and "Win" are written.
    std::vector<engine::Ref<engine::TextLabel>> lstTextWrongCorrect;
    engine::Ref<Chest> chest;
    // The screen that shows the colour asked for.
    engine::Ref<engine::MeshRenderer> spriteColorChange;
    engine::Ref<engine::TextLabel> txtRound;
    engine::Ref<engine::TextLabel> txtCountDown;
    engine::Ref<engine::GameObject> tvInterference;
    engine::Ref<engine::GameObject> objCountDown;
    // The lever.
    engine::Ref<engine::Transform> switcher;
    int32_t roundMax = 3;
    // The sound spoken for each colour, in the order of lstColor.
    std::vector<std::string> lstAuColor{"Red", "Pink", "Green", "Blue", "White"};
    int32_t idCheckCurrent = 0;
    int32_t roundCurrent = 0;
    bool isCheckNextRound = false;
    bool isStartGame = false;
    bool firstPlayGame = false;

    void OnChangedTextRound(const std::string& content);
    void CamTutorialMinigame();
    void ActiveTiviNoiseAndCam(bool state);
    // Starts a round.
    void ActiveMinigame();
    engine::Sequence IEActiveMinigame();
    void CheckContinueMinigame();
    void Wingame();
    // The steps' own loss, in place of the base's: the hint timer keeps running.
    void LoseGame();
    void OnChangedTextWrongCorrect(const std::string& text, engine::Color color);
    // The player stands on the tile of colour `idGround`.
    void CheckCorrect(int idGround);
    // The player left the tile of colour `idGround`.
    void OutGround(int idGround);
    void OnChangedTextCountDownAndNameColor(const std::string& content);
    // A paid hint: whatever the game is doing, it is won now (once).
    void ReceiveReward() override;

    // "Round: 2/3".
    static std::string RoundText(int round, int roundMax);
    // The colour the screen shows, or clear while it shows none.
    engine::Color ScreenColor() const;

  protected:
    void Start() override;
    void InteractItem() override;

  private:
    engine::SequenceHandle round_;
};
