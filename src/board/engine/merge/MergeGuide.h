#pragma once

#include "data/specs/objects/ObjectKinds.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// The outline on the ground under an object that is part of a merge. Its parts "guide1" to "guide4" are for the
/// first four footprints; a larger object gets none.
class MergeGuide final : public Component {
public:
    void ShowGuide(eSizeType size) { Select(size); }
    /// Blinks until it goes back to its pool.
    void TwinkleGuide(eSizeType size);

private:
    Handle<SpriteRenderer> Select(eSizeType size);
};
