#pragma once

#include "engine/scene/Component.h"

class RoruzeBase;
class Sprite;

/// The look of a creature, on the root of its skin.
///
/// Properties: `isMissing`.
class CreatureSkin : public Component {
public:
    /// Makes the default skin show this picture, and be touched where it is.
    void WearSprite(const Sprite& sprite);
    /// This is the stand-by skin, shown while the real one is not downloaded.
    bool IsMissing() const { return _isMissing; }

    /// The creature that wears it; empty for a skin that is not worn.
    Handle<RoruzeBase> Creature() const { return {}; }  // TODO(board/objects)

private:
    void Configure(const Properties& properties) override;

    bool _isMissing = false;
};
