#include "content/ui/ScreenPictures.h"

#include <cmath>

#include "content/ui/UiKit.h"
#include "engine/render/Picture.h"
#include "engine/ui/PictureKit.h"

namespace content {
namespace {
using engine::Color;
using engine::Vector2;
using Kit = engine::PictureKit;
using Shape = Kit::Shape;
using Paint = Kit::Paint;

constexpr int kPortrait = 512;
constexpr int kHouseWidth = 900, kHouseHeight = 620;

const Color kShadow = Color::FromBytes(10, 7, 10);
const Color kRim = Color::FromBytes(58, 30, 34);
const Color kBoneWhite = Color::FromBytes(214, 204, 182);
const Color kBloodGlow = Color::FromBytes(120, 18, 22);
const Color kVoid = Color::FromBytes(4, 2, 4);

Paint Solid(Color c) {
    return Paint::Solid(c);
}

// The dark behind a monster: a red bloom behind its head going to black at the edges.
void Lair(Kit& k, Vector2 glowAt, Color glow) {
    k.Fill(Shape::Rect(0, 0, kPortrait, kPortrait), Paint::Radial(glowAt, 330, glow, kVoid));
    // Light falling on the floor in front of it.
    k.Fill(Shape::Rect(0, 0, kPortrait, 70),
           Paint::Linear({0, 70}, Color::FromBytes(20, 10, 12), {0, 0}, kVoid));
}

// Two eyes burning in the dark, `apart` between them.
void Eyes(Kit& k, Vector2 centre, float apart, float size, Color burn) {
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 at{centre.x + side * apart / 2, centre.y};
        k.Fill(Shape::Circle(at, size * 3), Paint::Radial(at, size * 3, burn, Color::clear()));
        k.Fill(Shape::Circle(at, size), Solid(Color::FromBytes(255, 220, 190)));
    }
}

// A mouth open on a row of teeth, top and bottom.
void Teeth(Kit& k, Vector2 centre, float width, int count, float length) {
    k.Fill(Shape::Rect(centre.x - width / 2, centre.y - length, width, 2 * length, length * 0.6f),
           Solid(kVoid));
    const float pitch = width / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float x = centre.x - width / 2 + pitch * (static_cast<float>(i) + 0.5f);
        k.Fill(Shape::Triangle({x - pitch * 0.4f, centre.y + length}, {x + pitch * 0.4f, centre.y + length},
                               {x, centre.y + length * 0.1f}),
               Solid(kBoneWhite));
        k.Fill(Shape::Triangle({x - pitch * 0.4f, centre.y - length}, {x + pitch * 0.4f, centre.y - length},
                               {x, centre.y - length * 0.1f}),
               Solid(kBoneWhite));
    }
}

// A hand reaching out of the dark: an arm to `wrist`, hooked fingers spread towards `reach`.
void Claw(Kit& k, Vector2 shoulder, Vector2 wrist, float reach, float spread) {
    k.Fill(Shape::Line(shoulder, wrist, 30), Solid(kShadow));
    k.Outline(Shape::Line(shoulder, wrist, 30), 3, Solid(kRim));
    const float base = std::atan2(wrist.y - shoulder.y, wrist.x - shoulder.x);
    for (int f = 0; f < 4; ++f) {
        const float a = base + spread * (static_cast<float>(f) - 1.5f);
        const Vector2 knuckle{wrist.x + std::cos(a) * reach * 0.6f, wrist.y + std::sin(a) * reach * 0.6f};
        const Vector2 tip{knuckle.x + std::cos(a - 0.5f) * reach * 0.5f,
                          knuckle.y + std::sin(a - 0.5f) * reach * 0.5f};
        k.Fill(Shape::Line(wrist, knuckle, 10), Solid(kShadow));
        k.Fill(Shape::Line(knuckle, tip, 7), Solid(kShadow));
        k.Fill(Shape::Circle(tip, 3.5f), Solid(kBoneWhite));
    }
}

// Vesper: a tall hooded shape in rags, its face a hole with two red eyes and teeth, its
// hands reaching.
void Vesper(Kit& k) {
    Lair(k, {256, 330}, kBloodGlow);
    k.Fill(Shape::Triangle({256, 380}, {40, 0}, {472, 0}), Solid(kShadow));
    for (int t = 0; t < 7; ++t) {
        const float x = 70.0f + 62.0f * static_cast<float>(t);
        k.Fill(Shape::Triangle({x - 30, 40}, {x + 30, 40}, {x + 8, -10}), Solid(kVoid));
    }
    k.Fill(Shape::Circle({256, 330}, 104), Solid(kShadow));
    k.Fill(Shape::Triangle({166, 360}, {346, 360}, {262, 480}), Solid(kShadow));
    k.Outline(Shape::Circle({256, 330}, 104), 4, Solid(kRim));
    k.Fill(Shape::Circle({256, 312}, 62), Solid(kVoid));
    Eyes(k, {256, 330}, 46, 6, Color::FromBytes(255, 40, 24));
    Teeth(k, {256, 282}, 64, 7, 11);
    Claw(k, {150, 230}, {70, 330}, 80, 0.35f);
    Claw(k, {362, 230}, {442, 330}, 80, -0.35f);
}

// Quillon: a broad hunched back bristling with quills, a low head with four eyes and a wide
// mouth.
void Quillon(Kit& k) {
    Lair(k, {256, 260}, Color::FromBytes(90, 60, 20));
    for (int q = 0; q < 15; ++q) {
        const float a = 0.25f + 2.64f * static_cast<float>(q) / 14;
        const Vector2 from{256 + std::cos(a) * 150, 170 + std::sin(a) * 150};
        const Vector2 to{256 + std::cos(a) * (300 + 30.0f * static_cast<float>(q % 3)),
                         170 + std::sin(a) * (290 + 30.0f * static_cast<float>(q % 3))};
        k.Fill(Shape::Line(from, to, 9), Solid(kBoneWhite));
        k.Fill(Shape::Line(from, {(from.x + to.x) / 2, (from.y + to.y) / 2}, 11),
               Solid(Color::FromBytes(90, 80, 70)));
    }
    k.Fill(Shape::Circle({256, 150}, 190), Solid(kShadow));
    k.Outline(Shape::Circle({256, 150}, 190), 4, Solid(kRim));
    k.Fill(Shape::Circle({256, 200}, 92), Solid(Color::FromBytes(18, 12, 12)));
    const Color amber = Color::FromBytes(255, 190, 40);
    Eyes(k, {256, 236}, 70, 6, amber);
    Eyes(k, {256, 210}, 36, 4.5f, amber);
    Teeth(k, {256, 160}, 120, 10, 14);
    Claw(k, {110, 120}, {60, 200}, 70, 0.3f);
    Claw(k, {402, 120}, {452, 200}, 70, -0.3f);
}

// Ferrow: thin, four-armed, ribs showing, horns sweeping back off the skull.
void Ferrow(Kit& k) {
    Lair(k, {256, 320}, Color::FromBytes(60, 30, 90));
    k.Fill(Shape::Rect(206, 0, 100, 330, 40), Solid(kShadow));
    for (int r = 0; r < 4; ++r) {
        const float y = 170.0f + 34.0f * static_cast<float>(r);
        k.Fill(Shape::Line({256, y}, {214, y - 14}, 6), Solid(Color::FromBytes(120, 110, 96)));
        k.Fill(Shape::Line({256, y}, {298, y - 14}, 6), Solid(Color::FromBytes(120, 110, 96)));
    }
    for (int i = 0; i < 2; ++i) {
        const float s = i == 0 ? -1.0f : 1.0f;
        k.Fill(Shape::Line({256 + s * 40, 400}, {256 + s * 100, 470}, 14), Solid(kBoneWhite));
        k.Fill(Shape::Line({256 + s * 100, 470}, {256 + s * 150, 500}, 8), Solid(kBoneWhite));
        Claw(k, {256 + s * 50, 300}, {256 + s * 190, 360}, 70, -0.3f * s);
        Claw(k, {256 + s * 50, 240}, {256 + s * 170, 160}, 60, 0.3f * s);
    }
    k.Fill(Shape::Circle({256, 380}, 62), Solid(kShadow));
    k.Outline(Shape::Circle({256, 380}, 62), 3, Solid(kRim));
    Eyes(k, {256, 392}, 44, 5, Color::FromBytes(255, 90, 30));
    Teeth(k, {256, 350}, 52, 6, 9);
}

// Into the pit: the lip of a ledge at the top, the drop into the dark, rings on black water.
void Fell(Kit& k) {
    k.Fill(Shape::Rect(0, 0, kPortrait, kPortrait),
           Paint::Linear({0, kPortrait}, Color::FromBytes(40, 38, 44), {0, 0}, kVoid));
    for (int i = 0; i < 5; ++i) {
        const float inset = 40.0f * static_cast<float>(i + 1);
        k.Outline(Shape::Rect(inset, inset * 0.7f, kPortrait - 2 * inset, kPortrait - 1.5f * inset), 3,
                  Solid(Color::FromBytes(30, 28, 34)));
    }
    k.Fill(Shape::Rect(0, 430, kPortrait, 82), Solid(Color::FromBytes(70, 62, 56)));
    k.Fill(Shape::Rect(0, 426, kPortrait, 8), Solid(Color::FromBytes(30, 26, 24)));
    for (int r = 0; r < 4; ++r)
        k.Outline(Shape::Circle({256, 150}, 30.0f + 34.0f * static_cast<float>(r)), 3,
                  Solid(Color::FromBytes(60, 90, 110, static_cast<int>(200 - 40 * r))));
    // A hand going under.
    k.Fill(Shape::Line({256, 140}, {262, 190}, 18), Solid(Color::FromBytes(150, 130, 110)));
    for (int f = 0; f < 4; ++f)
        k.Fill(Shape::Line({248.0f + 6.0f * static_cast<float>(f), 186},
                           {240.0f + 10.0f * static_cast<float>(f), 222}, 6),
               Solid(Color::FromBytes(150, 130, 110)));
}

// The house from outside by night, the player's way out: a moon, the black house with one
// window still lit, a path down from its open door to a small figure walking away, torch on.
void House(Kit& k) {
    const float w = kHouseWidth, h = kHouseHeight;
    k.Fill(Shape::Rect(0, 0, w, h),
           Paint::Linear({0, h}, Color::FromBytes(20, 26, 52), {0, 120}, Color::FromBytes(50, 44, 60)));
    const Vector2 moon{700, 500};
    k.Fill(Shape::Circle(moon, 150),
           Paint::Radial(moon, 150, Color::FromBytes(120, 130, 160, 120), Color::clear()));
    k.Fill(Shape::Circle(moon, 46), Solid(Color::FromBytes(236, 232, 214)));
    // A waning moon: the night's own blue bites into it.
    k.Fill(Shape::Circle({724, 516}, 42), Solid(Color::FromBytes(24, 30, 58)));
    for (int s = 0; s < 24; ++s)
        k.Fill(Shape::Circle(
                   {37.0f * static_cast<float>(s) + 11, 380.0f + static_cast<float>((s * 53) % 220)}, 1.6f),
               Solid(Color::FromBytes(220, 220, 240)));
    // The hill and the house on it.
    k.Fill(Shape::Rect(0, 0, w, 150), Solid(Color::FromBytes(12, 12, 16)));
    k.Fill(Shape::Circle({420, -380}, 560), Solid(Color::FromBytes(14, 14, 18)));
    const Color house = Color::FromBytes(8, 8, 11);
    k.Fill(Shape::Rect(250, 170, 360, 220), Solid(house));
    k.Fill(Shape::Triangle({230, 390}, {630, 390}, {430, 510}), Solid(house));
    k.Fill(Shape::Rect(530, 420, 34, 90), Solid(house));
    k.Fill(Shape::Rect(180, 170, 90, 160), Solid(house));
    k.Fill(Shape::Triangle({170, 330}, {280, 330}, {225, 390}), Solid(house));
    const Color lit = Color::FromBytes(255, 196, 110), dark = Color::FromBytes(26, 28, 40);
    const Vector2 windows[] = {{290, 310}, {380, 310}, {480, 310}, {290, 210}, {480, 210}, {205, 230}};
    for (int i = 0; i < 6; ++i) {
        const Vector2 at = windows[i];
        if (i == 2)
            k.Fill(Shape::Circle({at.x + 22, at.y + 30}, 60),
                   Paint::Radial({at.x + 22, at.y + 30}, 60, Color::FromBytes(255, 170, 80, 90),
                                 Color::clear()));
        k.Fill(Shape::Rect(at.x, at.y, 44, 60, 3), Solid(i == 2 ? lit : dark));
        k.Fill(Shape::Line({at.x + 22, at.y}, {at.x + 22, at.y + 60}, 3), Solid(house));
    }
    // The open door, a pale light in it, and the path down the hill.
    k.Fill(Shape::Rect(392, 170, 56, 96), Solid(Color::FromBytes(150, 190, 240)));
    k.Fill(Shape::Triangle({392, 170}, {448, 170}, {560, 20}), Solid(Color::FromBytes(40, 44, 56)));
    k.Fill(Shape::Triangle({392, 170}, {560, 20}, {470, 20}), Solid(Color::FromBytes(40, 44, 56)));
    // Bare trees either side.
    for (float x : {90.0f, 800.0f}) {
        k.Fill(Shape::Line({x, 100}, {x + 10, 330}, 14), Solid(house));
        k.Fill(Shape::Line({x + 8, 250}, {x - 50, 330}, 6), Solid(house));
        k.Fill(Shape::Line({x + 9, 280}, {x + 60, 360}, 6), Solid(house));
        k.Fill(Shape::Line({x + 10, 320}, {x - 20, 390}, 4), Solid(house));
    }
    // The one who got out, small on the path, the torch's beam ahead.
    const Vector2 feet{600, 40};
    k.Fill(
        Shape::Triangle({feet.x + 6, feet.y + 44}, {feet.x + 150, feet.y + 10}, {feet.x + 150, feet.y + 70}),
        Paint::Linear({feet.x, feet.y + 40}, Color::FromBytes(255, 236, 200, 140),
                      {feet.x + 150, feet.y + 40}, Color::clear()));
    k.Fill(Shape::Line({feet.x, feet.y}, {feet.x, feet.y + 36}, 9), Solid(Color::FromBytes(2, 2, 4)));
    k.Fill(Shape::Circle({feet.x, feet.y + 44}, 7), Solid(Color::FromBytes(2, 2, 4)));
}
}  // namespace

std::shared_ptr<engine::Picture> CaptorPicture(const std::string& monster) {
    void (*paint)(Kit&) = monster == "Quillon" ? Quillon : monster == "Ferrow" ? Ferrow : Vesper;
    return ui::PaintedOnce("Captor " + monster, kPortrait, kPortrait, paint);
}

std::shared_ptr<engine::Picture> FallPicture() {
    return ui::PaintedOnce("CauseFell", kPortrait, kPortrait, Fell);
}

std::shared_ptr<engine::Picture> HouseAtNightPicture() {
    return ui::PaintedOnce("HouseAtNight", kHouseWidth, kHouseHeight, House);
}

}  // namespace content
