/*
 * Checks how a requested window size is fitted between a playable minimum and the display's usable
 * area, and how the change is explained. Each row goes through WindowSize::Clamp, and where the
 * size was changed the result is passed on to WindowSize::Why for the message.
 */
#include <gtest/gtest.h>

#include "engine/platform/WindowSize.h"

using engine::WindowSize;

TEST(WindowSize, ASizeIsFittedToTheDisplaysUsableAreaAndToTheLeastThatCanBePlayed) {
    // Width and height are fitted separately: 4000x1 becomes 1920x180, one side cut and the other
    // raised. The display has the last word, so 1280x720 on a 300x150 area gives 300x150 despite
    // the 320x180 minimum. A usable size of 0 sets no upper limit.
    struct Case {
        int width, height, usableWidth, usableHeight;
        int fittedWidth, fittedHeight;
        const char* says;  // in the error line; null: no change
    } cases[] = {
        {1280, 720, 1920, 1080, 1280, 720, nullptr},
        {16384, 16384, 1920, 1080, 1920, 1080, "16384x16384 does not fit the display's usable 1920x1080"},
        {1, 1, 1920, 1080, 320, 180, "1x1 is smaller than the least of 320x180"},
        {1, 200, 1920, 1080, 320, 200, "smaller than the least"},
        {4000, 1, 1920, 1080, 1920, 180, "does not fit"},
        {320, 180, 1920, 1080, 320, 180, nullptr},
        {-5, 0, 1920, 1080, 320, 180, "smaller than the least"},
        {800, 600, 0, 0, 800, 600, nullptr},              // a display that did not say: the minimum only
        {2, 2, 0, 0, 320, 180, "smaller"},                // ... still
        {1280, 720, 300, 150, 300, 150, "does not fit"},  // a display below the minimum wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const WindowSize::Fit fit = WindowSize::Clamp(c.width, c.height, c.usableWidth, c.usableHeight);
        EXPECT_EQ(fit.width, c.fittedWidth);
        EXPECT_EQ(fit.height, c.fittedHeight);
        // A null message doubles as the expectation that nothing was changed.
        EXPECT_EQ(fit.changed, c.says != nullptr);
        if (c.says) {
            const std::string line = WindowSize::Why(c.width, c.height, fit, c.usableWidth, c.usableHeight);
            // Only part of the line is compared, so the wording around it may vary, but the size
            // finally opened must be named.
            EXPECT_NE(line.find(c.says), std::string::npos) << line;
            EXPECT_NE(line.find("opening at " + std::to_string(fit.width) + "x" + std::to_string(fit.height)),
                      std::string::npos)
                << line;
        }
    }
}
