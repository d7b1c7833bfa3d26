/*
 * Exercises the chapter selection screen with real touches on its cards. Saved counters, one per
 * chapter, decide which cards are open: a tap on a locked card raises its counter, and a tap on an
 * open one saves that chapter, hides the screen and loads its scene. The tests put counters into
 * the saved profile, show the panel, tap, and then read the cards, the saved level and the active
 * scene. Showing the panel again reuses the cards made the first time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/audio/AudioManager.h"
#include "game/flow/FlowFixture.h"
#include "game/ui/ChooseChapter.h"
#include "game/ui/PanelHome.h"
#include "game/ui/PanelSetting.h"

namespace {
// The home screen over the game's first scene, with five chapters.
class HomeTest : public FlowTest {
  protected:
    // Registers the menu music and the click sound under the name the audio config is looked up
    // by, and sets five chapters, all before a test first shows the home screen.
    HomeTest() {
        auto sounds = std::make_shared<AudioConfig>();
        sounds->AudioMusicData = {{"BGMenu", content::SynthRecipes::MusicBox("BGMenu", 4), true}};
        sounds->AudioSoundData = {{"ClickButton", content::SynthRecipes::ButtonClick("ClickButton", 0.2f)}};
        engine::Resources::Register(AudioConfig::kResourceName, sounds);
        manager->MapMax = 5;
    }

    // The counters go into the profile before the panel is shown, because the cards take their
    // state from them while showing. Without an argument the list is empty, as in a save that has
    // no counters yet.
    PanelHome* ShowHome(std::vector<int32_t> counters = {}) {
        DataManager::GamePlayUtility()->Profile.CountRewardsUnlockMap = std::move(counters);
        PanelHome* home = UIManager::ShowPanel<PanelHome>(0);
        rt.Step();
        return home;
    }
    ChooseChapter* Card(PanelHome* home, int index) {
        return home->lstChooseChapter.at(static_cast<size_t>(index)).get();
    }
    // Presses at the centre of the card's button and lets go a frame later, so the tap passes
    // through the input system and would miss a covered or inactive button.
    void Tap(ChooseChapter* card) {
        auto* target = static_cast<engine::RectTransform*>(card->btnChooseLoadMap->transform());
        int finger = script().TouchDown(target->WorldCenter());
        rt.Step();
        script().TouchUp(finger);
        rt.Step();
    }
    // objUnlock is active while the card is still locked, the reverse of what its name suggests.
    static bool Locked(ChooseChapter* card) { return card->objUnlock->activeSelf(); }
    static bool Shown(BaseUI* panel) { return panel && panel->gameObject()->activeInHierarchy(); }
};
}  // namespace

TEST_F(HomeTest, FiveChaptersMakeFiveCardsAndAClosingCardForTheSixth) {
    PanelHome* home = ShowHome();
    engine::Transform* row = home->contentChapter.get();
    // Five chapter cards and the closing card. The closing card is a child of the row but is not
    // in lstChooseChapter, hence 6 here and 5 below.
    ASSERT_EQ(row->childCount(), 6);
    ASSERT_EQ(home->lstChooseChapter.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ChooseChapter* card = Card(home, i);
        EXPECT_EQ(card->transform(), row->GetChild(i)) << "in chapter order";
        EXPECT_EQ(card->gameObject()->name, "ChooseChapter " + std::to_string(i));
        EXPECT_EQ(card->txtChapter->text, "CHAPTER " + std::to_string(i + 1));
        ASSERT_NE(card->imgBgChapter->sprite, nullptr);
        EXPECT_EQ(card->imgBgChapter->sprite, home->lstSpBGChapter[static_cast<size_t>(i)]);
    }
    EXPECT_NE(home->lstSpBGChapter[0], home->lstSpBGChapter[1]) << "each chapter its own picture";
    auto* closing = row->GetChild(5)->gameObject()->GetComponent<ChooseChapter>();
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->txtChapter->text, "CHAPTER 6");
    // ShowHome stored an empty list, so these five entries were added by showing the screen.
    EXPECT_EQ(manager->CountRewardsUnlockMap().size(), 5u) << "the saved counters grow to one per chapter";
    EXPECT_TRUE(AudioManager::GetMusicIsPlaying("BGMenu"));
}

TEST_F(HomeTest, ACardIsOpenOnceItsCounterReachesItsIndex) {
    // A card is open when its counter is at least its index. Card 3 has 3 of 3 and is open, card 4
    // has 1 of 4 and is locked, and card 0 needs nothing, so it starts open.
    PanelHome* home = ShowHome({0, 1, 0, 3, 1});
    struct Case {
        int index;
        bool locked;
        const char* counter;
    } cases[] = {{0, false, "UNLOCK 0/0"},
                 {1, false, "UNLOCK 1/1"},
                 {2, true, "UNLOCK 0/2"},
                 {3, false, "UNLOCK 3/3"},
                 {4, true, "UNLOCK 1/4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ChooseChapter* card = Card(home, c.index);
        EXPECT_EQ(Locked(card), c.locked);
        EXPECT_EQ(card->txtCountRewardChapter->text, c.counter);
        EXPECT_EQ(card->imgBgChapter->color == engine::Color::white(), !c.locked) << "dimmed while locked";
    }
}

TEST_F(HomeTest, ALockedCardOpensOnItsSecondTapAndPlaysOnTheThird) {
    manager->SetLevelCurrent(1);
    PanelHome* home = ShowHome();
    // Index 2 is chapter 3 and needs two unlocks. The counters start empty, so two taps take it
    // from 0/2 to 2/2.
    ChooseChapter* third = Card(home, 2);
    ASSERT_TRUE(Locked(third));
    Tap(third);
    EXPECT_TRUE(Locked(third));
    EXPECT_EQ(third->txtCountRewardChapter->text, "UNLOCK 1/2");
    EXPECT_EQ(manager->GetCountRewardsUnlockMap(2), 1) << "the tap is saved";
    EXPECT_TRUE(Shown(home)) << "a locked tap does nothing else";
    Tap(third);
    EXPECT_FALSE(Locked(third));
    EXPECT_EQ(third->txtCountRewardChapter->text, "UNLOCK 2/2");
    EXPECT_EQ(third->imgBgChapter->color, engine::Color::white());
    EXPECT_EQ(manager->Level(), 1);
    // Now that the card is open the same tap plays it: the saved level becomes index + 1 = 3 at
    // once, while the scene needs the following second to change.
    Tap(third);
    EXPECT_FALSE(Shown(home));
    EXPECT_EQ(manager->Level(), 3) << "saved before it loads";
    EXPECT_FALSE(AudioManager::GetMusicIsPlaying("BGMenu"));
    Seconds(1);
    EXPECT_EQ(ActiveScene(), "Map3");
}

TEST_F(HomeTest, ChoosingALaterChapterSkipsTheTutorialForGood) {
    struct Case {
        int index;
        bool tutorialAfter;
    } cases[] = {{0, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Cleared again for each case, as choosing chapter 2 sets it. The counters {0, 1} open
        // both cards, so a single tap plays.
        manager->SetTutorials(false);
        PanelHome* home = ShowHome({0, 1});
        Tap(Card(home, c.index));
        EXPECT_EQ(manager->Tutorials(), c.tutorialAfter);
        // Lets the load finish, so the next case does not show the home screen in the middle of
        // it.
        Seconds(2);
        EXPECT_EQ(ActiveScene(), "Map" + std::to_string(c.index + 1));
    }
}

TEST_F(HomeTest, ALaterShowingRefreshesTheCardsAndNeverLocksOneAgain) {
    PanelHome* home = ShowHome({0, 0, 0, 0, 0});
    ChooseChapter* third = Card(home, 2);
    ASSERT_TRUE(Locked(third));
    UIManager::HidePanel<PanelHome>();
    // Finishing chapter 2 opens chapter 3.
    manager->SetLevelCurrent(2);
    // Raises the saved counter of chapter 3 from 0 to its full 2 while the home screen is hidden;
    // the open card still has to pick this up.
    manager->IncreaseLevelCurrent(nullptr, nullptr);
    UIManager::ShowPanel<PanelHome>(0);
    EXPECT_EQ(home->contentChapter->childCount(), 6) << "no second set of cards";
    // Read without stepping a frame: the cards are refreshed within the ShowPanel call.
    EXPECT_FALSE(Locked(third));
    EXPECT_EQ(third->txtCountRewardChapter->text, "UNLOCK 2/2");
    // Puts the counters back below what the card needs. Opening works in one direction, so the
    // card must not follow them down.
    DataManager::GamePlayUtility()->Profile.CountRewardsUnlockMap = {0, 0, 0, 0, 0};
    UIManager::ShowPanel<PanelHome>(0);
    EXPECT_FALSE(Locked(third)) << "an opened card stays open";
}

TEST_F(HomeTest, PlayContinuesTheSavedChapterAndSettingsOpenAboveTheHome) {
    // Play takes the saved level rather than the first chapter, so level 2 must end in Map2.
    manager->SetLevelCurrent(2);
    PanelHome* home = ShowHome();
    home->OnClickSettings();
    EXPECT_TRUE(Shown(UIManager::Panel<PanelSetting>()));
    EXPECT_TRUE(Shown(home));
    UIManager::HidePanel<PanelSetting>();
    home->OnClickPlayGame();
    EXPECT_FALSE(Shown(home));
    EXPECT_FALSE(AudioManager::GetMusicIsPlaying("BGMenu"));
    Seconds(1);
    EXPECT_EQ(ActiveScene(), "Map2");
}

// The glow shows as an even frame around the card's picture: a picture shifted by its inset
// leaves the glow on two sides only.
TEST_F(HomeTest, TheCardsGlowFramesItsPictureEvenlyOnEverySide) {
    PanelHome* home = ShowHome({1});
    ChooseChapter* card = Card(home, 0);
    auto corners = [](engine::Component* c) {
        return static_cast<engine::RectTransform*>(c->transform())->GetWorldCorners();
    };
    // Corner 0 is the bottom left and corner 2 the top right, so the four differences are the
    // glow's width on each side. With a glow from 0 to 100 and a picture from 10 to 90 left and
    // right are both 10; the same picture moved by 10 would give 20 and 0.
    const auto glow = corners(card->imgGlow.get());
    const auto picture = corners(card->imgBgChapter.get());
    const float left = picture[0].x - glow[0].x, bottom = picture[0].y - glow[0].y;
    const float right = glow[2].x - picture[2].x, top = glow[2].y - picture[2].y;
    // Without a lower bound a picture as large as its glow would pass, with all four widths at
    // zero.
    EXPECT_GT(left, 1.0f);
    EXPECT_NEAR(right, left, 0.01f);
    EXPECT_NEAR(bottom, left, 0.01f);
    EXPECT_NEAR(top, left, 0.01f);
}
