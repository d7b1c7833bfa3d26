/*
 * Resolves a path by splitting it, refusing empty names, finding a root object and then descending
 * one name at a time. Each failure returns early with an error text and a null object.
 */
#include "engine/scene/ObjectPath.h"

#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// The parts are views into path and last only as long as its text. "a//b" gives "a", "" and "b";
// an empty path gives one empty part, so parts[0] exists.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t slash = path.find('/', start);
        parts.push_back(
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}

GameObject* FindRoot(std::string_view name) {
    for (Scene* scene : Runtime::Current().SearchOrder())
        for (auto& root : scene->roots())
            if (root->name == name && !root->IsDestroyed()) return root.get();
    return nullptr;
}
}  // namespace

ObjectPath::Result ObjectPath::Resolve(std::string_view path) {
    Result r;
    auto parts = Split(path);
    for (auto part : parts)
        if (part.empty()) {
            r.error = "path \"" + std::string(path) + "\" has an empty name in it";
            return r;
        }
    GameObject* at = FindRoot(parts[0]);
    if (!at) {
        r.error = "no loaded scene has a root object \"" + std::string(parts[0]) + "\"";
        return r;
    }
    std::string walked(parts[0]);
    for (size_t i = 1; i < parts.size(); ++i) {
        // The first match is final: if two descendants share this name and only the second holds
        // the next one, the path fails.
        GameObject* next = at->FindDescendant(parts[i]);
        if (!next) {
            r.error = "\"" + walked + "\" has no descendant \"" + std::string(parts[i]) + "\"";
            return r;
        }
        walked += '/';
        walked += parts[i];
        at = next;
    }
    r.object = at;
    return r;
}

}  // namespace engine
