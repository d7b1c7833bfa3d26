/*
 * Checks sequences, which play tweens, pauses and callbacks on one timeline. Append adds at the
 * end, Join starts beside the last child, Insert takes a time, and Prepend goes to the front and
 * moves the rest back. Once it holds its children, the sequence moves them, and killing it ends
 * them. The tests build the timeline first, then step frames and read the x of a and a log of what
 * ran in which frame, with 60 frames to the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
class TweenSequenceTest : public EngineTest {
  protected:
    // A linear ease replaces the default one, so x can be worked out directly from the time.
    // Without a transform given, the tween moves a.
    TweenPtr MoveX(float end, float duration, Transform* t = nullptr) {
        auto tween = Tweens::LocalMoveX(t ? t : a, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
    std::function<void()> Note(const std::string& what) {
        // The frame number is read when the callback fires, not when Note is called.
        return [this, what] { log.push_back(what + "@" + std::to_string(Time::frameCount())); };
    }
    float X() const { return a->localPosition().x; }

    Transform* a = GameObject::Create("a")->transform();
    std::vector<std::string> log;
};
}  // namespace

TEST_F(TweenSequenceTest, ChildrenAndCallbacksPlayInTimelineOrder) {
    auto seq = Tweens::Sequence();
    auto move = MoveX(10, 1);
    move->OnComplete(Note("move done"));
    seq->AppendCallback(Note("start"))
        .Append(move)
        .AppendCallback(Note("after move"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("after interval"))
        .InsertCallback(0.25f, Note("inserted"));
    seq->OnComplete(Note("sequence done"));
    EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);
    Seconds(2);
    // A callback at time 0 waits for the first update, hence frame 1. 0.25 s is frame 15, and the
    // interval runs from frame 60 to 90. Where several share a frame, the child's own completion
    // comes before the callback placed after it, and the sequence's completion comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "inserted@15", "move done@60", "after move@60",
                                             "after interval@90", "sequence done@90"}));
}

TEST_F(TweenSequenceTest, AnAppendedChildStartsWhereThePreviousOneLeftTheValue) {
    auto seq = Tweens::Sequence();
    // Both moves are made while x is 0, but the second reads its start when its turn comes. At 1.5
    // s it is halfway from 10 to 20, at 15; a start read on creation would give 10.
    seq->Append(MoveX(10, 1)).Append(MoveX(20, 1));
    auto y = Tweens::LocalMoveY(a, 4, 1);
    y->SetEase(Ease::Linear);
    seq->Join(y);  // with the second move
    Seconds(0.5);
    EXPECT_NEAR(X(), 5, 1e-3f);
    EXPECT_EQ(a->localPosition().y, 0.0f);
    Seconds(1);
    EXPECT_NEAR(X(), 15, 1e-3f);
    EXPECT_NEAR(a->localPosition().y, 2, 1e-3f);
    Seconds(1);
    EXPECT_FLOAT_EQ(X(), 20);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenSequenceTest, InsertAndPrependPlaceChildrenInTime) {
    auto seq = Tweens::Sequence();
    auto y = Tweens::LocalMoveY(a, 5, 0.5f);
    y->SetEase(Ease::Linear);
    auto z = Tweens::LocalMoveZ(a, 1, 0.25f);
    // Prepending the 0.5 s move shifts the x move to 0.5 to 1.5 s. The insert at 1.5 then adds
    // 0.25 s, which makes 1.75 in all.
    seq->Append(MoveX(10, 1)).Prepend(y).Insert(1.5f, z);
    EXPECT_FLOAT_EQ(seq->Duration(), 1.75f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(a->localPosition().y, 5);
    EXPECT_EQ(X(), 0.0f);
    Seconds(0.5);
    EXPECT_NEAR(X(), 5, 1e-3f);
    EXPECT_EQ(a->localPosition().z, 0.0f);
    Seconds(0.75);
    EXPECT_FLOAT_EQ(a->localPosition().z, 1);
}

TEST_F(TweenSequenceTest, OneLongFramePlaysEverythingInOrder) {
    auto seq = Tweens::Sequence();
    auto first = MoveX(10, 1);
    first->OnComplete(Note("first"));
    auto second = MoveX(20, 1);
    second->OnComplete(Note("second"));
    seq->Append(first).AppendCallback(Note("between")).Append(second).AppendCallback(Note("end"));
    seq->SetUpdate(true);  // real time: a long frame is not clamped
    rt.Step(5);
    EXPECT_FLOAT_EQ(X(), 20);
    // One 5 s step covers the whole 2 s timeline, so the notes share frame 1 and their order alone
    // shows that it was played through in sequence.
    EXPECT_EQ(log, (std::vector<std::string>{"first@1", "between@1", "second@1", "end@1"}));
}

TEST_F(TweenSequenceTest, LoopsReplayTheTimeline) {
    struct Case {
        LoopType type;
        double at;
        float x;
        int calls;
    };
    // A pass lasts 1 s and its callback sits at the start. Restart at 1.5 is halfway through pass
    // two: x 5 and two calls. Yoyo at 1.25 is a quarter of the way back: x 7.5 and still one call.
    // Yoyo at 3 has gone out, back and out again, and passed the callback twice.
    for (Case c : {Case{LoopType::Restart, 1.5, 5, 2}, Case{LoopType::Restart, 3, 10, 3},
                   Case{LoopType::Yoyo, 1.25, 7.5f, 1}, Case{LoopType::Yoyo, 3, 10, 2}}) {
        a->SetLocalPosition({});
        int calls = 0;
        auto seq = Tweens::Sequence();
        seq->AppendCallback([&] { ++calls; }).Append(MoveX(10, 1));
        seq->SetLoops(3, c.type);
        Seconds(c.at);
        EXPECT_NEAR(X(), c.x, 1e-3f) << static_cast<int>(c.type) << " at " << c.at;
        // A yoyo passes the callback on the way back and does not fire it again as it turns.
        EXPECT_EQ(calls, c.calls) << static_cast<int>(c.type) << " at " << c.at;
        // The cases at 1.5 and 1.25 stop midway. Left alive, such a sequence would go on moving a
        // and would count into a variable of an iteration that is over.
        seq->Kill();
    }
}

TEST_F(TweenSequenceTest, ANestedSequencePlaysBackwardsInAYoyo) {
    auto inner = Tweens::Sequence();
    inner->Append(MoveX(10, 1));
    auto outer = Tweens::Sequence();
    outer->Append(inner);
    outer->SetLoops(2, LoopType::Yoyo);
    // Half of the way back, so the inner sequence has to play in reverse for x to be 5.
    Seconds(1.5);
    EXPECT_NEAR(X(), 5, 1e-3f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(outer->IsActive());
}

TEST_F(TweenSequenceTest, RewindPutsEveryChildBackInReverseOrder) {
    auto seq = Tweens::Sequence();
    seq->Append(MoveX(10, 1)).AppendInterval(0.25f).Append(MoveX(20, 1));
    Seconds(1.75);
    EXPECT_NEAR(X(), 15, 1e-3f);
    // The second move began at 10 and the first at 0. Restoring the second and then the first ends
    // at 0, while the other order would leave x at 10.
    seq->Rewind();
    EXPECT_FLOAT_EQ(X(), 0);
    seq->Play();
    Seconds(0.5);
    EXPECT_NEAR(X(), 5, 1e-3f);
}

TEST_F(TweenSequenceTest, KillingTheSequenceEndsItsChildren) {
    auto child = MoveX(10, 1);
    child->OnKill(Note("child killed"));
    auto seq = Tweens::Sequence();
    seq->Append(child);
    seq->OnKill(Note("sequence killed")).OnComplete(Note("never"));
    Seconds(0.5);
    // The child ends before the sequence, both in frame 30, and no completion is reported.
    seq->Kill();
    float x = X();
    Seconds(1);
    EXPECT_EQ(X(), x);
    EXPECT_FALSE(child->IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"child killed@30", "sequence killed@30"}));
}

TEST_F(TweenSequenceTest, AChildWhoseTargetDiesDropsOutAndTheRestPlaysOn) {
    GameObject* doomed = GameObject::Create("doomed");
    auto gone = MoveX(10, 1, doomed->transform());
    gone->OnUpdate(Note("gone moved"));
    auto seq = Tweens::Sequence();
    // The joined move lasts 1 s against 0.5 s for the other, so the callback stands at 1 s. Losing
    // the target does not shorten the timeline, and the note still comes in frame 60.
    seq->Append(MoveX(10, 0.5f)).Join(gone).AppendCallback(Note("end"));
    DestroyImmediate(doomed);
    Seconds(1.5);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(gone->IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"end@60"}));
}

TEST_F(TweenSequenceTest, ATweenAlreadyPlayingOrInASequenceIsRefused) {
    auto playing = MoveX(10, 1);
    rt.Step();
    auto held = MoveX(5, 1);
    auto first = Tweens::Sequence();
    first->Append(held);
    auto seq = Tweens::Sequence();
    // Each refusal logs its own reason and adds nothing, which is why the duration stays 0: the
    // first tween has been stepped, the second belongs to another sequence, and the third is seq
    // itself.
    seq->Append(playing).Append(held).Append(seq);
    EXPECT_EQ(seq->Duration(), 0.0f);
    EXPECT_TRUE(Log::Contains("it has already started"));
    EXPECT_TRUE(Log::Contains("it is already in a sequence"));
    EXPECT_TRUE(Log::Contains("a sequence cannot hold itself"));
}

TEST_F(TweenSequenceTest, ChildrenLeaveTheManagersListAndTheSequenceCountsOnce) {
    auto seq = Tweens::Sequence();
    seq->Append(MoveX(10, 1)).Append(MoveX(0, 1));
    rt.Step();
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 1);
    EXPECT_EQ(Tweens::Kill(a), 0);  // the children are the sequence's to end
    // With a target of its own, the sequence can be found by target, which its children no longer
    // can.
    seq->SetTarget(a);
    EXPECT_EQ(Tweens::Kill(a), 1);
}
