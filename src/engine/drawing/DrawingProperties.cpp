/*
 * Reads drawing values out of a component's properties, looking sprites up by name in the ambient
 * library.
 */
#include "engine/drawing/DrawingProperties.h"

#include <fmt/format.h>

#include "base/Ambient.h"
#include "engine/drawing/SpriteLibrary.h"
#include "engine/scene/Properties.h"

Sprite ReadSprite(const Properties& properties, std::string_view key) {
    const std::string name = properties.Find<std::string>(key).value_or("");
    // An empty name counts as none, so content can ask for no sprite without an error.
    if (name.empty()) return {};
    Sprite sprite = Ambient<SpriteLibrary>::Get().Find(name);
    if (!sprite) properties.Fail(fmt::format("there is no sprite named '{}'", name));
    return sprite;
}

Blend ReadBlend(const Properties& properties) {
    return properties.Find<bool>("additive").value_or(false) ? Blend::Additive : Blend::Normal;
}
