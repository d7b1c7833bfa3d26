#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// How many chapters have a card picture painted; the home screen needs one per chapter.
inline constexpr int kChapterPictures = 10;

// The start-up loading screen: the title, a progress bar and "LOADING n%...".
engine::GameObject* BuildPanelLoading(engine::Transform* parent);
// The home screen: a scrolling row of chapter cards, play and settings.
engine::GameObject* BuildPanelHome(engine::Transform* parent);
// The card templates "ChooseChapter" and "ChooseChapterComingSoon" the home screen makes.
void RegisterChapterCardTemplates();

}  // namespace content
