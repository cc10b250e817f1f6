#pragma once

#include <cstdint>
#include <memory>

#include "base/Color.h"
#include "engine/scene/Component.h"

class RenderTexture;

/// An orthographic view of the world, centred on its object and filling the screen, or its target texture when it has
/// one. Screen points are pixels from the bottom left. A camera with a target draws only when told to `Render`, even
/// while it runs.
///
/// Properties: `size`, `depth`, `background`, and the names of the only `layers` that it sees or of `hiddenLayers`.
class Camera final : public Component {
public:
    /// The running camera that is drawn first, if any.
    static Handle<Camera> Main();

    /// Half the height of the view, in units.
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size);
    /// Width over height.
    float Aspect() const;
    /// The part of the world that is seen.
    Rect ViewRect() const;

    /// A camera of greater depth is drawn over the others.
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    /// Clear unless told otherwise.
    Color Background() const { return _background; }
    void SetBackground(Color background) { _background = background; }
    std::uint32_t LayerMask() const { return _layerMask; }
    void SetLayerMask(std::uint32_t mask) { _layerMask = mask; }
    bool Sees(Layer layer) const { return (_layerMask & layer.Mask()) != 0; }

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _targetTexture; }
    /// None draws to the screen again.
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _targetTexture = std::move(texture); }
    /// In pixels, never zero: the target texture's, else the screen's.
    Vec2Int TargetSize() const;
    /// Draws what it sees into its target texture now; without one it does nothing.
    void Render() const;

    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    Affine WorldToScreenMapping() const;

private:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;
    void OnEnable() override;
    void OnDisable() override;

    float PixelsPerUnit() const;

    float _size = 360;
    int _depth = 0;
    Color _background{0, 0, 0, 0};
    std::uint32_t _layerMask = ~0u;
    std::shared_ptr<RenderTexture> _targetTexture;
};
