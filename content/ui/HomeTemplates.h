#pragma once

#include <memory>

namespace engine {
class GameObject;
class Picture;
class Transform;
}  // namespace engine

namespace content {

// How many chapters have a card picture painted; the home screen needs one per chapter.
inline constexpr int kChapterPictures = 10;

// The start-up loading screen: the title, a progress bar and "LOADING n%...".
engine::GameObject* BuildPanelLoading(engine::Transform* parent);
// The home screen: a scrolling row of chapter cards, play and settings.
engine::GameObject* BuildPanelHome(engine::Transform* parent);
// The picture on chapter `index`'s card (from 0): its own place under its sky, painted on
// first use and kept as the resource "ChapterCard<n>".
std::shared_ptr<engine::Picture> ChapterCardPicture(int index);
// The card templates "ChooseChapter" and "ChooseChapterComingSoon" the home screen makes.
void RegisterChapterCardTemplates();

}  // namespace content
