#include "board/engine/cells/CampDisplayManager.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(CampDisplayManager);

namespace {

// Objects stand nearer than the tiles and clouds of the main camp, and farther than the event camp's clouds.
constexpr Vec3 POSITION_OBJECT_LOBBY{0, 0, -150};
constexpr Vec3 POSITION_OBJECT_EVENT{0, 0, 20};

}  // namespace

void CampDisplayManager::CorvantaAwake() {
    SingletonForGameObject::CorvantaAwake();
    const auto layer = [this](std::string_view name) {
        Handle<SceneObject> found = Object().Find(name);
        return found ? found : Handle<SceneObject>(&Object().CreateChild(std::string(name)));
    };
    _gridContainer = layer("gridContainer");
    _objectContainer = layer("objectContainer");
    _cloudContainer = layer("cloudContainer");
    _roruzeContainer = layer("roruzeContainer");
    ChangeToZDepthObjectContainer(false);
}

void CampDisplayManager::ChangeToZDepthObjectContainer(bool isEvent) {
    if (_objectContainer) _objectContainer->SetLocalPosition(isEvent ? POSITION_OBJECT_EVENT : POSITION_OBJECT_LOBBY);
    // A creature's depth is where its feet are, as a thing's is where its cell is; at the objects' depth, one that
    // stands in front of a thing is drawn in front of it, and one behind it behind. The event camp's objects stand a
    // little farther than the creatures already.
    if (_roruzeContainer) _roruzeContainer->SetLocalPosition(isEvent ? Vec3(0) : POSITION_OBJECT_LOBBY);
}
