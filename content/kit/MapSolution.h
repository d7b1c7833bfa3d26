#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace content::kit {

// How to finish a map, for the autoplay and for the tests that play every chapter: walk
// from waypoint to waypoint in order. A waypoint may first ask to wait until a moving object
// (a platform) has come to a given place; while waiting the player stands still, so a player
// standing on that object rides along. Once there, it may ask to aim at an object and press
// the interact button (pick a key up, use it on a door), then to let the game run a while
// (a door swinging open) before walking on. A waypoint may be jumped towards: the jump
// button is pressed as the walk sets off, facing the way. The last waypoint of a map uses its
// exit door.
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
        // An object path to aim at and interact with on arrival, or empty.
        std::string interact;
        // Game seconds to stand still after the interaction.
        float settle = 0;
        // Jump as the walk to `position` sets off.
        bool jump = false;
        // Whether arriving at another height than `position.y` fails the walk.
        bool checkHeight = true;
        // How many times `interact` is pressed, the settle waited after each.
        int presses = 1;
        // The kind whose solver (`kit::FindSolver`, registered by the kind's placing) plays
        // `interact` on arrival, in place of the presses; empty: pressed.
        std::string solver;
    };
    std::string map;
    std::vector<Waypoint> waypoints;

    // Builders, in the order the steps are taken.
    MapSolution& Walk(engine::Vector3 to, float within = 0.5f) {
        Waypoint w;
        w.position = to;
        w.within = within;
        waypoints.push_back(w);
        return *this;
    }
    // Jumps as it sets off towards `to` (over an obstacle, across a gap), walking on to it.
    MapSolution& Jump(engine::Vector3 to, float within = 0.5f) {
        Walk(to, within);
        waypoints.back().jump = true;
        return *this;
    }
    // Waits until `path` is within `waitWithin` of `near`, then walks to `to`.
    MapSolution& Ride(engine::Vector3 to, const std::string& path, engine::Vector3 near) {
        Walk(to);
        waypoints.back().waitFor = path;
        waypoints.back().waitNear = near;
        return *this;
    }
    // Walks to `from` and presses `path` `times` times from there, `settle` after each.
    MapSolution& Press(engine::Vector3 from, const std::string& path, int times, float settle = 0.6f) {
        Use(from, path, settle);
        waypoints.back().presses = times;
        return *this;
    }
    // Walks to `from` and plays the puzzle `path` there with the solver of its `kind`.
    MapSolution& Solve(engine::Vector3 from, const std::string& path, const std::string& kind,
                       float settle = 0) {
        Use(from, path, settle);
        waypoints.back().solver = kind;
        return *this;
    }
    // Walks to `from` and interacts with `path` from there.
    MapSolution& Use(engine::Vector3 from, const std::string& path, float settle = 0) {
        Walk(from);
        waypoints.back().interact = path;
        waypoints.back().settle = settle;
        return *this;
    }
};

// The resource name a map's solution is registered under: "Map1 Solution".
inline std::string SolutionName(const std::string& map) {
    return map + " Solution";
}

}  // namespace content::kit
