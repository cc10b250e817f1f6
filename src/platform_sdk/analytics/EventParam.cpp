#include "platform_sdk/analytics/EventParam.h"

#include <cmath>

namespace Velmora::Analytics {

void EventParam::SetDoubleValue(double value) {
    // Rounding to nearest, ties to even, in the scaled value.
    const double scale = std::pow(10.0, DecimalPlaceLimit);
    const double scaled = value * scale;
    NumericValue = std::isfinite(scaled) ? std::nearbyint(scaled) / scale : value;
}

}  // namespace Velmora::Analytics
