#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"

class Animator;

/// The cloud over a clouded cell of a bonus island. Its animator lifts it on the trigger "close".
class MissionCloud final : public Component {
public:
    void Init(bool isActive) { Object().SetActive(isActive); }
    void SetPosition(Vec3 displayPos) { Object().SetLocalPosition(displayPos); }
    void ShowCloud() { Object().SetActive(true); }
    /// Lifts it, and calls back when that has played.
    void HideCloud(Callback<> onComplete);

private:
    void Bind() override;
    Routine CloseAfterLift(Callback<> onComplete);

    Handle<Animator> _animator;
    RoutineHandle _closeRoutine;
};
