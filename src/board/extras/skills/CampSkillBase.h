#pragma once

#include "base/Owner.h"

/// One timed effect or sequence on the board. Its constructor sets it up; `ModuleSkillManager` then runs it until it is
/// done or the camp is released. Its tweens and routines end with it.
class CampSkillBase : public Owner {
public:
    virtual ~CampSkillBase() = default;

    virtual void Ignite() {}
    /// Called at least once, even when `Ignite` found nothing to do.
    virtual void UpdateMe(float /*delta*/) {}
    /// The camp is being released: finish what must not be lost, and drop the rest. `Destroy` follows.
    virtual void Kill() {}
    /// Gives back what it holds. Like `Kill`, it may be called twice.
    virtual void Destroy() {}

    bool IsDone() const { return _isDone; }

protected:
    void Finish() { _isDone = true; }
    /// Counts `timer` down; true in the frame that reaches its time, and then the timer waits `reset` again.
    static bool TimerFires(float& timer, float delta, float reset) {
        // Frame times do not add up exactly; a step is due in the frame that reaches its time.
        constexpr float Rounding = 1e-5f;
        timer -= delta;
        if (timer > Rounding) return false;
        timer = reset;
        return true;
    }

private:
    bool _isDone = false;
};
