/*
 * Turns an object's mesh filter and material into one draw: Collect skips objects with nothing of
 * their own to draw, has the frame place and measure the mesh, then copies the material in.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/GameObject.h"

namespace engine {

MeshRenderer* MeshRenderer::AddPrimitive(GameObject* go, PrimitiveType type, Color color) {
    go->AddComponent<MeshFilter>()->mesh = Mesh::Primitive(type);
    auto* r = go->AddComponent<MeshRenderer>();
    r->material = Material::Create(color);
    return r;
}

void MeshRenderer::Collect(RenderFrame& frame, const RenderView&) const {
    if (inStaticBatch) return;
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->triangles().empty()) return;
    // Built once, on the first call, and shared by the renderers that have no material.
    static const Material plain;
    const Material& m = material ? *material : plain;
    // AddMesh returns a reference into the frame's vector, so it must be filled before another
    // mesh is added and may move it.
    MeshDraw& d = frame.AddMesh(filter->mesh, RenderFrame::LocalToWorld(*transform()), gameObject());
    FillMaterial(d, m);
}

void MeshRenderer::FillMaterial(MeshDraw& d, const Material& m) {
    d.color = m.color;
    d.emission = m.emission;
    d.unlit = m.unlit;
    d.texture = {m.mainTexture, 0};
    d.normalMap = {m.normalMap, 0};
    d.roughnessMap = {m.roughnessMap, 0};
    d.metallic = m.metallic;
    d.roughness = m.roughness;
    d.normalStrength = m.normalStrength;
    d.metresPerRepeat = m.metresPerRepeat;
    d.tiling = m.mainTextureScale;
    d.offset = m.mainTextureOffset;
}

}  // namespace engine
