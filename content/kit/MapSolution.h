#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace content::kit {

// How to finish a map, for the autoplay and for the tests that play every chapter: walk
// from waypoint to waypoint in order. A waypoint may first ask to wait until a moving object
// (a platform) has come to a given place; while waiting the player stands still, so a player
// standing on that object rides along.
struct MapSolution {
    struct Waypoint {
        // Where to walk; only x and z are steered for, y tells the height the player is at.
        engine::Vector3 position;
        // Close enough, on the ground plane.
        float within = 0.5f;
        // An object path (engine::ObjectPath) to wait for before walking, or empty.
        std::string waitFor;
        engine::Vector3 waitNear;
        float waitWithin = 0.3f;
    };
    std::string map;
    std::vector<Waypoint> waypoints;
};

// The resource name a map's solution is registered under: "Map1 Solution".
inline std::string SolutionName(const std::string& map) { return map + " Solution"; }

}  // namespace content::kit
