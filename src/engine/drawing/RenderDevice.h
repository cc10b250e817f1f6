#pragma once

class DrawList;

/// Turns draw lists into pixels: `SdlRenderDevice` for a window, `SoftwareRenderDevice` for a bitmap.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// Clears the target to the list's background and draws the list. Showing the result is up to the caller.
    virtual void Render(const DrawList& list) = 0;
};
