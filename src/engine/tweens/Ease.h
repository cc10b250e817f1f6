#pragma once

#include "base/EnumNames.h"

/// The shape of a motion: "In" starts gently, "Out" ends gently.
NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

/// The progress after `fraction` of the time: exactly 0 and 1 at the ends, and for some eases beyond them in between.
float Eased(Ease ease, float fraction);
