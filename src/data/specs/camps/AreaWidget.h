#pragma once

#include <string_view>

#include "base/Geometry.h"
#include "base/Handle.h"

class CampPoolItemContainer;
class SceneObject;

/// A widget borrowed from the board's pool to stand above a cell. Areas outlive the board, so it simply reads as not
/// held once the board is gone.
class AreaWidget {
public:
    void Take(std::string_view templateName, Vec2Int cell);
    /// Does nothing when none is held.
    void GiveBack();

    bool IsHeld() const { return static_cast<bool>(_object); }
    bool IsVisible() const;
    /// Hides it without giving it back.
    void Hide();
    SceneObject& Object() const { return *_object; }

private:
    Handle<CampPoolItemContainer> _item;
    Handle<SceneObject> _object;
};
