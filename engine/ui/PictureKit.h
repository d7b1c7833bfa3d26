#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class Picture;

// Paints the game's flat pictures at start-up: shapes filled or outlined with solid colours or
// gradients, and text. Coordinates are pixels from the picture's bottom left, y up, like the
// UI's; edges are smoothed over about one pixel. Later paint goes over earlier paint.
class PictureKit {
  public:
    // What a shape is filled with.
    class Paint {
      public:
        static Paint Solid(Color c);
        // From `fromColor` at `from` to `toColor` at `to`, constant beyond both ends.
        static Paint Linear(Vector2 from, Color fromColor, Vector2 to, Color toColor);
        // From `inner` at the centre to `outer` at `radius` and beyond.
        static Paint Radial(Vector2 centre, float radius, Color inner, Color outer);
        Color At(Vector2 p) const;

      private:
        enum class Kind { Solid, Linear, Radial } kind_ = Kind::Solid;
        Vector2 a_, b_;
        float radius_ = 0;
        Color from_, to_;
    };

    // An area, known by its signed distance (negative inside).
    class Shape {
      public:
        // A rounded rectangle when cornerRadius > 0.
        static Shape Rect(float x, float y, float width, float height, float cornerRadius = 0);
        static Shape Circle(Vector2 centre, float radius);
        // A band `thickness` wide just inside the circle of `radius`.
        static Shape Ring(Vector2 centre, float radius, float thickness);
        static Shape Triangle(Vector2 a, Vector2 b, Vector2 c);
        // A stroke with round ends.
        static Shape Line(Vector2 from, Vector2 to, float thickness);
        float Distance(Vector2 p) const;
        // Where the shape can cover, as min and max corners.
        Vector2 boundsMin() const { return min_; }
        Vector2 boundsMax() const { return max_; }

      private:
        enum class Kind { Rect, Circle, Ring, Triangle, Line } kind_ = Kind::Rect;
        Vector2 p_[3];
        float a_ = 0, b_ = 0;
        Vector2 min_, max_;
    };

    PictureKit(int width, int height, Color background = Color::clear());

    PictureKit& Fill(const Shape& shape, const Paint& paint);
    // A band `width` wide just inside the shape's edge.
    PictureKit& Outline(const Shape& shape, float width, const Paint& paint);
    // One line of text whose box (advance wide, ascent to descent high) has its `anchor`
    // point at `position`; with no font available nothing is drawn.
    PictureKit& Text(std::string_view text, Vector2 position, float pixelHeight, const Paint& paint,
                     TextAnchor anchor = TextAnchor::MiddleCenter);
    static float MeasureText(std::string_view text, float pixelHeight);

    std::shared_ptr<Picture> Finish(std::string name = "") const;
    // Finish, and register the picture as a resource under its name.
    std::shared_ptr<Picture> Register(const std::string& name) const;

    int width() const { return width_; }
    int height() const { return height_; }

  private:
    template <class Coverage>
    void Cover(Vector2 min, Vector2 max, const Paint& paint, Coverage coverage);
    void Blend(int x, int y, Color c, float coverage);

    int width_, height_;
    std::vector<Color> pixels_;  // rows from the bottom
};

}  // namespace engine
