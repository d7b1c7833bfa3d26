#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kernel/TickBehaviour.h"

// A chapter's card picture with its name under it, on the screens that lead into a chapter:
// each time it is shown it takes the saved current chapter's, or with `upcoming` the one
// after it (the screen going dark at an exit door), and shows nothing when there is none
// (after the last chapter the win screen comes). `lstSpChapter[n - 1]` is chapter n's
// picture; a chapter past the list shows the last one.
class ChapterArt : public TickBehaviour {
  public:
    engine::Ref<engine::Image> imgChapter;
    engine::Ref<engine::Text> txtChapter;
    std::vector<std::shared_ptr<engine::Picture>> lstSpChapter;
    bool upcoming = false;

    // Chapter `chapter`'s picture and name; 0 or less: nothing shown.
    void Show(int chapter);

  protected:
    void OnEnable() override;
};
