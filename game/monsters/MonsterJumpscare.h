#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"

class Door;
class MonsterAIBehavior;

// A scripted monster moment: an invisible trigger volume that fires once, when the player
// walks in. A monster dashes past and vanishes, or is shown in a close-up and then gives chase
// to the chase music, or a chase ends behind a door slammed in the monster's face. Its timed
// steps run on real-time delayed calls, so they go on while the player is frozen.
class MonsterJumpscare : public TickBehaviour {
  public:
    enum class StateMonsterJumpscare {
        None = 0,
        HideAfterAfewSeconds = 1,
        LookMonsterAndChase = 2,
        StopMonsterChase = 3
    };

    // The view's shake as the monster dashes past: by position, 1 s, strength 2.
    static constexpr float kShakeTime = 1;
    static constexpr float kShakeStrength = 2;
    // The close-up's blend, both ways.
    static constexpr float kChangeCamTime = 0.5f;
    // How fast the slammed door shuts.
    static constexpr float kSlamTime = 0.25f;

    StateMonsterJumpscare stateMonsterJumpscare = StateMonsterJumpscare::None;
    engine::Ref<MonsterAIBehavior> monsterAIBehavior;
    float timeLookMonsterOrHide = 1;
    float timeWaitChase = 0.5f;
    engine::Ref<engine::Transform> targetMove;
    std::string nameSoundJumpscare;
    engine::Ref<engine::GameObject> camLookMonster;
    engine::Ref<engine::GameObject> monsterChase;
    engine::Ref<::Door> door;

    void OnTriggerEnter(engine::Collider* other) override;

  protected:
    void OnEnable() override;

  private:
    void HideAfterAFewSeconds();
    void LookMonsterAndChase();
    void StopMonsterChase();
};
