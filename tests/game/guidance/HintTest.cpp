/*
 * Tests the in-game hints from the timer to the window. A caller prepares a hint by name on the
 * panel, the timer counts down in game time, a dotted notification comes in, and then the hint
 * opens and pauses the game until Continue or a rewarded ad ends it. The fixture shares one timer
 * and one panel among these steps, and most tests prepare a hint before they start the timer. The
 * last tests cover world triggers, items and the interval fetched from the remote config.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/guidance/PanelSuggestIngame.h"
#include "game/guidance/ShowSuggest.h"
#include "game/guidance/ShowSuggestController.h"
#include "game/items/ChapterFixture.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/MiniGameInMap.h"

namespace {
const std::string kKeyHint = Preconsts::SuggestFindTheKeyThatMatchesTheDoor;
const std::string kPipes = Preconsts::SuggestTurnTheWaterPipeToExtinguishTheBomb;
const std::string kObstacles = Preconsts::SuggestOvercomeObstaclesBeCarefulOfFalling;
const std::string kShoot = Preconsts::SuggestShootStarShapedTargetsAndAvoidBombs;

// A puzzle that counts the rewards a paid hint gives it.
class CountingMiniGame : public MiniGameInMap {
  public:
    int rewards = 0;
    void ReceiveReward() override { ++rewards; }
};

// A chapter in play with the hint timer and the hint panel as the game builds them; the
// timer is short so that tests wait little.
class HintTest : public ChapterTest {
  protected:
    static constexpr int kSeconds = 5;
    // The notification before the window opens: a quarter second per dot and one more.
    static constexpr double kNotification = 0.25 * 4 + 0.1;

    HintTest() {
        StartMapWithPlayer();
        ShowHud();
        RT().Build([&] {
            timer =
                engine::GameObject::Create("ShowSuggestController")->AddComponent<ShowSuggestController>();
            timer->timeShowSuggest = kSeconds;
        });
        Step();
        panel = UIManager::Panel<PanelSuggestIngame>();
    }

    bool Open() { return panel->gameObject()->activeSelf(); }
    // Gives the name of the hint in the open window, or "none" while there is no window, which
    // includes the time the notification is showing. It hides the base fixture's function of the
    // same name, which tells the ad on screen, so ad checks must write ChapterTest::OnScreen.
    std::string OnScreen() {
        const SuggestIngame* hint = panel->Showing();
        return hint ? hint->SuggestedDisplayPreparation : "none";
    }
    // Starts the timer and waits past its end and the notification.
    void UntilHint() {
        timer->ShowSuggest();
        Seconds(kSeconds + kNotification);
    }
    engine::Vector3 Where(const engine::Ref<engine::Button>& b) { return b->transform()->localPosition(); }

    ShowSuggestController* timer = nullptr;
    PanelSuggestIngame* panel = nullptr;
};
}  // namespace

TEST_F(HintTest, TheTimerCountsGameTimeAndOpensThePreparedHintOverThePausedGame) {
    panel->SetSuggestShow(kKeyHint, true);
    timer->ShowSuggest();
    engine::Time::SetTimeScale(0);
    // Three full intervals pass here, so a timer that ran on real time would have opened the panel
    // long before the check.
    Seconds(kSeconds * 3);
    EXPECT_FALSE(Open()) << "a paused game does not move the timer on";
    engine::Time::SetTimeScale(1);
    // The two waits stand on either side of the interval: 4.8 seconds is just short of 5, and 0.3
    // more makes 5.1, with the notification up but the window still to come.
    Seconds(kSeconds - 0.2);
    EXPECT_FALSE(Open());
    Seconds(0.3);
    ASSERT_TRUE(Open()) << "the notification comes first";
    EXPECT_EQ(OnScreen(), "none");
    EXPECT_TRUE(panel->rectNotification->gameObject()->activeSelf());
    Seconds(kNotification);
    EXPECT_EQ(OnScreen(), kKeyHint);
    EXPECT_EQ(panel->txtTitle->text, "FIND THE KEY THAT MATCHES THE DOOR");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(panel->btnRewards->gameObject()->activeSelf()) << "a hint that only tells";
    // With the reward button hidden, Continue takes the middle place; when both show, it stands on
    // the left.
    EXPECT_EQ(Where(panel->btnContinue), panel->posBtnContinueMiddle->localPosition());
}

TEST_F(HintTest, TheNotificationStripMovesOnWithEachDotFromItsRestingPlace) {
    panel->SetSuggestShow(kKeyHint, true);
    // The second showing catches a strip that starts from where the first one left it, or dots
    // that were not switched off again.
    for (int showing = 0; showing < 2; ++showing) {
        timer->ShowSuggest();
        // Lands 0.05 seconds after the first dot is due, and each later check comes 0.25 after the
        // last, so every sample falls just inside its own dot's time.
        Seconds(kSeconds + 0.05);
        const engine::Vector2 rest = panel->localPosNoti;
        for (size_t dot = 0; dot < panel->lstCircleNotification.size(); ++dot) {
            EXPECT_TRUE(panel->lstCircleNotification[dot]->activeSelf());
            if (dot + 1 < panel->lstCircleNotification.size()) {
                EXPECT_FALSE(panel->lstCircleNotification[dot + 1]->activeSelf());
            }
            // The shift counts the dots already shown: one kDotStep from rest at the first dot,
            // two at the second.
            EXPECT_FLOAT_EQ(panel->rectNotification->anchoredPosition().x,
                            rest.x + PanelSuggestIngame::kDotStep * static_cast<float>(dot + 1));
            Seconds(0.25);
        }
        Seconds(0.3);
        ASSERT_EQ(OnScreen(), kKeyHint);
        engine::Time::SetTimeScale(1);
        panel->OnClickContinue();
        Step();
        ASSERT_FALSE(Open());
    }
}

TEST_F(HintTest, WithTheHudHiddenTheTimerEndsWithoutAHintAndWaitsForTheNextStart) {
    panel->SetSuggestShow(kKeyHint, true);
    timer->ShowSuggest();
    UIManager::HidePanel<PanelGamePlay>();
    Seconds(kSeconds + kNotification);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(timer->Running()) << "it does not restart by itself";
    ShowHud();
    // Ten seconds would let a timer that had restarted itself run out twice.
    Seconds(kSeconds * 2);
    EXPECT_FALSE(Open());
    // The hint was never used up, so a fresh start is enough to show it without preparing it
    // again.
    UntilHint();
    EXPECT_EQ(OnScreen(), kKeyHint);
}

TEST_F(HintTest, TheHudGoingWhileTheNotificationComesInOpensNoWindowOverTheLoseScreen) {
    panel->SetSuggestShow(kKeyHint, true);
    timer->ShowSuggest();
    // The timer ends at 5 seconds, so 5.3 is 0.3 into the 1.1 second notification: the panel is
    // active, but the hint window has not opened and nothing is paused yet.
    Seconds(kSeconds + 0.3);
    ASSERT_TRUE(Open()) << "the dots are coming in";
    UIManager::HidePanel<PanelGamePlay>();
    Seconds(kNotification);
    EXPECT_FALSE(Open());
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the lose screen is not paused under a hint";
    EXPECT_FALSE(timer->Running()) << "nor does the timer start again";
    ShowHud();
    UntilHint();
    EXPECT_EQ(OnScreen(), kKeyHint) << "the hint is still there for the next opening";
}

TEST_F(HintTest, APreparedHintMissingFromTheListGivesWayToARandomRelevantOne) {
    // Each call makes its hint relevant and also prepares it, so the last name wins even though it
    // matches no entry in the list. The first two stay behind as the candidates for the random
    // draw.
    panel->SetSuggestShow(kPipes, true);
    panel->SetSuggestShow(kObstacles, true);
    panel->SetSuggestShow("A hint no map has", true);
    EXPECT_EQ(panel->suggestedDisplayPreparation, "A hint no map has");
    std::vector<std::string> seen;
    // Fixed seeds make the draws repeatable. Every draw must give one of the two relevant hints,
    // and the six together must give each at least once.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        CalculationExtensions::Seed(seed);
        // Continue clears the prepared name, so it is set again in each round; otherwise later
        // rounds would not test a missing name.
        panel->SetSuggestShow("A hint no map has", true);
        UntilHint();
        const std::string shown = OnScreen();
        EXPECT_TRUE(shown == kPipes || shown == kObstacles) << shown;
        seen.push_back(shown);
        panel->OnClickContinue();
        Step();
        // The continued hint was cleared; the two stay relevant.
    }
    EXPECT_NE(std::count(seen.begin(), seen.end(), kPipes), 0) << "the draw reaches both";
    EXPECT_NE(std::count(seen.begin(), seen.end(), kObstacles), 0);
}

TEST_F(HintTest, SwitchingHintsOnAndOffMovesThePreparedHintAsTheNamesSay) {
    struct Case {
        const char* what;
        std::string name;
        bool on;
        std::string preparedAfter;
        // The rows are steps of one sequence, not separate cases: the panel is not reset between
        // them, so their order matters. For example, pipes is switched on in the first row and is
        // still relevant in the fourth, where clearing obstacles leaves nothing prepared rather
        // than falling back to pipes.
        bool pipesRelevant;
    } cases[] = {
        {"on prepares it", kPipes, true, kPipes, true},
        {"off for another leaves it", kObstacles, false, kPipes, true},
        {"on for another prepares that", kObstacles, true, kObstacles, true},
        {"off for the prepared clears it", kObstacles, false, "", true},
        {"off for one not prepared", kPipes, false, "", false},
        {"an unknown name is prepared, nothing else", "Nobody's hint", true, "Nobody's hint", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->SetSuggestShow(c.name, c.on);
        EXPECT_EQ(panel->suggestedDisplayPreparation, c.preparedAfter);
        bool pipes = false;
        // Relevance is a flag on the list entry, separate from the prepared name, so the two are
        // checked apart.
        for (const SuggestIngame& hint : panel->lstSuggestIngame)
            if (hint.SuggestedDisplayPreparation == kPipes) pipes = hint.CanShow;
        EXPECT_EQ(pipes, c.pipesRelevant);
    }
    // Something has to be relevant and prepared before the reset, or the checks after it would
    // pass without it doing anything.
    panel->SetSuggestShow(kPipes, true);
    panel->ResetSuggest();
    for (const SuggestIngame& hint : panel->lstSuggestIngame) EXPECT_FALSE(hint.CanShow);
    EXPECT_EQ(panel->suggestedDisplayPreparation, "") << "a new chapter starts with none prepared";
    UntilHint();
    EXPECT_FALSE(Open()) << "the last chapter's hint does not open in the next";
}

// Unlike a hidden HUD, which leaves the timer stopped, having nothing to show starts the next
// round.
TEST_F(HintTest, WithNoRelevantHintThePanelClosesAtOnceAndTheTimerStartsAgain) {
    UntilHint();
    EXPECT_FALSE(Open());
    EXPECT_EQ(engine::Time::timeScale(), 1) << "never paused";
    EXPECT_TRUE(timer->Running());
    panel->SetSuggestShow(kKeyHint, true);
    // No new start is needed. The first round ended at 5 seconds and 6.1 have passed, so this wait
    // reaches 12.2, beyond the second end at 10 and its notification at 11.1.
    Seconds(kSeconds + kNotification);
    EXPECT_EQ(OnScreen(), kKeyHint);
}

TEST_F(HintTest, AMarketingBuildNeverStartsOrStopsTheTimer) {
    panel->SetSuggestShow(kKeyHint, true);
    timer->ShowSuggest();
    // Set only after the timer has started, because with the flag on ShowSuggest would not start
    // it. The round already running still counts to its end and opens the hint.
    timer->marketing = true;
    timer->StopShowSuggest();
    EXPECT_TRUE(timer->Running()) << "no caller stops it";
    Seconds(kSeconds + kNotification);
    ASSERT_EQ(OnScreen(), kKeyHint);
    panel->OnClickContinue();
    Step();
    EXPECT_FALSE(Open());
    EXPECT_FALSE(timer->Running()) << "closing does not start it either";
    Seconds(kSeconds * 3);
    EXPECT_FALSE(Open());
}

TEST_F(HintTest, ABoughtHintSolvesItsMiniGameAndAFailedAdLeavesThePanelOpenUntilContinue) {
    CountingMiniGame* game = nullptr;
    RT().Build([&] { game = engine::GameObject::Create("Pipes")->AddComponent<CountingMiniGame>(); });
    // The map needs an entry for this hint before a mini game is tied to it by the same name. That
    // tie is what makes the panel offer the reward button.
    map->lstSuggestInMap.push_back({kPipes, nullptr});
    map->SetMinigameSuggest(kPipes, game);
    // The level becomes part of the ad placement, which is why the name checked below ends in lv2.
    manager->SetLevelCurrent(2);
    AdManager* ads = BootAds();
    ASSERT_TRUE(UntilLoaded(ads));

    panel->SetSuggestShow(kPipes, true);
    UntilHint();
    ASSERT_EQ(OnScreen(), kPipes);
    EXPECT_TRUE(panel->btnRewards->gameObject()->activeSelf());
    EXPECT_EQ(panel->txtBtnRewards->text, "SOLVE IT");
    EXPECT_EQ(Where(panel->btnRewards), panel->posBtnRewardRight->localPosition());
    EXPECT_EQ(Where(panel->btnContinue), panel->posBtnContinueLeft->localPosition());

    // Closed before the reward: nothing is given and the game stays paused under the panel.
    Tap(panel->btnRewards.get());
    ASSERT_STREQ(ChapterTest::OnScreen(), "rewarded");
    EXPECT_EQ(mediation().AdOnScreen()->info.placement, "button_water_pipe_lv2");
    // Closed straight after it opened, well before the length after which the ad grants its
    // reward.
    mediation().CloseAd();
    Seconds(0.5);
    EXPECT_TRUE(Open());
    EXPECT_EQ(OnScreen(), kPipes);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(game->rewards, 0);

    // Watched to the end: the puzzle gets its reward, the game goes on, the timer restarts.
    ASSERT_TRUE(UntilLoaded(ads));
    Tap(panel->btnRewards.get());
    ASSERT_STREQ(ChapterTest::OnScreen(), "rewarded");
    // Waits just past the ad's scripted length, so that the reward has been earned when the ad
    // closes.
    Seconds(script.rewarded.length + 0.1);
    mediation().CloseAd();
    Seconds(0.5);
    // Exactly one: the ad that was closed early added nothing, and the finished one is not counted
    // twice.
    EXPECT_EQ(game->rewards, 1);
    EXPECT_FALSE(Open());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(timer->Running());
    EXPECT_EQ(panel->suggestedDisplayPreparation, "");
}

TEST_F(HintTest, ContinueGetsOutWithOrWithoutAnAdService) {
    panel->SetSuggestShow(kKeyHint, true);
    UntilHint();
    ASSERT_EQ(OnScreen(), kKeyHint);
    Tap(panel->btnContinue.get());
    EXPECT_FALSE(Open()) << "no ad service: straight out";
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(timer->Running());

    AdManager* ads = BootAds();
    ASSERT_TRUE(UntilLoaded(ads));
    // Leaving through Continue cleared the prepared hint, so it is prepared again for the second
    // way out.
    panel->SetSuggestShow(kKeyHint, true);
    UntilHint();
    ASSERT_EQ(OnScreen(), kKeyHint);
    Tap(panel->btnRewards.get());  // hidden for this hint: the press reaches nothing
    Tap(panel->btnContinue.get());
    // Both outcomes are accepted. If an interstitial comes up, the panel has to wait for it to
    // close; if none does, the press closes the panel directly. Either way the game must be
    // running at the end.
    if (std::string(ChapterTest::OnScreen()) == "interstitial") {
        EXPECT_EQ(mediation().AdOnScreen()->info.placement, "button_continue_lv1");
        EXPECT_TRUE(Open()) << "out once the ad has closed";
        mediation().CloseAd();
        Seconds(0.3);
    }
    EXPECT_FALSE(Open());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(HintTest, TriggersAndItemsSwitchHintsByName) {
    ShowSuggest* trigger = nullptr;
    Items* item = nullptr;
    RT().Build([&] {
        // The volume is centred on the player, so it fires without the player having to walk into
        // it.
        trigger = content::kit::Volume<ShowSuggest>(
            nullptr, {.name = "Hint trigger",
                      .center = game->PlayerMovement()->transform()->position(),
                      .size = {3, 3, 3}});
        trigger->nameSuggest = kObstacles;
        item = engine::GameObject::Create("Valve")->AddComponent<Items>();
        item->lstSuggestDisplay = {kPipes};
        item->lstSuggestHide = {kObstacles};
    });
    Seconds(0.2);
    EXPECT_FALSE(trigger->gameObject()->activeSelf()) << "it fires once";
    EXPECT_EQ(panel->suggestedDisplayPreparation, kObstacles);
    item->DisplaySuggest();
    EXPECT_EQ(panel->suggestedDisplayPreparation, kPipes);
    // Pipes is the prepared hint by now, so switching obstacles off removes only that one's
    // relevance and leaves pipes to open.
    item->HideSuggest();
    UntilHint();
    EXPECT_EQ(OnScreen(), kPipes) << "the obstacles hint went off";
}

namespace {
// The value is raw JSON text pasted into the server's answer, so a string case must carry its own
// quotes. The other two fields are the interval the timer should hold after the fetch and whether
// an error line should name the key.
struct RemoteCase {
    const char* value;
    int expected;
    bool error;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// RemoteCase. It makes a failing case print its JSON value instead of raw bytes.
void PrintTo(const RemoteCase& c, std::ostream* os) {
    *os << c.value;
}

class HintRemoteTest : public HintTest, public ::testing::WithParamInterface<RemoteCase> {};
}  // namespace

// The fetched interval reaches the timer through the fetch notification; one that is not a
// positive whole number of seconds keeps the interval in use (a non-number reads as the
// declared default, 60), with an error line.
TEST_P(HintRemoteTest, TheFetchedIntervalAppliesOnlyWhenItIsAPositiveWholeNumber) {
    const RemoteCase& c = GetParam();
    // Thirty differs from both the fetched 5 and the default 60, so the result tells which was
    // used. The fixture's own 5 would hide a fetched 5 that never arrived.
    timer->timeShowSuggest = 30;
    // Written before the remote config boots, so that the fetch finds it.
    WriteServer(std::string(R"({"Time_Show_Suggest": )") + c.value + "}");
    BootAds();
    BootRemote();
    ASSERT_TRUE(UntilFetched());
    Step();
    EXPECT_EQ(timer->timeShowSuggest, c.expected);
    bool complained = false;
    for (const auto& line : engine::Log::Lines())
        complained |= line.level == engine::Log::Level::Error &&
                      line.text.find("Time_Show_Suggest") != std::string::npos;
    EXPECT_EQ(complained, c.error);
}

INSTANTIATE_TEST_SUITE_P(Values, HintRemoteTest,
                         ::testing::Values(RemoteCase{"5", 5, false}, RemoteCase{"0", 30, true},
                                           RemoteCase{"-3", 30, true}, RemoteCase{"\"ten\"", 60, true}));
