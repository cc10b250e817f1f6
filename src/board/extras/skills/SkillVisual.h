#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

class CampPoolItemContainer;

/// An effect that a skill has borrowed from the board's pools. It is empty when there is no such template, and once it
/// has gone back; all but `Object` are harmless then, so that a skill does its work with or without its picture.
class SkillVisual {
public:
    SkillVisual() = default;
    explicit SkillVisual(const std::string& templateName);

    explicit operator bool() const { return static_cast<bool>(_item); }
    SceneObject& Object() const;
    void SetPosition(Vec3 world) const;
    /// It then goes back to the pool with `parent`, if that is pooled first.
    void AttachTo(SceneObject& parent, Vec3 localPosition = Vec3(0)) const;
    void Release();

    template <typename T>
    Handle<T> Get() const {
        return _item ? Object().GetComponent<T>() : nullptr;
    }

private:
    Handle<CampPoolItemContainer> _item;
};
