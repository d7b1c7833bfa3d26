#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"

namespace engine {

TweenManager::TweenManager() : runtime_(Runtime::Current()) {
    hook_ = runtime_.AddPhaseHook(Phase::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager() {
    runtime_.RemovePhaseHook(hook_);
    // The runtime is going away: nothing is called, only captures are freed.
    for (auto& t : tweens_) t->Release();
}

TweenManager& TweenManager::Current() {
    return Runtime::Current().Get<TweenManager>();
}

void TweenManager::Add(const TweenPtr& tween) {
    tween->createdFrame_ = runtime_.time().frameCount;
    tweens_.push_back(tween);
}

void TweenManager::Update() {
    const TimeState& time = runtime_.time();
    const float scaled = time.deltaTime, real = time.unscaledDeltaTime;
    const int frame = time.frameCount;
    // Tweens added by callbacks during the pass wait for the next frame; an index walk keeps
    // working when they grow the list.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (!t->active_ || t->parent_) {
            dirty_ = true;
            continue;
        }
        if (t->paused_ || t->createdFrame_ == frame) {
            // Not moving, but a destroyed target still ends it now rather than at its next move.
            if (t->TargetGone()) t->Finish(true);
            continue;
        }
        try {
            t->Tick(t->realTime_ ? real : scaled);
        } catch (const std::exception& e) {
            // A setter that throws would throw every frame: report it once and end the tween.
            Runtime::ReportException(e);
            t->Finish(true);
        }
        if (!t->active_) dirty_ = true;
    }
    Compact();
}

void TweenManager::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::erase_if(tweens_, [](const TweenPtr& t) {
        if (t->active_ && !t->parent_) return false;
        if (!t->active_) t->Release();
        return true;
    });
}

template <class F>
int TweenManager::ForEachActive(const Object* target, bool all, F&& action) {
    int n = 0;
    // Callbacks of the tweens acted on may add tweens; those are left alone.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenPtr t = tweens_[i];
        if (!t->active_ || t->parent_ || t->TargetGone()) continue;
        if (!all && (!target || t->target_ != target)) continue;
        action(*t);
        ++n;
    }
    dirty_ = true;
    return n;
}

int TweenManager::Kill(const Object* target, bool complete) {
    return ForEachActive(target, false, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::KillAll(bool complete) {
    return ForEachActive(nullptr, true, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::Rewind(const Object* target) {
    return ForEachActive(target, false, [](Tween& t) { t.Rewind(); });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const TweenPtr& t) { return t->active_ && !t->parent_; }));
}

}  // namespace engine
