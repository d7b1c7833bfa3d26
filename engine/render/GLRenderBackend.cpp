/*
 * Renders whole frames with OpenGL. Draw sizes an offscreen target, clears it, draws meshes and
 * world geometry if the frame has a camera, then the overlay, and finally stretches the result
 * onto the window and calls the present callback. Meshes and pictures are uploaded when a draw
 * first needs them or finds them changed, and stay in caches that Sweep trims every 120 frames.
 * The constructor builds the programs, samplers and streaming buffer that those draws share, so
 * the GL context must already be current. ReadPixels copies the same offscreen target, so it has
 * nothing to give before the first Draw.
 */
#include "engine/render/GLRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/Picture.h"

namespace engine {
namespace {
// The vertex moves along its unit world-space normal, so uInflate is a distance in world units
// whatever the model's scale. The outline pass uses it to swell a mesh into a hull around itself;
// zero leaves the shape alone.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform float uInflate;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
void main() {
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec4 world = uModel * vec4(aPosition, 1.0);
    world.xyz += n * uInflate;
    vWorld = world.xyz;
    vNormal = n;
    vUV = aUV;
    gl_Position = uViewProjection * world;
}
)";

// Point and spot light fades as (1 - (d / range)^2)^2, so it reaches zero at the range: at half of
// it, 0.75 squared is about 0.56. A spot's edge cosine must be below its inner one for smoothstep
// to be defined. Linear fog from 10 to 50 keeps 0.75 of the surface colour at distance 20; an end
// at or before the start gives a hard cut instead of dividing by zero. Glow is 0.35 face on and
// rises to 1 at the silhouette. The arrays bound uLightCount to eight.
const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uUnlit;
uniform sampler2D uTexture;
uniform vec4 uTextureST;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uLightCount;
uniform vec4 uLightPosition[8];   // xyz, type (0 directional, 1 point, 2 spot)
uniform vec4 uLightDirection[8];  // xyz, range
uniform vec4 uLightColor[8];      // rgb, cosine of the cone's edge
uniform float uLightInner[8];     // cosine where the cone starts to fade
uniform int uFogMode;             // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogParams;          // density, start, end
uniform vec3 uFogColor;
uniform vec3 uGlowColor;
uniform float uGlow;
out vec4 fragColor;

float Visibility(float d) {
    if (uFogMode == 1) {
        if (uFogParams.z <= uFogParams.y) return d < uFogParams.y ? 1.0 : 0.0;
        return clamp((uFogParams.z - d) / (uFogParams.z - uFogParams.y), 0.0, 1.0);
    }
    if (uFogMode == 2) return exp(-uFogParams.x * d);
    if (uFogMode == 3) return exp(-(uFogParams.x * d) * (uFogParams.x * d));
    return 1.0;
}

void main() {
    // Texture coordinates count v up from the picture's bottom row; pictures are stored top
    // row first.
    vec2 uv = vUV * uTextureST.xy + uTextureST.zw;
    vec4 albedo = uColor * texture(uTexture, vec2(uv.x, 1.0 - uv.y));
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = uEye - vWorld;
    vec3 colour = albedo.rgb;
    if (uUnlit == 0) {
        vec3 light = uAmbient;
        for (int i = 0; i < uLightCount; ++i) {
            int type = int(uLightPosition[i].w + 0.5);
            vec3 l;
            float reach = 1.0;
            if (type == 0) {
                l = -uLightDirection[i].xyz;
            } else {
                vec3 d = uLightPosition[i].xyz - vWorld;
                float dist = max(length(d), 1e-4);
                l = d / dist;
                float r = dist / uLightDirection[i].w;
                reach = clamp(1.0 - r * r, 0.0, 1.0);
                reach *= reach;
                if (type == 2) reach *= smoothstep(uLightColor[i].w, uLightInner[i], dot(-l, uLightDirection[i].xyz));
            }
            light += uLightColor[i].rgb * max(dot(n, l), 0.0) * reach;
        }
        colour *= light;
    }
    colour += uEmission;
    float facing = max(dot(n, normalize(toEye)), 0.0);
    colour += uGlowColor * uGlow * (0.35 + 0.65 * (1.0 - facing) * (1.0 - facing));
    colour = mix(uFogColor, colour, Visibility(length(toEye)));
    fragColor = vec4(colour, albedo.a);
}
)";

// World geometry and the overlay share this program. Only uTransform differs: the camera's
// view-projection for one, PixelsToClip for the other.
const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// Unlike the mesh shader, this samples v without flipping it, so vertices must carry v counted
// down from the picture's top row, as the glyph atlas gives it.
const char* kFlatFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUV); }
)";

// Returns a shader the caller owns, or throws with the driver's log, cut to fit the buffer. The
// log has to be fetched before the shader is deleted.
GLuint Compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        throw std::runtime_error(std::string("GL shader does not compile: ") + log);
    }
    return s;
}

// Returns a linked program the caller owns, or throws with the link log.
GLuint Link(const char* vertex, const char* fragment) {
    GLuint v = Compile(GL_VERTEX_SHADER, vertex), f = Compile(GL_FRAGMENT_SHADER, fragment);
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Attached shaders are only flagged for deletion here; GL frees them together with the
    // program, so nobody needs to keep their names.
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

void SetColor3(GLint at, Color c) {
    glUniform3f(at, c.r, c.g, c.b);
}

// The mesh program and its uniform locations, which are looked up once because asking the driver
// for them by name on every draw is slow. The locations have no value until Make has run.
struct MeshProgram {
    GLuint id = 0;
    GLint model, viewProjection, normalMatrix, inflate, color, emission, unlit, texture, textureST, ambient,
        eye, lightCount, lightPosition, lightDirection, lightColor, lightInner, fogMode, fogParams, fogColor,
        glowColor, glow;
    void Make() {
        id = Link(kMeshVertex, kMeshFragment);
        // A name the linked program does not use gives -1, and glUniform calls ignore that
        // silently. A misspelt name therefore shows up as a missing effect, not as an error.
        auto u = [&](const char* n) { return glGetUniformLocation(id, n); };
        model = u("uModel"), viewProjection = u("uViewProjection"), normalMatrix = u("uNormalMatrix");
        inflate = u("uInflate"), color = u("uColor"), emission = u("uEmission"), unlit = u("uUnlit");
        texture = u("uTexture"), textureST = u("uTextureST"), ambient = u("uAmbient"), eye = u("uEye");
        // For the light arrays the bare name gives the location of element 0, which lets DrawMesh
        // set a run of elements with one call.
        lightCount = u("uLightCount"), lightPosition = u("uLightPosition"),
        lightDirection = u("uLightDirection");
        lightColor = u("uLightColor"), lightInner = u("uLightInner"), fogMode = u("uFogMode");
        fogParams = u("uFogParams"), fogColor = u("uFogColor"), glowColor = u("uGlowColor"),
        glow = u("uGlow");
    }
};

struct FlatProgram {
    GLuint id = 0;
    GLint transform, texture;
    void Make() {
        id = Link(kFlatVertex, kFlatFragment);
        transform = glGetUniformLocation(id, "uTransform");
        texture = glGetUniformLocation(id, "uTexture");
    }
};

// One mesh's GPU copy. Upload fills it and marks it used; Sweep clears the mark and deletes the GL
// objects of entries that stay unmarked.
struct GpuMesh {
    // Weak, so the cache does not keep a mesh alive. Expiry also reveals that the address serving
    // as the map key may now belong to another mesh.
    std::weak_ptr<const Mesh> source;
    uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    // Number of indices, not triangles. Zero makes DrawMesh skip the mesh.
    GLsizei count = 0;
    bool used = false;
};

// One picture's GPU copy, with the same lifetime rules as GpuMesh.
struct GpuTexture {
    std::weak_ptr<const Picture> source;
    // The revision asked for by the draw that caused the last upload. The pixels themselves may
    // already have been newer.
    uint64_t revision = 0;
    GLuint id = 0;
    bool used = false;
};

// Pixels (bottom left origin) to clip space.
Matrix4x4 PixelsToClip(int w, int h) {
    // With w = 800, x = 0 maps to -1, 400 to 0 and 800 to 1. Both sizes must be nonzero. z passes
    // through unchanged.
    Matrix4x4 m = Matrix4x4::identity();
    m(0, 0) = 2.0f / static_cast<float>(w);
    m(1, 1) = 2.0f / static_cast<float>(h);
    m(0, 3) = -1;
    m(1, 3) = -1;
    return m;
}

// The inverse transpose of the upper 3 x 3, which keeps normals upright under any scale.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
    // Scaling x by 2 scales the normal's x by 0.5, which keeps it perpendicular to the stretched
    // surface. The shader normalizes the length afterwards. The model matrix must be invertible.
    Matrix4x4 n = model.inverse().transpose();
    // Written column by column, because DrawMesh hands the array to GL without asking for a
    // transpose.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = n(r, c);
}
}  // namespace

struct GLRenderBackend::State {
    MeshProgram mesh;
    FlatProgram flat;
    // A single white texel. Multiplying by it changes nothing, so untextured draws need no shader
    // of their own.
    GLuint white = 0;
    // A bound sampler object overrides the texture's own wrapping and filtering, so one picture
    // can repeat on a mesh and be clamped in the UI.
    GLuint repeatSampler = 0, clampSampler = 0;
    // Refilled by each DrawGeometry call that has vertices. The vertex layout is recorded in the
    // VAO once, by the constructor.
    GLuint streamVao = 0, streamVbo = 0;
    GLuint fbo = 0, colour = 0, depth = 0;
    int fboWidth = 0, fboHeight = 0;
    bool drewFrame = false;
    // The raw pointers are only keys and are not dereferenced, since they may outlive the object.
    // Each entry's weak source tells whether it is still there.
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::unordered_map<const Picture*, GpuTexture> textures;
    int framesSinceSweep = 0;

    // Makes the offscreen target w by h, keeping the present one when the size is unchanged. In
    // that case nothing is bound, so Draw binds the framebuffer itself afterwards.
    void Target(int w, int h) {
        if (fbo && w == fboWidth && h == fboHeight) return;
        if (fbo) {
            glDeleteFramebuffers(1, &fbo);
            glDeleteTextures(1, &colour);
            glDeleteRenderbuffers(1, &depth);
        }
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenTextures(1, &colour);
        glBindTexture(GL_TEXTURE_2D, colour);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("GL offscreen framebuffer is incomplete");
        fboWidth = w;
        fboHeight = h;
    }

    // Returns the GPU copy of a mesh, uploading it only when the cached one is missing or stale. A
    // stale entry keeps its GL names and gets new contents. An upload leaves the mesh's VAO bound.
    GpuMesh& Upload(const std::shared_ptr<const Mesh>& m) {
        GpuMesh& g = meshes[m.get()];
        g.used = true;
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
        // Eight floats a vertex: position, normal, UV. Normals and UVs shorter than the position
        // list are filled up with the up vector and zero, so such a mesh still draws.
        std::vector<float> data;
        data.reserve(v.size() * 8);
        for (size_t i = 0; i < v.size(); ++i) {
            Vector3 normal = i < n.size() ? n[i] : Vector3::up();
            Vector2 coord = i < uv.size() ? uv[i] : Vector2::zero();
            data.insert(data.end(), {v[i].x, v[i].y, v[i].z, normal.x, normal.y, normal.z, coord.x, coord.y});
        }
        // The VAO must be bound first: it records the index buffer binding and the attribute
        // pointers, and each pointer also captures the buffer bound to GL_ARRAY_BUFFER when it is
        // set.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        const auto& t = m->triangles();
        // The indices are signed ints here but are drawn as GL_UNSIGNED_INT. The two have the same
        // bits as long as no index is negative.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(t.size() * sizeof(int)), t.data(),
                     GL_STATIC_DRAW);
        const GLsizei stride = 8 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
        g.count = static_cast<GLsizei>(t.size());
        return g;
    }

    // Returns the texture to bind, and the white one for a missing or empty picture. It binds only
    // while uploading, so the caller must still bind the result.
    GLuint Texture(const FrameTexture& t) {
        if (!t.picture || t.picture->width() == 0 || t.picture->height() == 0) return white;
        GpuTexture& g = textures[t.picture.get()];
        g.used = true;
        // Revisions only grow, and an upload takes the newest pixels.
        if (g.id && !g.source.expired() && g.revision >= t.revision) return g.id;
        if (!g.id) glGenTextures(1, &g.id);
        g.source = t.picture;
        g.revision = t.revision;
        glBindTexture(GL_TEXTURE_2D, g.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.picture->width(), t.picture->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, t.picture->pixels().data());
        // The repeat sampler reads mip levels when a texture shrinks, so they must be rebuilt
        // after each upload or distant meshes would show old pixels.
        glGenerateMipmap(GL_TEXTURE_2D);
        return g.id;
    }

    // Drops what the GPU holds for meshes and pictures no frame has used for a while.
    void Sweep() {
        // An entry survives a sweep only if it was used since the one before, so it goes between
        // 120 and 239 frames after its last use. Draw calls this once per frame, after everything
        // is drawn.
        if (++framesSinceSweep < 120) return;
        framesSinceSweep = 0;
        for (auto it = meshes.begin(); it != meshes.end();) {
            // An expired source goes even if it was drawn lately, as nothing can ask for that
            // object again.
            if (it->second.used && !it->second.source.expired()) {
                it->second.used = false;
                ++it;
                continue;
            }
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

    // Sets what is common to the frame, then draws in three passes: opaque bodies, outlines,
    // see-through bodies. The order matters, because the later passes test against the depth
    // written by the earlier ones.
    void DrawMeshes(const RenderFrame& f) {
        const RenderSettings& rs = f.settings;
        glUseProgram(mesh.id);
        glUniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, f.view.viewProjection.data());
        SetColor3(mesh.ambient, rs.ambientLight);
        glUniform3f(mesh.eye, f.view.eye.x, f.view.eye.y, f.view.eye.z);
        int fogMode = !rs.fog                                              ? 0
                      : rs.fogMode == RenderSettings::FogMode::Linear      ? 1
                      : rs.fogMode == RenderSettings::FogMode::Exponential ? 2
                                                                           : 3;
        glUniform1i(mesh.fogMode, fogMode);
        glUniform3f(mesh.fogParams, rs.fogDensity, rs.fogStartDistance, rs.fogEndDistance);
        SetColor3(mesh.fogColor, rs.fogColor);
        glUniform1i(mesh.texture, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindSampler(0, repeatSampler);

        std::vector<const MeshDraw*> opaque, see;
        // Only the draw's colour decides. A texture with transparent pixels under an opaque colour
        // still goes to the opaque pass, where blending is off.
        for (auto& d : f.meshes) (d.color.a < 0.999f ? see : opaque).push_back(&d);
        // Opaque surfaces grouped by mesh; see-through ones far to near over them.
        std::sort(opaque.begin(), opaque.end(),
                  [](auto* a, auto* b) { return a->mesh.get() < b->mesh.get(); });
        // Squared distance sorts the same as distance and saves the square root.
        auto depth = [&](const MeshDraw* d) { return (d->center - f.view.eye).sqrMagnitude(); };
        std::sort(see.begin(), see.end(), [&](auto* a, auto* b) { return depth(a) > depth(b); });

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        // Clockwise triangles count as front faces. Both culling and the shader's normal flip for
        // back faces depend on this.
        glFrontFace(GL_CW);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        for (auto* d : opaque) DrawMesh(f, *d, false);
        // With front faces culled, only the far side of the inflated hull is drawn. An opaque
        // body's own depth hides it except where it sticks out past the silhouette, which leaves a
        // rim.
        glCullFace(GL_FRONT);
        for (auto* d : opaque)
            if (d->outline) DrawMesh(f, *d, true);
        // See-through meshes get their outline before their body, so the body blends over it in
        // the next pass.
        for (auto* d : see)
            if (d->outline) DrawMesh(f, *d, true);
        // This also sets up the next frame, whose opaque pass relies on back-face culling without
        // choosing it.
        glCullFace(GL_BACK);
        glEnable(GL_BLEND);
        // Colour blends by source alpha, while alpha accumulates as coverage: 0.5 drawn over 1
        // gives 0.5 + 1 * 0.5 = 1, so blending does not thin an opaque target.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // See-through surfaces test depth but do not write it, or a nearer one could cut away
        // parts of another where the sort by centre gets the order wrong.
        glDepthMask(GL_FALSE);
        for (auto* d : see) DrawMesh(f, *d, false);
        glDepthMask(GL_TRUE);
        glBindSampler(0, 0);
    }

    // Draws one mesh, as its body or as its flat-coloured outline hull. DrawMeshes must already
    // have bound the program and set the culling, blending and frame-wide uniforms.
    void DrawMesh(const RenderFrame& f, const MeshDraw& d, bool outlinePass) {
        GpuMesh& g = Upload(d.mesh);
        if (g.count == 0) return;
        glUniformMatrix4fv(mesh.model, 1, GL_FALSE, d.model.data());
        float normal[9];
        NormalMatrix(d.model, normal);
        glUniformMatrix3fv(mesh.normalMatrix, 1, GL_FALSE, normal);
        // Uniforms keep their values between draws, so each pass sets every one that affects it.
        // The outline may leave tiling and glow colour stale: the texture is plain white and the
        // glow strength is zero.
        if (outlinePass) {
            glUniform1f(mesh.inflate, d.outlineWidth);
            glUniform4f(mesh.color, d.outlineColor.r, d.outlineColor.g, d.outlineColor.b, 1);
            glUniform3f(mesh.emission, 0, 0, 0);
            glUniform1i(mesh.unlit, 1);
            glUniform1f(mesh.glow, 0);
            glBindTexture(GL_TEXTURE_2D, white);
        } else {
            glUniform1f(mesh.inflate, 0);
            glUniform4f(mesh.color, d.color.r, d.color.g, d.color.b, d.color.a);
            SetColor3(mesh.emission, d.emission);
            glUniform1i(mesh.unlit, d.unlit ? 1 : 0);
            glUniform1f(mesh.glow, d.glow);
            SetColor3(mesh.glowColor, d.glowColor);
            glUniform4f(mesh.textureST, d.tiling.x, d.tiling.y, d.offset.x, d.offset.y);
            glBindTexture(GL_TEXTURE_2D, Texture(d.texture));
        }
        // Packed as the shader's vec4 arrays expect, with the type, range and outer cosine in the
        // fourth components. d.lightCount must not exceed kMaxLightsPerDraw, and each entry of
        // d.lights must be a valid index into the frame's lights.
        float pos[kMaxLightsPerDraw * 4], dir[kMaxLightsPerDraw * 4], col[kMaxLightsPerDraw * 4],
            inner[kMaxLightsPerDraw];
        for (int i = 0; i < d.lightCount; ++i) {
            const LightData& l = f.lights[d.lights[i]];
            float type = l.type == Light::Type::Directional ? 0.0f
                         : l.type == Light::Type::Point     ? 1.0f
                                                            : 2.0f;
            float* p = pos + i * 4;
            float* q = dir + i * 4;
            float* c = col + i * 4;
            p[0] = l.position.x, p[1] = l.position.y, p[2] = l.position.z, p[3] = type;
            q[0] = l.direction.x, q[1] = l.direction.y, q[2] = l.direction.z, q[3] = l.range;
            c[0] = l.color.r, c[1] = l.color.g, c[2] = l.color.b, c[3] = l.cosOuter;
            inner[i] = l.cosInner;
        }
        // The shader loops only up to this count, so array elements left over from an earlier mesh
        // with more lights are not read.
        glUniform1i(mesh.lightCount, d.lightCount);
        if (d.lightCount > 0) {
            glUniform4fv(mesh.lightPosition, d.lightCount, pos);
            glUniform4fv(mesh.lightDirection, d.lightCount, dir);
            glUniform4fv(mesh.lightColor, d.lightCount, col);
            glUniform1fv(mesh.lightInner, d.lightCount, inner);
        }
        glBindVertexArray(g.vao);
        glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
    }

    // Uploads all vertices at once, then draws the batches in list order as ranges of that buffer.
    // Depth, culling and blending are the caller's to set, which is how world and overlay can
    // share this code.
    void DrawGeometry(const FrameGeometry& geometry, const Matrix4x4& transform, GLuint sampler) {
        if (geometry.vertices.empty()) return;
        glUseProgram(flat.id);
        glUniformMatrix4fv(flat.transform, 1, GL_FALSE, transform.data());
        glUniform1i(flat.texture, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindSampler(0, sampler);
        glBindVertexArray(streamVao);
        glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
        // Respecifying the whole store lets the driver hand out fresh memory while an earlier draw
        // may still be reading the old. The buffer name stays the same, so the VAO remains valid.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(FrameVertex)),
                     geometry.vertices.data(), GL_STREAM_DRAW);
        for (const FrameBatch& b : geometry.batches) {
            if (b.clip) {
                glEnable(GL_SCISSOR_TEST);
                // Rounding outwards keeps partly covered pixels: a clip from 10.4 to 20.2 becomes
                // 10 to 21, 11 pixels wide. An inverted clip is held at size zero, because GL
                // rejects negative sizes.
                auto x0 = static_cast<GLint>(std::floor(b.clip->xMin())),
                     y0 = static_cast<GLint>(std::floor(b.clip->yMin()));
                auto x1 = static_cast<GLint>(std::ceil(b.clip->xMax())),
                     y1 = static_cast<GLint>(std::ceil(b.clip->yMax()));
                glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glBindTexture(GL_TEXTURE_2D, Texture(b.texture));
            glDrawArrays(GL_TRIANGLES, b.first, b.count);
        }
        // The scissor also limits clears and framebuffer blits, so leaving it on would crop the
        // copy to the window at the end of Draw.
        glDisable(GL_SCISSOR_TEST);
        glBindSampler(0, 0);
    }
};

GLRenderBackend::GLRenderBackend(SizeSource drawableSize, std::function<void()> present)
    : s_(std::make_unique<State>()), size_(std::move(drawableSize)), present_(std::move(present)) {
    // epoxy reports 3.3 as 33. The check comes before Make because the shaders are written for
    // GLSL 3.30.
    if (epoxy_gl_version() < 33) throw std::runtime_error("OpenGL 3.3 is not available");
    s_->mesh.Make();
    s_->flat.Make();
    glGenTextures(1, &s_->white);
    glBindTexture(GL_TEXTURE_2D, s_->white);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glGenerateMipmap(GL_TEXTURE_2D);
    glGenSamplers(1, &s_->repeatSampler);
    glSamplerParameteri(s_->repeatSampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(s_->repeatSampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(s_->repeatSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(s_->repeatSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenSamplers(1, &s_->clampSampler);
    glSamplerParameteri(s_->clampSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(s_->clampSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // No mipmaps here, unlike the repeat sampler: UI and text are sampled from the full-size
    // level.
    glSamplerParameteri(s_->clampSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(s_->clampSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenVertexArrays(1, &s_->streamVao);
    glGenBuffers(1, &s_->streamVbo);
    glBindVertexArray(s_->streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, s_->streamVbo);
    // The attributes are read straight out of FrameVertex, so its position, uv and color must stay
    // 3, 2 and 4 floats, matching locations 0 to 2 of the flat vertex shader.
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
    glDeleteSamplers(1, &s_->repeatSampler);
    glDeleteSamplers(1, &s_->clampSampler);
    glDeleteVertexArrays(1, &s_->streamVao);
    glDeleteBuffers(1, &s_->streamVbo);
    // The target is made by the first Draw, so a backend that has drawn nothing has none to
    // delete.
    if (s_->fbo) {
        glDeleteFramebuffers(1, &s_->fbo);
        glDeleteTextures(1, &s_->colour);
        glDeleteRenderbuffers(1, &s_->depth);
    }
    glDeleteProgram(s_->mesh.id);
    glDeleteProgram(s_->flat.id);
}

void GLRenderBackend::TargetSize(int& width, int& height) const {
    size_(width, height);
    // A window can report a size of zero, for instance while minimised. At least one pixel keeps
    // later divisions and allocations valid.
    width = std::max(1, width);
    height = std::max(1, height);
}

void GLRenderBackend::Draw(const RenderFrame& f) {
    State& s = *s_;
    // The frame carries its own size, which need not match the window's at this moment. It must be
    // positive, since PixelsToClip divides by it.
    int w = f.view.width, h = f.view.height;
    s.Target(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
    glViewport(0, 0, w, h);
    // glClear obeys the scissor and the depth mask, so both are reset first; with the mask off,
    // the old depth values would stay.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(f.clearColor.r, f.clearColor.g, f.clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (f.hasCamera) {
        s.DrawMeshes(f);
        // Lines and labels blend over the surfaces and hide behind them, without hiding each
        // other.
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        s.DrawGeometry(f.world, f.view.viewProjection, s.clampSampler);
        glDepthMask(GL_TRUE);
    }
    // Without a depth test the overlay covers the scene, and its batches cover each other in list
    // order.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    s.DrawGeometry(f.overlay, PixelsToClip(w, h), s.clampSampler);
    s.drewFrame = true;
    s.Sweep();

    // To the window.
    int ww = 0, wh = 0;
    // The window may have been resized since the frame was set up. The blit then stretches the
    // picture to fit instead of leaving a border.
    TargetSize(ww, wh);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, w, h, 0, 0, ww, wh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (present_) present_();
}

bool GLRenderBackend::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
    State& s = *s_;
    // No target exists before the first Draw. The outputs are left untouched in that case.
    if (!s.drewFrame) return false;
    width = s.fboWidth;
    height = s.fboHeight;
    std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL reads from the bottom row up; pictures run from the top.
    rgba.resize(rows.size());
    // For a height of 3, output row 0 comes from GL row 2, row 1 from row 1 and row 2 from row 0.
    size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(&rows[static_cast<size_t>(height - 1 - y) * stride], stride,
                    &rgba[static_cast<size_t>(y) * stride]);
    // Opaque meshes write their texture's alpha with blending off, so the target can hold alpha
    // below one. The window does not show that, and the copy should not either.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

}  // namespace engine
