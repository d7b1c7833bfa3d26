/*
 * Shows the store's review dialog and keeps a ticket ready for it. RequestReviewFlow stores the
 * ticket and sets isReviewAvailable; ShowInAppReview starts ShowFlow, which waits for that flag,
 * launches the dialog, waits for the answer, then spends the ticket and asks for the next.
 * isShowingIAR and the showing_ handle together keep a second launch from starting.
 */
#include "game/services/RateAppExt.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"

RateAppExt* RateAppExt::Instance() {
    if (auto* found = engine::FindObjectOfType<RateAppExt>()) return found;
    auto* go = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<RateAppExt>();
}

void RateAppExt::FirstLoadReview() {
    Instance()->RequestReviewFlow();
}

void RateAppExt::RequestReviewFlow() {
    // The answer may arrive after the component is destroyed; the Ref then tests false and the
    // answer is ignored.
    engine::Ref<RateAppExt> self(this);
    engine::sdk::StoreReview::Get().RequestReviewFlow(
        [self](std::optional<engine::sdk::ReviewInfo> info, engine::sdk::ReviewError error) {
            if (!self) return;
            if (error != engine::sdk::ReviewError::None || !info) {
                self->isReviewAvailable = false;
                engine::Log::Info("Request review fail" + std::to_string(static_cast<int>(error)));
                return;
            }
            self->_playReviewInfo = info;
            self->isReviewAvailable = true;
            engine::Log::Info("Request successfull");
        });
}

void RateAppExt::ShowInAppReview() {
    // One launch in progress (or one that failed, which blocks the rest of the run), and one
    // waiting for its ticket, are enough.
    if (isShowingIAR || showing_.IsRunning()) return;
    if (!isReviewAvailable) RequestReviewFlow();
    showing_ = engine::StartSequence(this, ShowFlow());
}

engine::Sequence RateAppExt::ShowFlow() {
    auto available = [this] { return isReviewAvailable; };
    co_await engine::WaitUntil(available);
    isShowingIAR = true;
    // Shared with the answer: this sequence may be gone by the time it comes.
    auto result = std::make_shared<std::optional<engine::sdk::ReviewError>>();
    // isReviewAvailable is set right after the ticket is stored, so the dereference has a value
    // here.
    engine::sdk::StoreReview::Get().LaunchReviewFlow(*_playReviewInfo,
                                                     [result](engine::sdk::ReviewError e) { *result = e; });
    // An empty optional means no answer yet; a success also fills it, with ReviewError::None.
    auto ended = [result] { return result->has_value(); };
    co_await engine::WaitUntil(ended);
    _playReviewInfo.reset();
    isReviewAvailable = false;
    // Asked for before the result is looked at, so a new ticket is requested after a failure as
    // well.
    RequestReviewFlow();
    if (**result != engine::sdk::ReviewError::None) {
        engine::Log::Info("Fail to show review: " + std::to_string(static_cast<int>(**result)));
        co_return;
    }
    engine::Log::Info("Show review success full");
    isShowingIAR = false;
    engine::Preferences::SetInt(kRatedKey, 1);
}

void RateAppExt::OnUpdate() {
    if (engine::Input::GetKeyDown(engine::KeyCode::K)) ShowInAppReview();
}
