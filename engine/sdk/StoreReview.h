#pragma once
#include <functional>
#include <optional>
#include <set>

#include "engine/core/Event.h"
#include "engine/sdk/ReviewConfig.h"

namespace engine {
class Runtime;
}

namespace engine::sdk {

class ReviewOverlay;

// What the store's review service answers with: 0, or one of these codes.
enum class ReviewError : int {
    None = 0,
    ServiceUnavailable = -1,
    StoreNotFound = -2,
    InvalidRequest = -3,
    InvalidInfo = -4,
    Internal = -100,
};

// A ticket for one review dialog; the service hands it out and takes it back once.
struct ReviewInfo {
    int id = 0;
};

// The store's in-app review service as the game sees it, served locally: a request for
// review information, then a launch of the review dialog with it. In a window the dialog is
// drawn over the game (five stars, submit, not now); headless the scripted user answers at
// once. Like the real service it never tells the game whether a review was written: a
// launch that ran reports success either way. Answers come on the main thread, on real
// time. Each dialog's outcome is recorded in <data dir>/sdk/reviews.jsonl. One per runtime.
class StoreReview {
  public:
    static constexpr const char* kFileName = "sdk/reviews.jsonl";
    using RequestDone = std::function<void(std::optional<ReviewInfo>, ReviewError)>;
    using LaunchDone = std::function<void(ReviewError)>;

    static StoreReview& Get();
    StoreReview();

    void SetConfig(const ReviewConfig& config) { config_ = config; }
    const ReviewConfig& config();

    void RequestReviewFlow(RequestDone done);
    void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done);

    // The dialog in the window.
    bool DialogOpen() const { return static_cast<bool>(launched_); }
    int stars() const { return stars_; }
    void Rate(int stars);
    void Submit();
    void NotNow();
    Event<> screenChanged;

  private:
    bool Headless() const;
    void Finish(bool rated);

    Runtime* runtime_;
    std::optional<ReviewConfig> config_;
    ReviewOverlay* overlay_ = nullptr;
    int nextInfo_ = 1;
    // Each ticket is good for one launch.
    std::set<int> outstanding_;
    LaunchDone launched_;
    int stars_ = 0;
};

}  // namespace engine::sdk
