/*
 * Each frame, after the ordinary updates, centres its object on the main camera at a fixed depth
 * and scales it to the view.
 */
#include "core/app/background/ScreenBackdrop.h"

#include "core/config/GameConfig.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(ScreenBackdrop);

void ScreenBackdrop::Configure(const Properties& properties) {
    properties.Read("depth", _depth);
}

void ScreenBackdrop::LateUpdate() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 at = camera->Object().Position();
    Object().SetPosition(Vec3{at.x, at.y, _depth});
    // An orthographic size of 720 against the half height of 360 gives a scale of 2.
    Object().SetLocalScale(camera->OrthographicSize() / GameConfig::HALF_DESIRED_HEIGHT);
}
