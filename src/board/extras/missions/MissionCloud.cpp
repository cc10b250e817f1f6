#include "board/extras/missions/MissionCloud.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(MissionCloud);

namespace {

/// How long the cloud takes to lift.
constexpr float LiftSeconds = 2;

}  // namespace

void MissionCloud::Bind() {
    _animator = Require<Animator>();
    Object().SetActive(false);
}

void MissionCloud::HideCloud(Callback<> onComplete) {
    _closeRoutine.Stop();
    _animator->SetTrigger("close");
    _closeRoutine = StartRoutine(CloseAfterLift(std::move(onComplete)));
}

Routine MissionCloud::CloseAfterLift(Callback<> onComplete) {
    co_await Seconds(LiftSeconds);
    onComplete();
}
