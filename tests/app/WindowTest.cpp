/*
 * Checks that a real window's size reaches the screen, the scaled canvas and screenshots, that an
 * interrupt signal becomes a quit request, and that opening a window without a display fails with
 * a reason. Tests that wait for outside events step frames through FramesUntil until their
 * condition holds.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "engine/input/Screen.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {
class WindowTest : public RenderTest {
  protected:
    // The window's events come from the X server a moment after they are asked for.
    template <class Done>
    bool FramesUntil(Done done) {
        for (int i = 0; i < 200 && !done(); ++i) {
            rt.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
};
}  // namespace

TEST_F(WindowTest, TheScreenAndTheScaledCanvasFollowTheWindowsSize) {
    auto* root = GameObject::CreateWith<RectTransform>("UI ROOT");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    auto* rect = dynamic_cast<RectTransform*>(root->transform());
    Frames(1);
    EXPECT_EQ(Screen::width(), kWidth);
    EXPECT_EQ(Screen::height(), kHeight);
    // The square size changes the aspect ratio, and the last entry brings the window back to the
    // size it started with.
    struct Case {
        int w, h;
    } sizes[] = {{640, 360}, {400, 400}, {kWidth, kHeight}};
    for (auto& c : sizes) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        window().SetSize(c.w, c.h);
        ASSERT_TRUE(FramesUntil([&] { return Screen::width() == c.w && Screen::height() == c.h; }));
        // Laid out for 1920 x 1080 and scaled to the window: its corners are the window's.
        float scale = CanvasScaler::ScaleFactorFor({float(c.w), float(c.h)}, {1920, 1080}, 0.5f);
        EXPECT_NEAR(rect->rect().width * scale, c.w, 0.01f);
        EXPECT_NEAR(rect->rect().height * scale, c.h, 0.01f);
        Shot s = Screenshot();
        EXPECT_EQ(s.width, c.w);
        EXPECT_EQ(s.height, c.h);
    }
}

TEST_F(WindowTest, AnInterruptAsksTheGameToQuit) {
    Frames(1);
    EXPECT_FALSE(rt.quitRequested());
    // By default this signal would end the process, so the test depends on the runtime having a
    // handler in place. The request may show up some frames later.
    std::raise(SIGINT);
    EXPECT_TRUE(FramesUntil([&] { return rt.quitRequested(); }));
}

TEST(Window, WithoutADisplayNoWindowOpensAndTheReasonIsGiven) {
    const char* old = std::getenv("DISPLAY");
    // The values are copied because changing the environment can invalidate the pointers from
    // getenv. Afterwards the pointers are only compared with null, so a variable that was unset
    // stays unset.
    std::string saved = old ? old : "";
    unsetenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string savedWayland = wayland ? wayland : "";
    unsetenv("WAYLAND_DISPLAY");
    std::string error;
    EXPECT_FALSE(Window::Open({}, error));
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    if (old) setenv("DISPLAY", saved.c_str(), 1);
    if (wayland) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}
