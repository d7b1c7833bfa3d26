/*
 * Sets the sprite of the Image on the same object from `load` and drops it again; with no Image or
 * no `load`, enabling does nothing.
 */
#include "engine/ui/ShownPicture.h"

#include "engine/render/Picture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

void ShownPicture::OnEnable() {
    auto* image = gameObject()->GetComponent<Image>();
    if (image && load) image->sprite = load();
}

void ShownPicture::OnDisable() {
    if (auto* image = gameObject()->GetComponent<Image>()) image->sprite.reset();
}

}  // namespace engine
