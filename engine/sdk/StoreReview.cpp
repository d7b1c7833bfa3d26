/*
 * Plays the review service from a script: a request issues a numbered ticket, a launch spends it
 * and opens the dialog, and Finish records the outcome and answers the game. While a dialog is
 * open, launched_ holds the game's callback and doubles as the open flag. The user's choice comes
 * from the overlay's clicks, or from the config when nothing is drawn.
 */
#include "engine/sdk/StoreReview.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdk/EventFile.h"
#include "engine/sdk/ReviewOverlay.h"

namespace engine::sdk {

StoreReview& StoreReview::Get() {
    return Runtime::Current().Get<StoreReview>();
}

StoreReview::StoreReview() : runtime_(&Runtime::Current()) {}

const ReviewConfig& StoreReview::config() {
    // Read on first use and then kept; after an earlier SetConfig the file is not read at all.
    if (!config_) config_ = ReviewConfig::Load(ReviewConfig::DefaultPath());
    return *config_;
}

bool StoreReview::Headless() const {
    return !runtime_->Get<Renderer>().backend().draws();
}

void StoreReview::RequestReviewFlow(RequestDone done) {
    const ReviewConfig& c = config();
    const auto error = static_cast<ReviewError>(c.requestError);
    std::optional<ReviewInfo> info;
    if (error == ReviewError::None) {
        info = ReviewInfo{nextInfo_++};
        // The ticket is outstanding from now on, before the delayed answer brings it to the game.
        outstanding_.insert(info->id);
    }
    // Timers belong to the runtime, which drops them before its modules go.
    runtime_->AddTimer(c.delay, [done = std::move(done), info, error] {
        if (done) done(info, error);
    });
}

void StoreReview::LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) {
    const ReviewConfig& c = config();
    auto answer = [this, &c](LaunchDone callback, ReviewError error) {
        runtime_->AddTimer(c.delay, [callback = std::move(callback), error] {
            if (callback) callback(error);
        });
    };
    // The order of these checks matters: a scripted error leaves the ticket unspent, while a
    // launch refused because a dialog is open has already used it up.
    if (c.launchError != 0) return answer(std::move(done), static_cast<ReviewError>(c.launchError));
    if (!outstanding_.erase(info.id)) return answer(std::move(done), ReviewError::InvalidInfo);
    if (launched_) return answer(std::move(done), ReviewError::Internal);
    launched_ = std::move(done);
    stars_ = 0;
    if (Headless()) {
        runtime_->AddTimer(c.delay, [this] {
            if (config().dismiss) return Finish(false);
            Rate(config().stars);
            Finish(true);
        });
        return;
    }
    if (!overlay_) overlay_ = ReviewOverlay::Create(*this);
    screenChanged.Invoke();
}

void StoreReview::Rate(int stars) {
    if (!launched_) return;
    // Clamped to the five stars: 0 becomes 1 and 9 becomes 5.
    stars_ = stars < 1 ? 1 : stars > 5 ? 5 : stars;
    screenChanged.Invoke();
}

void StoreReview::Submit() {
    // Nothing to send before a star is chosen.
    if (launched_ && stars_ > 0) Finish(true);
}

void StoreReview::NotNow() {
    if (launched_) Finish(false);
}

void StoreReview::Finish(bool rated) {
    nlohmann::json record{{"event", rated ? "rated" : "dismissed"}};
    if (rated) record["stars"] = stars_;
    std::error_code ignored;
    std::filesystem::create_directories(DataDirectory::Get() / "sdk", ignored);
    EventFile(kFileName).Append(record.dump());
    // The callback is taken out and launched_ cleared first, so the event hides the dialog and the
    // callback can launch another. A moved-from std::function has no guaranteed state, hence the
    // explicit null.
    LaunchDone done = std::move(launched_);
    launched_ = nullptr;
    screenChanged.Invoke();
    if (done) done(ReviewError::None);
}

}  // namespace engine::sdk
