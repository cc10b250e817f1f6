/*
 * Builds a controller in two passes over the same children, states first and then transitions,
 * because a transition stores its states as indices and looks them up by name while it is read. A
 * transition may therefore be written above the states it names. A name that no state has, or that
 * two states share, ends the reading.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "base/text/Text.h"
#include "engine/animation/SharedAnimations.h"
#include "engine/scene/Properties.h"

namespace {

AnimatorController::State ReadState(const Properties& properties) {
    return {properties.Require<std::string>("name"), SharedAnimations::ClipOf(properties)};
}

AnimatorController::Transition ReadTransition(const Properties& properties, const AnimatorController& controller) {
    const auto stateNamed = [&](const std::string& name) {
        const auto state = controller.FindState(name);
        if (!state) properties.Fail(fmt::format("there is no state '{}'", name));
        return *state;
    };

    AnimatorController::Transition transition;
    // Names are parted by spaces: "idle walk" gives two indices. With no `from` the list stays
    // empty, which means any state.
    for (const std::string& name : Text::SplitNonEmpty(properties.Find<std::string>("from").value_or(""), ' ')) {
        transition.from.push_back(stateNamed(name));
    }
    transition.to = stateNamed(properties.Require<std::string>("to"));
    properties.Read("trigger", transition.trigger);
    properties.Read("bool", transition.flag);
    properties.Read("is", transition.flagValue);
    // A transition with neither trigger nor bool would hold at once, so it waits for the clip's
    // end by default. This must come before `atEnd` is read, which can override it either way.
    transition.waitsForEnd = transition.trigger.empty() && transition.flag.empty();
    properties.Read("atEnd", transition.waitsForEnd);
    return transition;
}

}  // namespace

AnimatorController AnimatorController::Read(const Properties& properties) {
    AnimatorController controller;
    for (const Properties& child : properties.Children()) {
        if (child.Name() != "state") continue;
        State state = ReadState(child);
        if (controller.FindState(state.name)) child.Fail(fmt::format("there are two states '{}'", state.name));
        controller.states.push_back(std::move(state));
    }
    if (controller.states.empty()) properties.Fail("an animator needs a state");

    for (const Properties& child : properties.Children()) {
        if (child.Name() == "transition") controller.transitions.push_back(ReadTransition(child, controller));
    }
    return controller;
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
    const auto state = std::ranges::find(states, name, &State::name);
    if (state == states.end()) return std::nullopt;
    return state - states.begin();
}

bool AnimatorController::HasTrigger(std::string_view name) const {
    // An empty `trigger` marks a transition that has none, so an empty name must not match it.
    return !name.empty() && std::ranges::find(transitions, name, &Transition::trigger) != transitions.end();
}
