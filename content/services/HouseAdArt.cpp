/*
 * Draws the full-size house ad and the banner in code and registers each under the name AdOverlay
 * defines for it. RegisterHouseAdArt paints both, so no image files are loaded here.
 */
#include "content/services/HouseAdArt.h"

#include "content/kit/Palette.h"
#include "engine/math/Color.h"
#include "engine/sdk/AdOverlay.h"
#include "engine/ui/PictureKit.h"

namespace content {
namespace {
using engine::Color;
using Kit = engine::PictureKit;

const Color kNight = Color::FromBytes(12, 10, 18);
const Color kBlood = Color::FromBytes(170, 20, 28);
const Color kBone = kit::kBoneAd;

// The game's own title card: the house ad advertises the game the player is already in.
void PaintHouseAd() {
    const int w = 640, h = 360;
    Kit kit(w, h, kNight);
    kit.Fill(Kit::Shape::Rect(0, 0, w, h),
             Kit::Paint::Radial({w * 0.5f, h * 0.55f}, w * 0.6f, Color::FromBytes(60, 20, 30), kNight));
    // Three circles on one centre make an eye. Later fills cover earlier ones, so they must go
    // from the largest to the smallest.
    kit.Fill(Kit::Shape::Circle({w * 0.5f, h * 0.62f}, 46), Kit::Paint::Solid(kBone));
    kit.Fill(Kit::Shape::Circle({w * 0.5f, h * 0.62f}, 20), Kit::Paint::Solid(kBlood));
    kit.Fill(Kit::Shape::Circle({w * 0.5f, h * 0.62f}, 8), Kit::Paint::Solid(kNight));
    kit.Text("SHIVER", {w * 0.5f, h * 0.36f}, 64, Kit::Paint::Solid(kBone));
    kit.Text("Can you escape the dark?", {w * 0.5f, h * 0.22f}, 22, Kit::Paint::Solid(kBone));
    // The button is 180 wide, so it starts 90 left of the middle; from 18 and 40 high, its centre
    // is 38, where the label goes.
    kit.Fill(Kit::Shape::Rect(w * 0.5f - 90, 18, 180, 40, 12), Kit::Paint::Solid(kBlood));
    kit.Text("PLAY NOW", {w * 0.5f, 38}, 22, Kit::Paint::Solid(Color::white()));
    kit.Register(engine::sdk::AdOverlay::kHouseAdArt);
}

void PaintHouseBanner() {
    const int w = 350, h = 50;
    Kit kit(w, h);
    kit.Fill(Kit::Shape::Rect(2, 2, w - 4, h - 4, 8), Kit::Paint::Solid(kNight));
    kit.Fill(Kit::Shape::Circle({28, h * 0.5f}, 14), Kit::Paint::Solid(kBlood));
    // Centred at 192.5, a little right of the middle, to leave room for the dot, which ends at x =
    // 42.
    kit.Text("SHIVER  -  play the next chapter", {w * 0.55f, h * 0.5f}, 18, Kit::Paint::Solid(kBone));
    kit.Register(engine::sdk::AdOverlay::kHouseBannerArt);
}
}  // namespace

void RegisterHouseAdArt() {
    PaintHouseAd();
    PaintHouseBanner();
}

}  // namespace content
