#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A TrueType font for drawing text into pictures (and later the UI's texts). Text is UTF-8,
// one line; sizes are the line's height in pixels (ascent to descent).
class Font {
  public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // DejaVu Sans, loaded once; null, with one error line, when the file cannot be read.
    static const Font* Default();
    [[nodiscard]] static std::unique_ptr<Font> Load(const std::string& path);

    // The pen advance of the line.
    float Measure(std::string_view text, float pixelHeight) const;
    // Above (positive) and below (negative) the baseline.
    float Ascent(float pixelHeight) const;
    float Descent(float pixelHeight) const;
    // Calls plot(x, y, coverage) for every pixel the line touches, the pen starting at penX:
    // x in pixels, y in pixels down from the baseline (negative above it). Returns the pen's
    // advance; with an empty plot it only measures.
    float Rasterize(std::string_view text, float pixelHeight, float penX,
                    const std::function<void(int x, int y, float coverage)>& plot) const;

  private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
