#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// The component classes that templates can name.
namespace ComponentRegistry {

bool Add(std::string_view name, ComponentFactory factory);
/// Null for an unknown name.
ComponentFactory Find(std::string_view name);

}  // namespace ComponentRegistry

/// Lets templates name a component class. Put it in the class's source file, at namespace scope.
#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool Class##IsRegistered = ComponentRegistry::Add(#Class, &MakeComponent<Class>)
