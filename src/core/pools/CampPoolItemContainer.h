#pragma once

#include "engine/scene/Component.h"

class CampPoolGroup;

/// Marks a scene object as belonging to a pool. Like every handle to the object, a handle to this goes empty when the
/// item is released, so a former user cannot release it from under the next one.
class CampPoolItemContainer final : public Component {
public:
    /// Activates the object, placed as it was when new. The caller then parents and places it.
    SceneObject& GetItem();
    /// Recycles the object and puts it back. A second call does nothing.
    void Release();

private:
    friend class CampPoolGroup;

    /// An item that stands under another pooled object goes home when that one is recycled.
    void OnRecycle() override { Release(); }
    void Bind() override;
    void Join(CampPoolGroup& group);

    Handle<CampPoolGroup> _group;
    bool _isIdle = false;
    /// Game seconds at which it was last put back.
    double _idleSince = 0;
    Vec3 _originalPosition{0};
    Vec2 _originalScale{1};
    float _originalRotation = 0;
};
