/*
 * Sets the camera's visible height from the screen's shape as the object awakes, then may switch
 * the camera off until the next frame.
 */
#include "ui/screen/DynamicScreen.h"

#include "core/Global.h"
#include "core/SRLog.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"

REGISTER_COMPONENT(DynamicScreen);

void DynamicScreen::Configure(const Properties& properties) {
    properties.Read("refreshEnabled", _refreshEnabled);
    properties.Read("pixelsToUnits", _pixelsToUnits);
}

void DynamicScreen::Awake() {
    const Handle<Camera> camera = Optional<Camera>();
    if (!camera) return SRLog::LogError("DynamicScreen needs a camera on its object");

    const Vec2 screen = World::Current().ScreenSize();
    const Vec2 reference = Canvas::ReferenceSize;
    const bool isNarrow = screen.x / screen.y < reference.x / reference.y;
    // A narrow screen needs extra height to keep the full width in view. With a reference of 1280
    // x 720, a 1024 x 768 screen gives 1280 * 768 / 1024 = 960.
    const float height = isNarrow ? reference.x * screen.y / screen.x : reference.y / _pixelsToUnits;
    camera->SetOrthographicSize(height / 2);

    // The runner must outlast this object's activity: a scene may hide itself as it awakes.
    if (_refreshEnabled) Global::StartCoroutine(RestForAFrame(camera));
}

Routine DynamicScreen::RestForAFrame(Handle<Camera> camera) {
    camera->SetEnabled(false);
    co_await NextFrame();
    // The camera may be destroyed during the wait, so the handle is tested again.
    if (camera) camera->SetEnabled(true);
}
