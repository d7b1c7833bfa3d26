#pragma once

// The command written to a monster from outside (jumpscares, mini-games); the monster carries
// it out every frame.
enum class MonsterAIState {
    // No command: the monster keeps its last animation state.
    None = 0,
    StandStill = 1,
    Follow = 2,
    Chase = 3,
    MoveToTarget = 4,
    Attack = 5,
};

const char* MonsterAIStateName(MonsterAIState state);
// The command of that name ("Chase"); false when there is none.
bool MonsterAIStateFromName(const char* name, MonsterAIState& state);
