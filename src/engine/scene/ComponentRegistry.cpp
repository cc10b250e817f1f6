/*
 * Keeps one process-wide map from class names to the functions that make them.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <stdexcept>
#include <string>

namespace {

// A function-local static exists by the first `Add`, even during another file's static
// initialization. Keys are views, so the names must outlive it.
std::map<std::string_view, ComponentFactory>& Factories() {
    static std::map<std::string_view, ComponentFactory> factories;
    return factories;
}

}  // namespace

bool ComponentRegistry::Add(std::string_view name, ComponentFactory factory) {
    if (!Factories().emplace(name, factory).second) throw std::logic_error("Two components named " + std::string(name));
    return true;
}

ComponentFactory ComponentRegistry::Find(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}
