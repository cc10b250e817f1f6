#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Sizes the camera of its object so that at least 1280 x 720 units are seen, whatever the shape of the screen.
///
/// Properties: `refreshEnabled` (the camera rests for the first frame), `pixelsToUnits`.
class DynamicScreen : public Component {
private:
    void Configure(const Properties& properties) override;
    void Awake() override;

    static Routine RestForAFrame(Handle<Camera> camera);

    bool _refreshEnabled = true;
    float _pixelsToUnits = 1;
};
