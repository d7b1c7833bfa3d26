#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/math/Color.h"
#include "engine/platform/Desktop.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/XvfbDisplay.h"

// An engine with a real GL window, hidden, on a private Xvfb: screenshots are the GPU's
// pixels, read back from the PNG the renderer writes.
class RenderTest : public EngineTest {
  protected:
    static constexpr int kWidth = 320, kHeight = 240;

    void SetUp() override {
        if (!xvfb_.installed()) GTEST_SKIP() << xvfb_.why();
        ASSERT_TRUE(xvfb_.ok()) << xvfb_.why();
        engine::Desktop::Options o;
        o.window.width = kWidth;
        o.window.height = kHeight;
        o.window.hidden = true;
        o.sound = false;
        std::string error;
        desktop_ = engine::Desktop::Open(o, error);
        ASSERT_TRUE(desktop_) << error;
    }
    void TearDown() override { desktop_.reset(); }
    engine::Window& window() { return desktop_->window(); }

    struct Shot {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        // (x, y) from the top left, as in the file.
        engine::Color At(int x, int y) const {
            const uint8_t* p = &rgba[static_cast<size_t>((y * width + x) * 4)];
            return engine::Color::FromBytes(p[0], p[1], p[2], p[3]);
        }
    };
    Shot Screenshot() {
        auto path =
            std::filesystem::temp_directory_path() / ("shiver-shot-" + std::to_string(::getpid()) + ".png");
        Shot s;
        EXPECT_TRUE(engine::Renderer::Current().SaveScreenshot(path.string()));
        EXPECT_TRUE(engine::PngFile::Read(path.string(), s.width, s.height, s.rgba));
        std::filesystem::remove(path);
        return s;
    }

  private:
    XvfbDisplay xvfb_;
    std::unique_ptr<engine::Desktop> desktop_;
};

// Colours compared as the 0..255 bytes of a picture.
inline bool Near(engine::Color a, engine::Color b, float tolerance = 4 / 255.0f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}
