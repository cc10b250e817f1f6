#pragma once

#include "engine/drawing/Bitmap.h"
#include "engine/drawing/RenderDevice.h"

/// Whether a drawing keeps the pixels of the pictures it draws for the next: worth it where every frame is drawn so,
/// waste where a picture is drawn once and handed on, as a snapshot's is on its way to the card.
enum class SourcePixels { Kept, Fresh };

/// Draws without a window or a graphics card, filtering as one would.
Bitmap RenderToBitmap(const DrawList& list, SourcePixels sources = SourcePixels::Kept);

/// A device whose target is a bitmap.
class SoftwareRenderDevice final : public RenderDevice {
public:
    void Render(const DrawList& list) override { _picture = RenderToBitmap(list); }

    const Bitmap& Picture() const { return _picture; }

private:
    Bitmap _picture;
};
