/*
 * Plays tweens and callbacks placed on a shared timeline as one tween. Building methods insert
 * entries sorted by start time and stretch the duration; once the sequence has begun, no more
 * entries are accepted. Each move turns the elapsed time into a cycle and an eased point within
 * it, then walks there from content_, finishing the cycles passed on the way. RenderSpan does the
 * walking, moving children through their own Goto and firing callbacks in timeline order.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

TweenSequence::TweenSequence() : Tween(0) {
    // The base default, OutQuad, would slow the whole timeline towards its end.
    ease_ = Ease::Linear;
}

bool TweenSequence::Adoptable(const TweenPtr& tween) const {
    const char* problem = nullptr;
    // The null test comes first because the later ones read the tween. A position above 0 means
    // that part of the child's delay has already run.
    if (!tween || !tween->active_) {
        problem = "it is empty or has ended";
    } else if (tween.get() == this) {
        problem = "a sequence cannot hold itself";
    } else if (tween->parent_) {
        problem = "it is already in a sequence";
    } else if (tween->begun_ || tween->position_ > 0) {
        problem = "it has already started";
    } else if (begun_) {
        problem = "the sequence has already started";
    }
    if (problem) Log::Error(std::string("TweenSequence: a child was not added: ") + problem);
    return !problem;
}

double TweenSequence::LengthOf(Tween& child) const {
    if (child.loops_ < 0) {
        // A child that never ends would hold the timeline for ever.
        Log::Error("TweenSequence: a child that loops for ever plays one cycle");
        child.loops_ = 1;
    }
    // Includes the child's delay and cycles: a 0.5 s delay and two cycles of 1 s take up 2.5 s.
    return child.TotalLength();
}

void TweenSequence::Place(double start, Entry entry, bool first) {
    entry.start = start;
    // Among equal starts, lower_bound puts the entry in front of the others and upper_bound behind
    // them.
    auto at = first ? std::lower_bound(entries_.begin(), entries_.end(), start,
                                       [](const Entry& e, double s) { return e.start < s; })
                    : std::upper_bound(entries_.begin(), entries_.end(), start,
                                       [](double s, const Entry& e) { return s < e.start; });
    if (entry.tween) {
        // Having a parent makes the manager drop the tween from its own list; from then on the
        // entry keeps it alive.
        entry.tween->parent_ = this;
        entry.tween->paused_ = false;
    }
    // Grows but never shrinks: a 2 s child at 0.5 on a 1 s timeline makes it 2.5 s.
    SetDuration(std::max<double>(duration_, start + entry.length));
    lastStart_ = start;
    entries_.insert(at, std::move(entry));
}

void TweenSequence::Shift(double by) {
    // lastStart_ is not moved here; both callers set it to 0 afterwards.
    for (auto& e : entries_) e.start += by;
    SetDuration(duration_ + by);
}

TweenSequence& TweenSequence::Append(const TweenPtr& tween) {
    // After appending 1 s and then 2 s, the second child starts at 1 and the timeline is 3 s long;
    // a Join would start at 1 too.
    if (Adoptable(tween)) Place(duration_, {0, LengthOf(*tween), tween, {}}, false);
    return *this;
}

TweenSequence& TweenSequence::Join(const TweenPtr& tween) {
    if (Adoptable(tween)) Place(lastStart_, {0, LengthOf(*tween), tween, {}}, false);
    return *this;
}

TweenSequence& TweenSequence::Insert(float atTime, const TweenPtr& tween) {
    if (Adoptable(tween)) Place(std::max(0.0f, atTime), {0, LengthOf(*tween), tween, {}}, false);
    return *this;
}

TweenSequence& TweenSequence::Prepend(const TweenPtr& tween) {
    if (!Adoptable(tween)) return *this;
    double length = LengthOf(*tween);
    Shift(length);
    Place(0, {0, length, tween, {}}, true);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (begun_) return *this;
    // No entry is stored for a gap, but its start is remembered, so a Join plays during it.
    lastStart_ = duration_;
    SetDuration(duration_ + std::max(0.0f, seconds));
    return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
    if (!begun_) Shift(std::max(0.0f, seconds));
    lastStart_ = 0;
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
    if (!begun_) Place(duration_, {0, 0, nullptr, std::move(fn)}, false);
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atTime, std::function<void()> fn) {
    if (!begun_) Place(std::max(0.0f, atTime), {0, 0, nullptr, std::move(fn)}, false);
    return *this;
}

TweenSequence& TweenSequence::PrependCallback(std::function<void()> fn) {
    // Several prepended callbacks run in the reverse of the order they were added.
    if (!begun_) Place(0, {0, 0, nullptr, std::move(fn)}, true);
    return *this;
}

double TweenSequence::CycleStart(int64_t cycle) const {
    return loopType_ == LoopType::Yoyo && (cycle & 1) ? duration_ : 0.0;
}

double TweenSequence::CycleEnd(int64_t cycle) const {
    return loopType_ == LoopType::Yoyo && (cycle & 1) ? 0.0 : duration_;
}

void TweenSequence::Seek(double, double toU, bool fresh, bool callbacks) {
    if (fresh) {
        cycle_ = 0;
        content_ = 0;
    } else if (toU <= 0) {
        // Back to the very start (a rewind): the start state is the same from any cycle.
        RenderSpan(content_, 0, false, callbacks);
        cycle_ = 0;
        content_ = 0;
        return;
    }
    int64_t target;
    float t = FractionAt(toU, target);
    // The timeline has nothing outside its ends, so the overshoot of back and elastic eases is cut
    // off.
    double to = duration_ * std::clamp(Evaluate(ease_, t), 0.0f, 1.0f);
    bool include = fresh;
    // Whole cycles passed on the way are played out, so no child or callback is skipped.
    while (cycle_ < target && active_) {
        // With a 2 s Restart cycle, going from 1.5 to 4.5 plays 1.5 to 2, then 0 to 2, and leaves
        // 0 to 0.5 for the final call.
        RenderSpan(content_, CycleEnd(cycle_), include, callbacks);
        content_ = CycleEnd(cycle_);
        include = false;
        ++cycle_;
        if (loopType_ == LoopType::Restart) {
            // The jump back to the start shows the children's start values silently; include is
            // then set so that callbacks at 0 fire in the new cycle.
            RenderSpan(content_, 0, false, false);
            content_ = 0;
            include = true;
        }
    }
    while (cycle_ > target && active_) {
        RenderSpan(content_, CycleStart(cycle_), false, callbacks);
        content_ = CycleStart(cycle_);
        --cycle_;
        if (loopType_ == LoopType::Restart) {
            // Going backwards, the earlier cycle is entered at its end, again without callbacks.
            RenderSpan(content_, duration_, false, false);
            content_ = duration_;
        }
    }
    if (!active_) return;
    RenderSpan(content_, to, include, callbacks);
    content_ = to;
}

void TweenSequence::RenderSpan(double from, double to, bool includeFrom, bool callbacks) {
    // Entries are fixed once the sequence has begun, so indices stay valid while callbacks run.
    if (to > from || (to == from && includeFrom)) {
        for (size_t i = 0; i < entries_.size() && active_; ++i) {
            Entry& e = entries_[i];
            if (e.start > to) break;
            if (e.tween) {
                // Children already past their end are visited too, but Goto returns early when
                // their position is unchanged.
                e.tween->Goto(std::min(to - e.start, e.length), callbacks);
            } else if (callbacks && (e.start > from || (includeFrom && e.start == from))) {
                Call(e.call);
            }
        }
    } else if (to < from) {
        // Later entries go back first, so when two children drive the same value, the start value
        // of the earlier one is written last and stays.
        for (size_t i = entries_.size(); i-- > 0 && active_;) {
            Entry& e = entries_[i];
            if (e.start > from) continue;
            if (e.tween) {
                // A child that never began has no start values to return to.
                if (e.tween->begun_) e.tween->Goto(std::max(to - e.start, 0.0), callbacks);
            } else if (callbacks && e.start >= to && e.start < from) {
                Call(e.call);
            }
        }
    }
}

void TweenSequence::Finished(bool quiet) {
    // Runs before the sequence's own onKill, so the children have ended by then.
    for (auto& e : entries_)
        if (e.tween) e.tween->Finish(quiet);
}

void TweenSequence::Release() {
    Tween::Release();
    for (auto& e : entries_)
        if (e.tween) e.tween->Release();
    entries_.clear();
}

}  // namespace engine
