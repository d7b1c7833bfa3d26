/*
 * Paints the seven chapter cards, writes each one out as a PNG and checks that no two look alike.
 * Each card is reduced to a list of brightness values, and every pair of lists is compared sample
 * by sample. The images are written before the comparison, so they are there to look at when it
 * fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "EngineFixture.h"
#include "content/ui/HomeTemplates.h"
#include "engine/render/Picture.h"
#include "engine/render/PngFile.h"

namespace {
// Each card's brightness above its dark foot (where the number is): the place drawn on it.
std::vector<float> Shapes(const engine::Picture& p) {
    std::vector<float> luma;
    // Above the card's dark foot, where the number is.
    for (int y = 0; y < p.height() * 3 / 4; ++y)
        for (int x = 0; x < p.width(); ++x) {
            engine::Color c = p.GetPixel(x, y);
            luma.push_back(0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b);
        }
    return luma;
}
}  // namespace

TEST_F(EngineTest, EachChaptersCardShowsItsOwnPlace) {
    constexpr int kChapters = 7;
    std::vector<std::vector<float>> shapes;
    std::filesystem::create_directories("look-shots");
    for (int i = 0; i < kChapters; ++i) {
        auto picture = content::ChapterCardPicture(i);
        ASSERT_NE(picture, nullptr);
        // Compares pointers, not pixels: a second call must return the very same picture.
        EXPECT_EQ(content::ChapterCardPicture(i), picture) << "painted once";
        engine::PngFile::Write("look-shots/card-" + std::to_string(i + 1) + ".png", picture->width(),
                               picture->height(), picture->pixels());
        shapes.push_back(Shapes(*picture));
    }
    for (size_t i = 0; i < shapes.size(); ++i)
        for (size_t j = i + 1; j < shapes.size(); ++j) {
            size_t differ = 0;
            for (size_t k = 0; k < shapes[i].size(); ++k)
                differ += std::fabs(shapes[i][k] - shapes[j][k]) > 0.08f;
            // More than a twentieth of the samples must differ by over 0.08. For 60000 samples
            // that means at least 3001. The lists are walked by one index, so the cards must share
            // one size.
            EXPECT_GT(differ, shapes[i].size() / 20)
                << "cards " << i + 1 << " and " << j + 1 << " show the same";
        }
}
