#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Picture;
}

namespace content {

// What each of the game's hints shows: a flat drawing of what to do (the key's colour and
// its door, a puzzle in its solved state). One picture per hint name, painted (or read back
// from the picture cache) at each call: the hint panel holds one only while it shows it.
struct HintPicture {
    const char* name;
    // The reward button's label, or "" for a hint that only tells.
    const char* reward;
    // The word of the reward button's ad placement.
    const char* tracking;
};

// Every hint of the game, in the name table's order.
std::vector<HintPicture> HintPictures();
std::shared_ptr<engine::Picture> PaintHint(const std::string& name);

}  // namespace content
