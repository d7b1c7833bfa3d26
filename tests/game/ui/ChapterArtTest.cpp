#include "content/ui/HomeTemplates.h"
#include "content/ui/ScreenPictures.h"
#include "game/items/ChapterFixture.h"
#include "game/ui/ChapterArt.h"

namespace {
class ChapterArtTest : public ChapterTest {
  protected:
    // A card made anew and shown, as a screen brings it up, with chapter `level` saved.
    ChapterArt* Shown(int level, bool upcoming) {
        manager->SetLevelCurrent(level);
        ChapterArt* art = nullptr;
        RT().Build([&] { art = content::BuildChapterArt(nullptr); });
        art->gameObject()->SetActive(false);
        art->upcoming = upcoming;
        art->gameObject()->SetActive(true);
        return art;
    }
};
}  // namespace

// The screens leading into a chapter show its card: the loading screen and the curtain the
// saved chapter's, the dark at an exit door the next one's, and nothing after the last.
TEST_F(ChapterArtTest, EachScreenShowsTheCardOfTheChapterItLeadsInto) {
    struct Case {
        const char* what;
        int saved;
        bool upcoming;
        int shown;  // 0: nothing
    } cases[] = {
        {"loading chapter 1", 1, false, 1},
        {"loading the last chapter", 2, false, 2},
        {"leaving chapter 1", 1, true, 2},
        {"leaving the last chapter, for the win screen", 2, true, 0},
    };
    ASSERT_EQ(manager->MapMax, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterArt* art = Shown(c.saved, c.upcoming);
        EXPECT_EQ(art->imgChapter->gameObject()->activeSelf(), c.shown > 0);
        EXPECT_EQ(art->txtChapter->gameObject()->activeSelf(), c.shown > 0);
        if (c.shown > 0) {
            EXPECT_EQ(art->imgChapter->sprite, content::ChapterCardPicture(c.shown - 1));
            EXPECT_EQ(art->txtChapter->text, "CHAPTER " + std::to_string(c.shown));
        }
        engine::Destroy(art->gameObject());
    }
}

// A chapter beyond the painted cards keeps the last card rather than showing nothing.
TEST_F(ChapterArtTest, AChapterPastThePaintedCardsShowsTheLastCard) {
    ChapterArt* art = Shown(1, false);
    art->Show(content::kChapterPictures + 3);
    EXPECT_EQ(art->imgChapter->sprite, content::ChapterCardPicture(content::kChapterPictures - 1));
    EXPECT_EQ(art->txtChapter->text, "CHAPTER " + std::to_string(content::kChapterPictures + 3));
}
