#pragma once

#include <functional>
#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"

/// Joins a track to the part of one template instance that it moves, and remembers how that part looks at rest.
class AnimatedPart {
public:
    /// How one channel of one object is read and written.
    struct Access {
        Lifetime target;
        std::function<AnimationValue()> get;
        std::function<void(const AnimationValue&)> set;
    };

    explicit AnimatedPart(const AnimationTrack& track) : _track(&track) {}

    /// Throws a `ContentError` when the part is missing or lacks the channel, unless the track is optional.
    void Bind(SceneObject& root);
    void Show(float time);
    /// Undoes all that `Show` did.
    void Restore();
    void CopyRest(const AnimatedPart& original) { _rest = original._rest; }

private:
    const AnimationTrack* _track;
    Access _access;
    /// Held only while the track is showing.
    std::optional<AnimationValue> _rest;
};
