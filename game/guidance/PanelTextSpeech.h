#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/kernel/GameEvents.h"
#include "game/ui/BaseUI.h"

// The narrator's subtitles: a strip that slides down from the top edge with each line while
// the line's voice plays, and slides away after the last one. Every line is also the name of
// its voice clip. One speech at a time: a new one cuts the one speaking.
class PanelTextSpeech : public BaseUI {
  public:
    static constexpr const char* kClassName = "PanelTextSpeech";
    // Subtitles run over play.
    bool LetsPlayOn() const override { return true; }
    static constexpr float kSlideTime = 0.2f;
    static constexpr char kLineBreak = '/';

    engine::Ref<engine::RectTransform> rectPanelSpeech;
    engine::Ref<engine::Text> txtSpeech;
    std::vector<std::string> listSpeech;
    engine::SequenceHandle corShowLstSpeech;
    engine::SequenceHandle corMoveRectPanelSpeech;
    engine::SequenceHandle corCheckPanelHide;
    // Half the strip's height: it rests at y = -D on screen and y = +D above it.
    float distanceMovePanelSpeech = 0;
    int countHidePanel = 0;
    int countCurrent = 0;

    void Init() override;

    // Lines separated by "/" (an empty piece is an empty line), or a list as it is;
    // `comple` once the last line has been spoken and the strip is gone.
    void ShowSpeech(const std::string& txtSpeech, std::function<void()> comple);
    void ShowSpeech(std::vector<std::string> txtSpeech, std::function<void()> comple);
    void AssignLettersAndMove(const std::string& speech, std::function<void()> compleAll);

    static std::vector<std::string> SplitLines(const std::string& text);
    // The line on screen; empty while no line is up.
    std::string Subtitle() const;

  protected:
    // While up, the strip goes when the play screen does: a line belongs to the chapter on
    // screen.
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Sequence ShowLines(std::function<void()> comple);
    engine::Sequence Slide(float distance, std::function<void()> end, bool check,
                           std::function<void()> compleAll);
    engine::Sequence CheckHide(std::function<void()> compleAll);
    void StopAll();

    // Every slide still moving: a line can start before the one above it has come to rest,
    // and a new speech must stop them all, not only the last.
    std::vector<engine::SequenceHandle> slides_;
    GameEvents::Subscriptions subscriptions_;
};
