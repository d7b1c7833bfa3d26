#pragma once
#include <string>

namespace engine {
class Transform;
}

namespace content::look {

// Dresses a chapter just built: its furniture and hazard marks, then its look (surfaces,
// light, fog, post pass). A map without a look is left as built.
void DressChapter(const std::string& map);

// The furniture and hazard marks of a chapter, under its root.
void Furnish(const std::string& map, engine::Transform* root);

}  // namespace content::look
