#pragma once
#include "game/minigames/MiniGameInMap.h"

// A ball in the map with nothing but the mini-games' shared steps: a paid hint can reach it.
class BasketBall : public MiniGameInMap {};
