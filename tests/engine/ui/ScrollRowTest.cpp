/*
 * Drives a horizontally scrolling row of clickable cards with scripted touches and checks where
 * the cards end up on screen. The fixture's constructor builds the viewport, the row and its
 * layout, then steps one frame so that each test starts from laid-out positions. A clicked card
 * writes its name to the journal, which is how the tests tell a tap from a drag. Positions are
 * read as world corners, where the viewport spans x 100 to 700.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {
// A 600 x 300 viewport at (100, 100) showing a row of five 200-wide cards.
class ScrollRowTest : public UiTest {
  protected:
    ScrollRowTest() {
        auto* view = MakeBox("scroll", canvas, {100, 100}, {600, 300});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask>();
        // Stretched along the viewport's left edge with no width of its own: the height follows
        // the viewport, and with the pivot at the left the fitted width grows to the right.
        content = MakeRect("content", view, {0, 0}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
        layout = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
        layout->padding = {10, 30, 20, 20};
        layout->spacing = 40;
        layout->controlChildWidth = true;
        layout->childWidth = 200;
        layout->controlChildHeight = true;
        layout->fitWidthToChildren = true;
        for (int i = 0; i < 5; ++i) {
            std::string name = "ChooseChapter " + std::to_string(i);
            // The 50 x 50 size is only a start, as the layout controls both width and height.
            auto* card = MakeBox(name, content, {0, 0}, {50, 50});
            card->gameObject()->AddComponent<Image>();
            card->gameObject()->AddComponent<Button>()->onClick.Add([name] { Journal().push_back(name); });
            cards.push_back(card);
        }
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        Journal().clear();
        rt.Step();
    }
    float CardLeft(size_t i) const { return cards[i]->GetWorldCorners()[0].x; }
    RectTransform* content = nullptr;
    HorizontalLayoutGroup* layout = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<RectTransform*> cards;
};
}  // namespace

TEST_F(ScrollRowTest, TheRowLinesUpItsCardsWithPaddingAndSpacingAndFitsItsWidthToThem) {
    // Comes to 1200, twice the viewport's 600, so the row can scroll by 600.
    EXPECT_EQ(content->rect().width, 10 + 5 * 200 + 4 * 40 + 30);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto corners = cards[i]->GetWorldCorners();
        // A card's 200 and the spacing of 40 make the step of 240, so the lefts are 110, 350, 590,
        // 830 and 1070.
        const float left = 100.0f + 10.0f + 240.0f * static_cast<float>(i);
        EXPECT_EQ(Vector2(corners[0]), Vector2(left, 100 + 20));
        EXPECT_EQ(Vector2(corners[2]), Vector2(left + 200, 400 - 20));
    }
    cards[1]->gameObject()->SetActive(false);
    rt.Step();
    EXPECT_EQ(CardLeft(2), 100 + 10 + 240) << "an inactive card leaves no gap";
}

TEST_F(ScrollRowTest, DraggingScrollsWithinTheEndsAndATapStillOpensACard) {
    Drag({600, 250}, {400, 250}, 10);
    float moved = CardLeft(0) - 110;
    EXPECT_LT(moved, -150);
    EXPECT_GT(moved, -260) << "about the drag, past the threshold, and a little glide";
    EXPECT_TRUE(Journal().empty()) << "the drag is no tap on the card under the finger";
    // The finger travels 2600, far more than the 600 there is to scroll, and the 60 frames after
    // it let the row settle at its end.
    Drag({600, 250}, {-2000, 250}, 10);
    for (int i = 0; i < 60; ++i) rt.Step();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-4f);
    EXPECT_EQ(content->GetWorldCorners()[2].x, 700) << "the row's right end rests at the viewport's";
    // With the row moved left by 600, card 4 spans x 470 to 670, so this point is on it.
    Tap({650, 250});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"ChooseChapter 4"}));
    scroll->SetHorizontalNormalizedPosition(0);
    EXPECT_EQ(CardLeft(0), 110);
}

TEST_F(ScrollRowTest, AFlickGlidesOnAndComesToRest) {
    int finger = script().TouchDown({600, 250});
    rt.Step();
    for (int i = 1; i <= 3; ++i) {
        // The finger moves 30 a frame right up to the lift, so the row still has speed when it is
        // let go.
        script().TouchMove(finger, {600 - 30.0f * static_cast<float>(i), 250});
        rt.Step();
    }
    script().TouchUp(finger);
    rt.Step();
    float released = CardLeft(0);
    rt.Step();
    EXPECT_LT(CardLeft(0), released) << "it keeps going after the finger lifts";
    for (int i = 0; i < 600; ++i) rt.Step();
    float rest = CardLeft(0);
    rt.Step();
    // Compared exactly, since the glide has to stop and not just creep ever more slowly.
    EXPECT_EQ(CardLeft(0), rest);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(ScrollRowTest, ARowThatFitsRestsAtItsStart) {
    for (size_t i = 1; i < 5; ++i) cards[i]->gameObject()->SetActive(false);
    rt.Step();
    // With one card the row is 10 + 200 + 30 = 240 wide, so there is nothing to scroll.
    Drag({300, 250}, {500, 250}, 5);
    EXPECT_EQ(CardLeft(0), 110);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
}

// The point lies inside card 3's own rectangle, so an empty journal shows that the viewport limits
// the hits.
TEST_F(ScrollRowTest, CardsScrolledOutOfTheViewportTakeNoTaps) {
    // Card 3 starts at x 830, past the viewport's right edge at 700.
    Tap({850, 250});
    EXPECT_TRUE(Journal().empty());
}

TEST_F(ScrollRowTest, ARowThatFitsRestsAtItsStartOrInTheMiddleWhenAsked) {
    for (size_t i = 2; i < 5; ++i) cards[i]->gameObject()->SetActive(false);
    rt.Step();
    const float width = 10 + 2 * 200 + 40 + 30;
    EXPECT_EQ(content->GetWorldCorners()[0].x, 100) << "the start by default";
    scroll->centreContentThatFits = true;
    rt.Step();
    // The row is 480 wide and leaves 120 free, so its left edge belongs at 160.
    EXPECT_NEAR(content->GetWorldCorners()[0].x, 100 + (600 - width) / 2, 0.01f);
    Drag({400, 250}, {200, 250}, 10);
    for (int i = 0; i < 60; ++i) rt.Step();
    EXPECT_NEAR(content->GetWorldCorners()[0].x, 100 + (600 - width) / 2, 0.01f) << "a drag springs back";
}
