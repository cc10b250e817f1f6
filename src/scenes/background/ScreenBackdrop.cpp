/*
 * Centres its object on the main camera and scales it to the view at each late update; without a
 * camera it stays as it was.
 */
#include "scenes/background/ScreenBackdrop.h"

#include <algorithm>

#include "core/config/GameConfig.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(ScreenBackdrop);

void ScreenBackdrop::Configure(const Properties& properties) {
    properties.Read("depth", _depth);
    properties.Read("width", _width);
}

void ScreenBackdrop::LateUpdate() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 at = camera->Object().Position();
    Object().SetPosition(Vec3{at.x, at.y, _depth});
    const float widthSeen = camera->Aspect() * GameConfig::DESIRED_HEIGHT;
    // A view 1600 wide over a 1280 picture gives 1.25; narrower views keep 1, so the picture never
    // shrinks to fit.
    const float fit = std::max(1.0f, widthSeen / _width);
    Object().SetLocalScale(fit * camera->OrthographicSize() / GameConfig::HALF_DESIRED_HEIGHT);
}
