#pragma once

#include <string>

#include "base/Callback.h"
#include "engine/scene/Component.h"

struct AnimationEvent;

/// Passes on the events of its object's animator, each to the callback for what it carries.
class AnimEvtHandler final : public Component {
public:
    Callback<> AnimEvtNotification;
    Callback<const std::string&> AnimEvtStringNotification;
    Callback<int> AnimEvtIntNotification;

    void OnAnimEvt() const { AnimEvtNotification(); }
    void OnAnimEvtString(const std::string& message) const { AnimEvtStringNotification(message); }
    void OnAnimEvtInt(int value) const { AnimEvtIntNotification(value); }

private:
    void Bind() override;
    void Relay(const AnimationEvent& event);
};
