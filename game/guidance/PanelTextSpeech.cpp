/*
 * Plays a list of lines one after another on a sliding strip. ShowSpeech stops what is running,
 * stores the lines and starts ShowLines, which sends each line through AssignLettersAndMove and
 * then waits out its clip. The slide starts the voice when it lands and hands over to CheckHide,
 * which counts landings and, after the last, sends the strip back up. The counters, listSpeech and
 * the sequence handles are shared by these steps, so StopAll has to run before a new speech resets
 * them.
 */
#include "game/guidance/PanelTextSpeech.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/ui/UIManager.h"

void PanelTextSpeech::Init() {
    BaseUI::Init();
    // Half the height is enough because a slide covers twice this value: a strip 120 high gives 60
    // and moves between y = 60 and y = -60.
    if (rectPanelSpeech) distanceMovePanelSpeech = std::fabs(rectPanelSpeech->sizeDelta().y / 2);
}

void PanelTextSpeech::OnEnable() {
    BaseUI::OnEnable();
    subscriptions_.Add(&GameEvents::playScreenLeft, [] { UIManager::HidePanel<PanelTextSpeech>(); });
}

void PanelTextSpeech::OnDisable() {
    BaseUI::OnDisable();
    subscriptions_.Clear();
}

// Yields one more piece than there are separators, so "a//b" gives "a", "", "b" and "a/" gives
// "a", "".
std::vector<std::string> PanelTextSpeech::SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(kLineBreak, from);
        lines.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return lines;
}

void PanelTextSpeech::ShowSpeech(const std::string& text, std::function<void()> comple) {
    // SplitLines would turn an empty text into one empty line, so it is mapped to an empty list
    // here and the other overload ignores it.
    ShowSpeech(text.empty() ? std::vector<std::string>{} : SplitLines(text), std::move(comple));
}

void PanelTextSpeech::ShowSpeech(std::vector<std::string> lines, std::function<void()> comple) {
    // Nothing to say cuts nothing: stopping the speech on screen here would leave its strip
    // down with no slide to take it away.
    if (lines.empty()) return;
    StopAll();
    // listSpeech still holds the previous speech at this point; silencing its clips has to come
    // before the list is replaced.
    for (const std::string& line : listSpeech) AudioManager::StopSoundsSpeech(line);
    listSpeech = std::move(lines);
    corShowLstSpeech = engine::StartSequence(this, ShowLines(std::move(comple)));
}

void PanelTextSpeech::StopAll() {
    for (engine::SequenceHandle& slide : slides_) slide.Stop();
    slides_.clear();
    corMoveRectPanelSpeech.Stop();
    corCheckPanelHide.Stop();
    corShowLstSpeech.Stop();
}

engine::Sequence PanelTextSpeech::ShowLines(std::function<void()> comple) {
    // CheckHide compares these two, so both are set before the first slide can land.
    countHidePanel = static_cast<int>(listSpeech.size());
    countCurrent = 0;
    // A copy: a later speech replaces listSpeech while this one is being stopped.
    const std::vector<std::string> lines = listSpeech;
    for (const std::string& line : lines) {
        AssignLettersAndMove(line, comple);
        const float clip = AudioManager::GetTimeSoundSpeechClip(line);
        // A line without a clip length still gives up one frame, so its successor may start while
        // its slide is moving.
        if (clip > 0)
            co_await engine::WaitForSeconds{clip};
        else
            co_await engine::NextFrame{};
    }
}

void PanelTextSpeech::AssignLettersAndMove(const std::string& speech, std::function<void()> compleAll) {
    if (txtSpeech) txtSpeech->text = speech;
    // Finished handles are dropped here, which keeps the list from growing with the number of
    // lines.
    std::erase_if(slides_, [](const engine::SequenceHandle& s) { return !s.IsRunning(); });
    // The line is captured by value because the voice starts when the slide ends, after this call
    // has returned.
    auto voice = [speech] { AudioManager::PlaySoundSpeech(speech); };
    corMoveRectPanelSpeech =
        engine::StartSequence(this, Slide(-distanceMovePanelSpeech, voice, true, std::move(compleAll)));
    slides_.push_back(corMoveRectPanelSpeech);
}

// Moves the strip by twice `distance`, then runs `end`. A negative distance first puts the strip
// at its upper position: with D = 60 it goes from 60 to 60 - 120 = -60. A positive one starts from
// where the strip is, so from -60 it returns to 60. `check` is true for a line coming in and false
// for the way out, which keeps the exit from being counted as a line.
engine::Sequence PanelTextSpeech::Slide(float distance, std::function<void()> end, bool check,
                                        std::function<void()> compleAll) {
    if (!rectPanelSpeech) co_return;
    engine::Vector2 start = rectPanelSpeech->anchoredPosition();
    if (distance < 0) {
        start.y = distanceMovePanelSpeech;
        rectPanelSpeech->SetAnchoredPosition(start);
    }
    const engine::Vector2 target{start.x, start.y + 2 * distance};
    float elapsed = 0;
    while (elapsed < kSlideTime) {
        co_await engine::NextFrame{};
        // The clamp makes the last step land on t = 1. With frames of 0.15 s, t is 0.75 and then
        // 1, so a strip coming down from 60 passes -30 and stops at -60.
        elapsed = std::min(kSlideTime, elapsed + engine::Time::deltaTime());
        const float t = elapsed / kSlideTime;
        // Tested again after each wait, since the strip can be destroyed while the sequence is
        // suspended.
        if (rectPanelSpeech)
            rectPanelSpeech->SetAnchoredPosition({start.x, start.y + (target.y - start.y) * t});
    }
    if (rectPanelSpeech) rectPanelSpeech->SetAnchoredPosition(target);
    if (end) end();
    if (check) corCheckPanelHide = engine::StartSequence(this, CheckHide(std::move(compleAll)));
}

// Runs once per landed line. Of three lines the first two return at counts 1 and 2, and the third
// goes on to the exit.
engine::Sequence PanelTextSpeech::CheckHide(std::function<void()> compleAll) {
    ++countCurrent;
    if (countCurrent < countHidePanel) co_return;
    // The last line is the one in the text by now and its voice has just started, so its full clip
    // length is waited out.
    const float clip = AudioManager::GetTimeSoundSpeechClip(txtSpeech ? txtSpeech->text : std::string());
    if (clip > 0) co_await engine::WaitForSeconds{clip};
    engine::Ref<PanelTextSpeech> self(this);
    auto out = [self, compleAll] {
        // The callback runs before the panel hides and may itself bring the panel down, which is
        // why `self` is tested after it.
        if (compleAll) compleAll();
        if (self) self->OnHide();
    };
    corMoveRectPanelSpeech = engine::StartSequence(this, Slide(distanceMovePanelSpeech, out, false, nullptr));
    slides_.push_back(corMoveRectPanelSpeech);
}

std::string PanelTextSpeech::Subtitle() const {
    if (!gameObject()->activeInHierarchy() || !txtSpeech) return "";
    return txtSpeech->text;
}
