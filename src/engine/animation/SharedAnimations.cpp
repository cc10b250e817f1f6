/*
 * Gets a controller or clip from the template that a value names, or else from the element itself.
 * A template's data is read once and kept in the current world under the template's name; inline
 * data is made anew at each call. Reading a controller comes back here for the clip of each state,
 * so different controllers can share one clip.
 */
#include "engine/animation/SharedAnimations.h"

#include <map>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/World.h"
#include "engine/templates/Template.h"

namespace {

/// The root of a template that only holds data. Making it checks the data, so the build finds mistakes in it.
template <typename Data>
class SharedData final : public Component {
    void Configure(const Properties& properties) override { Data::Read(properties); }
};

using SharedController = SharedData<AnimatorController>;
using SharedClip = SharedData<AnimationClip>;
REGISTER_COMPONENT(SharedController);
REGISTER_COMPONENT(SharedClip);

// Each kind of data has its own cache, so a controller and a clip never meet under one name.
template <typename Data>
struct Cache final : WorldSystem {
    std::map<std::string, std::shared_ptr<const Data>> byName;
};

template <typename Data>
std::shared_ptr<const Data> NamedOrInline(const Properties& properties, std::string_view key, std::string_view root) {
    const Template* source = ReadTemplate(properties, key);
    if (!source) return std::make_shared<const Data>(Data::Read(properties));

    const Properties& definition = source->Definition().Children().front();
    if (definition.Name() != root) properties.Fail(fmt::format("'{}' is not a <{}>", source->Name(), root));
    // The first use inserts a null entry, filled through this reference. If reading throws, it
    // stays null and the next call reads again.
    std::shared_ptr<const Data>& known = World::Current().System<Cache<Data>>().byName[source->Name()];
    if (!known) known = std::make_shared<const Data>(Data::Read(definition));
    return known;
}

}  // namespace

std::shared_ptr<const AnimatorController> SharedAnimations::ControllerOf(const Properties& properties) {
    return NamedOrInline<AnimatorController>(properties, "controller", "SharedController");
}

std::shared_ptr<const AnimationClip> SharedAnimations::ClipOf(const Properties& properties) {
    return NamedOrInline<AnimationClip>(properties, "clip", "SharedClip");
}
