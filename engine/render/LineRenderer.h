#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderComponent.h"

namespace engine {

// A strip through points (a thrown ball's predicted flight), turned to face the camera,
// its width and colour blending from the first point to the last. Points are in world space,
// or in the object's space with useWorldSpace off.
class LineRenderer : public RenderComponent {
  public:
    float startWidth = 0.05f, endWidth = 0.05f;
    Color startColor = Color::white(), endColor = Color::white();
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    // Indices outside the points are ignored.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    void Collect(RenderFrame& frame, const RenderView& view) const override;

  private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
