#include "board/extras/missions/MissionCloud.h"

#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"

REGISTER_COMPONENT(MissionCloud);

namespace {

constexpr float CloseSeconds = 0.6f;
/// The cell's object arrives this long after the cloud begins to lift.
constexpr float CallbackSeconds = 2;
constexpr float CloseGrowth = 1.35f;

}  // namespace

void MissionCloud::Bind() {
    _puffs = Object().GetComponentsInChildren<SpriteRenderer>(Search::All);
}

void MissionCloud::OnRecycle() {
    _closing.Kill();
    Object().SetLocalScale(1);
    for (const Handle<SpriteRenderer>& puff : _puffs) puff->SetAlpha(1);
}

void MissionCloud::Init(bool isActive) {
    Object().SetActive(isActive);
}

void MissionCloud::ShowCloud() {
    Object().SetActive(true);
}

void MissionCloud::HideCloud(Callback<> onComplete) {
    _closing.Kill();
    // The puffs swell and thin out together; the last tween's end is the cloud's.
    auto closing =
        Tweens::Sequence(this).Append(Tweens::Scale(Object(), CloseGrowth, CloseSeconds).Ease(Ease::OutQuad));
    for (const Handle<SpriteRenderer>& puff : _puffs) closing = closing.Join(Tweens::Fade(*puff, 0, CloseSeconds));
    _closing = closing.InsertCallback(CallbackSeconds, std::move(onComplete));
}
