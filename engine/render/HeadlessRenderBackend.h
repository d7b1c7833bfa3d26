#pragma once
#include "engine/render/RenderBackend.h"

namespace engine {

// Tests and headless runs: nothing is drawn and there is no picture to read.
class HeadlessRenderBackend : public RenderBackend {
  public:
    bool draws() const override { return false; }
    void TargetSize(int& width, int& height) const override {
        width = 1;
        height = 1;
    }
    void Draw(const RenderFrame&) override {}
    bool ReadPixels(int&, int&, std::vector<uint8_t>&) override { return false; }
};

}  // namespace engine
