#pragma once

#include "engine/widgets/WidgetComponent.h"

/// The walks over the objects under a canvas. Parents come before children, and earlier siblings before later ones.
namespace WidgetTree {

/// What `object` gets from itself and from all above it.
WidgetStyle StyleOf(const SceneObject& object);

/// Sizes from the leaves up, then places from the root down.
void LayOut(SceneObject& root);

// These two leave out inner canvases that are sorted by themselves.
void Draw(SceneObject& root, DrawList& list);
/// The object drawn last of those that block hits at a point of the world.
SceneObject* HitTest(SceneObject& root, Vec2 point);

}  // namespace WidgetTree
