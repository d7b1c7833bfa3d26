#pragma once
#include <string>

// The GLSL programs of the GL backend, kept apart from the code that drives them.
namespace engine::glsl {

// Put before every stage: the language version, GLSL 3.30 core on the desktop and GLSL ES 3.00
// in the browser, and the precisions ES asks for. The stages are written once, in what both share.
extern const char* const kPrelude;

// The sizes of the light clusters (LightClusters), defined for the surfaces' fragment stage.
std::string ClusterConstants();

// Surfaces: the plain-colour look, or the physically based one in linear light.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Depth only, from a light, for its shadow map.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// Coloured, textured triangles: lines, 3-D text and the UI.
extern const char* const kFlatVertex;
extern const char* const kFlatFragment;
// A triangle covering the screen, for the post pass.
extern const char* const kScreenVertex;
// The bright parts of the frame, a quarter of its size, and their blur.
extern const char* const kBrightFragment;
extern const char* const kBlurFragment;
// Exposure, tone mapping, bloom, vignette, grain and the output's gamma.
extern const char* const kCompositeFragment;

}  // namespace engine::glsl
