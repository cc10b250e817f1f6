/*
 * Finds the skin above a collider when first asked, keeps it, and copies that skin's tag on every
 * call.
 */
#include "board/objects/skins/ObjectSkinCollider.h"

#include "board/objects/skins/ObjectSkin.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(ObjectSkinCollider);

Handle<ObjectSkin> ObjectSkinCollider::GetParent() {
    if (!_parent) _parent = Object().GetComponentInParents<ObjectSkin>();
    if (_parent) Object().SetTag(_parent->Object().Tag());
    return _parent;
}
