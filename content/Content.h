#pragma once

namespace content {

// Registers every scene, template and resource of the game with the engine. Idempotent.
void RegisterAll();

}  // namespace content
