#pragma once

#include "base/Signal.h"
#include "board/engine/CampEngineModule.h"

/// Tells the engagement measurement that the player is touching the screen. The board engine signals every frame in
/// which a finger is down, and every building of a camp counts as a touch too.
class UserInputSignal final : public CampEngineModule {
public:
    void Construct() override {}
    void Init() override { Touch(); }
    void Release() override {}
    void Destroy() override { _touch.Clear(); }

    Signal<>& OnTouch() { return _touch; }
    void Touch() { _touch.Emit(); }

private:
    Signal<> _touch;
};
