#pragma once

#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/Collider.h"

/// Gives a skin's first renderer a picture, and fits the skin's box collider to it.
inline void SetSkinSprite(SceneObject& skin, const Sprite& sprite) {
    skin.GetComponentInChildren<SpriteRenderer>(Search::All)->SetSprite(sprite);
    const Handle<BoxCollider> collider = skin.GetComponent<BoxCollider>();
    collider->SetSize(sprite.Size());
    collider->SetOffset(sprite.Size() / 2.0f - sprite.Pivot());
}
