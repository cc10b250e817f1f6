#pragma once

#include <optional>
#include <vector>

#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/Collider.h"

/// Whether a renderer under a skin draws, whatever the skin itself is: it is enabled and no object between it and the
/// skin is switched off.
inline bool IsShownIn(const SpriteRenderer& renderer, const SceneObject& skin) {
    if (!renderer.IsEnabled() || !renderer.GetSprite()) return false;
    for (const SceneObject* object = &renderer.Object(); object && object != &skin; object = object->Parent().Get()) {
        if (!object->IsActiveSelf()) return false;
    }
    return true;
}

/// Fits a skin's box collider around what these renderers draw and show, in the skin's own space, each picture at its
/// drawn size where its renderer places it. A hidden renderer is left out. The box is left as it is when none of them
/// shows a picture, or the skin has no box: then it is false.
inline bool FitSkinBox(SceneObject& skin, const std::vector<Handle<SpriteRenderer>>& renderers) {
    const Handle<BoxCollider> box = skin.GetComponent<BoxCollider>();
    if (!box) return false;
    const Affine toSkin = skin.LocalToWorld().Inverse();
    std::optional<Rect> drawn;
    for (const Handle<SpriteRenderer>& renderer : renderers) {
        if (!renderer || !IsShownIn(*renderer, skin)) continue;
        const Rect rect = (toSkin * renderer->Placement()).Bounds(renderer->LocalRect());
        drawn = drawn ? drawn->Including(rect.min).Including(rect.max) : rect;
    }
    if (!drawn) return false;
    box->SetSize(drawn->Size());
    box->SetOffset(drawn->Centre());
    return true;
}

/// Gives a skin's first renderer a picture, and fits the skin's box collider to it.
inline void SetSkinSprite(SceneObject& skin, const Sprite& sprite) {
    const Handle<SpriteRenderer> renderer = skin.GetComponentInChildren<SpriteRenderer>(Search::All);
    renderer->SetSprite(sprite);
    FitSkinBox(skin, {renderer});
}
