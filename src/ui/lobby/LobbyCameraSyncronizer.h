#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Makes one camera follow the zoom of another, so that what each draws stays in register.
class LobbyCameraSyncronizer : public Component {
public:
    void SetCameras(Handle<Camera> mine, Handle<Camera> target);

    bool SyncSize = true;

private:
    void Configure(const Properties& properties) override;
    void LateUpdate() override;

    Handle<Camera> _myCamera;
    Handle<Camera> _targetCamera;
};
