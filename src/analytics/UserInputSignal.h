#pragma once

#include "base/Signal.h"
#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"

/// Tells the engagement measurement that the player is touching the screen. The board engine signals every frame in
/// which a finger is down, and every building of a camp counts as a touch too. The measurement finds it through its
/// slot, which it fills from `Construct` to `Destroy`.
class UserInputSignal final : public CampEngineModule {
public:
    void Construct() override { _slot = ServiceSlot<UserInputSignal>::Binding(*this); }
    void Init() override { Touch(); }
    void Release() override {}
    void Destroy() override {
        _touch.Clear();
        _slot = {};
    }

    Signal<>& OnTouch() { return _touch; }
    void Touch() { _touch.Emit(); }

private:
    Signal<> _touch;
    ServiceSlot<UserInputSignal>::Binding _slot;
};
