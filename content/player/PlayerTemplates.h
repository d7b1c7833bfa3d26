#pragma once

namespace content {

// The "Player" template: the body, the look object with its virtual camera, the hand slot and
// the ground check.
void RegisterPlayerTemplates();

}  // namespace content
