#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace engine::sdk {

class StoreReview;

// The store's review dialog in the game's window, above the game's screens and below a
// full-screen ad: five stars, Submit and Not now. It shows what `review` has open.
class ReviewOverlay : public Behaviour {
  public:
    static constexpr const char* kName = "Review Overlay";
    static constexpr int kSortingOrder = 29000;

    static ReviewOverlay* Create(StoreReview& review);
    void Refresh();
    void OnDestroy() override;

  private:
    void Build();

    StoreReview* review_ = nullptr;
    int hook_ = 0;
    Ref<GameObject> dialog_;
    std::vector<Ref<Image>> stars_;
};

}  // namespace engine::sdk
