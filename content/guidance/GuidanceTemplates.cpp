#include "content/guidance/GuidanceTemplates.h"

#include <memory>
#include <string>

#include "content/guidance/HintPictures.h"
#include "content/kit/Palette.h"
#include "content/ui/HudTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/render/Picture.h"
#include "engine/ui/PictureKit.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ShownPicture.h"
#include "game/guidance/PanelSuggestIngame.h"
#include "game/guidance/PanelTextSpeech.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

const Color kVeil = Color::FromBytes(0, 0, 0, 180);
// Opaque: nothing behind the window shows through it.
const Color kDialog = Color::FromBytes(28, 22, 26);
const Color kEdge = Color::FromBytes(120, 30, 34);
const Color kBone = kit::kBoneHint;
const Color kReward = Color::FromBytes(40, 130, 64);
const Color kPlain = Color::FromBytes(74, 62, 66);
const Color kStrip = Color::FromBytes(12, 10, 14, 225);

constexpr int kDots = 3;
constexpr float kFirstDot = 230, kDotPitch = 64;
constexpr Vector2 kWindow{1280, 760};
constexpr float kButtonsY = -306;
constexpr Vector2 kButton{480, 124};

using Kit = engine::PictureKit;

// The notification's dot and the ad mark on the reward button.
std::shared_ptr<engine::Picture> Dot() {
    return ui::PaintedOnce("HintDot", 64, 64, [](Kit& k) {
        k.Fill(Kit::Shape::Circle({32, 32}, 30), Kit::Paint::Solid(Color::white()));
    });
}

std::shared_ptr<engine::Picture> AdMark() {
    return ui::PaintedOnce("HintAdMark", 96, 64, [](Kit& k) {
        k.Fill(Kit::Shape::Rect(2, 2, 92, 60, 12), Kit::Paint::Solid(Color::white()));
        k.Fill(Kit::Shape::Triangle({36, 16}, {36, 48}, {66, 32}),
               Kit::Paint::Solid(Color::FromBytes(40, 130, 64)));
    });
}

Transform* Marker(const char* name, Transform* parent, Vector2 at) {
    return ui::Placed(name, parent, {0.5f, 0.5f}, at, {10, 10})->transform();
}
}  // namespace

GameObject* BuildPanelSuggestIngame(Transform* parent) {
    auto* panel = ui::PanelRoot<PanelSuggestIngame>(parent);
    Transform* t = panel->transform();

    GameObject* bg = ui::FullScreen("bgSuggest", t);
    ui::AddImage(bg, kVeil);
    panel->bgSuggest = bg;
    // The notification and the window keep to the safe area: clear of the notch and of the
    // banner wherever it is.
    Transform* safe = ui::SafeArea(t);

    // The notification comes in at the top left, below the narrator's strip (a line may be up
    // when the timer runs out), one dot at a time, the dots after the word.
    GameObject* note = ui::Placed("rectNotification", safe, {0, 1}, {40, -kBelowSpeechStrip}, {460, 110});
    ui::AddImage(note, kStrip);
    ui::AddText(ui::Placed("txtNotification", note->transform(), {0, 0.5f}, {28, 0}, {170, 90}), "HINT", 60,
                kBone);
    for (int i = 0; i < kDots; ++i) {
        GameObject* dot = ui::Placed("Dot" + std::to_string(i), note->transform(), {0, 0.5f},
                                     {kFirstDot + kDotPitch * static_cast<float>(i), 0}, {36, 36});
        ui::AddImage(dot, kEdge)->sprite = Dot();
        panel->lstCircleNotification.push_back(dot);
    }
    panel->rectNotification = ui::Rect(note);

    // Below the notification even after it has moved in.
    GameObject* popup = ui::Placed("popup", safe, {0.5f, 0.5f}, {0, -110}, kWindow);
    ui::AddImage(popup, kDialog);
    Transform* p = popup->transform();
    ui::AddImage(ui::Placed("Edge", p, {0.5f, 1}, {0, 0}, {kWindow.x, 14}), kEdge);
    // Two lines: the longest hint names wrap.
    GameObject* title = ui::Placed("txtTitle", p, {0.5f, 1}, {0, -28}, {kWindow.x - 80, 132});
    panel->txtTitle = ui::AddText(title, "", 48, kBone);

    for (const HintPicture& hint : HintPictures()) {
        GameObject* picture =
            ui::Placed(std::string("Suggest ") + hint.name, p, {0.5f, 0.5f}, {0, 6}, {760, 412});
        auto* image = ui::AddImage(picture, Color::white());
        image->raycastTarget = false;
        // Seventeen drawings of 960 x 520 would be 34 MB held for a panel that shows one now
        // and then: each is painted or read back when shown and let go when hidden.
        picture->AddComponent<engine::ShownPicture>()->load = [name = std::string(hint.name)] {
            return PaintHint(name);
        };
        picture->SetActive(false);
        panel->lstSuggestIngame.push_back({hint.name, picture, hint.reward, hint.tracking});
    }

    panel->posBtnContinueLeft = Marker("posBtnContinueLeft", p, {-280, kButtonsY});
    panel->posBtnRewardRight = Marker("posBtnRewardRight", p, {280, kButtonsY});
    panel->posBtnContinueMiddle = Marker("posBtnContinueMiddle", p, {0, kButtonsY});
    GameObject* reward = ui::Placed("btnRewards", p, {0.5f, 0.5f}, {280, kButtonsY}, kButton);
    panel->btnRewards = ui::AddButton(reward, kReward);
    ui::AddImage(ui::Placed("AdMark", reward->transform(), {0, 0.5f}, {24, 0}, {66, 44}), kBone)->sprite =
        AdMark();
    panel->txtBtnRewards =
        ui::AddText(ui::Placed("txtBtnRewards", reward->transform(), {0.5f, 0.5f}, {40, 0}, {380, 110}), "",
                    48, Color::white());
    panel->btnContinue = ui::AddButton(ui::Placed("btnContinue", p, {0.5f, 0.5f}, {-280, kButtonsY}, kButton),
                                       kPlain, "CONTINUE", 48);
    panel->popup = p;
    note->SetActive(false);
    bg->SetActive(false);
    return panel->gameObject();
}

GameObject* BuildPanelTextSpeech(Transform* parent) {
    auto* panel = ui::PanelRoot<PanelTextSpeech>(parent);
    // Hung from the top of the safe area (below a banner up there, inside a phone's notch
    // sides), centred between the HUD's corner buttons. The band clips the strip, so it slides
    // out from under the edge: at y = -D it hangs just inside, at +D just above.
    GameObject* band = ui::Node("SpeechBand", ui::SafeArea(panel->transform()));
    ui::Rect(band)->Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kSpeechStripSize.y});
    band->AddComponent<engine::RectMask>();
    GameObject* strip = ui::Node("rectPanelSpeech", band->transform());
    ui::Rect(strip)->Place({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, kSpeechStripSize.y / 2}, kSpeechStripSize);
    ui::AddImage(strip, kStrip);
    ui::AddImage(ui::Placed("Edge", strip->transform(), {0.5f, 0}, {0, 0}, {kSpeechStripSize.x, 6}), kEdge);
    // Three lines of the longest line the narrator speaks fit.
    panel->txtSpeech = ui::AddText(ui::Placed("txtSpeech", strip->transform(), {0.5f, 0.5f}, {0, 3},
                                              {kSpeechStripSize.x - 60, kSpeechStripSize.y - 8}),
                                   "", 34, kBone);
    panel->rectPanelSpeech = ui::Rect(strip);
    return panel->gameObject();
}

}  // namespace content
