/*
 * Joins the bounds of the enabled sprite renderers under an object; the first one found starts the
 * box, so the world's origin is not drawn in.
 */
#include "engine/drawing/DrawnBounds.h"

#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

std::optional<Rect> DrawnBounds(const SceneObject& object) {
    std::optional<Rect> shown;
    for (const Handle<SpriteRenderer>& picture : object.GetComponentsInChildren<SpriteRenderer>()) {
        const std::optional<Rect> drawn = picture->IsEnabled() ? picture->Bounds() : std::nullopt;
        if (drawn) shown = shown ? shown->Including(drawn->min).Including(drawn->max) : *drawn;
    }
    return shown;
}
