#pragma once
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Finds objects by "/"-separated names, as scenarios and tests name them
// ("UI ROOT/PanelHome/btnPlayGame"). The first name is a root object of any loaded scene (the
// persistent one last); each further name is a descendant of the object before it at any
// depth, the first found breadth first. Inactive objects are found too.
class ObjectPath {
  public:
    struct Result {
        GameObject* object = nullptr;
        // Why nothing was found, naming the part of the path that failed.
        std::string error;
    };
    static Result Resolve(std::string_view path);
    [[nodiscard]] static GameObject* Find(std::string_view path) { return Resolve(path).object; }
};

}  // namespace engine
