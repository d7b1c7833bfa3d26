#pragma once

#include <memory>

class ChapterArt;

namespace engine {
class GameObject;
class Picture;
class Transform;
}  // namespace engine

namespace content {

// How many chapters have a card picture painted; the home screen needs one per chapter.
inline constexpr int kChapterPictures = 10;

// The start-up loading screen: the title, the saved chapter's card, a progress bar,
// "LOADING n%..." and a tip.
engine::GameObject* BuildPanelLoading(engine::Transform* parent);
// A chapter's card picture with "CHAPTER n" under it, in the middle of `parent`: the loading
// screen's and the curtain's.
ChapterArt* BuildChapterArt(engine::Transform* parent);
// The home screen: a scrolling row of chapter cards, play and settings.
engine::GameObject* BuildPanelHome(engine::Transform* parent);
// The picture on chapter `index`'s card (from 0): its own place under its sky, painted on
// first use and kept as the resource "ChapterCard<n>".
std::shared_ptr<engine::Picture> ChapterCardPicture(int index);
// The card templates "ChooseChapter" and "ChooseChapterComingSoon" the home screen makes.
void RegisterChapterCardTemplates();

}  // namespace content
