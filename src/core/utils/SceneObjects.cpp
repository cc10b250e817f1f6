/*
 * Helpers that set layers, drawing order and placement on scene objects, and remove components.
 * Both ways of instantiating a template finish in `SetTransformState`, so the new object ends up
 * at its parent's origin whatever placement the template had.
 */
#include "core/utils/SceneObjects.h"

#include "core/SRLog.h"
#include "engine/drawing/Renderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widget.h"

namespace Utility {

void SetLayerObjAndChild(const Handle<SceneObject>& object, Layer layer) {
    if (object) object->SetLayerOfTree(layer);
}

void SetOrderInLayerObjAndChild(SceneObject& object, int orderInLayer) {
    for (const auto& renderer : object.GetComponentsInChildren<Renderer>(Search::All)) {
        renderer->SetSortingOrder(orderInLayer);
    }
}

void SetTransformState(SceneObject& object, Handle<SceneObject> parent) {
    // Scale and position are reset only after the move to the new parent, because they are
    // relative to it. Rotation is not reset here.
    object.SetParent(std::move(parent), Keep::World);
    object.SetLocalScale(1.0f);
    object.SetLocalPosition(Vec3(0));
}

SceneObject& InstantiateSceneObject(const Template& source, Handle<SceneObject> parent) {
    SceneObject& object = source.Instantiate(parent);
    SetTransformState(object, parent);
    return object;
}

void AutoGUIResize(SceneObject& layer) {
    constexpr Vec2 DebugLayerSize{1280, 360};
    // Each axis scales on its own: a 1920 x 1080 screen gives 1.5 across and 3 down.
    layer.SetLocalScale(Vec2(World::Current().ScreenSize()) / DebugLayerSize);
}

}  // namespace Utility

void Utils::DestroyComponent(const Handle<Component>& component) {
    if (component.As<Widget>()) return SRLog::LogError(" Destroying the transform component is not allowed.");
    if (component) component->Remove();
}
