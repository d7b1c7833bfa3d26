/*
 * Changes objects only after an engine::Alive check, so absent or destroyed ones are skipped
 * without an error.
 */
#include "game/kernel/ObjectExtensions.h"

void ObjectExtensions::ActiveObj(engine::GameObject* obj, bool state) {
    if (engine::Alive(obj) && obj->activeSelf() != state) obj->SetActive(state);
}

void ObjectExtensions::SetTagObject(engine::GameObject* obj, const std::string& nameTag) {
    if (engine::Alive(obj)) obj->tag = nameTag;
}
