#include "engine/templates/Template.h"

#include <fmt/format.h>

#include "base/Ambient.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Expansion.h"
#include "engine/templates/TemplateLibrary.h"

namespace {

bool StartsActive(const Blueprint& blueprint) {
    return blueprint.properties->Find<bool>("active").value_or(true);
}

void Place(SceneObject& object, const Properties& properties) {
    object.SetName(properties.Find<std::string>("name").value_or(properties.Name()));
    if (auto tag = properties.Find<std::string>("tag")) object.SetTag(*std::move(tag));
    if (const auto layer = properties.Find<std::string>("layer")) object.SetLayer(Layer(*layer));
    object.SetLocalPosition(
        Vec3(properties.Find<Vec2>("position").value_or(Vec2(0)), properties.Find<float>("z").value_or(0)));
    if (const auto scale = properties.Find<Vec2>("scale")) object.SetLocalScale(*scale);
    if (const auto rotation = properties.Find<float>("rotation")) object.SetLocalRotation(*rotation);
}

void Build(SceneObject& object, const Blueprint& blueprint) {
    Place(object, *blueprint.properties);
    for (const Blueprint::Part& part : blueprint.parts) {
        Component& component = object.Attach(part.factory, part.properties);
        const auto enabled = part.properties->Find<bool>("enabled");
        if (enabled && ComponentRegistry::Find(part.properties->Name()) == part.factory) component.SetEnabled(*enabled);
    }
    for (const Blueprint& childBlueprint : blueprint.children) {
        SceneObject& child = object.CreateChild();
        child.SetActive(StartsActive(childBlueprint));
        Build(child, childBlueprint);
    }
}

void RejectUnread(const Blueprint& blueprint) {
    blueprint.properties->Find<bool>("active");  // A root's is not used until it is activated.
    blueprint.properties->RejectUnread();
    for (const Blueprint::Part& part : blueprint.parts) part.properties->RejectUnread();
    for (const Blueprint& child : blueprint.children) RejectUnread(child);
}

}  // namespace

Template::Template(const TemplateLibrary& library, Properties definition)
    : _library(library), _definition(std::move(definition)), _name(_definition.Require<std::string>("name")) {}

const Template* Template::Find(std::string_view name) {
    return Ambient<TemplateLibrary>::Get().Find(name);
}

const Template& Template::Get(std::string_view name) {
    const Template* found = Find(name);
    if (!found) throw std::runtime_error(fmt::format("There is no template named '{}'", name));
    return *found;
}

bool Template::NeedsArguments() const {
    return _definition.Find<std::string>("needs").has_value();
}

SceneObject& Template::Instantiate(Handle<SceneObject> parent) const {
    return Activate(InstantiateInactive(parent));
}

SceneObject& Template::Instantiate(Scene& scene) const {
    return Activate(BuildInto(scene.CreateObject()));
}

SceneObject& Template::InstantiateInactive(Handle<SceneObject> parent) const {
    return BuildInto(parent ? parent->CreateChild() : SceneObject::Create());
}

SceneObject& Template::BuildInto(SceneObject& root) const {
    root.SetActive(false);
    try {
        if (!_blueprint) _blueprint = Expand(*this, _library);
        Build(root, *_blueprint);
        RejectUnread(*_blueprint);
        root.BindTree();
    } catch (...) {
        root.DestroyImmediate();
        throw;
    }
    return root;
}

SceneObject& Template::Activate(SceneObject& root) const {
    // `BuildInto` has expanded the blueprint by now.
    root.SetActive(_blueprint && StartsActive(*_blueprint));
    return root;
}

void Template::FailOnRoot(SceneObject& root, const std::type_info& missing) const {
    root.DestroyImmediate();
    _definition.Fail(fmt::format("the root of '{}' has no {}", _name, TypeName(missing)));
}

const Template* ReadTemplate(const Properties& properties, std::string_view key) {
    const std::string name = properties.Find<std::string>(key).value_or("");
    if (name.empty()) return nullptr;
    const Template* found = Template::Find(name);
    if (!found) properties.Fail(fmt::format("there is no template named '{}'", name));
    return found;
}
