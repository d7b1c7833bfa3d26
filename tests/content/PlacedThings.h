#pragma once
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/items/Items.h"

// What a chapter places on its floors, each a child of the map's root: its furniture ("Prop
// ..."), its tables, desks and pillars (solid blocks of the map's own), and everything the
// player uses (keys, chests, drawers, doors, puzzles). Not the rooms themselves, which the
// furniture stands on and against.
inline bool PlacedThing(engine::GameObject* go) {
    if (go->name.rfind("Prop ", 0) == 0) return true;
    for (const char* room : {"Wall", "Floor", "Ceiling", "Stairs", "Roof", "Ledge", "Beam", "Island", "Step"})
        if (go->name.find(room) != std::string::npos) return false;
    return !go->GetComponentsInChildren<Items>(true).empty() ||
           (go->GetComponent<engine::BoxCollider>() && go->transform()->Find("Mesh"));
}
