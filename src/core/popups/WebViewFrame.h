#pragma once

#include "base/Geometry.h"

/// The titled popup that frames the platform's web view.
class WebViewFrame {
public:
    virtual ~WebViewFrame() = default;

    /// Shows or queues the frame with the title; gives the area that the page is to cover, in screen points. Throws,
    /// as an empty handle does, when the frame cannot be made.
    virtual Rect Open(int titleStringID) = 0;
    /// Hides the frame if it shows; makes no popups where none exist yet.
    virtual void Close() = 0;
};
