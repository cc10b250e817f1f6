#pragma once

#include "engine/widgets/WidgetComponent.h"

class Canvas;

/// The walks over the objects under a canvas. Parents come before children, and earlier siblings before later ones.
namespace WidgetTree {

/// What `object` gets from itself and from all above it.
WidgetStyle StyleOf(const SceneObject& object);

/// Sizes from the leaves up, then places from the root down.
void LayOut(SceneObject& root);
/// Has the tree that holds `object` laid out again late in this frame. A tree is laid out only when something that
/// its layout reads has changed: a widget's shape or place, a label's text, what is active or running, the children's
/// order, the screen or the language; and again after any layout that changed something, until one changes nothing.
void RequestLayout(const SceneObject& object);
/// Has only the tree below `part` laid out again late in this frame, unless the whole tree is: for a change that
/// nothing outside `part` reads, as a scroll view's content moving within it.
void RequestLayoutBelow(SceneObject& part);
/// The outermost canvas above `object` or on it, which those requests go to; none outside every canvas.
Canvas* OutermostCanvasOf(const SceneObject& object);

// These two leave out inner canvases that are sorted by themselves.
void Draw(SceneObject& root, DrawList& list);
/// The object drawn last of those that block hits at a point of the world.
SceneObject* HitTest(SceneObject& root, Vec2 point);

}  // namespace WidgetTree
