/*
 * Runs each UI tween shortcut on live components and samples it midway and after its end, then
 * checks what a shortcut gives back when its target is missing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

using namespace engine;

class UITweensTest : public UiTest {};

TEST_F(UITweensTest, EachShortcutCarriesItsValueToTheEnd) {
    auto* image = Cover("img", canvas);
    auto* group = image->gameObject()->AddComponent<CanvasGroup>();
    image->SetFillAmount(0);
    struct Case {
        const char* name;
        std::function<TweenPtr()> start;
        std::function<float()> read;
        float half, end;
    } cases[] = {
        {"group alpha", [&] { return UITweens::Fade(group, 0, 1); }, [&] { return group->alpha; }, 0.5f, 0},
        {"graphic alpha", [&] { return UITweens::Fade(image, 0.5f, 1); }, [&] { return image->color.a; },
         0.75f, 0.5f},
        {"fill amount", [&] { return UITweens::FillAmount(image, 1, 1); },
         [&] { return image->fillAmount(); }, 0.5f, 1},
        {"colour", [&] { return UITweens::Color(image, Color(0, 0, 0, 0), 1); },
         [&] { return image->color.g; }, 0.5f, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one image, so its colour is reset: the graphic fade leaves alpha at 0.5,
        // and the colour case needs green to start at 1.
        image->color = Color::white();
        // Linear easing makes the half value the mean of start and end, as (1 + 0.5) / 2 = 0.75
        // for the graphic fade.
        c.start()->SetEase(Ease::Linear);
        rt.Step(0);  // the tween reads its start on the frame after it is made
        Seconds(0.5);
        EXPECT_NEAR(c.read(), c.half, 0.02f);
        // This makes 1.1 s in all, past the 1 s duration, so the tween has reached its end value.
        Seconds(0.6);
        EXPECT_FLOAT_EQ(c.read(), c.end);
    }
}

TEST_F(UITweensTest, AMissingComponentIsReportedAndGivesAnEndedTween) {
    auto t = UITweens::FillAmount(nullptr, 1, 1);
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(Log::Contains("UITweens.FillAmount"));
}
