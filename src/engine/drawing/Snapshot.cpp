/*
 * Draws without a window: a tree's area is recorded as a draw list that its texture turns into
 * pixels later, while the whole screen is rendered at once.
 */
#include "engine/drawing/Snapshot.h"

#include "engine/drawing/DrawList.h"
#include "engine/drawing/RenderSystem.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/Texture.h"
#include "engine/drawing/devices/SoftwareRenderDevice.h"

namespace {

constexpr float LargestSide = 2048;

}  // namespace

Sprite Snapshot(const SceneObject& root, const Rect& area, std::string name, float pixelsPerUnit) {
    const Vec2Int size(glm::clamp(glm::round(area.Size() * pixelsPerUnit), 1.0f, LargestSide));
    DrawList list(size);
    if (!area.IsEmpty()) {
        // Taken from the clamped size, so the area still fills the picture: 3000 by 1000 units at
        // 1 pixel per unit become 2048 by 1000 pixels, scaled by about 0.68 and 1.
        const Vec2 scale = Vec2(size) / area.Size();
        list.SetView(Affine::From(-area.min * scale, 0, scale));

        std::vector<Renderer*> renderers;
        for (const Handle<Renderer>& renderer : root.GetComponentsInChildren<Renderer>()) {
            if (renderer->IsEnabled() && !renderer->IsInScreenSpace()) renderers.push_back(renderer.Get());
        }
        RenderSystem::DrawSorted(RenderSystem::Independent(std::move(renderers)), list);
    }
    // Its pixels are made when a device first meets it, and the device keeps them from then on.
    auto texture =
        std::make_shared<Texture>(size, [list = std::move(list)] { return RenderToBitmap(list, SourcePixels::Fresh); });
    // The rectangle stays in the area's units, however the pixels were clamped.
    return {std::move(texture), Rect::Around(Vec2(0), area.Size()), {}, std::move(name)};
}

Bitmap Screenshot() {
    DrawList list;
    RenderSystem::Current().BuildDrawList(list);
    return RenderToBitmap(list);
}
