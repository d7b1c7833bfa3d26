#include "game/kernel/GameEvents.h"

#include "engine/runtime/Runtime.h"

GameEvents& GameEvents::Current() {
    return engine::Runtime::Current().Get<GameEvents>();
}

GameEvents::GameEvents() : alive_(std::make_shared<bool>(true)) {}

GameEvents::~GameEvents() = default;

void GameEvents::Subscriptions::Clear() {
    // Moved out first: a Clear reached again while these run finds nothing left to remove.
    auto removers = std::move(removers_);
    removers_.clear();
    for (auto& remove : removers) remove();
}
