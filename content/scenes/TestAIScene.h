#pragma once

namespace content {

// "TestAI", the navigation's trying-out ground (`shiver --scene TestAI`): a floor with a few
// blocks seen from above, the three monsters walking, running and standing, Vesper going round
// its waypoints and off to wherever the player clicks, and the navigation overlay up.
void BuildTestAIScene();

}  // namespace content
