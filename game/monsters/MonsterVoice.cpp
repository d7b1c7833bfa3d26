#include "game/monsters/MonsterVoice.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/player/PlayerController.h"

void MonsterVoice::Awake() {
    TickBehaviour::Awake();
    if (!monsterAIBehavior) monsterAIBehavior = GetComponent<MonsterAIBehavior>();
}

void MonsterVoice::OnEnable() {
    TickBehaviour::OnEnable();
    // A monster back in play (a revive) starts quiet, as it starts idle.
    lastState_.clear();
    untilStep_ = untilGrowl_ = 0;
}

float MonsterVoice::Loudness() const {
    const GameController* game = GameController::Instance();
    if (!game || !game->PlayerController() || hearing <= 0) return 1;
    const float d = (game->PlayerController()->transform()->position() - transform()->position()).magnitude();
    // Falls off with the square of the nearness, so a far monster is a murmur.
    const float near = std::clamp(1 - d / hearing, 0.0f, 1.0f);
    return near * near;
}

void MonsterVoice::Play(const std::string& name, float volume) {
    if (name.empty() || volume <= 0) return;
    if (engine::AudioSource* source = AudioManager::PlaySoundOne(name)) {
        source->volume = volume;
        source->pitch = pitch;
    }
}

void MonsterVoice::OnUpdate() {
    const MonsterAIBehavior* ai = monsterAIBehavior.get();
    if (!ai) return;
    const std::string state = ai->StateName();
    const bool walking = state == "StateWalk", running = state == "StateRun";
    const float dt = engine::Time::deltaTime();
    if (state != lastState_) {
        // Setting off after the player, or breaking into a run: a growl, and the first step now.
        const bool setOff = (walking && lastState_ != "StateRun") || running;
        if (setOff) {
            Play(nameSoundGrowl, Loudness());
            ++growls_;
            untilGrowl_ = growlEvery;
        }
        untilStep_ = 0;
        lastState_ = state;
    }
    if (!walking && !running) return;
    untilGrowl_ -= dt;
    if (untilGrowl_ <= 0) {
        Play(nameSoundGrowl, Loudness());
        ++growls_;
        untilGrowl_ = growlEvery;
    }
    untilStep_ -= dt;
    if (untilStep_ <= 0 && dt > 0) {
        Play(nameSoundSteps, Loudness() * (running ? 1.0f : 0.6f));
        ++steps_;
        untilStep_ = running ? stepRun : stepWalk;
    }
}
