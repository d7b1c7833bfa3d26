#pragma once

namespace app {

// The scenario steps that drive and read the UI: tap, press, drag, and the expectations
// active, text and opacity, and dump. Paths are those of engine::ObjectPath.
void RegisterUiScenarioSteps();

}  // namespace app
