#pragma once

namespace engine {

// How a navigation mesh is baked: the agent it is cut for and the voxel grid it is cut on. The
// defaults fit the game's walkers (a capsule 4.8 units tall with a radius of 1, stepping up
// 1.1 units, climbing slopes up to 45 degrees).
struct NavMeshBuildSettings {
    float agentRadius = 1.0f;
    float agentHeight = 4.8f;
    // The highest step the agent walks up.
    float agentClimb = 1.1f;
    // The steepest walkable slope, degrees.
    float agentSlope = 45;
    // Voxel size across and up; a third of the radius across keeps doorways honest.
    float cellSize = 0.33f;
    float cellHeight = 0.2f;
    // Tile side in cells: a door obstacle rebuilds only the tiles it touches.
    int tileSize = 48;
    // Which layers' colliders are walkable geometry (bit per layer).
    int layerMask = -1;
};

}  // namespace engine
