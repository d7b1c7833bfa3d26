#pragma once
#include <cstdint>

// This run's ad counts. The click counts feed the click limits; the others are only counted.
struct AdsLogData {
    int32_t RewardShowNum = 0;
    int32_t InterstitialShowNum = 0;
    int32_t AOAShowNum = 0;
    int32_t RewardClickNum = 0;
    int32_t InterstitialClickNum = 0;
    int32_t AOAClickNum = 0;
    int32_t BannerClickNum = 0;
};
