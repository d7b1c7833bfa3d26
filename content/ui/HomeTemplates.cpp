#include "content/ui/HomeTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "content/ui/UiKit.h"
#include "engine/render/Picture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/PictureKit.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/ChooseChapter.h"
#include "game/ui/PanelHome.h"
#include "game/ui/PanelLoading.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using Kit = engine::PictureKit;
using Paint = Kit::Paint;
using Shape = Kit::Shape;

constexpr const char* kCardTemplate = "ChooseChapter";
constexpr const char* kClosingCardTemplate = "ChooseChapterComingSoon";

const Color kNight = Color::FromBytes(8, 6, 10, 245);
const Color kBone = Color::FromBytes(226, 218, 200);
const Color kBlood = Color::FromBytes(150, 18, 22);
const Color kBarBack = Color::FromBytes(30, 24, 28);
// A locked card shows its picture dimmed; opening it brings the full colour.
const Color kLockedTint = Color::FromBytes(90, 90, 96);
const Color kLockShade = Color::FromBytes(0, 0, 0, 150);

constexpr Vector2 kCardSize{400, 560};
constexpr int kCardPictureWidth = 200;
constexpr int kCardPictureHeight = 280;
constexpr float kCardSpacing = 40;
// The card row between the title and the play button.
constexpr Vector2 kRowSize{1760, 600};
constexpr float kRowY = -10;

// Each chapter's sky, from dusk into deep night as the chapters go on.
const Color kSkies[kChapterPictures] = {
    Color::FromBytes(92, 60, 96), Color::FromBytes(60, 72, 110), Color::FromBytes(110, 52, 44),
    Color::FromBytes(40, 84, 78), Color::FromBytes(84, 40, 86),  Color::FromBytes(70, 64, 40),
    Color::FromBytes(36, 46, 90), Color::FromBytes(96, 30, 40),  Color::FromBytes(30, 60, 50),
    Color::FromBytes(50, 30, 70),
};

std::string CardPictureName(int index) {
    return "ChapterCard" + std::to_string(index + 1);
}

// A house under a moon against the chapter's sky, a lit window or two, the number low down.
std::shared_ptr<engine::Picture> PaintCard(int index) {
    const std::string name = CardPictureName(index);
    if (auto existing = engine::Resources::Load<engine::Picture>(name)) return existing;
    const float w = kCardPictureWidth, h = kCardPictureHeight;
    const Color sky = kSkies[index];
    const Color silhouette = Color::FromBytes(10, 8, 12);
    const Color window = Color::FromBytes(240, 200, 90);
    Kit kit(kCardPictureWidth, kCardPictureHeight);
    kit.Fill(Shape::Rect(0, 0, w, h), Paint::Linear({0, h}, sky, {0, 0}, Color::black()));
    // The moon rides low beside the chimney, below the card's title.
    const engine::Vector2 moon{w * (0.8f + 0.02f * static_cast<float>(index % 3)), h * 0.66f};
    kit.Fill(Shape::Circle(moon, 18),
             Paint::Radial(moon, 26, Color::FromBytes(250, 246, 220), Color::FromBytes(200, 190, 160)));
    kit.Fill(Shape::Rect(40, 60, 120, 90), Paint::Solid(silhouette));
    kit.Fill(Shape::Triangle({28, 150}, {172, 150}, {100, 205}), Paint::Solid(silhouette));
    kit.Fill(Shape::Rect(128, 160, 16, 40), Paint::Solid(silhouette));
    for (int i = 0; i <= index % 3; ++i)
        kit.Fill(Shape::Rect(56 + 36.0f * static_cast<float>(i), 110, 18, 22, 2), Paint::Solid(window));
    kit.Fill(Shape::Rect(88, 60, 24, 40, 2), Paint::Solid(Color::FromBytes(60, 10, 12)));
    kit.Fill(Shape::Rect(0, 0, w, 60), Paint::Solid(Color::FromBytes(6, 4, 6)));
    kit.Text(std::to_string(index + 1), {w / 2, 30}, 44, Paint::Solid(kBone));
    return kit.Register(name);
}

std::shared_ptr<engine::Picture> PaintLock() {
    const char* name = "ChapterLock";
    if (auto existing = engine::Resources::Load<engine::Picture>(name)) return existing;
    Kit kit(128, 128);
    kit.Outline(Shape::Rect(36, 60, 56, 56, 26), 10, Paint::Solid(kBone));
    kit.Fill(Shape::Rect(24, 14, 80, 64, 8), Paint::Solid(kBone));
    kit.Fill(Shape::Circle({64, 52}, 9), Paint::Solid(Color::FromBytes(30, 24, 28)));
    kit.Fill(Shape::Rect(60, 26, 8, 22, 2), Paint::Solid(Color::FromBytes(30, 24, 28)));
    return kit.Register(name);
}

std::shared_ptr<engine::Picture> PaintGlow() {
    const char* name = "ChapterGlow";
    if (auto existing = engine::Resources::Load<engine::Picture>(name)) return existing;
    Kit kit(100, 140);
    kit.Fill(Shape::Rect(0, 0, 100, 140, 14),
             Paint::Radial({50, 70}, 90, kBlood, Color::FromBytes(40, 4, 6)));
    return kit.Register(name);
}

ChooseChapter* Card(Transform* parent, const char* name) {
    GameObject* go = ui::Placed(name, parent, {0.5f, 0.5f}, {0, 0}, kCardSize);
    auto* card = go->AddComponent<ChooseChapter>();
    engine::Image* glow = ui::AddImage(ui::FullScreen("imgGlow", go->transform()), kLockedTint);
    glow->sprite = PaintGlow();
    glow->raycastTarget = false;
    GameObject* bg = ui::FullScreen("imgBgChapter", go->transform());
    ui::Rect(bg)->Stretch({14, 14}, {-14, -14});
    engine::Image* picture = ui::AddImage(bg, kLockedTint);
    picture->raycastTarget = false;
    card->imgGlow = glow;
    card->imgBgChapter = picture;
    card->txtChapter = ui::AddText(ui::Placed("txtChapter", go->transform(), {0.5f, 1}, {0, -50}, {360, 70}),
                                   "CHAPTER", 48, kBone);
    return card;
}

GameObject* BuildCard(Transform* parent) {
    ChooseChapter* card = Card(parent, kCardTemplate);
    Transform* t = card->transform();
    GameObject* lock = ui::FullScreen("objUnlock", t);
    ui::AddImage(lock, kLockShade)->raycastTarget = false;
    engine::Image* padlock = ui::AddImage(
        ui::Placed("imgLock", lock->transform(), {0.5f, 0.5f}, {0, 20}, {140, 140}), Color::white());
    padlock->sprite = PaintLock();
    padlock->raycastTarget = false;
    card->txtCountRewardChapter = ui::AddText(
        ui::Placed("txtCountRewardChapter", lock->transform(), {0.5f, 0.5f}, {0, -110}, {360, 70}), "UNLOCK",
        44, kBone);
    card->objUnlock = lock;
    // Over everything on the card: the whole card takes the tap.
    GameObject* button = ui::FullScreen("btnChooseLoadMap", t);
    ui::AddImage(button, Color::clear());
    card->btnChooseLoadMap = button->AddComponent<engine::Button>();
    return card->gameObject();
}

GameObject* BuildClosingCard(Transform* parent) {
    ChooseChapter* card = Card(parent, kClosingCardTemplate);
    card->imgBgChapter->color = Color::FromBytes(20, 16, 22);
    ui::AddText(ui::Placed("txtComingSoon", card->transform(), {0.5f, 0.5f}, {0, -20}, {360, 140}),
                "COMING SOON", 44, kBlood);
    return card->gameObject();
}

// The night backdrop over the whole screen, the title in the safe area; the controls go there too.
Transform* Backdrop(BaseUI* panel) {
    GameObject* go = panel->gameObject();
    ui::AddImage(ui::FullScreen("Background", go->transform()), kNight);
    Transform* safe = ui::SafeArea(go->transform());
    ui::AddText(ui::Placed("txtTitle", safe, {0.5f, 1}, {0, -100}, {1400, 150}), "SHIVER", 110, kBone);
    return safe;
}
}  // namespace

GameObject* BuildPanelLoading(Transform* parent) {
    auto* panel = ui::PanelRoot<PanelLoading>(parent);
    Transform* safe = Backdrop(panel);
    GameObject* frame = ui::Placed("LoadingBar", safe, {0.5f, 0}, {0, 220}, {1200, 44});
    ui::AddImage(frame, kBarBack)->raycastTarget = false;
    GameObject* bar = ui::FullScreen("imgLoadingProgress", frame->transform());
    ui::Rect(bar)->Stretch({5, 5}, {-5, -5});
    engine::Image* fill = ui::AddImage(bar, kBlood);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = static_cast<int>(engine::Image::OriginHorizontal::Left);
    fill->SetFillAmount(0);
    fill->raycastTarget = false;
    panel->imgLoadingProgress = fill;
    panel->txtPercentLoading =
        ui::AddText(ui::Placed("txtPercentLoading", safe, {0.5f, 0}, {0, 130}, {1200, 70}),
                    PanelLoading::PercentText(0), 48, kBone);
    return panel->gameObject();
}

GameObject* BuildPanelHome(Transform* parent) {
    auto* panel = ui::PanelRoot<PanelHome>(parent);
    Transform* safe = Backdrop(panel);
    panel->chooseChapterPre = kCardTemplate;
    panel->chooseChapterComingSoonPre = kClosingCardTemplate;
    for (int i = 0; i < kChapterPictures; ++i) panel->lstSpBGChapter.push_back(PaintCard(i));

    GameObject* row = ui::Placed("ScrollChapter", safe, {0.5f, 0.5f}, {0, kRowY}, kRowSize);
    // A clear surface so a drag between cards still scrolls the row.
    ui::AddImage(row, Color::clear());
    row->AddComponent<engine::RectMask>();
    GameObject* content = ui::Node("contentChapter", row->transform());
    ui::Rect(content)->Place({0, 0}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
    auto* layout = content->AddComponent<engine::HorizontalLayoutGroup>();
    layout->padding = {30, 30, 0, 0};
    layout->spacing = kCardSpacing;
    layout->childAlignment = engine::TextAnchor::MiddleLeft;
    layout->fitWidthToChildren = true;
    auto* scroll = row->AddComponent<engine::ScrollRect>();
    scroll->content = ui::Rect(content);
    // A few cards sit in the middle of the screen, not against its left edge.
    scroll->centreContentThatFits = true;
    panel->contentChapter = content->transform();

    GameObject* play = ui::Placed("btnPlayGame", safe, {0.5f, 0}, {0, 40}, {460, 120});
    panel->btnPlayGame = ui::AddButton(play, kBlood, "PLAY", 64);
    GameObject* settings = ui::Placed("btnSetting", safe, {1, 1}, {-50, -50}, {260, 100});
    panel->btnSetting = ui::AddButton(settings, Color::FromBytes(40, 32, 38), "SETTINGS", 40);
    return panel->gameObject();
}

void RegisterChapterCardTemplates() {
    engine::Templates::Register(kCardTemplate, BuildCard);
    engine::Templates::Register(kClosingCardTemplate, BuildClosingCard);
}

}  // namespace content
