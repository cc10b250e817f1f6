#include "engine/drawing/Camera.h"

#include <algorithm>
#include <sstream>

#include "engine/drawing/RenderSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(Camera);

namespace {

constexpr float SmallestSize = 0.001f;

Vec2 ScreenSize() {
    return glm::max(World::Current().ScreenSize(), 1);
}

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
    _size = std::max(size, SmallestSize);
}

float Camera::Aspect() const {
    return ScreenSize().x / ScreenSize().y;
}

Rect Camera::ViewRect() const {
    return Rect::Around(Vec2(Object().Position()), Vec2(Aspect(), 1) * (2 * _size));
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
    return Vec2(Object().Position()) + (screenPoint - ScreenSize() / 2.0f) / PixelsPerUnit();
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    return WorldToScreenMapping().Apply(worldPoint);
}

Affine Camera::WorldToScreenMapping() const {
    const float scale = PixelsPerUnit();
    return Affine::From(ScreenSize() / 2.0f - Vec2(Object().Position()) * scale, 0, Vec2(scale));
}

float Camera::PixelsPerUnit() const {
    return ScreenSize().y / (2 * _size);
}

void Camera::Configure(const Properties& properties) {
    if (const auto size = properties.Find<float>("size")) SetOrthographicSize(*size);
    properties.Read("depth", _depth);
    properties.Read("background", _background);
    if (const auto names = properties.Find<std::string>("layers")) _layerMask = MaskOf(*names);
    if (const auto names = properties.Find<std::string>("hiddenLayers")) _layerMask &= ~MaskOf(*names);
}

void Camera::CopyState(const Component& original) {
    const auto& camera = static_cast<const Camera&>(original);
    _size = camera._size;
    _depth = camera._depth;
    _background = camera._background;
    _layerMask = camera._layerMask;
}

void Camera::OnEnable() {
    RenderSystem::Current()._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderSystem::Current()._cameras, this);
}
