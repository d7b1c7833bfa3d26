#pragma once

namespace content {

// The first scene: the start-up objects that survive every later load.
void BuildBootScene();

}  // namespace content
