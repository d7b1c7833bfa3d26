/*
 * Builds the loading screen, the home screen with its row of chapter cards, and the chapter
 * picture that the loading screen and the curtain share, painting their pictures in code.
 * PaintCard layers sky, moon, place, dark foot and number into one picture and keeps it as a named
 * resource, so later requests for a chapter get the same one. The home panel receives template
 * names rather than finished cards, so RegisterChapterCardTemplates has to run before cards are
 * made from them. The builders fill the panels' fields and leave the behaviour to the panel
 * classes.
 */
#include "content/ui/HomeTemplates.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/render/Picture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/PictureKit.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/ChapterArt.h"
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

// Used both to register the templates and to tell the home panel what to make, so the two sides
// cannot drift apart. The card's root object takes the same name.
constexpr const char* kCardTemplate = "ChooseChapter";
constexpr const char* kClosingCardTemplate = "ChooseChapterComingSoon";

const Color kNight = Color::FromBytes(8, 6, 10, 245);
const Color kBone = kit::kBoneScreen;
const Color kBlood = Color::FromBytes(150, 18, 22);
const Color kBarBack = Color::FromBytes(30, 24, 28);
const Color kAsh = Color::FromBytes(150, 140, 130);
// A locked card shows its picture dimmed; opening it brings the full colour.
const Color kLockedTint = Color::FromBytes(90, 90, 96);
const Color kLockShade = Color::FromBytes(0, 0, 0, 150);

constexpr Vector2 kCardSize{400, 560};
// Half of kCardSize each way and the same 5 to 7 shape as kArtSize, so one picture serves both.
// PaintPlace mixes fractions of this size with plain pixel positions, such as the roof's tip at
// {100, 205}, so a new size means redrawing those.
constexpr int kCardPictureWidth = 200;
constexpr int kCardPictureHeight = 280;
// With 30 of padding at each end, n cards of 400 take 440n + 20: three take 1340 and fit the 1760
// row, four take 1780 and scroll.
constexpr float kCardSpacing = 40;
// The chapter's card on the screens that lead into it, a little larger than on the home row.
constexpr Vector2 kArtSize{300, 420};
// One of these under the loading bar, taken in turn by the chapter.
const char* const kLoadingTips[] = {
    "Sweep the torch: what you are looking for catches the light",
    "A red crosshair is a door that will never open",
    "Listen. You will hear them before you see them",
    "Stand still too long and something will find you",
    "Each key opens the door trimmed in its colour",
    "Stuck? A hint comes by itself after a while",
};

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

// Each chapter's own place on its card, drawn over its sky, above the card's dark foot (y up
// from the bottom, in the card picture's pixels).
void PaintPlace(Kit& kit, int index, float w, float h) {
    const Color dark = Color::FromBytes(10, 8, 12);
    const Color glow = Color::FromBytes(240, 200, 90);
    const Color bone = kBone;
    // The index is one less than the number on the card, so case 1 is chapter 2; indices 0, 7, 8
    // and 9 take the house. Later shapes cover earlier ones, so each case works from the back
    // forward.
    switch (index) {
        case 1: {
            // The cellar run: a corridor into the dark, a beam over the drop, a lamp far off.
            kit.Fill(Shape::Triangle({0, 60}, {0, h}, {w * 0.42f, h * 0.55f}),
                     Paint::Solid(Color::FromBytes(46, 26, 22)));
            kit.Fill(Shape::Triangle({w, 60}, {w, h}, {w * 0.58f, h * 0.55f}),
                     Paint::Solid(Color::FromBytes(40, 22, 20)));
            kit.Fill(Shape::Triangle({0, 60}, {w, 60}, {w * 0.5f, h * 0.5f}),
                     Paint::Solid(Color::FromBytes(4, 4, 6)));
            // Painted over the black drop and narrowing to the same point, {100, 140}, from 48
            // pixels wide at the foot.
            kit.Fill(Shape::Triangle({w * 0.38f, 60}, {w * 0.62f, 60}, {w * 0.5f, h * 0.5f}),
                     Paint::Linear({0, 60}, Color::FromBytes(150, 110, 70), {0, h * 0.5f},
                                   Color::FromBytes(30, 22, 16)));
            kit.Fill(Shape::Circle({w * 0.5f, h * 0.58f}, 10),
                     Paint::Radial({w * 0.5f, h * 0.58f}, 16, Color::FromBytes(255, 140, 110),
                                   Color::FromBytes(60, 20, 20)));
            break;
        }
        case 2: {
            // The hunt: a tall thin figure at the end of a hall, two red eyes.
            kit.Fill(Shape::Rect(w * 0.3f, 60, w * 0.4f, h * 0.55f),
                     Paint::Solid(Color::FromBytes(24, 20, 22)));
            // The body ends at 60 + 100.8 = 160.8 and the head, centred at y 172 with radius 12,
            // reaches down to 160, so they join without a gap. Move them together.
            kit.Fill(Shape::Rect(w * 0.45f, 60, w * 0.1f, h * 0.36f, 6), Paint::Solid(dark));
            kit.Fill(Shape::Circle({w * 0.5f, 60 + h * 0.4f}, 12), Paint::Solid(dark));
            kit.Fill(Shape::Line({w * 0.45f, 60 + h * 0.33f}, {w * 0.36f, 70}, 5), Paint::Solid(dark));
            kit.Fill(Shape::Line({w * 0.55f, 60 + h * 0.33f}, {w * 0.64f, 70}, 5), Paint::Solid(dark));
            for (float side : {-1.0f, 1.0f})
                kit.Fill(Shape::Circle({w * 0.5f + side * 4, 62 + h * 0.4f}, 2.2f),
                         Paint::Solid(Color::FromBytes(255, 40, 20)));
            break;
        }
        // Cases 3 to 6 each begin with a wall over everything above the foot, which covers the sky
        // and moon that PaintCard laid down first.
        case 3: {
            // The gallery: frames on a wall, one crooked, one of them coloured squares.
            kit.Fill(Shape::Rect(0, 60, w, h - 60), Paint::Linear({0, h}, Color::FromBytes(60, 52, 44),
                                                                  {0, 60}, Color::FromBytes(20, 16, 14)));
            kit.Outline(Shape::Rect(20, 130, 70, 90), 6, Paint::Solid(Color::FromBytes(170, 130, 60)));
            kit.Outline(Shape::Rect(110, 110, 70, 70), 6, Paint::Solid(Color::FromBytes(170, 130, 60)));
            const Color squares[4] = {Color::FromBytes(170, 40, 40), Color::FromBytes(40, 120, 60),
                                      Color::FromBytes(40, 60, 150), Color::FromBytes(190, 170, 50)};
            // i % 2 picks the column and i / 2 the row. Squares of 22 at a step of 26 leave gaps
            // of 4, and the last one covers 146 to 168 both ways, inside the frame's 110 to 180.
            for (int i = 0; i < 4; ++i)
                kit.Fill(Shape::Rect(120 + 26.0f * static_cast<float>(i % 2),
                                     120 + 26.0f * static_cast<float>(i / 2), 22, 22),
                         Paint::Solid(squares[i]));
            kit.Text("7", {55, 175}, 40, Paint::Solid(bone));
            break;
        }
        case 4: {
            // The water works: pipes, a valve wheel, a drip.
            kit.Fill(Shape::Rect(0, 60, w, h - 60), Paint::Solid(Color::FromBytes(16, 26, 28)));
            kit.Fill(Shape::Rect(0, 150, w, 22), Paint::Solid(Color::FromBytes(96, 60, 36)));
            kit.Fill(Shape::Rect(60, 60, 22, 200), Paint::Solid(Color::FromBytes(80, 52, 34)));
            // Covers the crossing of the two pipes, so it has to come after both.
            kit.Fill(Shape::Rect(54, 146, 34, 30, 3), Paint::Solid(Color::FromBytes(120, 80, 46)));
            kit.Outline(Shape::Circle({140, 200}, 26), 6, Paint::Solid(Color::FromBytes(150, 40, 30)));
            kit.Fill(Shape::Line({114, 200}, {166, 200}, 4), Paint::Solid(Color::FromBytes(150, 40, 30)));
            kit.Fill(Shape::Line({140, 174}, {140, 226}, 4), Paint::Solid(Color::FromBytes(150, 40, 30)));
            kit.Fill(Shape::Circle({150, 120}, 4), Paint::Solid(Color::FromBytes(150, 200, 220)));
            break;
        }
        case 5: {
            // The duel hall: a hoop on its board, a ball, a target.
            kit.Fill(Shape::Rect(0, 60, w, h - 60), Paint::Solid(Color::FromBytes(30, 22, 34)));
            kit.Fill(Shape::Rect(60, 170, 80, 60), Paint::Solid(bone));
            kit.Outline(Shape::Rect(85, 180, 30, 24), 3, Paint::Solid(Color::FromBytes(170, 40, 40)));
            kit.Fill(Shape::Rect(70, 160, 60, 6, 3), Paint::Solid(Color::FromBytes(220, 100, 30)));
            kit.Fill(Shape::Circle({70, 100}, 16), Paint::Solid(Color::FromBytes(200, 90, 30)));
            // Largest ring first, since a later circle covers an earlier one: radius 24 red, 16
            // bone, 8 red. Counting up would leave only the big red disc in view.
            for (int r = 3; r >= 1; --r)
                kit.Fill(Shape::Circle({150, 100}, 8.0f * static_cast<float>(r)),
                         Paint::Solid(r % 2 ? Color::FromBytes(170, 30, 30) : bone));
            break;
        }
        case 6: {
            // The workshop: a mannequin beside a bench, tools hanging over it.
            kit.Fill(Shape::Rect(0, 60, w, h - 60), Paint::Solid(Color::FromBytes(34, 26, 18)));
            kit.Fill(Shape::Rect(20, 60, 110, 70), Paint::Solid(Color::FromBytes(70, 46, 28)));
            kit.Fill(Shape::Rect(12, 126, 126, 10), Paint::Solid(Color::FromBytes(96, 64, 40)));
            for (int i = 0; i < 3; ++i)
                kit.Fill(Shape::Line({36 + 34.0f * static_cast<float>(i), 230},
                                     {36 + 34.0f * static_cast<float>(i), 180}, 4),
                         Paint::Solid(Color::FromBytes(130, 126, 120)));
            kit.Fill(Shape::Rect(150, 70, 24, 110, 10), Paint::Solid(Color::FromBytes(190, 176, 150)));
            kit.Fill(Shape::Circle({162, 196}, 15), Paint::Solid(Color::FromBytes(190, 176, 150)));
            kit.Fill(Shape::Circle({157, 198}, 2), Paint::Solid(dark));
            kit.Fill(Shape::Circle({167, 198}, 2), Paint::Solid(dark));
            break;
        }
        default: {
            // The house under a moon, a lit window or two.
            kit.Fill(Shape::Rect(40, 60, 120, 90), Paint::Solid(dark));
            kit.Fill(Shape::Triangle({28, 150}, {172, 150}, {100, 205}), Paint::Solid(dark));
            kit.Fill(Shape::Rect(128, 160, 16, 40), Paint::Solid(dark));
            // Lights index % 3 + 1 windows: one for indices 0 and 9, two for 7, three for 8. The
            // third ends at x 146, inside the wall's 160, and a fourth would not fit.
            for (int i = 0; i <= index % 3; ++i)
                kit.Fill(Shape::Rect(56 + 36.0f * static_cast<float>(i), 110, 18, 22, 2), Paint::Solid(glow));
            kit.Fill(Shape::Rect(88, 60, 24, 40, 2), Paint::Solid(Color::FromBytes(60, 10, 12)));
            break;
        }
    }
}

// The chapter's place under a moon against its sky, the number low down.
std::shared_ptr<engine::Picture> PaintCard(int index) {
    const std::string name = CardPictureName(index);
    if (auto existing = engine::Resources::Load<engine::Picture>(name)) return existing;
    const float w = kCardPictureWidth, h = kCardPictureHeight;
    // The index has to lie between 0 and kChapterPictures - 1, as nothing here checks it before
    // the array is read.
    const Color sky = kSkies[index];
    Kit kit(kCardPictureWidth, kCardPictureHeight);
    kit.Fill(Shape::Rect(0, 0, w, h), Paint::Linear({0, h}, sky, {0, 0}, Color::black()));
    // The moon rides low beside the chimney, below the card's title.
    const engine::Vector2 moon{w * (0.8f + 0.02f * static_cast<float>(index % 3)), h * 0.66f};
    // The moon's x is 160, 164 or 168 by index % 3. Being painted before the place, it passes
    // behind it: at 160 its left edge, 142, slips behind the chimney, which ends at 144.
    kit.Fill(Shape::Circle(moon, 18),
             Paint::Radial(moon, 26, Color::FromBytes(250, 246, 220), Color::FromBytes(200, 190, 160)));
    PaintPlace(kit, index, w, h);
    // Painted after the place, so the number stands on plain dark ground whatever was drawn lower
    // down; y 30 is the middle of this strip.
    kit.Fill(Shape::Rect(0, 0, w, 60), Paint::Solid(Color::FromBytes(6, 4, 6)));
    kit.Text(std::to_string(index + 1), {w / 2, 30}, 44, Paint::Solid(kBone));
    return kit.Register(name);
}

// The shackle goes first so that the body, which reaches up to y 78, hides its lower end, and the
// keyhole goes on last. Later cards reuse the registered picture.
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

// The red plate behind a card. Only its border shows, because Card insets the chapter's picture by
// 14 on each side.
std::shared_ptr<engine::Picture> PaintGlow() {
    const char* name = "ChapterGlow";
    if (auto existing = engine::Resources::Load<engine::Picture>(name)) return existing;
    Kit kit(100, 140);
    kit.Fill(Shape::Rect(0, 0, 100, 140, 14),
             Paint::Radial({50, 70}, 90, kBlood, Color::FromBytes(40, 4, 6)));
    return kit.Register(name);
}

// Makes what both cards share: glow, picture and title, in that order because a later sibling is
// drawn over an earlier one. The chapter's image gets no sprite here; the pictures go to the home
// panel's lstSpBGChapter.
ChooseChapter* Card(Transform* parent, const char* name) {
    GameObject* go = ui::Placed(name, parent, {0.5f, 0.5f}, {0, 0}, kCardSize);
    auto* card = go->AddComponent<ChooseChapter>();
    engine::Image* glow = ui::AddImage(ui::FullScreen("imgGlow", go->transform()), kLockedTint);
    glow->sprite = PaintGlow();
    glow->raycastTarget = false;
    GameObject* bg = ui::FullScreen("imgBgChapter", go->transform());
    ui::Rect(bg)->Stretch({14, 14}, {14, 14});
    engine::Image* picture = ui::AddImage(bg, kLockedTint);
    picture->raycastTarget = false;
    card->imgGlow = glow;
    card->imgBgChapter = picture;
    card->txtChapter = ui::AddText(ui::Placed("txtChapter", go->transform(), {0.5f, 1}, {0, -50}, {360, 70}),
                                   "CHAPTER", 48, kBone);
    return card;
}

// The card starts locked. objUnlock holds the shade, the padlock and the text together, so
// switching that one object off uncovers the picture; despite its name it is the locked look.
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
    // Clear but still a touch target, so the button has something to be tapped on; the other
    // images on the card have theirs switched off.
    ui::AddImage(button, Color::clear());
    card->btnChooseLoadMap = button->AddComponent<engine::Button>();
    return card->gameObject();
}

// Has only the shared parts and its own text. objUnlock, txtCountRewardChapter and
// btnChooseLoadMap are not set here, so code that handles both kinds of card has to allow for
// that.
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

std::shared_ptr<engine::Picture> ChapterCardPicture(int index) {
    return PaintCard(index);
}

// Gives the art its whole list of pictures but no current one. The caller can still adjust what is
// returned, as the black closing transition does by setting upcoming.
ChapterArt* BuildChapterArt(Transform* parent) {
    GameObject* go = ui::Placed("chapterArt", parent, {0.5f, 0.5f}, {0, 60}, kArtSize);
    auto* art = go->AddComponent<ChapterArt>();
    GameObject* frame = ui::FullScreen("Frame", go->transform());
    // Negative insets push the frame 12 beyond the picture on each side, 324 by 444 round 300 by
    // 420. Added before imgChapter, it shows only as a border.
    ui::Rect(frame)->Stretch({-12, -12}, {-12, -12});
    ui::AddImage(frame, kBarBack)->raycastTarget = false;
    art->imgChapter = ui::AddImage(ui::FullScreen("imgChapter", go->transform()), Color::white());
    art->imgChapter->raycastTarget = false;
    art->txtChapter =
        ui::AddText(ui::Placed("txtChapter", go->transform(), {0.5f, 0}, {0, -90}, {kArtSize.x + 200, 64}),
                    "CHAPTER", 48, kBone);
    // A picture's place in the list is its chapter's index. Whichever screen is built first paints
    // all ten; later ones only look them up.
    for (int i = 0; i < kChapterPictures; ++i) art->lstSpChapter.push_back(PaintCard(i));
    return art;
}

// Lays the screen out at zero progress and hands the parts that change, the fill, the percentage
// and the tip, to the panel's fields.
GameObject* BuildPanelLoading(Transform* parent) {
    auto* panel = ui::PanelRoot<PanelLoading>(parent);
    Transform* safe = Backdrop(panel);
    BuildChapterArt(safe);
    panel->lstTips = {kLoadingTips, kLoadingTips + std::size(kLoadingTips)};
    panel->txtTip = ui::AddText(ui::Placed("txtTip", safe, {0.5f, 0}, {0, 50}, {1500, 60}), "", 38, kAsh);
    GameObject* frame = ui::Placed("LoadingBar", safe, {0.5f, 0}, {0, 220}, {1200, 44});
    ui::AddImage(frame, kBarBack)->raycastTarget = false;
    GameObject* bar = ui::FullScreen("imgLoadingProgress", frame->transform());
    ui::Rect(bar)->Stretch({5, 5}, {5, 5});
    engine::Image* fill = ui::AddImage(bar, kBlood);
    // A Filled image is drawn only up to its fill amount, here from the left, so progress needs no
    // resizing: 0.25 shows a quarter of the 1190 units inside the frame.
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

// Builds the row empty: the panel gets the two template names, the pictures by chapter index, and
// contentChapter as the cards' parent.
GameObject* BuildPanelHome(Transform* parent) {
    auto* panel = ui::PanelRoot<PanelHome>(parent);
    Transform* safe = Backdrop(panel);
    panel->chooseChapterPre = kCardTemplate;
    panel->chooseChapterComingSoonPre = kClosingCardTemplate;
    for (int i = 0; i < kChapterPictures; ++i) panel->lstSpBGChapter.push_back(PaintCard(i));

    GameObject* row = ui::Placed("ScrollChapter", safe, {0.5f, 0.5f}, {0, kRowY}, kRowSize);
    // A clear surface so a drag between cards still scrolls the row.
    ui::AddImage(row, Color::clear());
    // Cuts off cards that have scrolled past the row's edges, which would otherwise be drawn over
    // the rest of the screen.
    row->AddComponent<engine::RectMask>();
    GameObject* content = ui::Node("contentChapter", row->transform());
    // Tied to the row's left edge and stretched over its height of 600, so cards of 560 keep 20
    // above and below. The width starts at 0 and comes from fitWidthToChildren.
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

// Stores only the builders under their names; the glow and lock pictures are painted when the
// first card that needs them is built.
void RegisterChapterCardTemplates() {
    engine::Templates::Register(kCardTemplate, BuildCard);
    engine::Templates::Register(kClosingCardTemplate, BuildClosingCard);
}

}  // namespace content
