#pragma once

namespace content {
namespace kit {
struct MapSolution;
}  // namespace kit

// How many chapter scenes ("Map1" .. "Map<n>") are built; the first scene's GameManager
// gets it as MapMax.
constexpr int kChapterCount = 7;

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

// The duel hall's way through, defined after the table's own chapters' ways, and the
// workshop's, the last chapter's, in its own file.
kit::MapSolution Map6Solution();
kit::MapSolution Map7Solution();

}  // namespace content
