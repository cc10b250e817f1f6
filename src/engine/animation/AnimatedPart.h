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
    /// When this track is showing on `part`, takes what was done to it since the last pose for a change of its rest:
    /// a layout fitting the screen anew, say. The track's poses go on about the moved rest, and `Restore` puts that
    /// back. Of position, rotation and scale; an absolute channel has no rest to move.
    void TakeUpChangeTo(const SceneObject& part);
    void CopyRest(const AnimatedPart& original) {
        _rest = original._rest;
        _shown = original._shown;
    }

private:
    const AnimationTrack* _track;
    Access _access;
    /// Only told apart from other objects, never reached through.
    const SceneObject* _part = nullptr;
    /// Held only while the track is showing.
    std::optional<AnimationValue> _rest;
    /// The numbers that the last pose left on the part, by which a change made to it since is measured.
    std::optional<Vec2> _shown;
};
