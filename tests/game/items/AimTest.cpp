/*
 * Checks what the view's centre ray selects and what a press of the interact button does to that
 * selection. Probe boxes are put ahead of the camera, a step lets the aim look, and a tap on the
 * button sends the click to the selected item. Each probe notes the handler it was asked to run in
 * the shared journal, which the tests compare whole, so leftovers from an earlier press would fail
 * them. The last test leaves the aim aside and follows the glow of an item frame by frame.
 */
#include "ChapterFixture.h"
#include "content/kit/Layers.h"
#include "game/items/Items.h"

namespace {
// Writes what a click asked of it into the journal.
class Probe : public Items {
  protected:
    bool PickUpItem() override {
        Journal().push_back("pick");
        return true;
    }
    void ReleaseItem() override { Journal().push_back("release"); }
    void InteractItem() override {
        // The base handler runs before the entry is written, so "interact" in the journal also
        // means that the base call returned.
        Items::InteractItem();
        Journal().push_back("interact");
    }
};

class AimTest : public ChapterTest {
  protected:
    AimTest() {
        // Tests compare the full journal or its size, so it has to be empty before the first
        // press.
        Journal().clear();
        ShowHud();
    }

    // The distance is that of the box's near face, so 9.5 counts as within the ten-unit reach
    // although the centre lies at 10. The "Items" tag makes the box selectable.
    Probe* ProbeAhead(float distance, TypeItem kind = TypeItem::Interact) {
        Probe* probe = nullptr;
        RT().Build([&] {
            engine::GameObject* go = AheadBox("Probe", distance);
            go->tag = "Items";
            probe = go->AddComponent<Probe>();
            probe->typeItem = kind;
        });
        return probe;
    }
    bool ButtonShown() { return Aim()->btnInteractItems->gameObject()->activeSelf(); }
    void Press() { Tap(Aim()->btnInteractItems.get()); }
};
}  // namespace

TEST_F(AimTest, TheFirstThingOnTheCentreRayWithinTenUnitsIsSelectedWhenTaggedItems) {
    enum Selected { Probed, Blocker, None };
    struct Case {
        const char* what;
        float itemAt;
        // A box between, on this layer and tag, or none.
        float blockerAt;
        int blockerLayer;
        const char* blockerTag;
        Selected selected;
    } cases[] = {
        {"within reach", 9.5f, -1, 0, "", Probed},
        {"beyond reach", 10.5f, -1, 0, "", None},
        {"behind an untagged box", 6, 3, 0, "Untagged", None},
        {"behind another item", 6, 3, 0, "Items", Blocker},
        {"behind the player's own body", 6, 3, content::kit::kPlayerLayer, "Untagged", Probed},
        {"behind a NotEffectRaycast box", 6, 3, content::kit::kNotEffectRaycastLayer, "Untagged", Probed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Probe* probe = ProbeAhead(c.itemAt);
        engine::GameObject* blocker = nullptr;
        // Rows without a blocker hold -1 here. A blocker at 3 is 0.2 deep and ends at 3.2, well
        // clear of the probe that starts at 6.
        if (c.blockerAt > 0) {
            blocker = AheadBox("Blocker", c.blockerAt, 0.2f);
            blocker->layer = c.blockerLayer;
            blocker->tag = c.blockerTag;
            // The tagged blocker becomes an item of its own, so the nearer of two items is
            // expected to win.
            if (blocker->CompareTag("Items")) blocker->AddComponent<Probe>();
        }
        Step();
        RaycastHitItems* aim = Aim();
        engine::Transform* expected = c.selected == Probed    ? probe->transform()
                                      : c.selected == Blocker ? blocker->transform()
                                                              : nullptr;
        EXPECT_EQ(aim->selection.get(), expected);
        EXPECT_EQ(ButtonShown(), expected != nullptr);
        EXPECT_EQ(aim->imgBullsEye->color, expected ? engine::Color::green() : engine::Color::white());
        engine::Destroy(probe->gameObject());
        if (blocker) engine::Destroy(blocker);
        // Destroyed objects go at the end of a frame, so a second frame is needed for the aim to
        // look again without them.
        Frames(2);
        EXPECT_EQ(aim->selection.get(), nullptr);
        EXPECT_FALSE(ButtonShown()) << "nothing aimed: the button goes";
    }
}

TEST_F(AimTest, AnItemUntaggedWhileAimedDropsOutOfTheSelection) {
    Probe* probe = ProbeAhead(4);
    Step();
    ASSERT_TRUE(ButtonShown());
    probe->gameObject()->tag = "Untagged";
    Step();
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(Aim()->imgBullsEye->color, engine::Color::white());
}

TEST_F(AimTest, ThePressClicksTheSelectionByItsKind) {
    struct Case {
        TypeItem kind;
        std::vector<std::string> calls;
    } cases[] = {
        {TypeItem::PickUp, {"pick"}},
        {TypeItem::Release, {"release"}},
        {TypeItem::Interact, {"interact"}},
        {TypeItem::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Probe* probe = ProbeAhead(4, c.kind);
        Step();
        ASSERT_TRUE(ButtonShown()) << "every kind can be aimed at";
        Journal().clear();
        Press();
        EXPECT_EQ(Journal(), c.calls);
        engine::Destroy(probe->gameObject());
        // Outlasts the half second in which a further press is ignored; otherwise the next row's
        // press would leave an empty journal.
        Seconds(0.6);
    }
}

TEST_F(AimTest, TwoPressesWithinHalfASecondClickOnce) {
    ProbeAhead(4);
    Step();
    Press();
    Press();
    // The third press comes a little over 0.3 s after the first and is still ignored. The fourth
    // follows more than 0.8 s after the first and counts.
    Seconds(0.3);
    Press();
    EXPECT_EQ(Journal().size(), 1u);
    Seconds(0.5);
    Press();
    EXPECT_EQ(Journal().size(), 2u);
}

TEST_F(AimTest, AnItemDestroyedBetweenTheAimAndThePressIsNotClicked) {
    Probe* probe = ProbeAhead(4);
    Step();
    ASSERT_EQ(Aim()->selection.get(), probe->transform());
    // Gone at the end of the frame the finger comes down in; the click comes in the next.
    engine::Destroy(probe->gameObject());
    Press();
    EXPECT_EQ(Journal(), std::vector<std::string>{});
    EXPECT_EQ(Aim()->selection.get(), nullptr);
}

TEST_F(AimTest, AnEnabledItemPulsesItsGlowUntilStopped) {
    Probe* probe = nullptr;
    engine::HighlightEffect* glow = nullptr;
    RT().Build([&] {
        engine::GameObject* go = AheadBox("Glowing", 4);
        glow = go->AddComponent<engine::HighlightEffect>();
        probe = go->AddComponent<Probe>();
        // Fills highlightEffect from the same object, so the glow component has to be added before
        // this call.
        probe->OnValidate();
    });
    EXPECT_EQ(probe->highlightEffect.get(), glow);
    EXPECT_TRUE(glow->outline);
    // Starts far above the peak, so the later check fails if the glow never passes 2.5.
    float highest = 0, lowestAfterPeak = 10;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        Step();
        highest = std::max(highest, glow->innerGlow);
        // Low values count only once the peak has been seen, since the glow may also be low before
        // its first rise.
        if (highest > 2.5f) lowestAfterPeak = std::min(lowestAfterPeak, glow->innerGlow);
    }
    EXPECT_GT(highest, 2.5f);
    EXPECT_LT(highest, 2.6f);
    EXPECT_LE(lowestAfterPeak, 0.0f) << "it falls back to nothing";
    probe->StopHighlight();
    EXPECT_FALSE(glow->outline);
    Seconds(1.5);
    EXPECT_EQ(glow->innerGlow, 0);

    // With the reference dropped, ShowHighlight has to leave the glow component as StopHighlight
    // left it: no outline, inner glow 0.
    probe->SetNullHighlightEffect();
    probe->ShowHighlight();
    Seconds(1.5);
    EXPECT_FALSE(glow->outline) << "a forgotten highlight is left alone";
    EXPECT_EQ(glow->innerGlow, 0);
}
