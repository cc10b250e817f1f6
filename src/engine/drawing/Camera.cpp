/*
 * Turns world units into target pixels and back, and holds which layers are seen. The scale is
 * worked out afresh from the target's height and `_size` on each call, so the mappings follow a
 * resized screen or target texture at once. `OnEnable` and `OnDisable` keep the render system's
 * list of cameras, from which `Main` takes the first.
 */
#include "engine/drawing/Camera.h"

#include <algorithm>
#include <sstream>

#include "engine/drawing/DrawList.h"
#include "engine/drawing/RenderSystem.h"
#include "engine/drawing/RenderTexture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(Camera);

namespace {

constexpr float SmallestSize = 0.001f;

std::uint32_t MaskOf(const std::string& layerNames) {
    std::uint32_t mask = 0;
    std::istringstream names(layerNames);
    for (std::string name; names >> name;) mask |= Layer(name).Mask();
    return mask;
}

}  // namespace

Handle<Camera> Camera::Main() {
    const std::vector<Camera*> cameras = RenderSystem::Current().Cameras();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::SetOrthographicSize(float size) {
    // `PixelsPerUnit` divides by the size, so zero and negative values are raised to the smallest.
    _size = std::max(size, SmallestSize);
}

float Camera::Aspect() const {
    return static_cast<float>(TargetSize().x) / TargetSize().y;
}

Rect Camera::ViewRect() const {
    return Rect::Around(Vec2(Object().Position()), Vec2(Aspect(), 1) * (2 * _size));
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
    return Vec2(Object().Position()) + (screenPoint - Vec2(TargetSize()) / 2.0f) / PixelsPerUnit();
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    return WorldToScreenMapping().Apply(worldPoint);
}

// The offset puts the camera's position at the target's middle. With size 360 on 1280 by 720
// pixels the scale is 1; a camera at x 100 gives an offset of 540, so world x 100 lands on 640.
// The object's rotation plays no part.
Affine Camera::WorldToScreenMapping() const {
    const float scale = PixelsPerUnit();
    return Affine::From(Vec2(TargetSize()) / 2.0f - Vec2(Object().Position()) * scale, 0, Vec2(scale));
}

void Camera::Render() const {
    if (!_targetTexture) return;
    DrawList list;
    RenderSystem::Current().BuildDrawList(*this, list);
    _targetTexture->Render(list);
}

Vec2Int Camera::TargetSize() const {
    // A side of zero becomes 1, as `Aspect` divides by the height and `ScreenToWorld` by a scale
    // made from it.
    return glm::max(_targetTexture ? _targetTexture->Size() : World::Current().ScreenSize(), 1);
}

float Camera::PixelsPerUnit() const {
    return static_cast<float>(TargetSize().y) / (2 * _size);
}

void Camera::Configure(const Properties& properties) {
    if (const auto size = properties.Find<float>("size")) SetOrthographicSize(*size);
    properties.Read("depth", _depth);
    properties.Read("background", _background);
    if (const auto names = properties.Find<std::string>("layers")) _layerMask = MaskOf(*names);
    // Taken away after `layers` has replaced the mask, so a name in both is hidden.
    if (const auto names = properties.Find<std::string>("hiddenLayers")) _layerMask &= ~MaskOf(*names);
}

void Camera::CopyState(const Component& original) {
    const auto& camera = static_cast<const Camera&>(original);
    _size = camera._size;
    _depth = camera._depth;
    _background = camera._background;
    _layerMask = camera._layerMask;
    // The copy shares the texture, so both cameras draw into the same one.
    _targetTexture = camera._targetTexture;
}

void Camera::OnEnable() {
    RenderSystem::Current()._cameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds plain pointers, so a camera must leave it before it goes.
    std::erase(RenderSystem::Current()._cameras, this);
}
