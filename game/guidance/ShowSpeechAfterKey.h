#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "engine/scene/GameObject.h"
#include "game/kernel/GameEvents.h"
#include "game/kernel/TickBehaviour.h"

// Narration that praises a deed: when a key with the picture `spriteKey` goes into the strip,
// the narrator speaks `lstSpeech` at once (cutting a line still up) and the objects of
// `lstObjHide` go, such as a trigger whose words the key has made untrue. Once.
class ShowSpeechAfterKey : public TickBehaviour {
  public:
    std::shared_ptr<engine::Picture> spriteKey;
    std::vector<std::string> lstSpeech;
    std::vector<engine::Ref<engine::GameObject>> lstObjHide;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void KeyPickedUp(engine::GameObject& key);

    GameEvents::Subscriptions subscriptions_;
};
