#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class GameObject;
struct MeshDraw;

// Draws its object's MeshFilter mesh with a material (plain white without one).
class MeshRenderer : public RenderComponent {
  public:
    std::shared_ptr<Material> material;

    // A primitive on `go`: a MeshFilter with the shared mesh and a renderer with its own
    // material of this colour. Returns the renderer.
    static MeshRenderer* AddPrimitive(GameObject* go, PrimitiveType type, Color color = Color::white());

    void Collect(RenderFrame& frame, const RenderView& view) const override;
    // The material's part of a draw.
    static void FillMaterial(MeshDraw& draw, const Material& material);

    // Drawn for it by a static batch that merged it; the batch clears this when it lets go.
    bool inStaticBatch = false;
};

}  // namespace engine
