/*
 * Runs a skin's idle animation as one endless routine: set a trigger, wait for the clip to end,
 * pause for a random time, begin again. `Configure` reads the ranges for those times and `Bind`
 * fetches the animator, so both come before `StartIdle`.
 */
#include "board/objects/skins/ObjectAnimatorController.h"

#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(ObjectAnimatorController);

namespace {

float SecondsBetween(Vec2 bounds) {
    return Random::Range(bounds.x, bounds.y);
}

}  // namespace

void ObjectAnimatorController::Configure(const Properties& properties) {
    properties.Read("sequence", _property.idleAniSequenceType);
    properties.Read("pause", _property.baseIdleAniDelayMinMaxSecond);
    properties.Read("jumpinAfter", _property.JumpinIdleAniDelayMinMaxSecond);
}

void ObjectAnimatorController::Bind() {
    _animator = Require<Animator>();
}

void ObjectAnimatorController::StartIdle() {
    // Without this, a second call would leave two loops setting triggers on one animator.
    StopIdle();
    _idleRoutine = StartRoutine(Idle());
}

Routine ObjectAnimatorController::Idle() {
    const bool jumpsIn = _property.idleAniSequenceType == eIdleType::Jumpin;
    const auto nextJumpin = [this] { return Time::Now() + SecondsBetween(_property.JumpinIdleAniDelayMinMaxSecond); };
    double jumpinAt = jumpsIn ? nextJumpin() : 0;
    while (true) {
        const bool isJumpinDue = jumpsIn && Time::Now() >= jumpinAt;
        // The time is looked at between clips: due at 12 s but reached at 15 s, it plays at 15 s,
        // and the next delay counts from there.
        if (isJumpinDue) jumpinAt = nextJumpin();
        SetTrigger(isJumpinDue ? "IDLE_JUMPIN_0" : "IDLE");
        // Gives the animator a frame to take up the trigger; the finished clip's time could
        // otherwise end the wait below at once.
        co_await NextFrame();
        co_await Until([this] { return _animator->NormalizedTime() >= 1; });
        co_await Seconds(SecondsBetween(_property.baseIdleAniDelayMinMaxSecond));
    }
}

void ObjectAnimatorController::SetBool(std::string_view key, bool value) {
    _animator->SetBool(key, value);
}

void ObjectAnimatorController::SetTrigger(std::string_view key) {
    _animator->SetTrigger(key);
}
