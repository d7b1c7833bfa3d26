#pragma once

namespace content {
namespace kit {
struct MapSolution;
}  // namespace kit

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
void BuildMap7();

// Map6, built and with its way through, is not listed yet: playing it after Map5 (MapMax 6) is
// the next step, with the play-through tests that count the chapters.
kit::MapSolution Map6Solution();
// Map7, the workshop and the last chapter, is listed after Map6, with the tests that count the
// chapters.
kit::MapSolution Map7Solution();

}  // namespace content
