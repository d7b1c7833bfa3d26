#pragma once

namespace content {

// Registers the template of every panel and the "PanelConfig" resource that lists them.
void RegisterPanelTemplates();

}  // namespace content
