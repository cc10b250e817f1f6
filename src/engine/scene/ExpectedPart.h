#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>

#include "base/Log.h"
#include "base/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/widgets/controls/Button.h"

/// True the first time that a class is found to lack a part at this path in the installed templates: each such fault
/// is logged once, however many objects are made from the template, and however often. Templates installed anew are
/// told of anew; with none installed, every time.
bool IsNewMissingPart(std::string key);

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
        const std::string owners = TypeName(typeid(owner));
        if (IsNewMissingPart(fmt::format("{}/{}/{}", owners, TypeName(typeid(T)), path))) {
            Log::Error("{}: {} has no {} named '{}'; it goes on without", owner.Object().Path(), owners,
                       TypeName(typeid(T)), path);
        }
    }
    return found;
}

/// The same for a button, which then calls `action` of `owner`.
template <typename Owner, typename Listener>
    requires std::derived_from<Owner, Listener>
Handle<Button> ExpectButton(Owner& owner, std::string_view path, void (Listener::*action)()) {
    const Handle<Button> button = ExpectPart<Button>(owner, path);
    if (button) button->OnClick.Add(static_cast<Listener*>(&owner), action);
    return button;
}

/// Shows or hides such a part, when it is there.
inline void ShowPart(const Handle<SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}
