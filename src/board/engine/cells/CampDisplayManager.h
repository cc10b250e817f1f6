#pragma once

#include "core/SingletonForGameObject.h"

/// Holds the four layers of the board: tiles, objects, clouds and creatures. It makes them itself, as its children.
class CampDisplayManager final : public SingletonForGameObject<CampDisplayManager> {
public:
    SceneObject& GridContainer() const { return *_gridContainer; }
    SceneObject& ObjectContainer() const { return *_objectContainer; }
    SceneObject& CloudContainer() const { return *_cloudContainer; }
    SceneObject& RoruzeContainer() const { return *_roruzeContainer; }

    /// Both keep the object where it is in the world.
    void AddGrid(SceneObject& tile) { tile.SetParent(_gridContainer, Keep::World); }
    void AddCloud(SceneObject& cloud) { cloud.SetParent(_cloudContainer, Keep::World); }
    /// In the event camp objects stand behind the cloud of their own cell; elsewhere in front of it, and the creatures
    /// at their depth.
    void ChangeToZDepthObjectContainer(bool isEvent);

private:
    void CorvantaAwake() override;

    Handle<SceneObject> _gridContainer;
    Handle<SceneObject> _objectContainer;
    Handle<SceneObject> _cloudContainer;
    Handle<SceneObject> _roruzeContainer;
};
