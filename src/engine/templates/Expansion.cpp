#include "engine/templates/Expansion.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/templates/TemplateLibrary.h"

namespace {

constexpr std::string_view WithPrefix = "With.";

using Arguments = std::map<std::string, std::string, std::less<>>;
/// The objects that the user of a template wrote inside its element, by the slot that they are meant for.
using SlotContents = std::map<std::string, std::vector<Blueprint>>;

/// One use of a template: what the names in its text stand for.
struct Scope {
    const Template& source;
    const Scope* user;
    /// Put before a location, so that a message leads from the outermost use down to the mistake.
    std::string trail;
    Arguments arguments;
    SlotContents& slots;
};

/// What is written inside an element, sorted by kind.
struct Contents {
    std::vector<Properties> data;
    std::vector<Properties> components;
    SlotContents objects;
};

bool IsData(const Properties& element) {
    return std::islower(static_cast<unsigned char>(element.Name().front())) != 0;
}

bool IsParameterName(std::string_view text) {
    const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) &&
           std::ranges::all_of(text, isWordCharacter);
}

/// Attributes that steer the expansion and never reach a component.
bool IsDirective(std::string_view key) {
    return key == "if" || key == "unless" || key == "repeat" || key == "slot" || key == "with";
}

std::vector<std::string> Words(const Properties& element, std::string_view key) {
    return Text::SplitNonEmpty(element.Find<std::string>(key).value_or(""), ' ');
}

/// Braces around anything but a name, such as "{0}", are left alone.
std::string Substitute(std::string text, const Arguments& arguments, const Properties& element) {
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
        const size_t close = text.find('}', open);
        if (close == text.npos) break;
        const std::string name = text.substr(open + 1, close - open - 1);
        if (!IsParameterName(name)) {
            ++open;
            continue;
        }
        const auto argument = arguments.find(name);
        if (argument == arguments.end()) element.Fail(fmt::format("there is no parameter '{}'", name));
        text.replace(open, close - open + 1, argument->second);
        open += argument->second.size();
    }
    return text;
}

/// The element without its children, its parameters filled in. A value that was only an empty parameter is left out.
Properties Resolve(const Properties& element, const Scope& scope) {
    Properties resolved = scope.trail.empty() ? Properties(element.Name(), element)
                                              : Properties(element.Name(), scope.trail + element.Location());
    for (const Properties::Value& value : element.Values()) {
        std::string text = Substitute(value.text, scope.arguments, resolved);
        const bool isLeftOut = text.empty() && !value.text.empty() && !IsDirective(value.key);
        if (!isLeftOut) resolved.Set(value.key, std::move(text));
    }
    return resolved;
}

bool IsWanted(const Properties& resolved) {
    const auto holds = [](const std::string& text) { return !text.empty() && text != "false"; };
    return holds(resolved.Find<std::string>("if").value_or("true")) &&
           !holds(resolved.Find<std::string>("unless").value_or("false"));
}

/// Calls `visit` with each child that is wanted, as written and as resolved, once for each repeat.
template <typename Visit>
void ForEachChild(const Properties& parent, const Scope& scope, Visit visit) {
    for (const Properties& child : parent.Children()) {
        const auto visitIn = [&](const Scope& childScope) {
            const Properties resolved = Resolve(child, childScope);
            if (IsWanted(resolved)) visit(child, resolved, childScope);
        };
        const auto repeat = child.Find<std::string>("repeat");
        if (!repeat) {
            visitIn(scope);
            continue;
        }
        Properties counter(child.Name(), scope.trail + child.Location());
        counter.Set("repeat", Substitute(*repeat, scope.arguments, counter));
        Scope round = scope;
        for (int index = 0, count = counter.Require<int>("repeat"); index < count; ++index) {
            round.arguments["index"] = std::to_string(index);
            round.arguments["number"] = std::to_string(index + 1);
            visitIn(round);
        }
    }
}

void CopyValues(const Properties& from, Properties& to) {
    for (const Properties::Value& value : from.Values()) {
        if (!IsDirective(value.key)) to.Set(value.key, value.text);
    }
}

/// An element that holds only data, under the given name.
Properties ExpandData(std::string name, const Properties& element, const Properties& resolved, const Scope& scope) {
    Properties data(std::move(name), resolved);
    CopyValues(resolved, data);
    ForEachChild(element, scope, [&](const Properties& child, const Properties& resolvedChild, const Scope& inner) {
        data.AddChild(ExpandData(child.Name(), child, resolvedChild, inner));
    });
    return data;
}

ComponentFactory FactoryOf(std::string_view name, const Properties& element) {
    const ComponentFactory factory = ComponentRegistry::Find(name);
    if (!factory) element.Fail(fmt::format("there is no component named '{}'", name));
    return factory;
}

/// A second mention of a class adds to the values of the first.
void AddComponent(Blueprint& object, Properties properties) {
    const ComponentFactory factory = FactoryOf(properties.Name(), properties);
    const auto known = std::ranges::find(object.parts, factory, &Blueprint::Part::factory);
    if (known == object.parts.end()) {
        object.parts.push_back({factory, std::make_shared<Properties>(std::move(properties))});
        return;
    }
    CopyValues(properties, *known->properties);
    for (const Properties& data : properties.Children()) known->properties->AddChild(data);
}

class Expander {
public:
    explicit Expander(const TemplateLibrary& library) : _library(library) {}

    /// `use` is the element that asks for the template. The template's slots take their objects out of `slots`.
    Blueprint ExpandTemplate(const Template& source, const Properties& use, SlotContents& slots,
                             const Scope* user) const {
        for (const Scope* outer = user; outer; outer = outer->user) {
            if (&outer->source == &source) use.Fail(fmt::format("'{}' contains itself", source.Name()));
        }
        const std::string trail = user ? fmt::format("{}: in <{}>, ", use.Location(), source.Name()) : "";
        Scope scope{source, user, trail, DefaultsOf(source, use), slots};

        Properties overrides;
        for (const Properties::Value& value : use.Values()) {
            if (const auto parameter = scope.arguments.find(value.key); parameter != scope.arguments.end()) {
                parameter->second = value.text;
            } else {
                overrides.Set(value.key, value.text);
            }
        }

        const Properties& root = source.Definition().Children().front();
        const Properties resolvedRoot = Resolve(root, scope);
        if (!use.Find<std::string>("name")) {
            overrides.Set("name", resolvedRoot.Find<std::string>("name").value_or(source.Name()));
        }
        Blueprint object = ExpandObject(root, resolvedRoot, scope);
        CopyValues(overrides, *object.properties);
        return object;
    }

private:
    static Arguments DefaultsOf(const Template& source, const Properties& use) {
        Arguments arguments;
        for (const Properties::Value& value : source.Definition().Values()) {
            if (value.key != "name" && value.key != "needs") arguments[value.key] = value.text;
        }
        for (const std::string& name : Words(source.Definition(), "needs")) {
            arguments[name] = use.Require<std::string>(name);
        }
        return arguments;
    }

    Blueprint ExpandObject(const Properties& element, const Properties& resolved, const Scope& scope) const {
        Contents contents = ExpandContents(element, scope);
        // Within a template, its own name means the class of that name.
        const Template* inner = element.Name() == scope.source.Name() ? nullptr : _library.Find(element.Name());
        Blueprint object = inner ? ExpandTemplate(*inner, resolved, contents.objects, &scope) : PlainObject(resolved);

        for (const std::string& name : Words(resolved, "with")) {
            const ComponentFactory factory = FactoryOf(name, resolved);
            if (std::ranges::count(object.parts, factory, &Blueprint::Part::factory) > 0) continue;
            object.parts.push_back({factory, object.properties});
        }
        for (Properties& data : contents.data) object.properties->AddChild(std::move(data));
        for (Properties& component : contents.components) AddComponent(object, std::move(component));
        for (auto& [slot, children] : contents.objects) {
            if (!slot.empty()) resolved.Fail(fmt::format("<{}> has no slot '{}'", element.Name(), slot));
            std::ranges::move(children, std::back_inserter(object.children));
        }
        return object;
    }

    static Blueprint PlainObject(const Properties& resolved) {
        Blueprint object{std::make_shared<Properties>(resolved.Name(), resolved)};
        CopyValues(resolved, *object.properties);
        if (resolved.Name() == "Object") return object;

        const ComponentFactory factory = ComponentRegistry::Find(resolved.Name());
        if (!factory) resolved.Fail(fmt::format("<{}> is neither a component nor a template", resolved.Name()));
        object.parts.push_back({factory, object.properties});
        return object;
    }

    Contents ExpandContents(const Properties& element, const Scope& scope) const {
        Contents contents;
        ForEachChild(element, scope, [&](const Properties& child, const Properties& resolved, const Scope& inner) {
            const std::string& name = child.Name();
            const std::string slot = resolved.Find<std::string>("slot").value_or("");
            if (IsData(child)) {
                contents.data.push_back(ExpandData(name, child, resolved, inner));
            } else if (name.starts_with(WithPrefix)) {
                contents.components.push_back(ExpandData(name.substr(WithPrefix.size()), child, resolved, inner));
            } else if (name == "Slot") {
                std::ranges::move(FillSlot(child, resolved, inner), std::back_inserter(contents.objects[slot]));
            } else {
                contents.objects[slot].push_back(ExpandObject(child, resolved, inner));
            }
        });
        return contents;
    }

    /// What the template's user wrote for a slot, or else what the slot itself holds.
    std::vector<Blueprint> FillSlot(const Properties& slot, const Properties& resolved, const Scope& scope) const {
        auto given = scope.slots.extract(resolved.Find<std::string>("name").value_or(""));
        resolved.RejectUnread();
        return given ? std::move(given.mapped()) : ExpandContents(slot, scope).objects[""];
    }

    const TemplateLibrary& _library;
};

/// A blueprint is kept for as long as its template, so the room its lists were grown into is given back.
void ShrinkTree(Blueprint& blueprint) {
    blueprint.properties->Shrink();
    for (const Blueprint::Part& part : blueprint.parts) part.properties->Shrink();
    blueprint.parts.shrink_to_fit();
    blueprint.children.shrink_to_fit();
    for (Blueprint& child : blueprint.children) ShrinkTree(child);
}

}  // namespace

Blueprint Expand(const Template& source, const TemplateLibrary& library) {
    SlotContents nothing;
    const Properties use(source.Name(), source.Definition());
    Blueprint blueprint = Expander(library).ExpandTemplate(source, use, nothing, nullptr);
    ShrinkTree(blueprint);
    return blueprint;
}
