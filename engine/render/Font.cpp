/*
 * Turns UTF-8 text into pixel coverage with stb_truetype. Loading keeps the font file's bytes
 * beside the parsed info, because the rasteriser reads glyphs out of those bytes for as long as
 * the font lives. A text call decodes the string to code points, walks a pen along the baseline by
 * kerning and advance, and hands the covered pixels to a callback. Measuring is the same walk
 * without a callback, so both follow one piece of arithmetic.
 */
#include "engine/render/Font.h"

#include <cmath>
#include <vector>

#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"

// The one place the font rasteriser's code is compiled.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {
namespace {
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Fonts with every script in them run to some 20 MB.
constexpr size_t kMaxFontBytes = 64u << 20;

// UTF-8 to code points; a broken sequence becomes U+FFFD and decoding goes on after it.
std::vector<int> CodePoints(std::string_view s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte such as 0x80 fits no pattern and gets 0, which counts as broken.
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        int cp = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
        const auto bytes = static_cast<size_t>(length);
        bool ok = length > 0 && i + bytes <= s.size();
        // Six more bits per continuation byte: 0xC3 0xA9 starts at 3 and ends as (3 << 6) | 0x29 =
        // 0xE9.
        for (size_t k = 1; ok && k < bytes; ++k) {
            auto next = static_cast<unsigned char>(s[i + k]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a broken sequence only one byte is skipped, so a good character right behind a bad
        // lead byte is still found.
        i += ok ? bytes : 1;
    }
    return out;
}
}  // namespace

struct Font::Impl {
    // `info` points into these bytes, so they must not move or change once stbtt_InitFont has run.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float Scale(float pixelHeight) const { return stbtt_ScaleForPixelHeight(&info, pixelHeight); }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path) {
    // A system file, still read as any file from outside: never a FIFO, never without end.
    BoundedFile::Result read = BoundedFile::Read(path, kMaxFontBytes);
    if (!read) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->data.assign(read.bytes.begin(), read.bytes.end());
    int offset = stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) return nullptr;
    return std::unique_ptr<Font>(new Font(std::move(impl)));
}

const Font* Font::Default() {
    // Runs once; a failed load is remembered as null and not tried again.
    static const std::unique_ptr<Font> font = [] {
        auto f = Load(kDefaultFont);
        if (!f)
            Log::Error(std::string("Font: cannot read ") + kDefaultFont + "; texts in pictures stay empty");
        return f;
    }();
    return font.get();
}

float Font::Ascent(float pixelHeight) const {
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    return static_cast<float>(ascent) * impl_->Scale(pixelHeight);
}

float Font::Descent(float pixelHeight) const {
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    return static_cast<float>(descent) * impl_->Scale(pixelHeight);
}

float Font::Measure(std::string_view text, float pixelHeight) const {
    return Rasterize(text, pixelHeight, 0, nullptr);
}

float Font::Rasterize(std::string_view text, float pixelHeight, float penX,
                      const std::function<void(int, int, float)>& plot) const {
    const stbtt_fontinfo* info = &impl_->info;
    float scale = impl_->Scale(pixelHeight);
    float x = penX;
    int previous = 0;
    std::vector<unsigned char> bitmap;
    for (int cp : CodePoints(text)) {
        // Kerning belongs to a pair, so the first glyph, with `previous` still 0, gets none.
        if (previous) x += scale * static_cast<float>(stbtt_GetCodepointKernAdvance(info, previous, cp));
        int advance, bearing;
        stbtt_GetCodepointHMetrics(info, cp, &advance, &bearing);
        // Floor, not truncation, keeps the shift in 0..1 left of zero too: x = -0.25 gives pixel
        // -1 and shift 0.75.
        int whole = static_cast<int>(std::floor(x));
        float shift = x - static_cast<float>(whole);
        int x0, y0, x1, y1;
        stbtt_GetCodepointBitmapBoxSubpixel(info, cp, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
        int w = x1 - x0, h = y1 - y0;
        // A space has an empty box: nothing is plotted, but the pen still advances below.
        if (plot && w > 0 && h > 0) {
            bitmap.assign(static_cast<size_t>(w * h), 0);
            stbtt_MakeCodepointBitmapSubpixel(info, bitmap.data(), w, h, w, scale, scale, shift, 0, cp);
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i)
                    if (unsigned char v = bitmap[static_cast<size_t>(j * w + i)])
                        plot(whole + x0 + i, y0 + j, v / 255.0f);
        }
        x += scale * static_cast<float>(advance);
        previous = cp;
    }
    return x - penX;
}

}  // namespace engine
