/*
 * Shows the blinking outline for an object's size, choosing one of four child sprites and hiding
 * the others.
 */
#include "board/engine/merge/MergeGuide.h"

#include <fmt/format.h>

#include "board/engine/lessons/BoardTutorial.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"

REGISTER_COMPONENT(MergeGuide);

namespace {

// The children are named "guide1" to "guide4", and each number is matched with the value of
// `eSizeType`. A size outside that range hides all of them and yields an empty handle.
constexpr int GuideCount = 4;
constexpr float BlinkSeconds = 0.5f;
constexpr int OrderOnGround = 1;
constexpr int OrderAboveDim = 3;

void SetSortingLayer(SpriteRenderer& guide) {
    // While the tutorial's animation plays, the guide moves to the effect layer instead of the
    // grid's.
    const bool isDimmed = BoardTutorial::Running().IsTutorialAnimationPlay();
    guide.SetSortingLayer(isDimmed ? SortingLayer::EFFECT : SortingLayer::GRID);
    guide.SetSortingOrder(isDimmed ? OrderAboveDim : OrderOnGround);
}

}  // namespace

Handle<SpriteRenderer> MergeGuide::Select(eSizeType size) {
    Handle<SpriteRenderer> shown;
    for (int number = 1; number <= GuideCount; ++number) {
        const auto guide = Require<SpriteRenderer>(fmt::format("guide{}", number));
        Tweens::Kill(*guide);
        guide->Object().SetActive(number == static_cast<int>(size));
        if (guide->Object().IsActiveSelf()) shown = guide;
    }
    if (shown) {
        // A blink killed above may have stopped half faded, so the sprite is made opaque before it
        // is shown again.
        shown->SetAlpha(1);
        SetSortingLayer(*shown);
    }
    return shown;
}

void MergeGuide::TwinkleGuide(eSizeType size) {
    if (const auto guide = Select(size)) Tweens::Fade(*guide, 0, BlinkSeconds).Ease(Ease::InSine).Yoyo();
}
