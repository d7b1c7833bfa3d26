#pragma once
#include <functional>
#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine {

// Draws frames with OpenGL 3.3 core: forward lighting with up to eight lights a mesh (plain
// colours, or physically based in linear light with shadow maps, then a post pass), fog, the
// highlight's outline and glow, then lines and 3-D text, then the UI. Every frame is drawn
// into an offscreen framebuffer, which is copied to the window and read back for screenshots,
// so a screenshot shows exactly what the window showed. Made by the window, with its context
// current; throws when the GPU lacks what the renderer needs.
class GLRenderBackend : public RenderBackend {
  public:
    using SizeSource = std::function<void(int& width, int& height)>;
    GLRenderBackend(SizeSource drawableSize, std::function<void()> present);
    ~GLRenderBackend() override;

    bool draws() const override { return true; }
    void TargetSize(int& width, int& height) const override;
    void Draw(const RenderFrame& frame) override;
    bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;
    FrameStats stats() const override;

  private:
    struct State;
    std::unique_ptr<State> s_;
    SizeSource size_;
    std::function<void()> present_;
};

}  // namespace engine
