#pragma once

#include "engine/scene/Component.h"

class Image;

/// The small gauge over a harvesting creature, filling as the harvest goes on.
///
/// Parts: "gauge", an image whose fill shows the progress.
class CreatureHarvestGauge : public Component {
public:
    void SetShow() { Object().SetActive(true); }
    void SetHide() { Object().SetActive(false); }
    /// Turns it to the creature's side.
    void SetDirection(float scaleX);
    /// Up to full.
    void SetProgress(float progress);
    float Progress() const;

private:
    void Bind() override;

    Handle<Image> _gauge;
};
