#pragma once

#include "engine/tweens/Tweens.h"
#include "engine/widgets/Widget.h"

// `Fade`, `Tint`, `Resize` and `Fill` of `Tweens.h` work on widgets as they are.
namespace Tweens {

inline Tween MoveAnchored(Widget& widget, Vec2 to, float seconds) {
    return Property(widget, &Widget::AnchoredPosition, &Widget::SetAnchoredPosition, to, seconds);
}

}  // namespace Tweens
