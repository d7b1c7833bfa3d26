#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace engine {

class DebugDraw;
class GameObject;

// The developer's overlay over the game view: engine modules add painters (the navigation
// mesh and the agents' paths, and whatever else wants showing) and one key shows and hides
// them all. Hidden, it costs nothing; screenshots show it when it is up.
class DebugOverlay {
  public:
    DebugOverlay();
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;
    static DebugOverlay& Current();

    KeyCode toggleKey = KeyCode::F3;

    bool visible() const { return visible_; }
    void SetVisible(bool visible);
    void Toggle() { SetVisible(!visible_); }

    using Painter = std::function<void(const DebugDraw&)>;
    // `name` orders and identifies the painter ("navigation").
    int AddPainter(std::string name, Painter painter);
    void RemovePainter(int id);
    std::vector<std::string> PainterNames() const;

    void Paint(const DebugDraw& draw) const;

  private:
    struct Entry {
        int id;
        std::string name;
        Painter painter;
    };
    std::vector<Entry> painters_;
    int nextId_ = 1;
    bool visible_ = false;
    Ref<GameObject> view_;
};

}  // namespace engine
