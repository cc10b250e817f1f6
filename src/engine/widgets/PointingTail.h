#pragma once

#include <optional>

#include "base/Geometry.h"

class SceneObject;

/// Points `tail`, a part of `plate` anchored at the middle of its lower edge and drawn with its tip down, at `point`
/// beyond the plate's lower or upper edge, from the nearest place along that edge clear of its rounded corners, the
/// pointed end of its picture `beyond` past that edge. With no point, or one beside the plate, the tail hides. `point`
/// is in the world's units, which under a screen canvas are the screen's pixels.
void PointTailAt(SceneObject& tail, SceneObject& plate, std::optional<Vec2> point, float beyond);
/// How far past the plate's lower edge its template puts the pointed end of `tail`, to keep wherever it points.
float TailBeyond(SceneObject& tail);
