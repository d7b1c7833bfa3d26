/*
 * Checks that listeners live no longer than their runtime or their subscriber.
 * GameEvents::Current() gives the hub of the runtime now in force, so it is fetched after a
 * Runtime is constructed. Subscriptions gathers handlers for events of different argument types
 * and takes them off together.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Runtime.h"
#include "game/kernel/GameEvents.h"

TEST(GameEvents, EachRuntimeHasItsOwnHub) {
    int heard = 0;
    {
        engine::Runtime first;
        GameEvents::Current().tutorialEndReached.Add([&] { ++heard; });
        GameEvents::Current().tutorialEndReached.Invoke();
        EXPECT_EQ(heard, 1);
    }
    engine::Runtime second;
    EXPECT_EQ(GameEvents::Current().tutorialEndReached.Count(), 0u) << "a new run starts with no listener";
    // The handler was added to the first runtime's hub, so heard stays 1; a hub shared between
    // runs would raise it to 2.
    GameEvents::Current().tutorialEndReached.Invoke();
    EXPECT_EQ(heard, 1);
}

TEST(GameEvents, SubscriptionsComeOffTogetherAndWhenTheSubscriberGoes) {
    engine::Runtime rt;
    GameEvents& hub = GameEvents::Current();
    int aimed = 0, checkpoints = 0;
    {
        GameEvents::Subscriptions subscriptions;
        subscriptions.Add(&GameEvents::itemAimed, [&](bool on) { aimed += on; });
        subscriptions.Add(&GameEvents::checkpointReached, [&](int at) { checkpoints += at; });
        hub.itemAimed.Invoke(true);
        hub.checkpointReached.Invoke(2);
        subscriptions.Clear();
        EXPECT_TRUE(subscriptions.empty());
        hub.itemAimed.Invoke(true);
        EXPECT_EQ(aimed, 1);
        // Added after Clear, so it falls to the destructor at the end of the block to remove this
        // one.
        subscriptions.Add(&GameEvents::itemAimed, [&](bool on) { aimed += on; });
    }
    hub.itemAimed.Invoke(true);
    hub.checkpointReached.Invoke(5);
    EXPECT_EQ(aimed, 1) << "gone with its subscriber";
    EXPECT_EQ(checkpoints, 2);
}

TEST(GameEvents, ASubscriberMayOutliveItsRuntime) {
    auto subscriptions = std::make_unique<GameEvents::Subscriptions>();
    {
        engine::Runtime rt;
        subscriptions->Add(&GameEvents::playerFell, [] {});
    }
    subscriptions.reset();  // takes nothing off a hub that is gone
    SUCCEED();
}
