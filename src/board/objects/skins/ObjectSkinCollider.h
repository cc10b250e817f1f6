#pragma once

#include "engine/scene/Component.h"

class ObjectSkin;

/// Marks a collider below a skin as a further place to touch that skin. It takes the skin's tag.
class ObjectSkinCollider final : public Component {
public:
    Handle<ObjectSkin> GetParent();
    void SetParent(Handle<ObjectSkin> skin) { _parent = std::move(skin); }

private:
    void Awake() override { GetParent(); }

    Handle<ObjectSkin> _parent;
};
