#pragma once

#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>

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

/// The outer rectangle holds the inner one, but for a little slack. A failure gives the corners of both.
inline testing::AssertionResult Covers(const Rect& outer, const Rect& inner, float slack = 0.01f) {
    if (glm::all(glm::lessThanEqual(outer.min, inner.min + slack)) &&
        glm::all(glm::greaterThanEqual(outer.max + slack, inner.max))) {
        return testing::AssertionSuccess();
    }
    const auto corners = [](const Rect& rect) {
        return fmt::format("{} {} .. {} {}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    };
    return testing::AssertionFailure() << corners(outer) << " does not cover " << corners(inner);
}

/// The world rectangle of a skin's box.
inline Rect BoxOf(const SceneObject& skin) {
    return skin.GetComponent<BoxCollider>()->Bounds();
}
