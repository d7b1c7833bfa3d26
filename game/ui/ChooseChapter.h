#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kernel/TickBehaviour.h"

// One chapter card of the home screen. Chapter i (0-based) opens once its unlock counter
// reaches i: by finishing the chapter before it, or by tapping the locked card that often.
class ChooseChapter : public TickBehaviour {
  public:
    int32_t idChapter = 0;
    // The unlock requirement, equal to idChapter.
    int32_t countRewarded = 0;
    engine::Ref<engine::Button> btnChooseLoadMap;
    engine::Ref<engine::Image> imgBgChapter;
    engine::Ref<engine::Image> imgGlow;
    // The lock overlay, up while the chapter is locked.
    engine::Ref<engine::GameObject> objUnlock;
    engine::Ref<engine::Text> txtChapter;
    engine::Ref<engine::Text> txtCountRewardChapter;

    void InitLoadChapter(int32_t idChap, int32_t countRewards,
                         const std::shared_ptr<engine::Picture>& spriteBg);
    // "CHAPTER " and the 1-based number.
    void OnChangedTextChapter(int32_t idChapter);
    // "UNLOCK " counter "/" requirement.
    void OnChangedTextCountRewards(int32_t countRewards);
    // The overlay goes for good and the picture shows in full colour.
    void UnlockMap();
    // A tap: an open card plays its chapter, a locked one counts the tap.
    void ChooseLoadMap();

  protected:
    void Start() override;
};
