/*
 * Subscribes to the animator on binding and sends each event to exactly one of three callbacks,
 * chosen by whether its argument holds an int, a string or neither.
 */
#include "board/objects/skins/AnimEvtHandler.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(AnimEvtHandler);

void AnimEvtHandler::Bind() {
    Require<Animator>()->OnEvent.Add(this, &AnimEvtHandler::Relay);
}

void AnimEvtHandler::Relay(const AnimationEvent& event) {
    if (const int* value = std::get_if<int>(&event.argument)) {
        OnAnimEvtInt(*value);
    } else if (const std::string* message = std::get_if<std::string>(&event.argument)) {
        OnAnimEvtString(*message);
    } else {
        OnAnimEvt();
    }
}
