#pragma once

#include <string_view>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"

class Animator;

NAMED_ENUM(eIdleType, Linear, Jumpin);

/// How a skin idles. Each pair is the least and the most seconds.
struct ObjectAnimatorProperty {
    eIdleType idleAniSequenceType = eIdleType::Linear;
    /// The pause between two idle clips.
    Vec2 baseIdleAniDelayMinMaxSecond{2, 6};
    /// The time until a `Jumpin` skin plays its other idle clip once.
    Vec2 JumpinIdleAniDelayMinMaxSecond{10, 20};
};

/// Has its object's animator play "IDLE" again and again with pauses between, and now and then "IDLE_JUMPIN_0".
///
/// Properties: `sequence`, `pause`, `jumpinAfter`.
class ObjectAnimatorController final : public Component {
public:
    void StartIdle();
    void StopIdle() { _idleRoutine.Stop(); }

    void SetBool(std::string_view key, bool value);
    void SetTrigger(std::string_view key);

private:
    void Configure(const Properties& properties) override;
    void Bind() override;
    void OnDisable() override { StopIdle(); }

    Routine Idle();

    ObjectAnimatorProperty _property;
    Handle<Animator> _animator;
    RoutineHandle _idleRoutine;
};
