#pragma once

namespace engine {

// The shapes a tween can follow from its start (0) to its end (1).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce
};

// The eased progress at time fraction t, clamped to [0, 1]. Every ease gives exactly 0 at 0 and
// exactly 1 at 1, so a tween lands on its end value; back and elastic eases leave [0, 1] between.
float Evaluate(Ease ease, float t);

}  // namespace engine
