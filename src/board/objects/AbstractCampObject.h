#pragma once

#include <memory>

#include "engine/scene/Component.h"

struct SCampObjectData;

/// The placement and the saved record of a board object.
class AbstractCampObject : public Component {
public:
    /// The child that carries the skin, and is scaled with it.
    SceneObject& Pivot() const { return *_pivot; }

    /// Null once the object has left the save, and for the islands, which never have a record.
    const std::shared_ptr<SCampObjectData>& Data() const { return _data; }
    bool IsHasData() const { return _data != nullptr; }

    /// Where the object stands in the object container, or is on its way to.
    Vec3 DisplayPos() const { return _displayPos; }
    float GetX() const { return _displayPos.x; }
    float GetY() const { return _displayPos.y; }
    void SetX(float x);
    void SetY(float y);
    /// In the object container, like a cell's display position.
    void SetPosition(Vec3 position);
    /// In the world.
    Vec3 GetPosition() const { return Object().Position(); }

    virtual void Despawn() {}

protected:
    void Bind() override { _pivot = Require("pivot"); }
    void OnRecycle() override { _data = nullptr; }

    std::shared_ptr<SCampObjectData> _data;
    Vec3 _displayPos{0};

private:
    Handle<SceneObject> _pivot;
};
