/*
 * Draws one RenderFrame at a time with OpenGL 3.3 or WebGL 2 into an offscreen output, then copies
 * that to the window. The order matters, as later stages sample or blend over earlier ones: shadow
 * depth, surfaces, world lines and labels, the post pass for the physically based look, then the
 * overlay. Meshes and pictures are uploaded on first use and cached by address; a version or
 * revision tells when to upload again, and a periodic sweep deletes idle entries. The GL context
 * must be current in every call, destruction included.
 */
#include "engine/render/GLRenderBackend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/GLApi.h"
#include "engine/render/GLShaders.h"
#include "engine/render/LightClusters.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderFrame.h"

namespace engine {
namespace {
// The driver reads the shared prelude and the stage's source as one text, in that order. On
// failure the log is fetched before the shader is deleted, since it goes with the shader.
GLuint Compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    const char* parts[] = {glsl::kPrelude, source};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // GL cuts the log to the buffer and ends it with a zero, so a long message loses its tail.
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        throw std::runtime_error(std::string("GL shader does not compile: ") + log);
    }
    return s;
}

GLuint Link(const char* vertex, const char* fragment) {
    GLuint v = Compile(GL_VERTEX_SHADER, vertex), f = Compile(GL_FRAGMENT_SHADER, fragment);
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // An attached shader is only marked for deletion here and goes away with the program, so the
    // program's name is the one thing left to keep.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        glDeleteProgram(p);
        throw std::runtime_error(std::string("GL program does not link: ") + log);
    }
    return p;
}

#ifdef __EMSCRIPTEN__
// The browser's SDL makes a WebGL 2 context or none at all.
bool ContextUsable() {
    return true;
}
#else
bool ContextUsable() {
    // epoxy gives the version as major times ten plus minor: 3.3 is 33, while 3.2 is 32 and is
    // refused.
    return epoxy_gl_version() >= 33;
}
#endif

void SetColor3(GLint at, Color c) {
    glUniform3f(at, c.r, c.g, c.b);
}

// Uniform locations are looked up once after linking, as they are needed for every draw. A name
// that the linker dropped as unused gets -1, which glUniform calls ignore. Until Make has run the
// locations hold no meaningful value.
struct MeshProgram {
    GLuint id = 0;
    GLint viewProjection, inflate, color, emission, unlit, physical, texture, normalMap, roughnessMap,
        shadow0, shadow1, shadowMatrix, shadowTexel, material, textureST, ambient, eye, lightPosition,
        lightDirection, lightColor, lightCone, clusters, tileScale, forward, fogMode, fogParams, fogColor,
        heightFog, glowColor, glow;
    void Make() {
        // The cluster sizes are generated into the fragment source, so the shader and
        // LightClusters share one set of numbers. The joined string is a temporary that lives
        // until Link returns.
        id = Link(glsl::kMeshVertex, (glsl::ClusterConstants() + glsl::kMeshFragment).c_str());
        auto u = [&](const char* n) { return glGetUniformLocation(id, n); };
        viewProjection = u("uViewProjection");
        inflate = u("uInflate"), color = u("uColor"), emission = u("uEmission"), unlit = u("uUnlit");
        physical = u("uPhysical"), texture = u("uTexture"), normalMap = u("uNormalMap");
        roughnessMap = u("uRoughnessMap"), shadow0 = u("uShadow0"), shadow1 = u("uShadow1");
        shadowMatrix = u("uShadowMatrix"), shadowTexel = u("uShadowTexel"), material = u("uMaterial");
        textureST = u("uTextureST"), ambient = u("uAmbient"), eye = u("uEye");
        lightPosition = u("uLightPosition"), lightDirection = u("uLightDirection");
        lightColor = u("uLightColor"), lightCone = u("uLightCone"), clusters = u("uClusters");
        tileScale = u("uTileScale"), forward = u("uForward"), fogMode = u("uFogMode"),
        fogParams = u("uFogParams");
        fogColor = u("uFogColor"), heightFog = u("uHeightFog"), glowColor = u("uGlowColor");
        glow = u("uGlow");
    }
};

struct DepthProgram {
    GLuint id = 0;
    GLint viewProjection;
    void Make() {
        id = Link(glsl::kDepthVertex, glsl::kDepthFragment);
        viewProjection = glGetUniformLocation(id, "uViewProjection");
    }
};

struct FlatProgram {
    GLuint id = 0;
    GLint transform, texture, linear, soft;
    void Make() {
        id = Link(glsl::kFlatVertex, glsl::kFlatFragment);
        soft = glGetUniformLocation(id, "uSoft");
        transform = glGetUniformLocation(id, "uTransform");
        texture = glGetUniformLocation(id, "uTexture");
        linear = glGetUniformLocation(id, "uLinear");
    }
};

// A post-pass program: a screen triangle and its fragment stage.
struct ScreenProgram {
    GLuint id = 0;
    void Make(const char* fragment) { id = Link(glsl::kScreenVertex, fragment); }
    // Looks the name up on each call, which is affordable for the few uniforms the post pass sets
    // per frame. Setting the result works on the program in use, so glUseProgram has to come
    // first.
    GLint operator[](const char* name) const { return glGetUniformLocation(id, name); }
};

// A colour target with an optional depth buffer.
struct Target {
    GLuint fbo = 0, colour = 0, depth = 0;
    int width = 0, height = 0;
    // Does nothing while the size stays the same. Format and depth are not compared, so one Target
    // must be asked for the same kind throughout. When it does build, it leaves its framebuffer
    // and colour texture bound, so callers bind what they need afterwards.
    void Make(int w, int h, GLint format, bool withDepth) {
        if (fbo && w == width && h == height) return;
        Free();
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenTextures(1, &colour);
        glBindTexture(GL_TEXTURE_2D, colour);
        // The pixel type has to suit the internal format even though no pixels are passed, as
        // WebGL checks the combination.
        GLenum type = format == GL_RGBA8 ? GL_UNSIGNED_BYTE : GL_HALF_FLOAT;
        glTexImage2D(GL_TEXTURE_2D, 0, format, w, h, 0, GL_RGBA, type, nullptr);
        // Either filter avoids mipmaps. The default minification filter expects a full chain, and
        // with level 0 alone the texture would be incomplete. Linear also smooths the quarter-size
        // bloom when it is stretched over the full frame.
        GLint filter = format == GL_RGBA8 ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        if (withDepth) {
            glGenRenderbuffers(1, &depth);
            glBindRenderbuffer(GL_RENDERBUFFER, depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("GL offscreen framebuffer is incomplete");
        // Recorded last: if the check above throws, the size is still 0 x 0, and the next Make
        // frees the half-built target and starts again.
        width = w;
        height = h;
    }
    // Resetting names and size to 0 makes the target look new to Make, and makes a second Free
    // harmless.
    void Free() {
        if (!fbo) return;
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &colour);
        if (depth) glDeleteRenderbuffers(1, &depth);
        fbo = colour = depth = 0;
        width = height = 0;
    }
};

// A light's depth as seen from it, compared in the lookup for filtered shadow edges.
struct ShadowMap {
    GLuint fbo = 0, depth = 0;
    int size = 0;
    // Rebuilds only when the side length changes, so a steady shadow setting costs nothing per
    // frame. As with Target, the framebuffer is left bound only when it was rebuilt.
    void Make(int n) {
        if (fbo && n == size) return;
        Free();
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenTextures(1, &depth);
        glBindTexture(GL_TEXTURE_2D, depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, n, n, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // A lookup now returns the outcome of comparing a reference depth with the stored one, not
        // the depth itself. With linear filtering the four nearest outcomes are blended: two lit
        // and two dark halfway between them give 0.5, a soft edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
        // There is no colour attachment, so drawing and reading colour are switched off; otherwise
        // desktop GL can call the framebuffer incomplete.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("GL shadow framebuffer is incomplete");
        size = n;
    }
    void Free() {
        if (!fbo) return;
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &depth);
        fbo = depth = 0;
        size = 0;
    }
};

// Raising this takes more than the number: the mesh program has one named sampler per map, shadow0
// and shadow1, and DrawMeshes sets just those two.
constexpr int kShadowMaps = 2;
// Texture units: the surface's three pictures, the shadow maps, the light clusters, then one
// that pictures are uploaded through, so an upload in the middle of a pass unbinds nothing.
constexpr GLint kAlbedoUnit = 0, kNormalUnit = 1, kRoughnessUnit = 2, kShadowUnit = 3;
// With two shadow maps the clusters sit on unit 5 and uploads on unit 6.
constexpr GLint kClusterUnit = kShadowUnit + kShadowMaps, kUploadUnit = kClusterUnit + 1;

// Whether two draws show the same surface, so one call can draw both.
bool SameLook(const MeshDraw& a, const MeshDraw& b) {
    // Every material value that DrawRun sends from the first draw of a run must be compared here,
    // or the others would be drawn with the wrong one. Outline fields are left out because
    // outlines are drawn one by one, and the model matrix because it travels per instance.
    return a.color == b.color && a.emission == b.emission && a.unlit == b.unlit && a.texture == b.texture &&
           a.normalMap == b.normalMap && a.roughnessMap == b.roughnessMap && a.metallic == b.metallic &&
           a.roughness == b.roughness && a.normalStrength == b.normalStrength &&
           a.metresPerRepeat == b.metresPerRepeat && a.tiling == b.tiling && a.offset == b.offset &&
           a.glow == b.glow && a.glowColor == b.glowColor;
}

// The GPU copy of one mesh. The weak pointer leaves the mesh free to die and shows when it has,
// which matters because the cache key is a bare address that a new mesh may get again. Upload sets
// `used`; Sweep clears it and deletes entries where it stayed clear.
struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    bool used = false;
};

// The same scheme for a picture, with the frame's revision in the place of the mesh's version.
struct GpuTexture {
    std::weak_ptr<const Picture> source;
    uint64_t revision = 0;
    GLuint id = 0;
    bool used = false;
};

// Pixels (bottom left origin) to clip space.
Matrix4x4 PixelsToClip(int w, int h) {
    // Scales 0..w to 0..2, then shifts by -1: at w = 800, x = 600 becomes 1.5 - 1 = 0.5. The sizes
    // must not be zero.
    Matrix4x4 m = Matrix4x4::identity();
    m(0, 0) = 2.0f / static_cast<float>(w);
    m(1, 1) = 2.0f / static_cast<float>(h);
    m(0, 3) = -1;
    m(1, 3) = -1;
    return m;
}

// An instance's attributes: its model matrix, then its normal matrix.
constexpr int kInstanceFloats = 16 + 9;
// Draws merged into one instanced call at most.
constexpr size_t kMaxInstances = 256;

// The inverse transpose of the upper 3 x 3, which keeps normals upright under any scale.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
    // Under a scale of (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles
    // to the stretched surface; the model matrix itself would tilt it to (2, 1, 0). The copy runs
    // column by column, the order in which the three attributes read it.
    Matrix4x4 n = model.inverse().transpose();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = n(r, c);
}

// The colour a scene is cleared to, in the space the pass draws in.
Color InPassSpace(Color c, bool linear) {
    if (!linear) return c;
    // Undoes display gamma: 0.5 becomes about 0.22. Negative input is raised to 0 first, because
    // pow of a negative base with a fractional exponent is not a number.
    auto f = [](float v) { return std::pow(std::max(v, 0.0f), 2.2f); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}
}  // namespace

struct GLRenderBackend::State {
    MeshProgram mesh;
    DepthProgram depthOnly;
    FlatProgram flat;
    ScreenProgram bright, blur, composite;
    GLuint white = 0, flatNormal = 0, clusters = 0;
    GLuint repeatSampler = 0, clampSampler = 0;
    GLuint streamVao = 0, streamVbo = 0, screenVao = 0, instanceVbo = 0;
    // Kept between calls so that its storage is reused from run to run.
    std::vector<float> instanceData;
    // `output` is what the window and screenshots get; `scene` the linear light of the
    // physically based look before the post pass; `glowA`/`glowB` the bloom's quarter frames.
    Target output, scene, glowA, glowB;
    ShadowMap shadows[kShadowMaps];
    // Holds ReadPixels back until the output contains a picture.
    bool drewFrame = false;
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::unordered_map<const Picture*, GpuTexture> textures;
    int framesSinceSweep = 0;
    FrameStats stats;

    // Returns the mesh's GPU copy, filling it when needed, and marks it as used. The reference
    // survives later uploads, since unordered_map does not move its elements; only Sweep erases,
    // after the frame's drawing is done.
    GpuMesh& Upload(const std::shared_ptr<const Mesh>& m) {
        GpuMesh& g = meshes[m.get()];
        g.used = true;
        // The version alone is not enough: a new mesh at a reused address may carry the same
        // version as the dead one, and only the expired pointer tells them apart.
        if (g.vao && !g.source.expired() && g.version == m->version()) return g;
        // A new mesh, a changed one, or a new mesh at the address of one that is gone.
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ibo);
        }
        g.source = m;
        g.version = m->version();
        const auto& v = m->vertices();
        const auto& n = m->normals();
        const auto& uv = m->uv();
        std::vector<float> data;
        data.reserve(v.size() * 8);
        for (size_t i = 0; i < v.size(); ++i) {
            // Normals and texture coordinates may be shorter than the vertices: the missing ones
            // point up or sit at zero, so each vertex still has its eight floats.
            Vector3 normal = i < n.size() ? n[i] : Vector3::up();
            Vector2 coord = i < uv.size() ? uv[i] : Vector2::zero();
            data.insert(data.end(), {v[i].x, v[i].y, v[i].z, normal.x, normal.y, normal.z, coord.x, coord.y});
        }
        // Bound before the index buffer, because that binding is stored in the vertex array. In
        // the other order it would land in whichever array was bound before.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        const auto& t = m->triangles();
        // The indices are ints here and are drawn as unsigned ints, so they must not be negative.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(t.size() * sizeof(int)), t.data(),
                     GL_STATIC_DRAW);
        // 32 bytes per vertex: position at 0, normal at 12, texture coordinate at 24.
        const GLsizei stride = 8 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
        // This binds another array buffer, which is fine at this point: each pointer set above has
        // already captured the vertex buffer.
        InstanceAttributes();
        g.count = static_cast<GLsizei>(t.size());
        return g;
    }

    // The bound vertex array takes its model and normal matrices from the instance buffer,
    // one of each per instance.
    void InstanceAttributes() {
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        // 25 floats, 100 bytes, per instance.
        const GLsizei stride = kInstanceFloats * sizeof(float);
        // A 4 x 4 matrix takes four attribute slots, one per column: 3 to 6, at bytes 0, 16, 32
        // and 48.
        for (GLuint c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(3 + c);
            glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(static_cast<size_t>(c) * 4 * sizeof(float)));
            // A divisor of 1 moves on once per instance; with the default 0 each vertex would read
            // a different matrix.
            glVertexAttribDivisor(3 + c, 1);
        }
        // The normal matrix follows in slots 7 to 9, at bytes 64, 76 and 88.
        for (GLuint c = 0; c < 3; ++c) {
            glEnableVertexAttribArray(7 + c);
            glVertexAttribPointer(7 + c, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>((16 + static_cast<size_t>(c) * 3) * sizeof(float)));
            glVertexAttribDivisor(7 + c, 1);
        }
    }

    // The run's matrices into the instance buffer.
    void Instances(const MeshDraw* const* run, size_t n) {
        instanceData.resize(n * kInstanceFloats);
        float* out = instanceData.data();
        for (size_t i = 0; i < n; ++i, out += kInstanceFloats) {
            std::copy_n(run[i]->model.data(), 16, out);
            NormalMatrix(run[i]->model, out + 16);
        }
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        // New storage each time lets the driver leave the old contents to draws that are still
        // running. The vertex arrays refer to the buffer by name, so they see the new data without
        // being set up again.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(float)),
                     instanceData.data(), GL_STREAM_DRAW);
    }

    // The vertex arrays of all meshes read the same instance buffer, so the run's matrices must be
    // written right before its draw; a later run overwrites them.
    void DrawInstanced(const GpuMesh& g, const MeshDraw* const* run, size_t n) {
        Instances(run, n);
        glBindVertexArray(g.vao);
        glDrawElementsInstanced(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(n));
        ++stats.drawCalls;
    }

    // The texture name for a frame's picture, or the fallback when there is no picture or it has
    // no pixels. It uploads on first use, on a newer revision, or when the address now belongs to
    // another picture.
    GLuint Texture(const FrameTexture& t, GLuint fallback) {
        if (!t.picture || t.picture->width() == 0 || t.picture->height() == 0) return fallback;
        GpuTexture& g = textures[t.picture.get()];
        g.used = true;
        // Revisions only grow, and an upload takes the newest pixels.
        if (g.id && !g.source.expired() && g.revision >= t.revision) return g.id;
        if (!g.id) glGenTextures(1, &g.id);
        g.source = t.picture;
        g.revision = t.revision;
        GLint active = GL_TEXTURE0;
        // The active unit is put back afterwards, because callers bind the returned name on the
        // unit they had chosen.
        glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + kUploadUnit));
        glBindTexture(GL_TEXTURE_2D, g.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.picture->width(), t.picture->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, t.picture->pixels().data());
        // Only level 0 was replaced, so the smaller levels are rebuilt from it; the repeat sampler
        // reads them for distant surfaces.
        glGenerateMipmap(GL_TEXTURE_2D);
        glActiveTexture(static_cast<GLenum>(active));
        return g.id;
    }
    GLuint Texture(const FrameTexture& t) { return Texture(t, white); }

    // Drops what the GPU holds for meshes and pictures no frame has used for a while.
    void Sweep() {
        // Runs once per frame and acts on every 120th. An entry used since the last pass has its
        // mark cleared and stays; one still unmarked at the next pass goes. An idle entry thus
        // lasts between 120 and 239 frames, while one whose source has died goes at the next pass.
        if (++framesSinceSweep < 120) return;
        framesSinceSweep = 0;
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.used && !it->second.source.expired()) {
                it->second.used = false;
                ++it;
                continue;
            }
            // The GL names are deleted before the entry, which holds the only copy of them.
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes.erase(it);
        }
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.used && !it->second.source.expired()) {
                it->second.used = false;
                ++it;
                continue;
            }
            glDeleteTextures(1, &it->second.id);
            it = textures.erase(it);
        }
    }

    int64_t TextureBytes() const {
        // A full chain of mipmaps adds a third.
        int64_t bytes = 0;
        // Sizes come from the live picture, so entries whose picture is gone are not counted. A 64
        // x 64 picture gives 64 * 64 * 4 * 4 / 3 = 21845 bytes. The first factor is widened so
        // that large pictures do not overflow an int.
        for (const auto& [picture, t] : textures)
            if (auto p = t.source.lock()) bytes += int64_t{p->width()} * p->height() * 4 * 4 / 3;
        // A target that was never made has width and height 0 and adds nothing.
        auto area = [](const Target& t) { return int64_t{t.width} * t.height; };
        // Colour and depth-stencil, four bytes each; the linear frame's colour is half floats.
        bytes += area(output) * 8 + area(scene) * 12 + (area(glowA) + area(glowB)) * 8;
        for (const ShadowMap& m : shadows) bytes += int64_t{m.size} * m.size * 4;
        bytes += int64_t{LightClusters::kWidth} * LightClusters::kHeight;
        return bytes;
    }

    // The plain view wins over the physically based setting, which also switches off shadows, the
    // linear frame and the post pass.
    static bool Physical(const RenderFrame& f) { return f.settings.physicallyBased && !f.settings.plain; }

    // Each shadowed light's depth from where it stands: what is opaque and lit casts.
    void DrawShadowMaps(const RenderFrame& f) {
        int size = std::clamp(f.settings.shadowMapSize, 64, 4096);
        bool any = false;
        for (const LightData& l : f.lights) {
            // A negative index means no shadow, and an index past the last map is treated
            // likewise.
            if (l.shadow < 0 || l.shadow >= kShadowMaps) continue;
            // State is set up at the first light that needs it, so a frame without shadows leaves
            // it untouched.
            if (!any) {
                glUseProgram(depthOnly.id);
                glEnable(GL_DEPTH_TEST);
                glDepthFunc(GL_LESS);
                glDepthMask(GL_TRUE);
                // Both sides of a triangle are drawn, so thin or open meshes cast whichever way
                // they face.
                glDisable(GL_CULL_FACE);
                glDisable(GL_BLEND);
                glEnable(GL_POLYGON_OFFSET_FILL);
                // Pushes the stored depth a little away from the light, more on steep slopes.
                // Without it a lit surface would compare against its own rounded depth and show
                // stripes of shadow.
                glPolygonOffset(1.5f, 3.0f);
                any = true;
            }
            ShadowMap& map = shadows[l.shadow];
            map.Make(size);
            // Bound here in any case, since Make binds nothing when the size is unchanged.
            glBindFramebuffer(GL_FRAMEBUFFER, map.fbo);
            glViewport(0, 0, size, size);
            glClear(GL_DEPTH_BUFFER_BIT);
            glUniformMatrix4fv(depthOnly.viewProjection, 1, GL_FALSE, l.shadowMatrix.data());
            // All three lists are searched, not just the meshes drawn in colour, because something
            // out of view can still throw a shadow into it. The sphere test then drops what lies
            // outside this light's volume.
            std::vector<const MeshDraw*> casting;
            for (const auto* list : {&f.meshes, &f.offscreen, &f.casters})
                for (const MeshDraw& d : *list)
                    if (d.castsShadow && !d.unlit && d.color.a >= 0.999f &&
                        SphereInVolume(l.shadowMatrix, d.center, d.radius))
                        casting.push_back(&d);
            // Depth needs no material: every caster of one mesh goes in one call.
            std::sort(casting.begin(), casting.end(),
                      [](auto* a, auto* b) { return a->mesh.get() < b->mesh.get(); });
            // The draw counter is shared by all passes, so the shadow share is taken as the
            // difference around this light's runs.
            int before = stats.drawCalls;
            ForEachRun(
                casting, [](const MeshDraw& a, const MeshDraw& b) { return a.mesh == b.mesh; },
                [&](const MeshDraw* const* run, size_t n) {
                    // Also marks the mesh as used, so one that merely casts keeps its GPU copy
                    // through the sweep.
                    GpuMesh& g = Upload(run[0]->mesh);
                    if (g.count > 0) DrawInstanced(g, run, n);
                });
            stats.shadowDrawCalls += stats.drawCalls - before;
            ++stats.shadowMaps;
        }
        if (any) glDisable(GL_POLYGON_OFFSET_FILL);
    }

    // Sets what holds for the whole frame, then draws opaque surfaces, outlines and see-through
    // surfaces in that order. The shadow maps must have been drawn before if the look is physical,
    // as they are sampled here.
    void DrawMeshes(const RenderFrame& f) {
        const RenderSettings& rs = f.settings;
        const bool physical = Physical(f);
        glUseProgram(mesh.id);
        glUniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, f.view.viewProjection.data());
        SetColor3(mesh.ambient, rs.ambientLight);
        glUniform3f(mesh.eye, f.view.eye.x, f.view.eye.y, f.view.eye.z);
        // 0 is no fog, 1 linear, 2 exponential, and 3 stands for any remaining mode.
        int fogMode = !rs.fog || rs.plain                                  ? 0
                      : rs.fogMode == RenderSettings::FogMode::Linear      ? 1
                      : rs.fogMode == RenderSettings::FogMode::Exponential ? 2
                                                                           : 3;
        glUniform1i(mesh.fogMode, fogMode);
        glUniform3f(mesh.fogParams, rs.fogDensity, rs.fogStartDistance, rs.fogEndDistance);
        SetColor3(mesh.fogColor, rs.fogColor);
        // The first component is an on/off switch; height fog belongs to the physical look alone.
        glUniform4f(mesh.heightFog, physical && rs.heightFog ? 1.0f : 0.0f, rs.heightFogBase,
                    rs.heightFogDensity, rs.heightFogFalloff);
        glUniform1i(mesh.physical, physical ? 1 : 0);
        // Each sampler gets a unit of its own even when the look ignores it: samplers of different
        // types left on one unit make GL reject the draw.
        glUniform1i(mesh.texture, kAlbedoUnit);
        glUniform1i(mesh.normalMap, kNormalUnit);
        glUniform1i(mesh.roughnessMap, kRoughnessUnit);
        glUniform1i(mesh.shadow0, kShadowUnit);
        glUniform1i(mesh.shadow1, kShadowUnit + 1);
        // Slots without a light keep a zero matrix, as the array is always sent whole.
        float matrices[kShadowMaps * 16] = {};
        for (int i = 0; i < kShadowMaps; ++i) {
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + kShadowUnit + i));
            glBindTexture(GL_TEXTURE_2D, shadows[i].depth);
        }
        for (const LightData& l : f.lights)
            if (l.shadow >= 0 && l.shadow < kShadowMaps)
                std::copy_n(l.shadowMatrix.data(), 16, matrices + l.shadow * 16);
        glUniformMatrix4fv(mesh.shadowMatrix, kShadowMaps, GL_FALSE, matrices);
        // A map that was never made has size 0, and the max keeps the division finite. At 2048 the
        // result is 1/2048, one texel's step.
        glUniform1f(mesh.shadowTexel, 1.0f / static_cast<float>(std::max(1, shadows[0].size)));
        Lights(f);
        // Samplers override a texture's own filter and wrap settings. Texture() sets none, so
        // surfaces rely on these to tile and to use mipmaps.
        for (GLint unit : {kAlbedoUnit, kNormalUnit, kRoughnessUnit})
            glBindSampler(static_cast<GLuint>(unit), repeatSampler);

        std::vector<const MeshDraw*> opaque, see;
        // The margin below 1 keeps a colour whose alpha suffered slight rounding among the opaque
        // surfaces.
        for (auto& d : f.meshes) (d.color.a < 0.999f ? see : opaque).push_back(&d);
        // Opaque surfaces grouped by mesh and look, each group in as few calls as its lights
        // allow; see-through ones far to near over them, one by one.
        std::sort(opaque.begin(), opaque.end(), [](auto* a, auto* b) {
            return std::tie(a->mesh, a->texture.picture, a->color.r, a->color.g, a->color.b) <
                   std::tie(b->mesh, b->texture.picture, b->color.r, b->color.g, b->color.b);
        });
        // Squared distance sorts the same as distance, 9 before 16 as 3 before 4, and saves the
        // root.
        auto depth = [&](const MeshDraw* d) { return (d->center - f.view.eye).sqrMagnitude(); };
        std::sort(see.begin(), see.end(), [&](auto* a, auto* b) { return depth(a) > depth(b); });

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        // The game's meshes wind clockwise as seen from the front, the opposite of GL's default.
        glFrontFace(GL_CW);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        ForEachRun(
            opaque,
            [&](const MeshDraw& first, const MeshDraw& next) {
                return first.mesh == next.mesh && SameLook(first, next);
            },
            [&](const MeshDraw* const* run, size_t n) { DrawRun(f, run, n, false); });
        // An outline is the mesh drawn again, inflated, with its front faces culled. What is left
        // are back faces behind the surface, and the depth test hides them except for the rim.
        // They come before the see-through pass so that glass blends over them.
        glCullFace(GL_FRONT);
        auto outline = [&](const MeshDraw* d) {
            if (d->outline) DrawRun(f, &d, 1, true);
        };
        for (auto* d : opaque) outline(d);
        for (auto* d : see) outline(d);
        // The next frame depends on this: the opaque pass switches culling on without choosing a
        // face.
        glCullFace(GL_BACK);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage adds up: 0.5 over an empty 0 gives 0.5, where
        // the colour factors would give 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // See-through surfaces are still tested against opaque depth but leave none of their own,
        // or a near one could hide another that is drawn after it.
        glDepthMask(GL_FALSE);
        for (auto* d : see) DrawRun(f, &d, 1, false);
        glDepthMask(GL_TRUE);
        // Post reads its targets through units 0 and 1, where a sampler left behind would replace
        // their clamping with repeat.
        for (GLint unit : {kAlbedoUnit, kNormalUnit, kRoughnessUnit})
            glBindSampler(static_cast<GLuint>(unit), 0);
        glActiveTexture(GL_TEXTURE0);
    }

    // Leaves `unit` active, so callers that bind without it must choose their unit again.
    void Bind(GLint unit, GLuint texture) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, texture);
    }

    // Runs of draws that `join` (called with the run's first and each next, the first with
    // itself) go to `draw` together, at most kMaxInstances at a time.
    template <class Join, class Draw>
    static void ForEachRun(const std::vector<const MeshDraw*>& draws, Join join, Draw draw) {
        // Looks at neighbours only, so the list has to be sorted to bring equal draws together.
        size_t i = 0;
        while (i < draws.size()) {
            join(*draws[i], *draws[i]);
            // A run holds at least its first draw. With 600 equal draws the runs are 256, 256 and
            // 88.
            size_t j = i + 1;
            while (j < draws.size() && j - i < kMaxInstances && join(*draws[i], *draws[j])) ++j;
            draw(draws.data() + i, j - i);
            i = j;
        }
    }

    // The run in one call: its first draw's material and every draw's matrices.
    void DrawRun(const RenderFrame& f, const MeshDraw* const* run, size_t n, bool outlinePass) {
        const MeshDraw& d = *run[0];
        GpuMesh& g = Upload(d.mesh);
        // An empty mesh leaves before it touches uniforms or the instance buffer.
        if (g.count == 0) return;
        const bool plain = f.settings.plain;
        // Uniforms keep their values between draws, so both branches write inflate, colour,
        // emission, unlit and glow. Otherwise an outline could glow like the surface drawn before
        // it, or a surface stay inflated.
        if (outlinePass) {
            glUniform1f(mesh.inflate, d.outlineWidth);
            glUniform4f(mesh.color, d.outlineColor.r, d.outlineColor.g, d.outlineColor.b, 1);
            glUniform3f(mesh.emission, 0, 0, 0);
            glUniform1i(mesh.unlit, 1);
            glUniform1f(mesh.glow, 0);
            Bind(kAlbedoUnit, white);
        } else {
            glUniform1f(mesh.inflate, 0);
            glUniform4f(mesh.color, d.color.r, d.color.g, d.color.b, d.color.a);
            SetColor3(mesh.emission, plain ? Color::black() : d.emission);
            glUniform1i(mesh.unlit, d.unlit || plain ? 1 : 0);
            glUniform1f(mesh.glow, plain ? 0 : d.glow);
            SetColor3(mesh.glowColor, d.glowColor);
            glUniform4f(mesh.textureST, d.tiling.x, d.tiling.y, d.offset.x, d.offset.y);
            // Without a normal map the strength is 0, whatever the material says.
            glUniform4f(mesh.material, d.metallic, d.roughness, d.normalMap ? d.normalStrength : 0.0f,
                        d.metresPerRepeat);
            // The argument is evaluated first: Texture may upload through its own unit, and only
            // then does Bind select this one.
            Bind(kAlbedoUnit, Texture(d.texture));
            // These two maps are uploaded only for the look that reads them.
            if (Physical(f)) {
                Bind(kNormalUnit, Texture(d.normalMap, flatNormal));
                Bind(kRoughnessUnit, Texture(d.roughnessMap, white));
            }
        }
        DrawInstanced(g, run, n);
    }

    // The lights the clusters list, and the clusters, for every surface of the frame.
    void Lights(const RenderFrame& f) {
        // The arrays are sized for the clusters' limit, so the list must not be longer than
        // kMaxLights.
        constexpr int kMax = LightClusters::kMaxLights;
        float pos[kMax * 4], dir[kMax * 4], col[kMax * 4], cone[kMax * 4];
        const std::vector<int>& listed = f.clusters.lights();
        int count = static_cast<int>(listed.size());
        for (int i = 0; i < count; ++i) {
            // The uniform arrays follow the clusters' list, not f.lights; each listed number is an
            // index into the frame's lights.
            const LightData& l = f.lights[static_cast<size_t>(listed[static_cast<size_t>(i)])];
            float type = l.type == Light::Type::Directional ? 0.0f
                         : l.type == Light::Type::Point     ? 1.0f
                                                            : 2.0f;
            float* p = pos + i * 4;
            float* q = dir + i * 4;
            float* c = col + i * 4;
            float* k = cone + i * 4;
            // The fourth components carry the scalars: light type, range and outer cone cosine,
            // which saves separate uniform arrays.
            p[0] = l.position.x, p[1] = l.position.y, p[2] = l.position.z, p[3] = type;
            q[0] = l.direction.x, q[1] = l.direction.y, q[2] = l.direction.z, q[3] = l.range;
            c[0] = l.color.r, c[1] = l.color.g, c[2] = l.color.b, c[3] = l.cosOuter;
            // A shadow index the backend has no map for turns into -1: with two maps, 1 stays 1
            // and 2 becomes -1.
            k[0] = l.cosInner, k[1] = l.shadow < kShadowMaps ? static_cast<float>(l.shadow) : -1.0f, k[2] = 0,
            k[3] = 0;
        }
        // With no lights the arrays were never filled, so nothing is sent.
        if (count > 0) {
            glUniform4fv(mesh.lightPosition, count, pos);
            glUniform4fv(mesh.lightDirection, count, dir);
            glUniform4fv(mesh.lightColor, count, col);
            glUniform4fv(mesh.lightCone, count, cone);
        }
        glUniform1i(mesh.clusters, kClusterUnit);
        // Turns a pixel position into a tile: 16 tiles over 1920 pixels, for example, would put
        // pixel 600 at 600 * 16 / 1920 = 5.
        glUniform2f(mesh.tileScale,
                    static_cast<float>(LightClusters::kTilesX) / static_cast<float>(f.view.width),
                    static_cast<float>(LightClusters::kTilesY) / static_cast<float>(f.view.height));
        glUniform3f(mesh.forward, f.view.forward.x, f.view.forward.y, f.view.forward.z);
        Bind(kClusterUnit, clusters);
        // Texels are single bytes, and GL's default expects rows padded to four bytes, which would
        // skew any width that is not a multiple of four.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Storage was made once in the constructor; here only the contents change, so the texture
        // size must stay what it was there.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, LightClusters::kWidth, LightClusters::kHeight, GL_RED_INTEGER,
                        GL_UNSIGNED_BYTE, f.clusters.texels().data());
    }

    // Uploads the whole vertex list once and draws each batch as a range of it, in list order, so
    // later batches lie over earlier ones. Blend and depth state and the target are the caller's
    // to set.
    void DrawGeometry(const FrameGeometry& geometry, const Matrix4x4& transform, GLuint sampler,
                      bool linear) {
        if (geometry.vertices.empty()) return;
        glUseProgram(flat.id);
        glUniformMatrix4fv(flat.transform, 1, GL_FALSE, transform.data());
        glUniform1i(flat.texture, 0);
        glUniform1i(flat.linear, linear ? 1 : 0);
        glActiveTexture(GL_TEXTURE0);
        glBindSampler(0, sampler);
        glBindVertexArray(streamVao);
        glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(FrameVertex)),
                     geometry.vertices.data(), GL_STREAM_DRAW);
        for (const FrameBatch& b : geometry.batches) {
            if (b.clip) {
                glEnable(GL_SCISSOR_TEST);
                // The clip is rounded outwards so that partly covered pixels are kept: 10.3 to
                // 20.2 becomes 10 to 21, a width of 11. It is in the target's pixels, from the
                // bottom left.
                auto x0 = static_cast<GLint>(std::floor(b.clip->xMin())),
                     y0 = static_cast<GLint>(std::floor(b.clip->yMin()));
                auto x1 = static_cast<GLint>(std::ceil(b.clip->xMax())),
                     y1 = static_cast<GLint>(std::ceil(b.clip->yMax()));
                // GL rejects a negative size; an inverted clip becomes an empty one and draws
                // nothing.
                glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glBindTexture(GL_TEXTURE_2D, Texture(b.texture));
            glUniform1i(flat.soft, b.texture.soft ? 1 : 0);
            glDrawArrays(GL_TRIANGLES, b.first, b.count);
            ++stats.drawCalls;
        }
        // Clears and blits obey the scissor as well, so the last batch's clip must not outlive the
        // loop.
        glDisable(GL_SCISSOR_TEST);
        glBindSampler(0, 0);
    }

    // Fills a target with one triangle. The caller must have set the program's uniforms and bound
    // its source textures already, and `into` must not be one of those sources.
    void Screen(const ScreenProgram& p, const Target& into) {
        glBindFramebuffer(GL_FRAMEBUFFER, into.fbo);
        glViewport(0, 0, into.width, into.height);
        glUseProgram(p.id);
        // The triangle has no vertex attributes, yet a core context still refuses to draw without
        // a bound vertex array.
        glBindVertexArray(screenVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
    }

    // The linear frame into the output: bloom from its bright quarter, then exposure, tone
    // mapping, vignette, gamma and grain.
    void Post(const RenderFrame& f) {
        const RenderSettings& rs = f.settings;
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glActiveTexture(GL_TEXTURE0);
        if (rs.bloom) {
            // A 1920 x 1080 frame gives 480 x 270; the max keeps frames under four pixels from
            // reaching zero.
            int qw = std::max(1, scene.width / 4), qh = std::max(1, scene.height / 4);
            // Both are made before any source is bound, because making a target changes the
            // texture bound to the active unit.
            glowA.Make(qw, qh, GL_RGBA16F, false);
            glowB.Make(qw, qh, GL_RGBA16F, false);
            glUseProgram(bright.id);
            glUniform1i(bright["uSource"], 0);
            glUniform2f(bright["uTexel"], 1.0f / static_cast<float>(scene.width),
                        1.0f / static_cast<float>(scene.height));
            glUniform1f(bright["uExposure"], rs.exposure);
            glBindTexture(GL_TEXTURE_2D, scene.colour);
            Screen(bright, glowA);
            // The blur is done in two passes, across from glowA into glowB and down from glowB
            // into glowA, since a texture cannot be read while it is drawn into. The result
            // therefore ends in glowA.
            glUseProgram(blur.id);
            glUniform1i(blur["uSource"], 0);
            glUniform2f(blur["uStep"], 1.0f / static_cast<float>(qw), 0);
            glBindTexture(GL_TEXTURE_2D, glowA.colour);
            Screen(blur, glowB);
            glUniform2f(blur["uStep"], 0, 1.0f / static_cast<float>(qh));
            glBindTexture(GL_TEXTURE_2D, glowB.colour);
            Screen(blur, glowA);
        }
        glUseProgram(composite.id);
        glUniform1i(composite["uScene"], 0);
        glUniform1i(composite["uBloom"], 1);
        glUniform1f(composite["uExposure"], rs.exposure);
        // An effect that is off gets strength 0, so one program serves every combination of
        // settings.
        glUniform1f(composite["uBloomStrength"], rs.bloom ? rs.bloomStrength : 0.0f);
        glUniform1f(composite["uVignette"], rs.vignette ? rs.vignetteStrength : 0.0f);
        glUniform1f(composite["uGrain"], rs.filmGrain ? rs.grainStrength : 0.0f);
        glUniform1f(composite["uTime"], f.view.time);
        float aspect = static_cast<float>(scene.width) / static_cast<float>(std::max(1, scene.height));
        // The two factors multiply to 1, so the aspect is shared between the axes: 16:9 gives
        // 1.333 and 0.75.
        glUniform2f(composite["uAspect"], std::sqrt(aspect), 1 / std::sqrt(aspect));
        glActiveTexture(GL_TEXTURE1);
        // Without bloom the glow targets may never have been made; white gives the sampler
        // something valid, and strength 0 cancels it.
        glBindTexture(GL_TEXTURE_2D, rs.bloom ? glowA.colour : white);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, scene.colour);
        Screen(composite, output);
    }
};

GLRenderBackend::GLRenderBackend(SizeSource drawableSize, std::function<void()> present)
    : s_(std::make_unique<State>()), size_(std::move(drawableSize)), present_(std::move(present)) {
    // Comes before any object is made, as the setup below relies on functions from 3.3, such as
    // sampler objects.
    if (!ContextUsable()) throw std::runtime_error("OpenGL 3.3 is not available");
    s_->mesh.Make();
    s_->depthOnly.Make();
    s_->flat.Make();
    s_->bright.Make(glsl::kBrightFragment);
    s_->blur.Make(glsl::kBlurFragment);
    s_->composite.Make(glsl::kCompositeFragment);
    auto onePixel = [](GLuint& id, const uint8_t(&rgba)[4]) {
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        glGenerateMipmap(GL_TEXTURE_2D);
    };
    onePixel(s_->white, {255, 255, 255, 255});
    // Read as a direction, 128 is about 0 and 255 is 1, so this is a normal pointing straight out
    // of the surface, for materials without a normal map.
    onePixel(s_->flatNormal, {128, 128, 255, 255});
    // Integers are fetched, never filtered.
    glGenTextures(1, &s_->clusters);
    glBindTexture(GL_TEXTURE_2D, s_->clusters);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8UI, LightClusters::kWidth, LightClusters::kHeight, 0, GL_RED_INTEGER,
                 GL_UNSIGNED_BYTE, nullptr);
    // The default minification filter wants mipmaps, and integer textures cannot be filtered
    // linearly; either would leave this texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenSamplers(1, &s_->repeatSampler);
    glSamplerParameteri(s_->repeatSampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(s_->repeatSampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(s_->repeatSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(s_->repeatSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenSamplers(1, &s_->clampSampler);
    glSamplerParameteri(s_->clampSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(s_->clampSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(s_->clampSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(s_->clampSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenVertexArrays(1, &s_->streamVao);
    glGenVertexArrays(1, &s_->screenVao);
    glGenBuffers(1, &s_->streamVbo);
    glGenBuffers(1, &s_->instanceVbo);
    // This layout is set once. DrawGeometry refills the same buffer by name, so the pointers stay
    // valid. Component counts and float types must match FrameVertex if that changes.
    glBindVertexArray(s_->streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, s_->streamVbo);
    const GLsizei stride = sizeof(FrameVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(FrameVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(FrameVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(FrameVertex, color)));
    Log::Info(std::string("renderer: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

GLRenderBackend::~GLRenderBackend() {
    // The context is still current: the window destroys it after its backend.
    for (auto& [k, g] : s_->meshes) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
    for (auto& [k, t] : s_->textures) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &s_->white);
    glDeleteTextures(1, &s_->flatNormal);
    glDeleteTextures(1, &s_->clusters);
    glDeleteSamplers(1, &s_->repeatSampler);
    glDeleteSamplers(1, &s_->clampSampler);
    glDeleteVertexArrays(1, &s_->streamVao);
    glDeleteVertexArrays(1, &s_->screenVao);
    glDeleteBuffers(1, &s_->streamVbo);
    glDeleteBuffers(1, &s_->instanceVbo);
    for (Target* t : {&s_->output, &s_->scene, &s_->glowA, &s_->glowB}) t->Free();
    for (ShadowMap& m : s_->shadows) m.Free();
    for (GLuint p :
         {s_->mesh.id, s_->depthOnly.id, s_->flat.id, s_->bright.id, s_->blur.id, s_->composite.id})
        glDeleteProgram(p);
}

// At least one pixel each way, since a minimised window may report zero.
void GLRenderBackend::TargetSize(int& width, int& height) const {
    size_(width, height);
    width = std::max(1, width);
    height = std::max(1, height);
}

void GLRenderBackend::Draw(const RenderFrame& f) {
    State& s = *s_;
    s.stats = {};
    int w = f.view.width, h = f.view.height;
    // Made even without a camera, because the overlay, the window and ReadPixels all use it.
    s.output.Make(w, h, GL_RGBA8, true);
    // Without a camera no surfaces are drawn, so the frame goes straight to the output with no
    // linear pass.
    const bool physical = State::Physical(f) && f.hasCamera;
    if (physical) {
        // Drawn first: the surfaces sample these maps, and drawing them changes framebuffer and
        // viewport, which are set afterwards.
        s.DrawShadowMaps(f);
        s.scene.Make(w, h, GL_RGBA16F, true);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, physical ? s.scene.fbo : s.output.fbo);
    glViewport(0, 0, w, h);
    // glClear obeys both the scissor and the depth mask, so they are opened before it; otherwise
    // parts of the last frame could stay.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    Color clear = InPassSpace(f.clearColor, physical);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (f.hasCamera) {
        s.DrawMeshes(f);
        // Lines and labels blend over the surfaces and hide behind them, without hiding each
        // other.
        glEnable(GL_DEPTH_TEST);
        // Flat geometry has to be visible from both sides.
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        s.DrawGeometry(f.world, f.view.viewProjection, s.clampSampler, physical);
        glDepthMask(GL_TRUE);
    }
    if (physical) s.Post(f);
    // The overlay is drawn after the post pass, straight into the output, so tone mapping, bloom
    // and grain leave its colours alone.
    glBindFramebuffer(GL_FRAMEBUFFER, s.output.fbo);
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int beforeOverlay = s.stats.drawCalls;
    s.DrawGeometry(f.overlay, PixelsToClip(w, h), s.clampSampler, false);
    s.stats.overlayDrawCalls = s.stats.drawCalls - beforeOverlay;
    s.drewFrame = true;
    s.stats.lights = static_cast<int>(f.lights.size());
    // After the last draw, since it may delete names the frame was using, and before the count
    // below, which then covers the survivors.
    s.Sweep();
    s.stats.textureBytes = s.TextureBytes();

    // To the window.
    int ww = 0, wh = 0;
    TargetSize(ww, wh);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.output.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The window may differ in size from the frame, in which case the copy is stretched to fit.
    glBlitFramebuffer(0, 0, w, h, 0, 0, ww, wh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (present_) present_();
}

FrameStats GLRenderBackend::stats() const {
    return s_->stats;
}

// Copies the last drawn frame, overlay included, from the offscreen output, so what the window
// shows after presenting does not matter. Before the first frame it returns false and leaves the
// arguments as they were.
bool GLRenderBackend::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
    State& s = *s_;
    if (!s.drewFrame) return false;
    width = s.output.width;
    height = s.output.height;
    std::vector<uint8_t> rows(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.output.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL reads from the bottom row up; pictures run from the top.
    rgba.resize(rows.size());
    size_t stride = static_cast<size_t>(width) * 4;
    // With three rows, row 0 of the result comes from row 2 of what GL returned.
    for (int y = 0; y < height; ++y)
        std::copy_n(&rows[static_cast<size_t>(height - 1 - y) * stride], stride,
                    &rgba[static_cast<size_t>(y) * stride]);
    // Blending leaves varying alpha in the output; the picture handed out is opaque.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

}  // namespace engine
