#pragma once
#include "game/items/Door.h"

// The exit door as maps name it; it behaves as any Door placed with DoorEndMap.
class MagicDoor : public Door {};
