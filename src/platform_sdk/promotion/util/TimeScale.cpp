#include "platform_sdk/promotion/util/TimeScale.h"

#include "base/Ambient.h"
#include "base/time/Clock.h"
#include "engine/scene/World.h"

namespace Velmora::CrossPromotion {

TimeScale& TimeScale::Ensure() {
    if (TimeScale* instance = _instance.Get()) return *instance;
    SceneObject& object = SceneObject::Create("CrossPromotionTimeScale");
    World::Current().Scenes().KeepAcrossLoads(object);
    return object.AddComponent<TimeScale>();
}

std::uint32_t TimeScale::TickCount() {
    // The counter wraps as a 32-bit one does; differences stay right across the wrap.
    const auto milliseconds = static_cast<std::uint64_t>(Ambient<Clock>::Get().Monotonic().TotalMilliseconds());
    return static_cast<std::uint32_t>(milliseconds);
}

void TimeScale::Awake() {
    if (_instance.Get() && _instance.Get() != this) {
        Remove();
        return;
    }
    _instance = this;
}

void TimeScale::Start() {
    _previousTickCount = TickCount();
}

void TimeScale::Update() {
    if (_instance.Get() != this) return;
    const std::uint32_t now = TickCount();
    _deltaTime = static_cast<float>(now - _previousTickCount) / 1000.0f;
    _time += _deltaTime;
    _previousTickCount = now;
}

void TimeScale::OnFocus(bool) {
    _previousTickCount = TickCount();
}

// A minimised window is paused rather than unfocused; that time is not counted either.
void TimeScale::OnPause(bool) {
    _previousTickCount = TickCount();
}

void TimeScale::OnDestroy() {
    if (_instance.Get() == this) _deltaTime = 0;
}

}  // namespace Velmora::CrossPromotion
