#pragma once

namespace content {

// The service objects' templates ("Ad Services", "API Controller"), the remote-key
// declaration "android_Config" and the house ad's art.
void RegisterServiceContent();

}  // namespace content
