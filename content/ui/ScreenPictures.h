#pragma once
#include <memory>
#include <string>

namespace engine {
class Picture;
}

// The pictures of the screens around play, painted on first use in the game's flat, dark
// style: what ended a run (the monster that caught the player, by its name, or the fall) and
// the house from outside for the win.
namespace content {

inline constexpr const char* kCaptors[] = {"Vesper", "Quillon", "Ferrow"};
std::shared_ptr<engine::Picture> CaptorPicture(const std::string& monster);
std::shared_ptr<engine::Picture> FallPicture();
std::shared_ptr<engine::Picture> HouseAtNightPicture();

}  // namespace content
