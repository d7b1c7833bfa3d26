#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {
class Picture;
}

// The icons of the items a player carries, painted at start-up. An icon is also the item's
// kind: a key and the doors it opens share one icon.
namespace content::items {

inline constexpr const char* kKeyGold = "IconKeyGold";
inline constexpr const char* kKeySilver = "IconKeySilver";
inline constexpr const char* kKeyRed = "IconKeyRed";
inline constexpr const char* kKeyBlue = "IconKeyBlue";
inline constexpr const char* kKeyGreen = "IconKeyGreen";
inline constexpr const char* kGemRed = "IconGemRed";
inline constexpr const char* kGemBlue = "IconGemBlue";
inline constexpr const char* kGemGreen = "IconGemGreen";
inline constexpr const char* kGemPurple = "IconGemPurple";

// Paints every icon and registers it as a picture resource under its name.
void RegisterItemIcons();
// A registered icon, or none (with an error line) for an unknown name.
std::shared_ptr<engine::Picture> Icon(const std::string& name);
// The colour an icon is painted in, for the model of its item; grey for an unknown name.
engine::Color IconColour(const std::string& name);

}  // namespace content::items
