/*
 * Picks a chapter number on each enable and passes it to Show, where 0 hides both picture and
 * name.
 */
#include "game/ui/ChapterArt.h"

#include <algorithm>
#include <string>

#include "game/data/GameManager.h"
#include "game/kernel/ObjectExtensions.h"

void ChapterArt::OnEnable() {
    TickBehaviour::OnEnable();
    const GameManager* manager = GameManager::Instance();
    const int current = manager ? manager->Level() : 1;
    if (!upcoming) return Show(current);
    // With a MapMax of 5, level 4 gives chapter 5 and level 5 gives 0.
    Show(manager && current < manager->MapMax ? current + 1 : 0);
}

void ChapterArt::Show(int chapter) {
    const bool shown = chapter > 0;
    if (imgChapter) ObjectExtensions::ActiveObj(imgChapter->gameObject(), shown);
    if (txtChapter) ObjectExtensions::ActiveObj(txtChapter->gameObject(), shown);
    if (!shown) return;
    // Chapters count from 1: with 3 pictures, chapter 2 takes index 1 and chapter 7 takes index 2.
    if (imgChapter && !lstSpChapter.empty())
        imgChapter->sprite = lstSpChapter[std::min(static_cast<size_t>(chapter), lstSpChapter.size()) - 1];
    if (txtChapter) txtChapter->text = "CHAPTER " + std::to_string(chapter);
}
