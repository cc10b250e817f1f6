#pragma once

#include "engine/widgets/WidgetComponent.h"

/// Fades, greys or shuts off its object and all below it together.
///
/// Properties: `alpha`, `grey`, `interactable`, `blocksHits`.
class FadeGroup final : public WidgetComponent {
public:
    float Alpha() const { return _style.opacity; }
    void SetAlpha(float alpha) { _style.opacity = alpha; }
    void SetGrey(bool grey) { _style.grey = grey ? 1 : 0; }
    /// When off, controls do not answer, but look the same and still stop the pointer.
    bool IsInteractable() const { return _style.isInteractable; }
    void SetInteractable(bool interactable) { _style.isInteractable = interactable; }
    /// When off, the pointer goes through the whole group.
    void SetBlocksHits(bool blocks) { _style.blocksHits = blocks; }

    void Restyle(WidgetStyle& style) const override;
    /// What an object and all below it take over from a group that fades, greys or shuts them off as `group` says.
    static void Fade(WidgetStyle& style, const WidgetStyle& group);

private:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;

    WidgetStyle _style;
};
