/*
 * Builds a RenderFrame from the scene and the overlay painters and passes it to the backend. The
 * render phase's hook calls Render(), which gathers and then draws; Gather() refills the one
 * frame_ member, so the reference it returns shows only the latest gather. Inside GatherScene()
 * the order matters: components fill the lists, culling trims the meshes, and then highlights,
 * shadow maps and lights are settled for what is left. SaveScreenshot() takes the same path
 * through Render() before it reads the pixels back.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_map>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderComponent.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
float Luminance(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// How strongly a light reaches a bounding sphere; 0 when it does not.
float Reach(const LightData& l, Vector3 centre, float radius) {
    // The large base ranks directional lights ahead of local ones of ordinary brightness;
    // luminance orders them among themselves.
    if (l.type == Light::Type::Directional) return 1e6f + Luminance(l.color);
    float d = std::max(0.0f, Vector3::Distance(l.position, centre) - radius);
    // Also keeps a range of zero from reaching the division below.
    if (d >= l.range) return 0;
    // Falls smoothly from 1 at the light to 0 at its range: at half the range f is 0.75, so 0.5625
    // of the luminance counts.
    float f = 1 - (d / l.range) * (d / l.range);
    return Luminance(l.color) * f * f;
}

// The main camera's view; false when there is none (only the UI is drawn then).
bool MainView(RenderView& view) {
    Camera* camera = Camera::main();
    if (!camera || !camera->isActiveAndEnabled()) return false;
    float aspect = static_cast<float>(view.width) / static_cast<float>(view.height);
    view.projection =
        Matrix4x4::Perspective(camera->fieldOfView, aspect, camera->nearClipPlane, camera->farClipPlane);
    view.view = camera->worldToCameraMatrix();
    view.viewProjection = view.projection * view.view;
    view.eye = camera->transform()->position();
    view.forward = camera->transform()->forward();
    return true;
}
}  // namespace

Renderer::Renderer() : backend_(std::make_unique<HeadlessRenderBackend>()) {
    hook_ = Runtime::Current().AddPhaseHook(Phase::Render, [this] {
        if (drawFrames && backend_->draws()) Render();
    });
}

Renderer::~Renderer() {
    // The hook's lambda holds this object's address, so it must not outlive the object.
    Runtime::Current().RemovePhaseHook(hook_);
}

Renderer& Renderer::Current() {
    return Runtime::Current().Get<Renderer>();
}

void Renderer::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // A null backend falls back to the headless one, so backend_ can be dereferenced everywhere
    // without a check.
    backend_ = backend ? std::move(backend) : std::make_unique<HeadlessRenderBackend>();
}

int Renderer::AddOverlayPainter(OverlayPainter painter) {
    overlayPainters_.emplace_back(nextPainter_, std::move(painter));
    // Ids count up and are not reused after a removal, so an old id cannot remove a newer painter.
    return nextPainter_++;
}

void Renderer::RemoveOverlayPainter(int id) {
    std::erase_if(overlayPainters_, [id](const auto& p) { return p.first == id; });
}

void Renderer::Add(RenderComponent* c) {
    components_.push_back(c);
}
void Renderer::Remove(RenderComponent* c) {
    std::erase(components_, c);
}

const RenderFrame& Renderer::Gather() {
    frame_.Clear();
    // The size must be known before GatherScene(), which derives the camera's aspect from it; the
    // time set next drives the highlights' glow.
    backend_->TargetSize(frame_.view.width, frame_.view.height);
    frame_.view.time = Time::time();
    frame_.settings = RenderSettings::Current();
    GatherScene();
    // Painters run even when there is no camera, since GatherScene() returning early does not end
    // the gather.
    for (auto& [id, paint] : overlayPainters_) paint(frame_.overlay);
    return frame_;
}

void Renderer::GatherScene() {
    frame_.hasCamera = MainView(frame_.view);
    // What no surface covers fades into the fog, as the far end of a corridor does.
    frame_.clearColor = frame_.settings.fog ? frame_.settings.fogColor : Color::black();
    if (!frame_.hasCamera) return;
    for (RenderComponent* c : components_)
        if (c->isActiveAndEnabled()) c->Collect(frame_, frame_.view);
    // Runs only after every component has collected, so the occluder list is complete whatever
    // order the components were added in.
    auto outOfView = [&](const MeshDraw& d) {
        if (!SphereInVolume(frame_.view.viewProjection, d.center, d.radius)) return true;
        return std::any_of(frame_.occluders.begin(), frame_.occluders.end(),
                           [&](const Occluder& o) { return Hides(o, frame_.view.eye, d.center, d.radius); });
    };
    const RenderSettings& rs = frame_.settings;
    // The copy has to come before the erase below: a mesh outside the view can still throw its
    // shadow into it.
    if (rs.physicallyBased && !rs.plain && rs.shadowedLights > 0)
        std::copy_if(frame_.meshes.begin(), frame_.meshes.end(), std::back_inserter(frame_.offscreen),
                     outOfView);
    std::erase_if(frame_.meshes, outOfView);
    ResolveHighlights();
    ChooseShadows();
    ChooseLights();
    frame_.clusters.Build(frame_.view, frame_.lights);
}

void Renderer::ChooseShadows() {
    const RenderSettings& rs = frame_.settings;
    if (!rs.physicallyBased || rs.plain || rs.shadowedLights <= 0) return;
    // The lights nearest the eye get the maps: the torch in the player's hand first, then the
    // lamps of the room the player stands in.
    std::vector<std::pair<float, size_t>> wanting;
    for (size_t i = 0; i < frame_.lights.size(); ++i) {
        const LightData& l = frame_.lights[i];
        if (!l.wantsShadow) continue;
        float d = Vector3::Distance(l.position, frame_.view.eye);
        // A light of range 8 is passed over once it is more than 18 from the eye, even if a map is
        // still free.
        if (d > l.range + 10) continue;
        wanting.emplace_back(d, i);
    }
    // Pairs compare by distance and then by index, so equally distant lights keep their list
    // order.
    std::sort(wanting.begin(), wanting.end());
    int next = 0;
    for (auto& [d, i] : wanting) {
        if (next >= rs.shadowedLights) break;
        LightData& l = frame_.lights[i];
        // Looking almost straight up or down, a light is nearly parallel to the usual up vector,
        // which would leave its roll undefined; forward stands in there.
        Quaternion facing = Quaternion::LookRotation(
            l.direction, std::fabs(l.direction.y) > 0.99f ? Vector3::forward() : Vector3::up());
        // The inverse of the light's pose: move its position to the origin first, then undo its
        // rotation.
        Matrix4x4 view = Matrix4x4::Rotate(Quaternion::Inverse(facing)) * Matrix4x4::Translate(-l.position);
        // The clamp keeps rounding from pushing acos out of its domain. A cosine of 0.866 is a
        // half angle of 30 degrees, giving 60 plus a margin of 2.
        float fov = std::acos(std::clamp(l.cosHalfAngle, -1.0f, 1.0f)) * 2 * Mathf::Rad2Deg + 2;
        // A perspective's tangent grows without bound towards 180 degrees, so wide cones are held
        // at 170.
        Matrix4x4 projection = Matrix4x4::Perspective(std::min(fov, 170.0f), 1, 0.1f, l.range);
        l.shadowMatrix = projection * view;
        // Maps are numbered from 0, nearest light first.
        l.shadow = next++;
    }
}

void Renderer::ResolveHighlights() {
    if (frame_.highlights.empty()) return;
    std::unordered_map<const GameObject*, const HighlightEffect*> effects;
    // When one owner is listed twice, the later entry wins.
    for (auto& h : frame_.highlights) effects[h.owner] = h.effect;
    for (MeshDraw& d : frame_.meshes) {
        // The nearest effect above the draw's object applies.
        for (const GameObject* g = d.owner; g; g = g->parent()) {
            auto it = effects.find(g);
            if (it == effects.end()) continue;
            // A see-through piece (a cabinet's glass) takes neither: the outline's shell and
            // the glow would show through it across every pane, a lit wall hiding what the
            // glass holds. The frame round it carries the outline.
            if (d.color.a < 0.999f) break;
            const HighlightEffect& e = *it->second;
            d.glow = e.GlowAt(frame_.view.time);
            d.glowColor = e.glowColor;
            d.outline = e.outline;
            d.outlineColor = e.outlineColor;
            d.outlineWidth = e.outlineWidth;
            break;
        }
    }
}

void Renderer::ChooseLights() {
    std::vector<std::pair<float, int>> reach;
    for (MeshDraw& d : frame_.meshes) {
        reach.clear();
        // Draws store light indices in a uint8_t, so only the first 255 lights of the frame are
        // considered.
        for (size_t i = 0; i < frame_.lights.size() && i < 255; ++i)
            if (float r = Reach(frame_.lights[i], d.center, d.radius); r > 0)
                reach.emplace_back(r, static_cast<int>(i));
        size_t n = std::min<size_t>(reach.size(), kMaxLightsPerDraw);
        // Only the n strongest need to be in order; the rest are discarded.
        std::partial_sort(reach.begin(), reach.begin() + static_cast<std::ptrdiff_t>(n), reach.end(),
                          [](auto& a, auto& b) { return a.first > b.first; });
        d.lightCount = static_cast<int>(n);
        for (size_t i = 0; i < n; ++i) d.lights[i] = static_cast<uint8_t>(reach[i].second);
    }
}

void Renderer::Render() {
    auto now = std::chrono::steady_clock::now();
    // The first frame has no predecessor to measure from. A screenshot's Render() counts as a
    // drawn frame too, so it also restarts this interval.
    if (framesDrawn_ > 0) frameMs_ = std::chrono::duration<float, std::milli>(now - lastFrame_).count();
    lastFrame_ = now;
    Gather();
    backend_->Draw(frame_);
    ++framesDrawn_;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    // Checked before Render(), so a refused screenshot leaves the frame count and timing as they
    // were.
    if (!backend_->draws()) {
        Log::Error("screenshot " + path + ": nothing is drawn in a headless run");
        return false;
    }
    Render();
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    if (!backend_->ReadPixels(w, h, pixels)) {
        Log::Error("screenshot " + path + ": the frame could not be read back");
        return false;
    }
    if (!PngFile::Write(path, w, h, pixels)) {
        Log::Error("screenshot " + path + ": cannot write the file");
        return false;
    }
    Log::Info("screenshot written to " + path);
    return true;
}

}  // namespace engine
