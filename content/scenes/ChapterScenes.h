#pragma once

namespace content {

// How many chapter scenes ("Map1" .. "Map<n>") are built; the first scene's GameManager
// gets it as MapMax.
constexpr int kChapterCount = 5;

// Registers the chapter scenes and their solutions.
void RegisterChapterScenes();

// One builder per chapter.
void BuildMap1();
void BuildMap2();
void BuildMap3();
void BuildMap4();
void BuildMap5();
void BuildMap6();

}  // namespace content
