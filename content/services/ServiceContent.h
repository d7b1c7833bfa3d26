#pragma once

namespace content {

// The service objects' templates ("Ad Services", "API Controller") and the remote-key
// declaration "android_Config".
void RegisterServiceContent();

}  // namespace content
