#pragma once

#include "engine/drawing/Bitmap.h"
#include "engine/drawing/RenderDevice.h"

/// Draws without a window or a graphics card, filtering as one would.
Bitmap RenderToBitmap(const DrawList& list);

/// A device whose target is a bitmap.
class SoftwareRenderDevice final : public RenderDevice {
public:
    void Render(const DrawList& list) override { _picture = RenderToBitmap(list); }

    const Bitmap& Picture() const { return _picture; }

private:
    Bitmap _picture;
};
