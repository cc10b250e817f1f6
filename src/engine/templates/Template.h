#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/templates/Blueprint.h"

class TemplateLibrary;

/// A tree of scene objects described in XML, to be made any number of times. content/templates/README.md has the
/// format. Making one throws a `ContentError` when the description is wrong, and then leaves nothing behind.
class Template {
public:
    Template(const TemplateLibrary& library, Properties definition);

    /// The installed library's template of this name, or null.
    static const Template* Find(std::string_view name);
    /// Throws when there is none.
    static const Template& Get(std::string_view name);

    const std::string& Name() const { return _name; }
    const Properties& Definition() const { return _definition; }
    /// Such a template can only be used by another one, which gives it the arguments.
    bool NeedsArguments() const;

    /// Makes the tree under `parent`, or else at the root of the active scene. Its components are awake on return,
    /// unless the root or `parent` is inactive.
    SceneObject& Instantiate(Handle<SceneObject> parent = nullptr) const;
    SceneObject& Instantiate(Scene& scene) const;
    /// Configured and bound, but not awake until it is activated.
    SceneObject& InstantiateInactive(Handle<SceneObject> parent = nullptr) const;

    /// The same, giving the root's `T`, which must be there.
    template <std::derived_from<Component> T>
    T& Instantiate(Handle<SceneObject> parent = nullptr) const {
        SceneObject& root = InstantiateInactive(std::move(parent));
        T* component = root.GetComponent<T>().Get();
        if (!component) FailOnRoot(root, typeid(T));
        Activate(root);
        return *component;
    }

private:
    SceneObject& BuildInto(SceneObject& root) const;
    SceneObject& Activate(SceneObject& root) const;
    [[noreturn]] void FailOnRoot(SceneObject& root, const std::type_info& missing) const;

    const TemplateLibrary& _library;
    Properties _definition;
    std::string _name;
    mutable std::optional<Blueprint> _blueprint;
};

/// The template that a value names; null when there is no value. An unknown name is a `ContentError`.
const Template* ReadTemplate(const Properties& properties, std::string_view key);
