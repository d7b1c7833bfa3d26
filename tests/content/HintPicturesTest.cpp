/*
 * Checks the hint drawings twice over: that each name in the table has a clearly different
 * picture, and that the panel keeps a picture just while its hint is active. The first test paints
 * every hint, saves it, reduces it to brightness values and compares each pair. The second follows
 * one hint through being shown and hidden, with a weak pointer telling whether its picture was
 * freed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "content/guidance/GuidanceTemplates.h"
#include "content/guidance/HintPictures.h"
#include "engine/render/Picture.h"
#include "engine/render/PngFile.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/guidance/PanelSuggestIngame.h"
#include "game/kernel/Preconsts.h"

namespace {
// Flattens a picture row by row into one brightness per pixel, so pixel (x, y) lands at y * width
// + x. Alpha is ignored, and two colours of equal brightness count as the same.
std::vector<float> Luma(const engine::Picture& p) {
    std::vector<float> luma;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            engine::Color c = p.GetPixel(x, y);
            luma.push_back(0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b);
        }
    return luma;
}
}  // namespace

// Every hint the name table declares has its own drawing, in the table's order; pictures are
// written to hint-shots/ to be looked at.
TEST_F(EngineTest, EachHintNameHasItsOwnPicture) {
    const auto hints = content::HintPictures();
    // This has to stop the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(hints.size(), std::size(Preconsts::SuggestNames));
    std::filesystem::create_directories("hint-shots");
    std::vector<std::vector<float>> shapes;
    for (size_t i = 0; i < hints.size(); ++i) {
        SCOPED_TRACE(hints[i].name);
        EXPECT_STREQ(hints[i].name, Preconsts::SuggestNames[i]);
        auto picture = content::PaintHint(hints[i].name);
        ASSERT_NE(picture, nullptr);
        engine::PngFile::Write("hint-shots/hint-" + std::to_string(i + 1) + ".png", picture->width(),
                               picture->height(), picture->pixels());
        shapes.push_back(Luma(*picture));
    }
    EXPECT_EQ(content::PaintHint("A hint no map has"), nullptr);
    // Starting j at i + 1 compares each pair once and never a picture with itself.
    for (size_t i = 0; i < shapes.size(); ++i)
        for (size_t j = i + 1; j < shapes.size(); ++j) {
            size_t differ = 0;
            // The same k indexes both pictures, which relies on all hints being painted at one
            // size.
            for (size_t k = 0; k < shapes[i].size(); ++k)
                differ += std::fabs(shapes[i][k] - shapes[j][k]) > 0.08f;
            // More than a twentieth of the pixels must differ: for a picture of 10,000 pixels, at
            // least 501.
            EXPECT_GT(differ, shapes[i].size() / 20)
                << hints[i].name << " and " << hints[j].name << " look alike";
        }
}

// The hint panel holds a hint's drawing only while it shows it: built, it holds none; a hint
// shown has its own picture; hidden again, the picture is let go.
TEST_F(EngineTest, TheHintPanelHoldsOnlyTheDrawingItShows) {
    engine::GameObject* root = nullptr;
    rt.Build([&] {
        auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("UI ROOT");
        root = content::BuildPanelSuggestIngame(canvas->transform());
    });
    auto* panel = root->GetComponent<PanelSuggestIngame>();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->lstSuggestIngame.size(), content::HintPictures().size());
    for (const SuggestIngame& hint : panel->lstSuggestIngame)
        EXPECT_FALSE(hint.Suggest->GetComponent<engine::Image>()->sprite) << hint.SuggestedDisplayPreparation;
    const SuggestIngame& pipes = panel->lstSuggestIngame[2];
    root->SetActive(true);
    pipes.Suggest->SetActive(true);
    auto shown = pipes.Suggest->GetComponent<engine::Image>()->sprite;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name(), "Hint " + pipes.SuggestedDisplayPreparation);
    std::weak_ptr<engine::Picture> held = shown;
    // The test's own reference has to go first, or the picture would outlive the hint whatever the
    // panel did.
    shown.reset();
    pipes.Suggest->SetActive(false);
    EXPECT_TRUE(held.expired());
}
