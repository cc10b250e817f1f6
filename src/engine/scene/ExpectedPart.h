#pragma once

#include <string_view>
#include <typeinfo>

#include "base/Log.h"
#include "base/TypeName.h"
#include "engine/scene/Component.h"

/// The `T` (a component class or `SceneObject`) of the part at `path` below `owner`'s object, for a part that the
/// template should have but that `owner` can work without: a missing one is logged as an error, and the owner goes on
/// with null and leaves out what that part would show or do.
template <typename T = SceneObject>
Handle<T> ExpectPart(const Component& owner, std::string_view path) {
    const Handle<SceneObject> part = owner.Object().FindDescendant(path);
    Handle<T> found;
    if constexpr (std::same_as<T, SceneObject>) {
        found = part;
    } else {
        if (part) found = part->GetComponent<T>();
    }
    if (!found) {
        Log::Error("{}: {} has no {} named '{}'; it goes on without", owner.Object().Path(), TypeName(typeid(owner)),
                   TypeName(typeid(T)), path);
    }
    return found;
}
