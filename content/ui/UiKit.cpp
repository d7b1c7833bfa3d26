/*
 * Creates UI objects and puts images, texts and buttons on them for the screen templates. The
 * placing helpers go through Node, which gives each object the RectTransform that Rect relies on,
 * and the component helpers then add to an object the caller already has. Painted pictures are
 * looked for first among the registered resources, then in the picture cache, and are drawn only
 * when both miss.
 */
#include "content/ui/UiKit.h"

#include "engine/render/Picture.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Resources.h"
#include "engine/ui/SafeArea.h"

namespace content::ui {

// The cast is unchecked: the object must have been created with a RectTransform, as Node does.
engine::RectTransform* Rect(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

engine::GameObject* Node(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
}

engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent) {
    auto* go = Node(name, parent);
    Rect(go)->Stretch();
    return go;
}

// With anchor {0.5, 1} and position {0, -75}, the middle of the node's top edge sits 75 below the
// parent's top. Changing the size then grows it downwards.
engine::GameObject* Placed(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size) {
    auto* go = Node(name, parent);
    // A node is pinned by the point it is anchored at.
    Rect(go)->Place(anchor, anchor, anchor, position, size);  // NOLINT(readability-suspicious-call-argument)
    return go;
}

// Without a picture name the sprite is left unset, and the caller may assign one afterwards.
engine::Image* AddImage(engine::GameObject* go, engine::Color color, const std::string& picture) {
    auto* image = go->AddComponent<engine::Image>();
    image->color = color;
    if (!picture.empty()) image->sprite = engine::Resources::Load<engine::Picture>(picture);
    return image;
}

// Text gives up the pointer here, so a label does not take the taps meant for the button under it.
engine::Text* AddText(engine::GameObject* go, const std::string& text, int fontSize, engine::Color color,
                      engine::TextAnchor alignment) {
    auto* t = go->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = alignment;
    t->raycastTarget = false;
    return t;
}

// The label is white whatever the button's colour; without a label, fontSize has no effect.
engine::Button* AddButton(engine::GameObject* go, engine::Color color, const std::string& label,
                          int fontSize) {
    AddImage(go, color);
    auto* button = go->AddComponent<engine::Button>();
    if (!label.empty())
        AddText(FullScreen("Label", go->transform()), label, fontSize, engine::Color::white());
    return button;
}

// Each call adds another SafeArea node, so a builder should call it once and keep the result.
engine::Transform* SafeArea(engine::Transform* panel) {
    engine::GameObject* go = FullScreen("SafeArea", panel);
    go->AddComponent<engine::SafeArea>();
    return go->transform();
}

// The plate's lower edge is 40 above the parent's. Its text box is 20 narrower, a margin of 10 on
// each side.
engine::Text* CountdownPlate(engine::Transform* parent, float width, const std::string& text, int fontSize,
                             engine::Color color) {
    engine::GameObject* plate = Placed("TimePlate", parent, {0.5f, 0}, {0, 40}, {width, 96});
    AddImage(plate, engine::Color::FromBytes(10, 14, 16, 190))->raycastTarget = false;
    engine::Text* label =
        AddText(Placed("txtTimeCountDown", plate->transform(), {0.5f, 0.5f}, {0, 0}, {width - 20, 90}), text,
                fontSize, color);
    label->raycastTarget = false;
    return label;
}

std::shared_ptr<engine::Picture> PaintedOnce(const std::string& name, int width, int height,
                                             const std::function<void(engine::PictureKit&)>& paint) {
    // The name alone decides a hit: the size and paint function are ignored once it is registered,
    // so different pictures need different names.
    if (auto existing = engine::Resources::Load<engine::Picture>(name)) return existing;
    auto picture = PaintedOnDemand(name, width, height, paint);
    engine::Resources::Register<engine::Picture>(name, picture);
    return picture;
}

std::shared_ptr<engine::Picture> PaintedOnDemand(const std::string& name, int width, int height,
                                                 const std::function<void(engine::PictureKit&)>& paint) {
    // Painting is most of a start's work; a start after the first reads the pictures back.
    if (auto kept = engine::PictureCache::Load(name, width, height)) return kept;
    // The paint function runs before this call returns and is not kept, so it may capture the
    // caller's locals by reference.
    engine::PictureKit kit(width, height);
    paint(kit);
    auto picture = kit.Finish(name);
    engine::PictureCache::Store(*picture);
    return picture;
}

}  // namespace content::ui
