/*
 * Turns the chest lid to its open angles and reports back when it gets there.
 */
#include "game/items/Chest.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"

// A RotX hinge at -110 gives (-110, 0, 0); None gives the zero vector.
engine::Vector3 Chest::OpenAngles(DirRot dir, float angle) {
    switch (dir) {
        case DirRot::RotX:
            return {angle, 0, 0};
        case DirRot::RotY:
            return {0, angle, 0};
        case DirRot::RotZ:
            return {0, 0, angle};
        case DirRot::None:
            break;
    }
    return {};
}

void Chest::OpenChest(std::function<void()> comple) {
    AudioManager::PlaySoundOne("OpenChest");
    // Shared by both endings, so the caller hears back once, either straight away without a lid or
    // when the turn completes.
    auto done = [comple = std::move(comple)] {
        AudioManager::StopSounds("OpenChest");
        if (comple) comple();
    };
    if (!lidChest) {
        engine::Log::Error("Chest: " + gameObject()->name + " has no lid to open");
        done();
        return;
    }
    engine::Tweens::LocalRotate(lidChest.get(), OpenAngles(dirRot, rotChest), timeRot)->OnComplete(done);
}
