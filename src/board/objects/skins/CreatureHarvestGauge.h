#pragma once

#include "engine/scene/Component.h"

class Image;
class Widget;

/// The small gauge over a harvesting creature, filling as the harvest goes on.
///
/// Parts: "back", the bar, and "gauge" on it, an image whose fill shows the progress.
class CreatureHarvestGauge : public Component {
public:
    void SetShow() { Object().SetActive(true); }
    void SetHide() { Object().SetActive(false); }
    /// Turns it to the creature's side.
    void SetDirection(float scaleX);
    /// Up to full.
    void SetProgress(float progress);
    float Progress() const;
    /// The bar hides while it would come over the Spring Angel, who descends beside the creatures at work.
    void GiveWayToAngel();

private:
    void Bind() override;

    Handle<Widget> _back;
    Handle<Image> _gauge;
};
