/*
 * Builds the review dialog as a UI tree and keeps it in step with the StoreReview service. Create
 * makes the objects, hooks Refresh to the service's screenChanged event and shows the current
 * state. A click changes nothing here: it calls Rate, NotNow or Submit on the service, whose event
 * then leads back to Refresh. The rating and whether the dialog is open are therefore held by the
 * service alone.
 */
#include "engine/sdk/ReviewOverlay.h"

#include <cmath>
#include <string>

#include "engine/render/Picture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/StoreReview.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureKit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::sdk {
namespace {
const Color kInk = Color::FromBytes(32, 33, 36);
const Color kGrey = Color::FromBytes(200, 200, 204);
const Color kGold = Color::FromBytes(251, 188, 4);
const Color kAccent = Color::FromBytes(1, 135, 95);
constexpr const char* kStarPicture = "ReviewStar";

// One point serves as all three anchor arguments, so with {0.5, 1} and an offset of {0, -80} a box
// hangs 80 units below the middle of its parent's top edge.
RectTransform* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    auto* r = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
    r->Place(anchor, anchor, anchor, at, size);
    return r;
}

Text* Label(Transform* parent, const std::string& text, int size, Color color) {
    auto* r =
        static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Label", parent)->transform());
    r->Stretch();
    auto* label = r->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = TextAnchor::MiddleCenter;
    // The text covers its whole parent, so it must not take pointer hits meant for a button
    // beneath it.
    label->raycastTarget = false;
    return label;
}

// A five-pointed star in white, tinted by its image.
std::shared_ptr<Picture> Star() {
    // The lookup by name comes first, so the star is drawn and registered only when no picture of
    // that name loads.
    if (auto star = Resources::Load<Picture>(kStarPicture)) return star;
    PictureKit kit(128, 128);
    const Vector2 c{64, 62};
    for (int i = 0; i < 5; ++i) {
        // In radians: the first tip is at 90 degrees and the others follow every 72. b lies 144
        // degrees further, two tips on, so each triangle joins the centre to one long edge of the
        // star; for i = 0 that edge runs from 90 to 234 degrees.
        const float a = 1.5708f + static_cast<float>(i) * 1.25664f;
        const float b = a + 2.51327f;
        kit.Fill(PictureKit::Shape::Triangle(c, {c.x + 60 * std::cos(a), c.y + 60 * std::sin(a)},
                                             {c.x + 60 * std::cos(b), c.y + 60 * std::sin(b)}),
                 PictureKit::Paint::Solid(Color::white()));
    }
    // The notches between the tips lie about 22.9 from the centre (60 * cos 72 / cos 36), so a
    // radius of 24 just rounds them and covers the seams in the middle.
    kit.Fill(PictureKit::Shape::Circle(c, 24), PictureKit::Paint::Solid(Color::white()));
    return kit.Register(kStarPicture);
}
}  // namespace

ReviewOverlay* ReviewOverlay::Create(StoreReview& review) {
    ReviewOverlay* overlay = nullptr;
    Runtime::Current().Build([&] {
        GameObject* go = GameObject::CreateWith<RectTransform>(kName);
        go->hideInHierarchy = true;
        go->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
        go->AddComponent<CanvasScaler>();
        go->AddComponent<GraphicRaycaster>();
        overlay = go->AddComponent<ReviewOverlay>();
        // Must be set before Refresh runs, which reads the service through it.
        overlay->review_ = &review;
        overlay->Build();
    });
    // The service keeps one overlay for later launches, so it has to outlive scene changes.
    DontDestroyOnLoad(overlay->gameObject());
    // The hook holds a Ref, so an event that comes after the overlay is destroyed does nothing.
    overlay->hook_ = review.screenChanged.Add([ref = Ref<ReviewOverlay>(overlay)] {
        if (ref) ref->Refresh();
    });
    // The event reports later changes; this call shows the state the overlay is created in.
    overlay->Refresh();
    return overlay;
}

void ReviewOverlay::OnDestroy() {
    // The service is looked up afresh, not through review_, so at shutdown nothing is touched once
    // the runtime or the service is gone. A hook_ of 0 means none was added.
    if (hook_ && Runtime::HasCurrent()) {
        if (StoreReview* review = Runtime::Current().Find<StoreReview>()) review->screenChanged.Remove(hook_);
    }
}

void ReviewOverlay::Build() {
    auto* screen = static_cast<RectTransform*>(
        GameObject::CreateWith<RectTransform>("ReviewScreen", transform())->transform());
    screen->Stretch();
    screen->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.6f);
    // This child is what Refresh switches on and off; the overlay object with its canvas stays
    // active.
    dialog_ = screen->gameObject();

    RectTransform* box = Rect("Dialog", screen, {0.5f, 0.5f}, {0, 0}, {1000, 600});
    box->gameObject()->AddComponent<Image>()->color = Color::white();
    Label(Rect("Title", box, {0.5f, 1}, {0, -80}, {900, 90}), "Rate this game", 56, kInk);
    Label(Rect("Body", box, {0.5f, 1}, {0, -160}, {900, 60}), "Tap a star to rate it on the store", 36,
          Color::FromBytes(95, 99, 104));
    for (int i = 0; i < 5; ++i) {
        // Centres run from x = -300 to 300 in steps of 150; at 130 wide, neighbours are 20 apart.
        RectTransform* star = Rect("Star" + std::to_string(i + 1), box, {0.5f, 0.5f},
                                   {-300 + 150 * static_cast<float>(i), 10}, {130, 130});
        auto* image = star->gameObject()->AddComponent<Image>();
        image->sprite = Star();
        image->color = kGrey;
        // i is captured by value, so each star keeps its own number: the third has i = 2 and rates
        // 3.
        star->gameObject()->AddComponent<Button>()->onClick.Add([this, i] { review_->Rate(i + 1); });
        stars_.push_back(image);
    }
    RectTransform* later = Rect("btnNotNow", box, {0.5f, 0}, {-200, 90}, {320, 110});
    later->gameObject()->AddComponent<Image>()->color = Color::white();
    later->gameObject()->AddComponent<Button>()->onClick.Add([this] { review_->NotNow(); });
    Label(later, "Not now", 42, kAccent);
    RectTransform* submit = Rect("btnSubmit", box, {0.5f, 0}, {200, 90}, {320, 110});
    submit->gameObject()->AddComponent<Image>()->color = kAccent;
    submit->gameObject()->AddComponent<Button>()->onClick.Add([this] { review_->Submit(); });
    Label(submit, "Submit", 42, Color::white());
}

void ReviewOverlay::Refresh() {
    const bool open = review_->DialogOpen();
    dialog_->SetActive(open);
    // With a rating of 3, indices 0 to 2 turn gold and the rest grey; 0 leaves all of them grey.
    for (size_t i = 0; i < stars_.size(); ++i)
        if (stars_[i]) stars_[i]->color = static_cast<int>(i) < review_->stars() ? kGold : kGrey;
}

}  // namespace engine::sdk
