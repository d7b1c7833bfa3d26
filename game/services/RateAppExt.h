#pragma once
#include <optional>
#include <string>

#include "engine/sdk/StoreReview.h"
#include "engine/sequence/Sequence.h"
#include "game/kernel/TickBehaviour.h"

// The in-app review request: review information is asked for at start-up and again after
// every launch (a ticket is good once); the review dialog is launched on request, and K on a
// keyboard launches it too (a development shortcut). A failed launch blocks every later one
// in the run. A completed review stores 1 under "IsRate".
class RateAppExt : public TickBehaviour {
  public:
    static constexpr const char* kObjectName = "(Singleton) RateAppExt";
    static constexpr const char* kRatedKey = "IsRate";

    // Made on first use, kept across scene loads; found again by looking, so a new runtime
    // starts without one.
    static RateAppExt* Instance();
    // After the first scene has loaded.
    static void FirstLoadReview();

    bool isShowingIAR = false;
    std::optional<engine::sdk::ReviewInfo> _playReviewInfo;
    bool isReviewAvailable = false;

    void RequestReviewFlow();
    void ShowInAppReview();

    void OnUpdate() override;

  private:
    engine::Sequence ShowFlow();

    engine::SequenceHandle showing_;
};
