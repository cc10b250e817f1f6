#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Velmora::CrossPromotion {

/// The ads' own clock: real seconds, whatever the game does to its time scale or while it pauses. Time without focus
/// is not counted. At most one lives; a second removes itself, and while none lives the ads' timers stand still.
class TimeScale final : public Component {
public:
    /// Seconds between the last two frames.
    static float DeltaTime() { return _deltaTime; }
    /// Seconds counted since the instance started.
    static float Time() { return _time; }

    /// The one on a lasting object, made if there is none.
    static TimeScale& Ensure();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

    static std::uint32_t TickCount();

    static inline Handle<TimeScale> _instance;
    static inline float _deltaTime = 0;
    static inline float _time = 0;
    std::uint32_t _previousTickCount = 0;
};

}  // namespace Velmora::CrossPromotion
