#pragma once

#include <string>

#include "engine/drawing/Bitmap.h"
#include "engine/drawing/Sprite.h"

class SceneObject;

/// What `root` and its active children show within `area` of the world, as a sprite of that size with its pivot at the
/// centre. The objects may be destroyed at once. It needs no camera or window, and `root` itself may be inactive; the
/// pixels are not worked out until the sprite is drawn.
Sprite Snapshot(const SceneObject& root, const Rect& area, std::string name = {}, float pixelsPerUnit = 1.5f);

/// The current world's screen as it is now.
Bitmap Screenshot();
