/*
 * Gives objects ids counting up from 1 and a shared liveness flag.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<Liveness>()), id_(nextInstanceId++) {}
Object::~Object() {
    life_->alive = false;
}

}  // namespace engine
