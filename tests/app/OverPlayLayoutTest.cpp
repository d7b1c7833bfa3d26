#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "BannerGameTest.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PictureKit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameController.h"
#include "game/guidance/PanelSuggestIngame.h"
#include "game/guidance/PanelTextSpeech.h"
#include "game/items/ItemUIControl.h"
#include "game/minigames/MiniGameUI.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/PanelTutorials.h"
#include "game/ui/UIManager.h"

using engine::Rect;
using engine::Vector3;
using engine::sdk::BannerPosition;

namespace {
struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape kShapes[] = {{"16:9", 1920, 1080}, {"20:9", 2400, 1080}, {"4:3", 1440, 1080}};

bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() - 0.5f && b.xMin() < a.xMax() - 0.5f && a.yMin() < b.yMax() - 0.5f &&
           b.yMin() < a.yMax() - 0.5f;
}

class OverPlayTest : public BannerGameTest {
  protected:
    OverPlayTest() : BannerGameTest("over-play") { speech = UIManager::Panel<PanelTextSpeech>(); }
    // Puts the banner at `place` and the subtitle strip up where a line rests; the strip's
    // rectangle on the screen.
    Rect StripAtRest(BannerPosition place) {
        auto& ads = engine::sdk::AdMediation::Get();
        const std::string unit = ads.VisibleBanner()->adUnit;
        ads.CreateBanner(unit, place);
        ads.HideBanner(unit);
        ads.ShowBanner(unit);
        UIManager::ShowPanel<PanelTextSpeech>(0);
        speech->rectPanelSpeech->SetAnchoredPosition({0, -speech->distanceMovePanelSpeech});
        Frames(2);
        return BannerGameTest::WorldRect(speech->rectPanelSpeech->transform());
    }

    PanelTextSpeech* speech = nullptr;
};

// What the player reads or presses, drawn under `root` while it is shown: every control, and
// every visible picture or label that does not cover the whole screen (a veil or a touch area).
std::vector<engine::GameObject*> Shown(engine::GameObject* root, const Rect& screen) {
    std::vector<engine::GameObject*> out;
    for (auto* b : root->GetComponentsInChildren<engine::Button>()) out.push_back(b->gameObject());
    for (auto* s : root->GetComponentsInChildren<engine::FloatingJoystick>()) out.push_back(s->gameObject());
    for (auto* g : root->GetComponentsInChildren<engine::Graphic>()) {
        if (g->color.a <= 0.01f || !g->enabled()) continue;
        const Rect r = BannerGameTest::WorldRect(g->transform());
        if (r.width * r.height > 0.5f * screen.width * screen.height) continue;
        out.push_back(g->gameObject());
    }
    return out;
}
}  // namespace

// The HUD's controls and its carried items, every tutorial caption and every mini-game's HUD,
// each shown in turn, at the three shapes and with the banner at each of its places.
TEST_F(OverPlayTest, NoHudControlCaptionOrMiniGameDisplayLiesUnderTheSubtitleStrip) {
    ASSERT_NE(speech, nullptr);
    auto* hud = UIManager::Panel<PanelGamePlay>();
    auto* tutorials = UIManager::Panel<PanelTutorials>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(tutorials, nullptr);
    // What can come up over play, each a branch shown on its own.
    std::vector<engine::GameObject*> branches = {hud->gameObject()};
    for (const TutorialUI& step : tutorials->lstTutorialUI) branches.push_back(step.ObjTutorial.get());
    branches.push_back(tutorials->joysticksFake.get());
    for (const auto& ui : hud->lstMiniGameUI)
        if (ui) branches.push_back(ui->gameObject());
    int checked = 0;
    for (const Shape& shape : kShapes) {
        engine::Screen::SetResolution(shape.width, shape.height);
        const Rect screen(0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height));
        for (int p = 0; p <= static_cast<int>(BannerPosition::BottomRight); ++p) {
            const Rect strip = StripAtRest(static_cast<BannerPosition>(p));
            const Rect safe = engine::Screen::safeArea();
            EXPECT_NEAR(strip.yMax(), safe.yMax(), 1)
                << shape.name << ": the strip hangs from the safe area's top";
            EXPECT_GE(strip.xMin(), safe.xMin()) << shape.name;
            EXPECT_LE(strip.xMax(), safe.xMax()) << shape.name;
            UIManager::ShowPanel<PanelTutorials>(0);
            for (engine::GameObject* branch : branches) {
                const bool was = branch->activeSelf();
                branch->SetActive(true);
                Frames(1);
                for (engine::GameObject* shown : Shown(branch, screen)) {
                    if (!shown->activeInHierarchy()) continue;
                    const Rect r = BannerGameTest::WorldRect(shown->transform());
                    ++checked;
                    EXPECT_FALSE(Overlap(r, strip))
                        << shape.name << ", banner at " << p << ": " << branch->name << "/" << shown->name
                        << " at " << BannerGameTest::Describe(r) << " is under the strip at "
                        << BannerGameTest::Describe(strip);
                }
                branch->SetActive(was);
            }
            // The carried items' row, as wide as a full strip of them.
            const Rect items = BannerGameTest::WorldRect(hud->itemUIControl->content.get());
            ++checked;
            EXPECT_FALSE(Overlap(items, strip))
                << shape.name << ", banner at " << p << ": the carried items at "
                << BannerGameTest::Describe(items) << " are under the strip at "
                << BannerGameTest::Describe(strip);
            UIManager::HidePanel<PanelTutorials>();
        }
    }
    EXPECT_GT(checked, 200) << "the HUD, the captions and the mini-game screens hold what they show";
}

// Every scripted view of every chapter (a mini-game's camera, the view of its prize, the
// narrator's and the monsters' cameras): no label standing in the world that the view shows
// falls under the strip, so a screen's number or a plate's digit is never hidden behind a line.
TEST_F(OverPlayTest, NoLabelAScriptedViewFramesLiesUnderTheSubtitleStrip) {
    int views = 0, labels = 0;
    for (int n = 1; n <= content::kChapterCount; ++n) {
        const std::string map = "Map" + std::to_string(n);
        engine::SceneManager::LoadScene(map);
        Frames(2);
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        ASSERT_NE(scene, nullptr);
        // A lens of the views' own, made in the chapter: a scene load takes its objects away.
        engine::GameObject* eye = engine::GameObject::Create("StripTestEye");
        auto* lens = eye->AddComponent<engine::Camera>();
        lens->set_enabled(false);
        std::vector<engine::VirtualCamera*> cams;
        std::vector<engine::TextLabel*> words;
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            for (auto* c : root->GetComponentsInChildren<engine::VirtualCamera>(true)) cams.push_back(c);
            for (auto* l : root->GetComponentsInChildren<engine::TextLabel>(true))
                if (!l->text.empty()) words.push_back(l);
        }
        for (const Shape& shape : kShapes) {
            engine::Screen::SetResolution(shape.width, shape.height);
            const Rect strip = StripAtRest(BannerPosition::BottomCenter);
            for (engine::VirtualCamera* cam : cams) {
                ++views;
                eye->transform()->SetPosition(cam->transform()->position());
                eye->transform()->SetRotation(cam->transform()->rotation());
                lens->fieldOfView = cam->fieldOfView;
                for (engine::TextLabel* label : words) {
                    engine::TextLayout layout(engine::GlyphAtlas::Default(),
                                              engine::TextMarkup::Parse(label->text, label->color), 56, 0, 0,
                                              0);
                    if (layout.height() <= 0) continue;
                    const float k =
                        label->characterSize * static_cast<float>(layout.lineCount()) / layout.height();
                    const float w = layout.width() * k,
                                h = label->characterSize * static_cast<float>(layout.lineCount());
                    const float ax = engine::HorizontalFraction(label->anchor) * w,
                                ay = engine::VerticalFractionFromTop(label->anchor) * h;
                    Rect seen;
                    bool first = true, behind = false;
                    for (Vector3 corner : {Vector3(-ax, ay, 0), Vector3(w - ax, ay, 0),
                                           Vector3(-ax, ay - h, 0), Vector3(w - ax, ay - h, 0)}) {
                        const Vector3 s =
                            lens->WorldToScreenPoint(label->transform()->TransformPoint(corner));
                        behind = behind || s.z <= 0.05f;
                        seen = first ? Rect::MinMax(s.x, s.y, s.x, s.y)
                                     : Rect::MinMax(std::min(seen.xMin(), s.x), std::min(seen.yMin(), s.y),
                                                    std::max(seen.xMax(), s.x), std::max(seen.yMax(), s.y));
                        first = false;
                    }
                    const Rect screen(0, 0, static_cast<float>(shape.width),
                                      static_cast<float>(shape.height));
                    if (behind || !Overlap(seen, screen)) continue;
                    // Behind a wall from there: a ray to it stops short.
                    const Vector3 from = cam->transform()->position(), to = label->transform()->position();
                    const float far = (to - from).magnitude();
                    if (engine::Physics::Raycast(from, (to - from).normalized(), far - 0.3f)) continue;
                    // Too small to read from there: not something the view frames.
                    if (seen.height < static_cast<float>(shape.height) / 60) continue;
                    ++labels;
                    EXPECT_FALSE(Overlap(seen, strip))
                        << map << " at " << shape.name << ": \"" << label->text << "\" ("
                        << label->gameObject()->name << ") seen from " << cam->gameObject()->name << " at "
                        << BannerGameTest::Describe(seen) << " is under the strip at "
                        << BannerGameTest::Describe(strip);
                }
            }
        }
    }
    EXPECT_GT(views, 10) << "the chapters hold their scripted views";
    EXPECT_GT(labels, 0) << "some view frames a label";
}

namespace {
// Where a label's lines are drawn in its box, as the UI painter sets them: the block's
// rectangle on the screen and how many lines it takes.
struct TextBlock {
    Rect block;
    int lines;
};
TextBlock Layout(const engine::Text& text) {
    const Rect box = BannerGameTest::WorldRect(text.transform());
    const Rect local = static_cast<const engine::RectTransform*>(text.transform())->rect();
    const float scale = local.width > 0 ? box.width / local.width : 1;
    engine::TextLayout layout(engine::GlyphAtlas::Default(), text.Runs(),
                              static_cast<float>(text.fontSize) * scale, box.width, box.width,
                              engine::HorizontalFraction(text.alignment));
    const float top =
        box.yMax() - (box.height - layout.height()) * engine::VerticalFractionFromTop(text.alignment);
    return {Rect::MinMax(box.xMin(), top - layout.height(), box.xMax(), top), layout.lineCount()};
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

// The hint window with the longest hint name as its title, at the three shapes and with the
// banner at each of its places: every line of the title inside its box and above the picture,
// the window inside the safe area (clear of the banner and the notch), the notification's dots
// off its word even when it has come all the way in, and the window clear of the notification.
TEST_F(OverPlayTest, TheHintWindowKeepsItsTitleAboveItsPictureAndItselfInsideTheSafeArea) {
    auto* panel = UIManager::Panel<PanelSuggestIngame>();
    ASSERT_NE(panel, nullptr);
    const SuggestIngame* longest = nullptr;
    for (const SuggestIngame& hint : panel->lstSuggestIngame)
        if (!longest || engine::PictureKit::MeasureText(Upper(hint.SuggestedDisplayPreparation), 48) >
                            engine::PictureKit::MeasureText(Upper(longest->SuggestedDisplayPreparation), 48))
            longest = &hint;
    ASSERT_NE(longest, nullptr);
    engine::GameObject* word = nullptr;
    for (engine::Transform* t :
         panel->rectNotification->gameObject()->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject()->GetComponent<engine::Text>()) word = t->gameObject();
    ASSERT_NE(word, nullptr);
    const float travel = 35.0f * static_cast<float>(panel->lstCircleNotification.size());
    for (const Shape& shape : kShapes) {
        engine::Screen::SetResolution(shape.width, shape.height);
        for (int p = 0; p <= static_cast<int>(BannerPosition::BottomRight); ++p) {
            SCOPED_TRACE(std::string(shape.name) + ", banner at " + std::to_string(p));
            // A line may be up when the hint's timer runs out: the strip stays over the window.
            const Rect strip = StripAtRest(static_cast<BannerPosition>(p));
            panel->gameObject()->SetActive(true);
            panel->rectNotification->gameObject()->SetActive(true);
            for (const auto& dot : panel->lstCircleNotification) dot->SetActive(true);
            panel->popup->SetLocalScale({1, 1, 1});
            longest->Suggest->SetActive(true);
            panel->txtTitle->text = Upper(longest->SuggestedDisplayPreparation);
            Frames(2);
            const Rect safe = engine::Screen::safeArea();
            const Rect window = BannerGameTest::WorldRect(panel->popup.get());
            EXPECT_GE(window.xMin(), safe.xMin() - 0.5f)
                << BannerGameTest::Describe(window) << " in " << BannerGameTest::Describe(safe);
            EXPECT_LE(window.xMax(), safe.xMax() + 0.5f)
                << BannerGameTest::Describe(window) << " in " << BannerGameTest::Describe(safe);
            EXPECT_GE(window.yMin(), safe.yMin() - 0.5f)
                << BannerGameTest::Describe(window) << " in " << BannerGameTest::Describe(safe);
            EXPECT_LE(window.yMax(), safe.yMax() + 0.5f)
                << BannerGameTest::Describe(window) << " in " << BannerGameTest::Describe(safe);

            const Rect box = BannerGameTest::WorldRect(panel->txtTitle->transform());
            const TextBlock title = Layout(*panel->txtTitle);
            EXPECT_GE(title.lines, 2) << "the longest name wraps";
            EXPECT_GE(title.block.yMin(), box.yMin() - 0.5f) << "the title's last line inside its box";
            EXPECT_LE(title.block.yMax(), box.yMax() + 0.5f) << "the title's first line inside its box";
            const Rect picture = BannerGameTest::WorldRect(longest->Suggest->transform());
            EXPECT_GT(title.block.yMin(), picture.yMax()) << "the title's lines above the picture";

            // The notification where its last dot has brought it.
            Rect note = BannerGameTest::WorldRect(panel->rectNotification.get());
            const float moved = travel * (note.width / panel->rectNotification->rect().width);
            note = Rect::MinMax(note.xMin() + moved, note.yMin(), note.xMax() + moved, note.yMax());
            EXPECT_FALSE(Overlap(note, window))
                << "the notification " << BannerGameTest::Describe(note) << " behind the window";
            // Everywhere it passes on its way in, clear of a line that is up.
            const Rect swept = Rect::MinMax(note.xMin() - moved, note.yMin(), note.xMax(), note.yMax());
            EXPECT_FALSE(Overlap(swept, strip))
                << "the notification " << BannerGameTest::Describe(swept) << " under the strip";
            EXPECT_FALSE(Overlap(window, strip)) << "the window under the strip";
            const TextBlock label = Layout(*word->GetComponent<engine::Text>());
            const float wordWidth = engine::PictureKit::MeasureText("HINT", 60) * (label.block.width / 170);
            const Rect drawn = Rect::MinMax(label.block.center().x - wordWidth / 2, label.block.yMin(),
                                            label.block.center().x + wordWidth / 2, label.block.yMax());
            for (const auto& dot : panel->lstCircleNotification)
                EXPECT_FALSE(Overlap(BannerGameTest::WorldRect(dot->transform()), drawn))
                    << dot->name << " on the word";
            longest->Suggest->SetActive(false);
            panel->gameObject()->SetActive(false);
            UIManager::HidePanel<PanelTextSpeech>();
        }
    }
}
