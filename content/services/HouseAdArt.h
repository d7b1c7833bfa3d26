#pragma once

namespace content {

// The house ad's title card and banner, registered as the pictures the ad overlay shows.
void RegisterHouseAdArt();

}  // namespace content
