#pragma once

class SceneObject;

/// Shrinks a popup as a whole when its window is wider than the screen's canvas, as it is in a window held upright, so
/// that the window fits across with room to spare; its dim still covers the whole screen. A popup that fits is left at
/// its own size. On a 4:3 screen a wide window is drawn smaller to keep its close button off the camp's right column.
void FitPopupToScreen(SceneObject& popup);
