#pragma once

#include <string>

#include "base/Geometry.h"
#include "base/Handle.h"

class CampPoolItemContainer;
class SceneObject;

/// Something that a cell borrows from the board's pools to show itself. All but `Object` are safe while none is held.
class CellItem {
public:
    /// Shown, at `position`, in the place of any that was held. False when there is no such template.
    bool Take(const std::string& templateName, Vec3 position);
    void Release();

    explicit operator bool() const { return static_cast<bool>(_item); }
    SceneObject& Object() const;
    bool IsShown() const;
    void SetShown(bool isShown);

private:
    Handle<CampPoolItemContainer> _item;
};
