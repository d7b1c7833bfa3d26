#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class RenderFrame;

// What the last frame cost, for the debug overlay.
struct FrameStats {
    int drawCalls = 0;
    // Of drawCalls: into the shadow maps, and the UI's batches over the frame.
    int shadowDrawCalls = 0;
    int overlayDrawCalls = 0;
    int lights = 0;
    int shadowMaps = 0;
    // What the GPU holds for pictures (their mipmaps included) and the frame's targets.
    int64_t textureBytes = 0;
};

// What draws a gathered frame: the GPU of a window, or nothing at all.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    // False for a backend that draws nothing: the renderer then gathers nothing either, so a
    // headless frame costs no rendering work.
    virtual bool draws() const = 0;
    // The pixels a frame is drawn into.
    virtual void TargetSize(int& width, int& height) const = 0;
    virtual void Draw(const RenderFrame& frame) = 0;
    // The last frame drawn, RGBA8, rows from the top; false when there is none.
    virtual bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) = 0;
    virtual FrameStats stats() const { return {}; }
};

}  // namespace engine
