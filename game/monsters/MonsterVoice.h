#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/kernel/TickBehaviour.h"

class MonsterAIBehavior;

// What a monster sounds like as it moves: a step each time a foot lands (quicker and louder
// running than walking), a growl as it sets off after the player and now and then while it
// keeps on. Heard louder the nearer the player is; silent beyond `hearing`. Steps follow game
// time, so a paused monster is quiet.
class MonsterVoice : public TickBehaviour {
  public:
    engine::Ref<MonsterAIBehavior> monsterAIBehavior;
    std::string nameSoundGrowl;
    std::string nameSoundSteps;
    // The monster's voice: below 1 deeper and slower, above 1 higher.
    float pitch = 1;
    // Seconds between steps.
    float stepWalk = 0.6f;
    float stepRun = 0.3f;
    // Seconds between growls while the monster keeps after the player.
    float growlEvery = 7;
    // World units beyond which the player hears nothing.
    float hearing = 60;

    // How loud a sound from the monster is where the player stands, 0..1.
    float Loudness() const;
    int steps() const { return steps_; }
    int growls() const { return growls_; }

    void OnUpdate() override;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void Play(const std::string& name, float volume);

    std::string lastState_;
    float untilStep_ = 0;
    float untilGrowl_ = 0;
    int steps_ = 0;
    int growls_ = 0;
};
