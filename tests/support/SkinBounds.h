#pragma once

#include <optional>

#include "base/Geometry.h"
#include "board/objects/skins/SkinSprite.h"
#include "engine/input/Collider.h"

/// The world rectangle around every picture that a skin shows, each at its drawn size; none when it shows none.
inline std::optional<Rect> ShownBounds(const SceneObject& skin) {
    std::optional<Rect> drawn;
    for (const auto& renderer : skin.GetComponentsInChildren<SpriteRenderer>(Search::All)) {
        if (!IsShownIn(*renderer, skin)) continue;
        const Rect bounds = *renderer->Bounds();
        drawn = drawn ? drawn->Including(bounds.min).Including(bounds.max) : bounds;
    }
    return drawn;
}

/// The outer rectangle holds the inner one, but for a little slack.
inline bool Covers(const Rect& outer, const Rect& inner, float slack = 0.01f) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min + slack)) &&
           glm::all(glm::greaterThanEqual(outer.max + slack, inner.max));
}

/// The world rectangle of a skin's box.
inline Rect BoxOf(const SceneObject& skin) {
    return skin.GetComponent<BoxCollider>()->Bounds();
}
