/*
 * Paints the pictures that show a player what to do, as flat shapes on a canvas whose y grows
 * upwards. Small helpers draw the recurring pieces (arrow, key, door, bomb, tick), and one painter
 * per hint puts them together with shapes of its own. Painting runs from back to front, so a later
 * shape covers an earlier one and the order of calls is part of the drawing. A table ties a hint's
 * name and button texts to its painter; HintPictures copies out the texts, while PaintHint finds a
 * name and hands over the painter to run. The painters share only constants, so one can change
 * without disturbing another.
 */
#include "content/guidance/HintPictures.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "content/kit/Palette.h"
#include "content/scenes/Map4Layout.h"
#include "content/ui/UiKit.h"
#include "engine/render/Picture.h"
#include "engine/ui/PictureKit.h"
#include "game/kernel/Preconsts.h"

namespace content {
namespace {
using engine::Color;
using engine::Vector2;
using Kit = engine::PictureKit;
using Shape = engine::PictureKit::Shape;
using Paint = engine::PictureKit::Paint;

// The painters place their shapes by literal coordinates worked out for this size, so a new size
// means redrawing them, not just changing these two numbers.
constexpr int kWidth = 960;
constexpr int kHeight = 520;

const Color kWall = Color::FromBytes(46, 40, 44);
const Color kFloor = Color::FromBytes(70, 58, 50);
const Color kWood = Color::FromBytes(120, 78, 44);
const Color kGold = Color::FromBytes(230, 184, 60);
const Color kSilver = Color::FromBytes(196, 200, 210);
const Color kBone = kit::kBoneHint;
const Color kGlow = Color::FromBytes(120, 230, 140);
const Color kRed = Color::FromBytes(210, 50, 50);
const Color kBlue = Color::FromBytes(60, 120, 220);
const Color kGreen = Color::FromBytes(60, 180, 90);
const Color kPink = Color::FromBytes(230, 110, 170);
const Color kDark = Color::FromBytes(20, 18, 22);
const Color kWater = Color::FromBytes(80, 170, 230);

Paint Solid(Color c) {
    return Paint::Solid(c);
}

// Has to come first in a painter: it fills the whole canvas and would cover anything drawn
// earlier. The floor's top edge, y = 110, is where Door stands its doors.
void Backdrop(Kit& k) {
    k.Fill(Shape::Rect(0, 0, kWidth, kHeight, 24), Paint::Linear({0, kHeight}, kWall, {0, 0}, kDark));
    k.Fill(Shape::Rect(0, 0, kWidth, 110, 0), Solid(kFloor));
}

// `from` and `to` must differ, as their distance is a divisor, and should lie well over 40 apart
// to leave room for the head. From {380, 290} to {480, 290} the direction is (1, 0), the head's
// base is at x = 440 with corners at y = 316 and 264, and the shaft ends at x = 448.
void Arrow(Kit& k, Vector2 from, Vector2 to, Color c) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // `u` points along the arrow with length 1; `n` is `u` turned a quarter turn, and spreads the
    // base of the head to both sides.
    const Vector2 u{dx / len, dy / len}, n{-u.y, u.x};
    const Vector2 back{to.x - u.x * 40, to.y - u.y * 40};
    // The shaft stops inside the head: its round end must not poke out of the point.
    k.Fill(Shape::Line(from, {back.x + u.x * 8, back.y + u.y * 8}, 14), Solid(c));
    k.Fill(
        Shape::Triangle(to, {back.x + n.x * 26, back.y + n.y * 26}, {back.x - n.x * 26, back.y - n.y * 26}),
        Solid(c));
}

// `at` is the centre of the ring, not of the whole key: the shaft runs right to at.x + 154. The
// two bits reach up to at.y - 6, 2 units into the shaft, so that no gap shows between them.
void Key(Kit& k, Vector2 at, Color c) {
    k.Fill(Shape::Ring(at, 40, 16), Solid(c));
    k.Fill(Shape::Rect(at.x + 34, at.y - 8, 120, 16), Solid(c));
    k.Fill(Shape::Rect(at.x + 120, at.y - 38, 16, 32), Solid(c));
    k.Fill(Shape::Rect(at.x + 92, at.y - 30, 16, 24), Solid(c));
}

// `x` is the door's centre line and its foot is fixed on the floor's edge. The knob is placed by
// fractions of the size, so it keeps its place on a narrower door: x + 70.4 at the default width,
// x + 44.8 at a width of 140.
void Door(Kit& k, float x, Color trim, float width = 220, float height = 340) {
    k.Fill(Shape::Rect(x - width / 2, 110, width, height, 6), Solid(kWood));
    k.Outline(Shape::Rect(x - width / 2, 110, width, height, 6), 10, Solid(trim));
    k.Fill(Shape::Circle({x + width * 0.32f, 110 + height * 0.47f}, 14), Solid(trim));
}

// A rectangle turned by `degrees` about its centre.
void Turned(Kit& k, Vector2 centre, float width, float height, float degrees, Color c) {
    // With y upwards, a positive angle turns the rectangle anticlockwise.
    const float a = degrees * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
    auto corner = [&](float x, float y) {
        return Vector2{centre.x + x * cs - y * sn, centre.y + x * sn + y * cs};
    };
    // The corners go round the rectangle in order, which makes p0 to p2 a diagonal. The two
    // triangles and the seam stroke below rely on that.
    const Vector2 p0 = corner(-width / 2, -height / 2), p1 = corner(width / 2, -height / 2),
                  p2 = corner(width / 2, height / 2), p3 = corner(-width / 2, height / 2);
    k.Fill(Shape::Triangle(p0, p1, p2), Solid(c));
    k.Fill(Shape::Triangle(p0, p2, p3), Solid(c));
    // Both halves smooth their shared edge: paint over the seam.
    k.Fill(Shape::Line(p0, p2, 2), Solid(c));
}

// A person drawn in strokes: head, body, and the two hands and feet at the given points
// (relative to the hips).
struct Pose {
    // In units before Figure's scale, with y upwards, so feet below the hips have a negative y.
    // Arms start at (0, 62) and legs at (0, 0), each one straight stroke without elbow or knee.
    Vector2 leftHand, rightHand, leftFoot, rightFoot;
};

// `at` scales a point of the pose about the hips, and stroke widths scale with it, so one Pose
// gives the same figure at different sizes. The head is centred 92 units above the hips, 22 above
// the neck.
void Figure(Kit& k, Vector2 hips, float scale, const Pose& pose, Color c) {
    auto at = [&](Vector2 p) { return Vector2{hips.x + p.x * scale, hips.y + p.y * scale}; };
    const float w = 10 * scale;
    const Vector2 neck = at({0, 70});
    k.Fill(Shape::Line(at({0, 0}), neck, w * 1.3f), Solid(c));
    k.Fill(Shape::Circle(at({0, 92}), 20 * scale), Solid(c));
    k.Fill(Shape::Line(at({0, 62}), at(pose.leftHand), w), Solid(c));
    k.Fill(Shape::Line(at({0, 62}), at(pose.rightHand), w), Solid(c));
    k.Fill(Shape::Line(at({0, 0}), at(pose.leftFoot), w), Solid(c));
    k.Fill(Shape::Line(at({0, 0}), at(pose.rightFoot), w), Solid(c));
}

// The two strokes share the point (-4, -20) from the centre, which forms the tick's corner. The
// disc is opaque, so call this after whatever it overlaps.
void Tick(Kit& k, Vector2 at) {
    k.Fill(Shape::Circle(at, 46), Solid(kGreen));
    k.Fill(Shape::Line({at.x - 22, at.y}, {at.x - 4, at.y - 20}, 10), Solid(kBone));
    k.Fill(Shape::Line({at.x - 4, at.y - 20}, {at.x + 26, at.y + 22}, 10), Solid(kBone));
}

void Cross(Kit& k, Vector2 at) {
    k.Fill(Shape::Circle(at, 40), Solid(kRed));
    k.Fill(Shape::Line({at.x - 18, at.y - 18}, {at.x + 18, at.y + 18}, 10), Solid(kBone));
    k.Fill(Shape::Line({at.x - 18, at.y + 18}, {at.x + 18, at.y - 18}, 10), Solid(kBone));
}

// The body has the same colour as the dark end of the backdrop's gradient; the red rim is what
// sets it apart there.
void Bomb(Kit& k, Vector2 at) {
    k.Fill(Shape::Circle(at, 34), Solid(kDark));
    k.Outline(Shape::Circle(at, 34), 4, Solid(kRed));
    k.Fill(Shape::Line({at.x + 20, at.y + 24}, {at.x + 36, at.y + 44}, 6), Solid(kGold));
}

// Each triangle joins the centre, one tip and the tip two places on, and five of them overlap into
// a five-pointed star. Tips are 1.2566 rad (72°) apart starting from straight up, and 2.5133 rad
// is two such steps: for i = 0 the triangle spans 90° to 234°.
void Star(Kit& k, Vector2 c, float r, Color col) {
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 1.2566f + 1.5708f;
        const float b = a + 2.5133f;
        k.Fill(Shape::Triangle(c, {c.x + r * std::cos(a), c.y + r * std::sin(a)},
                               {c.x + r * std::cos(b), c.y + r * std::sin(b)}),
               Solid(col));
    }
}

void KeyDoor(Kit& k) {
    Backdrop(k);
    // Each key goes to the door trimmed in its own colour.
    const Color keys[] = {kGold, kSilver};
    // The canvas is split into two halves of 480. In the right one the key's ring is centred at
    // 542, the arrow runs from 716 to 790 and the door from 805 to 945. The door is narrowed to
    // 140 because the default 220 would reach 985, beyond the canvas.
    for (int i = 0; i < 2; ++i) {
        const float x = 480.0f * static_cast<float>(i);
        Key(k, {x + 62, 250}, keys[i]);
        Arrow(k, {x + 236, 250}, {x + 310, 250}, kBone);
        Door(k, x + 395, keys[i], 140, 290);
    }
}

void MagicDoor(Kit& k) {
    Backdrop(k);
    // Painted before the door, which covers its middle and leaves a halo. Its lowest point, 300 -
    // 190 = 110, touches the floor's edge.
    k.Fill(Shape::Circle({480, 300}, 190),
           Paint::Radial({480, 300}, 190, Color::FromBytes(150, 90, 255), kDark));
    Door(k, 480, Color::FromBytes(180, 120, 255));
    Star(k, {250, 400}, 30, kBone);
    Star(k, {720, 420}, 24, kBone);
}

void Pipes(Kit& k) {
    Backdrop(k);
    k.Fill(Shape::Rect(80, 260, 620, 40), Solid(kSilver));
    k.Fill(Shape::Rect(680, 160, 40, 140), Solid(kSilver));
    // The water is inset by 8 from the pipe's edges, so 24 of the 40 units are blue and a silver
    // wall stays visible on both sides. It has to follow both pipe pieces.
    k.Fill(Shape::Rect(100, 268, 600, 24), Solid(kWater));
    k.Fill(Shape::Rect(688, 160, 24, 130), Solid(kWater));
    Bomb(k, {700, 130});
    // Fades from water to fully transparent, so the bomb beneath still shows through; drawn before
    // the bomb it would be hidden.
    k.Fill(Shape::Circle({700, 130}, 40), Paint::Radial({700, 130}, 40, kWater, Color::clear()));
    Tick(k, {860, 400});
}

void ColorSteps(Kit& k) {
    Backdrop(k);
    // The screen above is painted in the colour of tile 2, which spans x = 400 to 540, and the
    // arrow's tip at x = 410 lies over that tile. A change of order here has to be matched by the
    // screen's colour and the arrow.
    const Color tiles[] = {kRed, kPink, kGreen, kBlue, kBone};
    for (int i = 0; i < 5; ++i)
        k.Fill(Shape::Rect(80.0f + 160.0f * static_cast<float>(i), 130, 140, 80, 8), Solid(tiles[i]));
    k.Fill(Shape::Rect(330, 300, 300, 170, 10), Solid(kDark));
    k.Fill(Shape::Rect(350, 320, 260, 130, 6), Solid(kGreen));
    Arrow(k, {480, 290}, {410, 220}, kBone);
}

void Gems(Kit& k) {
    Backdrop(k);
    k.Fill(Shape::Rect(300, 130, 360, 300, 16), Solid(kSilver));
    const Color gems[] = {kRed, kGreen, kBlue};
    for (int i = 0; i < 3; ++i) {
        const float x = 380.0f + 100.0f * static_cast<float>(i);
        k.Fill(Shape::Circle({x, 320}, 34), Solid(kDark));
        // This triangle and the next share the edge at y = 320 and make one lozenge, 60 wide and
        // 80 high, over its dark socket.
        k.Fill(Shape::Triangle({x, 360}, {x - 30, 320}, {x + 30, 320}), Solid(gems[i]));
        k.Fill(Shape::Triangle({x - 30, 320}, {x + 30, 320}, {x, 280}), Solid(gems[i]));
    }
    Key(k, {720, 200}, kGold);
}

void Basket(Kit& k) {
    Backdrop(k);
    k.Fill(Shape::Rect(700, 200, 20, 280), Solid(kSilver));
    k.Fill(Shape::Rect(620, 380, 200, 100), Solid(kBone));
    k.Outline(Shape::Rect(590, 340, 140, 16), 6, Solid(kRed));
    k.Fill(Shape::Circle({260, 200}, 50), Solid(Color::FromBytes(230, 120, 40)));
    // The flight is cut into seven pieces and only the odd ones are drawn, giving four dashes that
    // include both ends. It starts at (260, 260), just above the ball, and ends at (660, 320),
    // under the middle of the hoop.
    for (int i = 1; i < 8; ++i) {
        const float t0 = static_cast<float>(i - 1) / 7, t1 = static_cast<float>(i) / 7;
        auto at = [](float t) { return Vector2{260 + 400 * t, 260 + 320 * t - 260 * t * t}; };
        if (i % 2) k.Fill(Shape::Line(at(t0), at(t1), 8), Solid(kBone));
    }
}

void Rings(Kit& k) {
    Backdrop(k);
    const Vector2 c{480, 290};
    k.Fill(Shape::Ring(c, 190, 36), Solid(kBlue));
    k.Fill(Shape::Ring(c, 130, 36), Solid(kBlue));
    k.Fill(Shape::Ring(c, 70, 36), Solid(kBlue));
    // Each offset is a ring's radius less half its width of 36, as in 190 - 18 = 172, which puts
    // the dots in the middle of the bands, lined up straight above the centre.
    for (float r : {172.0f, 112.0f, 52.0f}) k.Fill(Shape::Circle({c.x, c.y + r}, 16), Solid(kGlow));
    Tick(k, {820, 420});
}

// The foyer's picture beside its buttons, in the chapter's own colours: each button is pressed
// round its colours until it shows the picture's stripe above it.
void ColorButtons(Kit& k) {
    using namespace map4;
    Backdrop(k);
    // Stripes share out a fixed 300 units, so they fit the frame for any button count. With three
    // buttons the pitch is 100 and the stripes start at 85, 185 and 285; the last ends at 375,
    // leaving the same margin of 15 as on the left.
    const float pitch = 300.0f / kButtonCount;
    k.Fill(Shape::Rect(70, 150, 320, 290, 8), Solid(kWood));
    // kButtonCorrect holds indices into kButtonCycle. Stripes and buttons both look their colour
    // up this way, so the picture follows the chapter's solution when it changes.
    for (int i = 0; i < kButtonCount; ++i)
        k.Fill(Shape::Rect(85 + pitch * static_cast<float>(i), 165, pitch - 10, 260),
               Solid(kButtonCycle[kButtonCorrect[i]]));
    Arrow(k, {410, 300}, {520, 300}, kBone);
    // Unlike the stripes, the buttons keep a fixed spacing of 120. Three of them centre on x =
    // 730, the middle used for the row of colours below; a fourth would be centred at 970, off the
    // canvas.
    for (int i = 0; i < kButtonCount; ++i) {
        const Vector2 at{610.0f + 120.0f * static_cast<float>(i), 300};
        k.Fill(Shape::Circle(at, 46), Solid(kButtonCycle[kButtonCorrect[i]]));
        k.Outline(Shape::Circle(at, 46), 5, Solid(kBone));
    }
    // Each press moves a button on to its next colour.
    const float cycleWidth = 44.0f * static_cast<float>(std::size(kButtonCycle));
    // The row is centred on x = 730 whatever its length. Four colours make it 176 wide, with dots
    // at 664, 708, 752 and 796.
    for (size_t c = 0; c < std::size(kButtonCycle); ++c)
        k.Fill(Shape::Circle({730 - cycleWidth / 2 + 22 + 44.0f * static_cast<float>(c), 170}, 16),
               Solid(kButtonCycle[c]));
    Arrow(k, {730 - cycleWidth / 2, 130}, {730 + cycleWidth / 2 + 10, 130}, kBone);
    Tick(k, {880, 440});
}

// The lock's code is drawn afresh each visit, so the picture shows where its digits are, not
// what they are: one on each framed picture, read left to right into the lock.
void Password(Kit& k) {
    using namespace map4;
    Backdrop(k);
    const Color scenes[] = {kBlue, kGreen, kPink, kGold};
    // The frames share 520 units, so they end at x = 530 for any number of digits, clear of the
    // arrow at 570. Four digits give a pitch of 130 and frames 110 wide.
    const float pitch = 520.0f / kCodeDigits;
    for (int i = 0; i < kCodeDigits; ++i) {
        const float x = 30.0f + pitch * static_cast<float>(i);
        k.Fill(Shape::Rect(x, 260, pitch - 20, 150, 6), Solid(kWood));
        k.Fill(Shape::Rect(x + 10, 270, pitch - 40, 130), Solid(scenes[i % 4]));
        k.Text("?", {x + (pitch - 20) / 2, 335}, 64, Solid(kBone));
        k.Text(std::to_string(i + 1), {x + (pitch - 20) / 2, 215}, 44, Solid(kGold));
    }
    Arrow(k, {40, 160}, {540, 160}, kGold);
    Arrow(k, {570, 300}, {640, 300}, kBone);
    k.Fill(Shape::Rect(660, 180, 270, 240, 20), Solid(kSilver));
    k.Fill(Shape::Rect(680, 330, 230, 70, 8), Solid(kDark));
    std::string slots;
    // A space goes before each mark but the first, so four digits read "? ? ? ?".
    for (int i = 0; i < kCodeDigits; ++i) slots += i ? " ?" : "?";
    k.Text(slots, {795, 365}, 48, Solid(kGold));
    // Nine keys in three columns, filled from the bottom row up: i = 5 is column 2, row 1, at
    // (832, 240).
    for (int i = 0; i < 9; ++i)
        k.Fill(Shape::Rect(700.0f + 66.0f * static_cast<float>(i % 3),
                           200.0f + 40.0f * static_cast<float>(i / 3), 50, 30, 6),
               Solid(kDark));
}

// A balance on its stand: the beam tilted by `degrees`, a weight at each end, the bubble riding
// on the middle (or burst into spatters).
void Balance(Kit& k, Vector2 foot, float scale, float degrees, bool burst) {
    const float a = degrees * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
    const Vector2 pivot{foot.x, foot.y + 190 * scale};
    // Turns beam coordinates into canvas ones: `d` runs along the beam from the pivot and `up`
    // stands square to it. Weights and bubble placed through it stay attached at any tilt. At -16°
    // and scale 0.5, the right end (d = 125) lands about 34 below the pivot, so a negative angle
    // lowers the right side.
    auto along = [&](float d, float up) {
        return Vector2{pivot.x + d * cs - up * sn, pivot.y + d * sn + up * cs};
    };
    k.Fill(Shape::Triangle(foot, {foot.x - 60 * scale, foot.y - 20 * scale},
                           {foot.x + 60 * scale, foot.y - 20 * scale}),
           Solid(kSilver));
    k.Fill(Shape::Line(foot, pivot, 12 * scale), Solid(kSilver));
    const float half = 250 * scale;
    k.Fill(Shape::Line(along(-half, 0), along(half, 0), 14 * scale), Solid(kSilver));
    // The centre lies 28 below the beam's axis, half the weight's height of 56, so the weight's
    // top edge runs along the axis and turns with it.
    for (float end : {-half, half})
        Turned(k, along(end, -28 * scale), 90 * scale, 56 * scale, degrees, kWood);
    if (!burst) {
        // With a radius of 50 and a centre 58 above the axis, the bubble's underside is 8 up, just
        // clear of the beam's half thickness of 7.
        const Vector2 bubble = along(0, 58 * scale);
        k.Fill(Shape::Circle(bubble, 50 * scale),
               Paint::Radial({bubble.x - 14 * scale, bubble.y + 16 * scale}, 50 * scale, kBone, kWater));
        return;
    }
    const Vector2 at = along(0, 40 * scale);
    // Eight strokes 0.785 rad (45°) apart, from 20 to 44 units out, leaving the middle empty where
    // the bubble was.
    for (int i = 0; i < 8; ++i) {
        const float r = static_cast<float>(i) * 0.785f;
        k.Fill(Shape::Line({at.x + 20 * scale * std::cos(r), at.y + 20 * scale * std::sin(r)},
                           {at.x + 44 * scale * std::cos(r), at.y + 44 * scale * std::sin(r)}, 6 * scale),
               Solid(kWater));
    }
}

void Bubble(Kit& k) {
    Backdrop(k);
    // Level, the bubble rides safe; tipped over, it bursts.
    Balance(k, {290, 110}, 0.85f, 0, false);
    k.Text("=", {290, 420}, 80, Solid(kGlow));
    // The smaller scale leaves room for the tilted beam: its right end comes to about x = 910,
    // with half a weight still beyond it.
    Balance(k, {790, 170}, 0.5f, -16, true);
    Cross(k, {880, 450});
}

void Mannequin(Kit& k) {
    Backdrop(k);
    // The pose on the card, copied by the mannequin.
    const Pose pose{{-60, 120}, {70, 40}, {-40, -80}, {55, -70}};
    k.Fill(Shape::Rect(90, 150, 250, 300, 10), Solid(kBone));
    k.Outline(Shape::Rect(90, 150, 250, 300, 10), 8, Solid(kGold));
    Figure(k, {215, 260}, 1.0f, pose, kDark);
    Arrow(k, {370, 300}, {480, 300}, kBone);
    k.Fill(Shape::Rect(560, 110, 240, 22, 4), Solid(kWood));
    // The same Pose as on the card, so the two cannot drift apart. The lower foot is at 245 - 80 ×
    // 1.3 = 141, and half its stroke of 13 brings it down to 134.5, just above the stand's top at
    // 132.
    Figure(k, {680, 245}, 1.3f, pose, Color::FromBytes(214, 190, 160));
    Tick(k, {880, 420});
}

void PowerLines(Kit& k) {
    Backdrop(k);
    const Color wires[] = {kRed, kBlue, kGold};
    // Rows go downwards as the number rises: wire 1 at y = 380, wire 3 at 180. The order shown is
    // simply that of `wires`.
    for (int i = 0; i < 3; ++i) {
        const float y = 380.0f - 100.0f * static_cast<float>(i);
        k.Fill(Shape::Circle({160, y}, 26), Solid(wires[i]));
        k.Fill(Shape::Circle({800, y}, 26), Solid(wires[i]));
        k.Fill(Shape::Line({160, y}, {800, y}, 12), Solid(wires[i]));
        k.Text(std::to_string(i + 1), {90, y}, 50, Solid(kBone));
    }
    Tick(k, {880, 460});
}

void Obstacles(Kit& k) {
    Backdrop(k);
    // Repaints the strip that Backdrop has just laid as floor, turning it into a pit.
    k.Fill(Shape::Rect(0, 0, kWidth, 110, 0), Solid(kDark));
    // Beam and ledges share one top edge, 200 + 26 = 180 + 46 = 226, and the figure's feet meet it
    // at 290 - 80 × 0.8 = 226. Move one and the others must follow.
    k.Fill(Shape::Rect(200, 200, 560, 26), Solid(kWood));
    k.Fill(Shape::Rect(0, 180, 200, 46), Solid(kFloor));
    k.Fill(Shape::Rect(760, 180, 200, 46), Solid(kFloor));
    // Along the beam, one foot before the other, to the far side; a step off is a fall.
    Figure(k, {330, 290}, 0.8f, {{-45, 30}, {45, 30}, {-22, -80}, {26, -80}}, kBone);
    Arrow(k, {420, 330}, {860, 330}, kGlow);
    // Dashes falling from y = 180 to 90; the cross is painted after them and covers the end of the
    // last.
    for (int i = 0; i < 4; ++i) {
        const float y = 180.0f - 26.0f * static_cast<float>(i);
        k.Fill(Shape::Line({600, y}, {600, y - 12}, 6), Solid(kRed));
    }
    Cross(k, {600, 60});
}

// One quarter of the picture the pieces make: a moon over a hill by night.
void PictureQuarter(Kit& k, int quarter, Vector2 at, float size) {
    // Quarters 0 and 1 are the top left and right, 2 and 3 the bottom left and right. `at` is the
    // quarter's lower left corner.
    const bool top = quarter < 2, left = quarter % 2 == 0;
    k.Fill(Shape::Rect(at.x, at.y, size, size), Solid(top ? kBlue : kGreen));
    if (top && left)
        k.Fill(Shape::Circle({at.x + size * 0.5f, at.y + size * 0.45f}, size * 0.26f), Solid(kGold));
    if (top && !left) Star(k, {at.x + size * 0.5f, at.y + size * 0.5f}, size * 0.22f, kBone);
    // The hill rises across the lower left; the house stands on its top to the right.
    if (!top && left)
        k.Fill(Shape::Triangle({at.x, at.y}, {at.x + size, at.y}, {at.x + size, at.y + size * 0.45f}),
               Solid(kWood));
    // The band is 0.45 of the size high, the height at which the slope in quarter 2 reaches its
    // right edge, so the hill runs on unbroken when the quarters are joined.
    if (!top && !left) {
        k.Fill(Shape::Rect(at.x, at.y, size, size * 0.45f), Solid(kWood));
        k.Fill(Shape::Rect(at.x + size * 0.3f, at.y + size * 0.45f, size * 0.4f, size * 0.35f), Solid(kDark));
    }
}

void Paintings(Kit& k) {
    Backdrop(k);
    // The pieces lie about every way round; put together they are one picture.
    constexpr float piece = 90;
    const Vector2 loose[] = {{230, 140}, {60, 320}, {250, 300}, {70, 150}};
    const float tilt[] = {-14, 10, 6, -8};
    // Only the dark backing is tilted; the quarter on it stays upright, since PictureQuarter draws
    // square to the canvas. The backing is 10 larger than the piece and goes down first, so its
    // turned corners stick out.
    for (int q = 0; q < 4; ++q) {
        Turned(k, {loose[q].x + piece / 2, loose[q].y + piece / 2}, piece + 10, piece + 10, tilt[q], kDark);
        PictureQuarter(k, q, loose[q], piece);
    }
    Arrow(k, {380, 290}, {480, 290}, kBone);
    const Vector2 frame{540, 130};
    k.Fill(Shape::Rect(frame.x - 20, frame.y - 20, 2 * piece * 1.3f + 40, 2 * piece * 1.3f + 40, 8),
           Solid(kGold));
    // The same quarter numbers as the loose pieces, at 1.3 times the size: 117 each. Quarters 0
    // and 1 are raised by 117 because y grows upwards, and odd quarters move right by as much.
    for (int q = 0; q < 4; ++q)
        PictureQuarter(
            k, q, {frame.x + static_cast<float>(q % 2) * piece * 1.3f, frame.y + (q < 2 ? piece * 1.3f : 0)},
            piece * 1.3f);
    Tick(k, {880, 450});
}

void Claw(Kit& k) {
    Backdrop(k);
    // Partly transparent, and laid before the contents so that it tints the backdrop but not the
    // claw, ball or bombs.
    k.Fill(Shape::Rect(150, 110, 660, 380, 12), Paint::Solid(Color::FromBytes(120, 170, 220, 120)));
    k.Fill(Shape::Line({480, 490}, {480, 330}, 10), Solid(kSilver));
    k.Fill(Shape::Line({480, 330}, {440, 280}, 10), Solid(kSilver));
    k.Fill(Shape::Line({480, 330}, {520, 280}, 10), Solid(kSilver));
    // Its top, 240 + 40 = 280, is level with the prongs' tips, which sit directly above its left
    // and right edges.
    k.Fill(Shape::Circle({480, 240}, 40), Solid(kRed));
    k.Fill(Shape::Rect(440, 236, 80, 8), Solid(kBone));
    Bomb(k, {260, 160});
    Bomb(k, {700, 160});
}

void Shoot(Kit& k) {
    Backdrop(k);
    Star(k, {240, 330}, 60, kGold);
    Star(k, {700, 360}, 60, kGold);
    Bomb(k, {470, 330});
    // Ring and crosshair share the first star's centre, {240, 330}, and the lines reach exactly 76
    // each way to the ring; moving that star means moving all three.
    k.Outline(Shape::Circle({240, 330}, 76), 6, Solid(kGlow));
    k.Fill(Shape::Line({164, 330}, {316, 330}, 4), Solid(kGlow));
    k.Fill(Shape::Line({240, 254}, {240, 406}, 4), Solid(kGlow));
    Cross(k, {470, 230});
}

void Paper(Kit& k) {
    Backdrop(k);
    // Slam down by the opponent's piece, face down on the floor, and it turns face up: a point.
    Turned(k, {250, 140}, 220, 50, 0, kRed);
    k.Fill(Shape::Rect(180, 300, 140, 110, 40), Solid(kBone));
    for (int f = 0; f < 4; ++f)
        k.Fill(Shape::Rect(186.0f + 34.0f * static_cast<float>(f), 390, 26, 60, 12), Solid(kBone));
    Arrow(k, {250, 290}, {250, 180}, kGlow);
    // Short strokes flying outwards from the blow. The paper spans x = 140 to 360 and they start
    // at 130 and 370, just outside it.
    for (float dx : {-150.0f, 150.0f})
        k.Fill(Shape::Line({250 + dx * 0.8f, 175}, {250 + dx, 210}, 8), Solid(kBone));
    Arrow(k, {420, 200}, {530, 200}, kBone);
    Turned(k, {720, 200}, 220, 140, -8, kBone);
    Star(k, {720, 200}, 50, kGold);
    k.Text("+1", {860, 360}, 80, Solid(kGlow));
}

// One row of the table: what callers learn about a hint, and the painter, which stays private to
// these functions.
struct Entry {
    HintPicture hint;
    void (*paint)(Kit&);
};

// The single list behind both lookups: a new hint needs a painter above and a row here. Row order
// is the order HintPictures returns, and for a repeated name PaintHint would take the first row.
const Entry kHints[] = {
    {{Preconsts::SuggestFindTheKeyThatMatchesTheDoor, "", "find_key"}, KeyDoor},
    {{Preconsts::SuggestFindTheMagicDoor, "", "magic_door"}, MagicDoor},
    {{Preconsts::SuggestTurnTheWaterPipeToExtinguishTheBomb, "Solve it", "water_pipe"}, Pipes},
    {{Preconsts::SuggestMoveToTheCorrectColor, "Solve it", "color_steps"}, ColorSteps},
    {{Preconsts::SuggestFindGemsToActivateTheMachine, "", "gems"}, Gems},
    {{Preconsts::SuggestThrowTheBallIntoTheBasket, "Win it", "basketball"}, Basket},
    {{Preconsts::SuggestDragToArrangeAndRotateToLightUpTheButtons, "Solve it", "pivot_table"}, Rings},
    {{Preconsts::SuggestAdjustTheButtonsToTheExactColorOfTheImage, "Solve it", "color_buttons"},
     ColorButtons},
    {{Preconsts::SuggestFindTheCorrectPasswordToUnlock, "", "password"}, Password},
    {{Preconsts::SuggestDontLetTheBubbleBurst, "Win it", "weight_balance"}, Bubble},
    {{Preconsts::SuggestMakePoseForMannequin, "Solve it", "mannequin"}, Mannequin},
    {{Preconsts::SuggestConnectThePowerLinesInTheCorrectOrder, "Solve it", "electrical"}, PowerLines},
    {{Preconsts::SuggestOvercomeObstaclesBeCarefulOfFalling, "Carry me over", "skip_obstacle"}, Obstacles},
    {{Preconsts::SuggestInstallingPaintings, "Solve it", "paintings"}, Paintings},
    {{Preconsts::SuggestHookObjectsCarefullyAvoidBombs, "Win it", "claw_machine"}, Claw},
    {{Preconsts::SuggestShootStarShapedTargetsAndAvoidBombs, "Add score", "shoot_target"}, Shoot},
    {{Preconsts::SuggestFlipYourOpponentsPieceOfPaperToWin, "Win it", "smash_paper"}, Paper},
};
}  // namespace

// Builds a fresh vector on each call. The copied entries still point at the table's own strings,
// so callers must not free them.
std::vector<HintPicture> HintPictures() {
    std::vector<HintPicture> hints;
    for (const Entry& entry : kHints) hints.push_back(entry.hint);
    return hints;
}

// Compares the text of the names, and returns null for a name that is not in the table, so callers
// must be ready for that. The lambda keeps a reference to the table's row, which outlives this
// call; looping over copies of the rows would leave it dangling if the painting ran later.
std::shared_ptr<engine::Picture> PaintHint(const std::string& name) {
    for (const Entry& entry : kHints)
        if (name == entry.hint.name)
            return ui::PaintedOnDemand("Hint " + name, kWidth, kHeight, [&entry](Kit& k) { entry.paint(k); });
    return nullptr;
}

}  // namespace content
