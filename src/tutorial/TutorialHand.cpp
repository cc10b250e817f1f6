#include "tutorial/TutorialHand.h"

#include "board/engine/CampEngine.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "tutorial/ModuleTutorialManager.h"

REGISTER_COMPONENT(TutorialHand);

namespace {

constexpr float PressSeconds = 0.25f;
constexpr float CarrySeconds = 1.1f;
constexpr float LetGoSeconds = 0.3f;
constexpr float RestSeconds = 0.45f;
constexpr float PressedScale = 0.82f;

}  // namespace

void TutorialHand::Bind() {
    _hand = Require("hand");
    _handSprite = Require<SpriteRenderer>("hand/sprite");
    _target = Optional("target");
}

void TutorialHand::OnEnable() {
    StartRoutine(Point());
}

Routine TutorialHand::Point() {
    const TutorialAnimationController& step = CampEngine::Mod_TutorialMgr().AnimationController();
    const Vec3 from = CampEngine::CellPositionToWorldPosition(step.MoveCell());
    const Vec2 path = Vec2(CampEngine::CellPositionToWorldPosition(step.TargetCell()) - from);
    // The light lies on the target's ground, as the outline of a dragged object would.
    if (_target) _target->SetLocalPosition(Vec2(CampEngine::CellMiddlePosition(step.TargetCell()) - from));

    while (true) {
        _hand->SetLocalPosition(Vec2(0));
        _hand->SetLocalScale(1);
        _handSprite->SetAlpha(1);
        co_await Tweens::Scale(*_hand, PressedScale, PressSeconds);
        co_await Tweens::MoveLocal(*_hand, path, CarrySeconds).Ease(Ease::InOutSine);
        co_await Tweens::Scale(*_hand, 1, PressSeconds).Ease(Ease::OutBack);
        co_await Tweens::Fade(*_handSprite, 0, LetGoSeconds);
        co_await Seconds(RestSeconds);
    }
}
