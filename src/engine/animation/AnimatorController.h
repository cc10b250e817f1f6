#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

/// Named states, each with a clip, and the ways between them. Animators share it and never change it.
struct AnimatorController {
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };

    /// Taken when all that it names holds.
    struct Transition {
        /// Empty for any state.
        std::vector<size_t> from;
        size_t to = 0;
        std::string trigger;
        std::string flag;
        bool flagValue = true;
        bool waitsForEnd = false;
    };

    /// Reads the `state` and `transition` elements inside `properties`. Throws a `ContentError` for a mistake.
    static AnimatorController Read(const Properties& properties);

    std::optional<size_t> FindState(std::string_view name) const;
    bool HasTrigger(std::string_view name) const;

    /// The first is the default.
    std::vector<State> states;
    /// The first that holds wins.
    std::vector<Transition> transitions;
};
