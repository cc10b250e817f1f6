#pragma once

#include <string>

#include "base/Geometry.h"
#include "base/Handle.h"

class CampPoolItemContainer;
class SceneObject;

/// A widget borrowed from the board's pool to stand above a cell. Areas outlive the board, so it simply reads as not
/// held once the board is gone.
class AreaWidget {
public:
    /// False when there is no such template.
    bool Take(const std::string& templateName, Vec2Int cell);
    /// The pool drops the widget's listeners. Does nothing when none is held.
    void GiveBack();

    bool IsHeld() const { return static_cast<bool>(_item); }
    bool IsVisible() const;
    /// Hides it without giving it back.
    void Hide();
    SceneObject& Object() const;

private:
    Handle<CampPoolItemContainer> _item;
};
