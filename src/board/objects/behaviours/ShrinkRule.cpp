/*
 * Turns the share of stock that is left into one of three sizes and gives the host that scale with
 * its matching vertical offset.
 */
#include "board/objects/behaviours/ShrinkRule.h"

#include <algorithm>

#include "board/objects/CampObjectBase.h"
#include "core/config/GameConst.h"

namespace ShrinkRule {
namespace {

// Both limits lie just above the exact thirds, so 1 left of 3 (0.333) and 2 left of 3 (0.667)
// still fall inside their step.
constexpr float OneThird = 0.34f;
constexpr float TwoThirds = 0.67f;

float OffsetOf(float scale) {
    if (scale <= GameConst::OBJECT_SHRINK_1_OF_3) return GameConst::OBJECT_SHRINK_1_OF_3_POS_Y;
    if (scale <= GameConst::OBJECT_SHRINK_2_OF_3) return GameConst::OBJECT_SHRINK_2_OF_3_POS_Y;
    return 0;
}

}  // namespace

void Apply(CampObjectBase& host, float ratio) {
    float scale = 1;
    if (ratio <= OneThird) {
        scale = GameConst::OBJECT_SHRINK_1_OF_3;
    } else if (ratio <= TwoThirds) {
        scale = GameConst::OBJECT_SHRINK_2_OF_3;
    }
    // The smaller scale wins, so a host that is already small stays so at ratio 0.9; the offset
    // follows this result, not the ratio.
    scale = std::min(scale, host.ShrinkingScale());
    host.UpdateShinkingScale(scale, OffsetOf(scale));
}

}  // namespace ShrinkRule
