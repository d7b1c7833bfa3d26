#include <string>

#include "content/items/FurnitureTemplates.h"
#include "content/kit/Solvers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace content::items {

// With the gems carried: each empty socket given its gem, then the key the full machine
// shows taken.
bool SolveGemMachine(kit::Fingers& fingers, engine::GameObject* root, std::string& error) {
    engine::Transform* machine = root->transform();
    for (int i = 0;; ++i) {
        engine::Transform* socket = machine->Find("Socket " + std::to_string(i));
        if (!socket) break;
        if (!socket->gameObject()->activeSelf()) continue;
        if (!fingers.Use(socket->gameObject(), error)) return false;
        fingers.Wait(0.6f);
    }
    engine::Transform* key = machine->Find("Key");
    if (!key || !key->gameObject()->activeInHierarchy()) {
        error = root->name + " shows no key: a socket is still empty";
        return false;
    }
    if (!fingers.Use(key->gameObject(), error)) return false;
    fingers.Wait(1);
    return true;
}

}  // namespace content::items
