/*
 * Registers the house ad art, then loads both pictures by the overlay's names and checks their
 * size and that they are painted.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "content/services/HouseAdArt.h"
#include "engine/render/Picture.h"
#include "engine/scene/Resources.h"
#include "engine/sdk/AdOverlay.h"

using engine::Picture;
using engine::Resources;
using engine::sdk::AdOverlay;

class HouseAdArtTest : public EngineTest {};

TEST_F(HouseAdArtTest, TheGamePaintsTheTitleCardAndTheBannerTheOverlayShows) {
    // Must come before the loads below, which look the art up by name.
    content::RegisterHouseAdArt();
    struct Case {
        const char* name;
        int width, height;
    } cases[] = {{AdOverlay::kHouseAdArt, 640, 360}, {AdOverlay::kHouseBannerArt, 350, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto picture = Resources::Load<Picture>(c.name);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width(), c.width);
        EXPECT_EQ(picture->height(), c.height);
        // The middle pixel is sampled: (320, 180) and (175, 25).
        EXPECT_GT(picture->GetPixel(c.width / 2, c.height / 2).a, 0.9f) << "painted, not clear";
    }
}
