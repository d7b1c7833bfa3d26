/*
 * Checks the strip of carried items: how kinds share and free slots, what happens when it is full
 * or lacks an item, and the flight of a picked icon. Pick and Release wrap the two calls that
 * change the strip, and StripNow gives its contents as pairs of icon and count. The rule behind
 * the tests is one slot per kind, with new kinds going to the first free slot.
 */
#include "ChapterFixture.h"

namespace items = content::items;

namespace {
class ItemStripTest : public ChapterTest {
  protected:
    ItemStripTest() {
        ShowHud();
        strip = StripControl();
    }
    // False means that the kind found no slot.
    bool Pick(const char* icon) { return strip->PickUpItems(Icon(icon)); }
    // "have" or "haven't", as the strip answered.
    std::string Release(const char* icon) {
        // The callbacks write to this local, so ReleaseItem has to answer before it returns. An
        // empty result would mean that neither callback ran.
        std::string answer;
        strip->ReleaseItem(
            Icon(icon), [&] { answer = "have"; }, [&] { answer = "haven't"; });
        return answer;
    }
    ItemUIControl* strip = nullptr;
};
}  // namespace

TEST_F(ItemStripTest, TheHudMakesEightEmptySlots) {
    ASSERT_EQ(strip->lstItemsPickUp.size(), 8u);
    EXPECT_EQ(strip->lstItemsPickUp[3]->gameObject()->name, "ItemPickUp 3");
    EXPECT_EQ(StripNow(), Strip{});
}

TEST_F(ItemStripTest, OneKindSharesOneSlotAndTwoReleasesEmptyIt) {
    ASSERT_TRUE(Pick(items::kKeyGold));
    ASSERT_TRUE(Pick(items::kKeyGold));
    EXPECT_EQ(StripNow(), (Strip{{items::kKeyGold, 2}}));
    EXPECT_EQ(strip->lstItemsPickUp[0]->txtCountItem->text, "2");

    EXPECT_EQ(Release(items::kKeyGold), "have");
    EXPECT_EQ(strip->lstItemsPickUp[0]->txtCountItem->text, "1");
    EXPECT_EQ(Release(items::kKeyGold), "have");
    EXPECT_EQ(StripNow(), Strip{});
    // The last release frees the slot completely: it is hidden and its sprite cleared, so the next
    // new kind can take it.
    EXPECT_FALSE(strip->lstItemsPickUp[0]->gameObject()->activeSelf());
    EXPECT_EQ(strip->lstItemsPickUp[0]->GetSpriteItem(), nullptr);

    // Checked before the third release, so the sound heard afterwards must come from that one.
    EXPECT_FALSE(SoundPlaying("Wrong"));
    EXPECT_EQ(Release(items::kKeyGold), "haven't");
    EXPECT_TRUE(SoundPlaying("Wrong"));
}

TEST_F(ItemStripTest, ReleasesWithoutCallbacksAnswerNobody) {
    Pick(items::kGemRed);
    strip->ReleaseItem(Icon(items::kGemRed), {}, {});
    // The only gem went with the first call, so this one takes the refusal path, again with an
    // empty callback.
    strip->ReleaseItem(Icon(items::kGemRed), {}, {});
    EXPECT_EQ(StripNow(), Strip{});
    EXPECT_TRUE(SoundPlaying("Wrong"));
}

TEST_F(ItemStripTest, AnEmptiedKindComesBackInTheFirstFreeSlot) {
    Pick(items::kKeyGold);
    Pick(items::kKeySilver);
    Release(items::kKeyGold);
    // Releasing gold frees slot 0 and red takes it. Gold then counts as a new kind and lands in
    // slot 2, behind silver in slot 1.
    Pick(items::kKeyRed);
    Pick(items::kKeyGold);
    auto icon = [&](size_t slot) { return strip->lstItemsPickUp[slot]->GetSpriteItem()->name(); };
    EXPECT_EQ(icon(0), items::kKeyRed);
    EXPECT_EQ(icon(1), items::kKeySilver);
    EXPECT_EQ(icon(2), items::kKeyGold) << "gold lost its first place";
}

TEST_F(ItemStripTest, ANinthKindFindsNoSlotAndChangesNothing) {
    const char* kinds[] = {items::kKeyGold, items::kKeySilver, items::kKeyRed,
                           items::kKeyBlue, items::kKeyGreen,  items::kGemRed,
                           items::kGemBlue, items::kGemGreen,  items::kGemPurple};
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(Pick(kinds[i]));
    const Strip full = StripNow();
    EXPECT_FALSE(SoundPlaying("Wrong"));
    EXPECT_FALSE(Pick(kinds[8]));
    EXPECT_EQ(StripNow(), full);
    EXPECT_TRUE(SoundPlaying("Wrong"));
    // A full strip refuses new kinds only; this one raises the count in slot 3 from 1 to 2.
    EXPECT_TRUE(Pick(kinds[3])) << "a kind already carried still fits";
    EXPECT_EQ(StripNow()[3], (std::pair<std::string, int>{kinds[3], 2}));
}

TEST_F(ItemStripTest, AMapLoadEmptiesEverySlot) {
    Pick(items::kKeyGold);
    Pick(items::kGemBlue);
    UIManager::Panel<PanelGamePlay>()->ResetItemPickUp();
    EXPECT_EQ(StripNow(), Strip{});
    EXPECT_EQ(Release(items::kGemBlue), "haven't");
}

TEST_F(ItemStripTest, ThePickedIconGrowsAtTheCentreThenFliesIntoItsSlotWithinASecond) {
    Pick(items::kKeyGold);
    // Picked with no time in between, so the one flying image must drop the gold key and start
    // again with the gem, from scale zero.
    Pick(items::kGemGreen);
    engine::Image* fly = strip->imgItemFly.get();
    ASSERT_TRUE(fly->gameObject()->activeSelf());
    EXPECT_EQ(fly->sprite, Icon(items::kGemGreen));
    EXPECT_EQ(fly->transform()->localScale(), engine::Vector3::zero());
    Seconds(0.5);
    EXPECT_NEAR(fly->transform()->localScale().x, 3, 0.1f);
    EXPECT_NEAR(fly->transform()->localPosition().magnitude(), 0, 1) << "still at the centre";
    // 1.05 s after the pick the flight is over. The hidden image keeps its last position, which is
    // compared with slot 1 because gold holds slot 0.
    Seconds(0.55);
    EXPECT_FALSE(fly->gameObject()->activeSelf());
    const engine::Vector3 slot = strip->lstItemsPickUp[1]->imgIconItem->transform()->position();
    EXPECT_NEAR(engine::Vector3::Distance(fly->transform()->position(), slot), 0, 1)
        << "it ended on the second slot";
    // Initialising the strip again must not bring the flying image back.
    strip->InitItemUIControl();
    EXPECT_FALSE(fly->gameObject()->activeSelf());
}
