#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseUI.h"

class ChooseChapter;

// The home screen: play on with the current chapter, the settings, and a scrolling row of
// chapter cards, one per chapter and a closing card announcing the next one. Reached from
// the win, lose and pause screens; start-up goes straight into the saved chapter.
class PanelHome : public BaseUI {
  public:
    static constexpr const char* kClassName = "PanelHome";

    // Templates of a chapter card and of the closing card.
    std::string chooseChapterPre = "ChooseChapter";
    std::string chooseChapterComingSoonPre = "ChooseChapterComingSoon";
    engine::Ref<engine::Button> btnPlayGame;
    engine::Ref<engine::Button> btnSetting;
    // Card pictures, index = chapter - 1.
    std::vector<std::shared_ptr<engine::Picture>> lstSpBGChapter;
    std::vector<engine::Ref<ChooseChapter>> lstChooseChapter;
    // The row the cards are made under, in order.
    engine::Ref<engine::Transform> contentChapter;

    void SetInfo() override;
    // Makes the cards on the first showing, refreshes them on every later one.
    void SpawnChapter();
    void OnClickPlayGame();
    void OnClickSettings();

  protected:
    void Start() override;

  private:
    std::shared_ptr<engine::Picture> Background(int index) const;
};
