#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class RenderComponent;

// The runtime's rendering (a runtime module). At the frame's render phase it gathers what
// the scene shows from the main camera: meshes with their lights, lines, 3-D texts, the
// scene's fog and ambient light, then the flat list of screen-space triangles its overlay
// painters add in the order they were added (the UI registers one, which paints the
// canvases), and hands the frame to the backend. The headless backend is in place until the
// app sets another.
class Renderer {
  public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    static Renderer& Current();

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }

    // Gathers the frame as the render phase would, without drawing it (tests read it).
    const RenderFrame& Gather();
    // Gathers and draws now.
    void Render();
    // Draws the current state and writes it as a PNG. False, with an error line, when the
    // backend draws nothing or the file cannot be written.
    bool SaveScreenshot(const std::string& path);
    int framesDrawn() const { return framesDrawn_; }
    // Off, the frames run without being drawn (a script fast-forwarding to its next picture on
    // a software renderer); screenshots still draw what is there.
    bool drawFrames = true;
    // What the backend's last frame cost, and the wall-clock time from one drawn frame to the
    // next (0 before the second).
    FrameStats stats() const { return backend_->stats(); }
    float frameMilliseconds() const { return frameMs_; }

    // Adds what draws over the scene in screen pixels (quads, glyph runs, clip rectangles, in
    // order) each gathered frame; the renderer knows nothing of where it comes from.
    using OverlayPainter = std::function<void(FrameGeometry& overlay)>;
    int AddOverlayPainter(OverlayPainter painter);
    void RemoveOverlayPainter(int id);

    // Used by the components.
    void Add(RenderComponent* component);
    void Remove(RenderComponent* component);

  private:
    void GatherScene();
    void ResolveHighlights();
    void ChooseShadows();
    void ChooseLights();

    std::unique_ptr<RenderBackend> backend_;
    std::vector<RenderComponent*> components_;
    RenderFrame frame_;
    int hook_ = 0;
    std::vector<std::pair<int, OverlayPainter>> overlayPainters_;
    int nextPainter_ = 1;
    int framesDrawn_ = 0;
    float frameMs_ = 0;
    std::chrono::steady_clock::time_point lastFrame_{};
};

}  // namespace engine
