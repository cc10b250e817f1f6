/*
 * Drifts the lobby's clouds to the right in fixed steps. Each cell reads part names and speeds in
 * `Configure`, resolves them to objects in `Bind`, and moves them only while the camp given to
 * `SetCamp` is its target. The weather cell reuses the plain drift, then adds clouds started by
 * its own timer and a flare turned by the real clock.
 */
#include "scenes/background/LobbyClouds.h"

#include <cmath>

#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(LobbyCloudCell);
REGISTER_COMPONENT(LobbyWeatherCloudCell);

namespace {

/// Half the width of the screen's reference size, past which a cloud has left it.
constexpr float HalfScreen = 640;

// Children of another name are skipped, so plain and special clouds can stand in one property
// list.
std::vector<std::pair<std::string, float>> ReadClouds(const Properties& properties, std::string_view element) {
    std::vector<std::pair<std::string, float>> clouds;
    for (const Properties& data : properties.Children()) {
        if (data.Name() != element) continue;
        clouds.emplace_back(data.Require<std::string>("part"), data.Require<float>("speed"));
    }
    return clouds;
}

float HalfWidth(const SceneObject& cloud) {
    const Handle<SpriteRenderer> sprite = cloud.GetComponent<SpriteRenderer>();
    const float width = sprite ? sprite->Size().x : 0;
    // The absolute value keeps a mirrored cloud's width positive: 200 wide at scale -1.5 gives
    // 150. Without a sprite the half width is 0.
    return width * std::abs(cloud.LocalScale().x) / 2;
}

}  // namespace

void LobbyCloudCell::Configure(const Properties& properties) {
    properties.Read("targetCamp", _targetCamp);
    _cloudParts = ReadClouds(properties, "cloud");
}

std::vector<LobbyBGCloud> LobbyCloudCell::BindClouds(const Component& host,
                                                     const std::vector<std::pair<std::string, float>>& parts) {
    std::vector<LobbyBGCloud> clouds;
    clouds.reserve(parts.size());
    // A part that isn't found keeps its place as an empty handle, so a special cloud's index still
    // picks its own start time.
    for (const auto& [part, speed] : parts) clouds.push_back({host.Object().FindDescendant(part), speed});
    return clouds;
}

void LobbyCloudCell::Bind() {
    _cloudArr = BindClouds(*this, _cloudParts);
}

void LobbyCloudCell::SetCamp(eCampType camp) {
    // The layer is switched on whatever the camp; the match with `_targetCamp` decides only
    // whether it moves.
    _currentCamp = camp;
    Object().SetActive(true);
}

void LobbyCloudCell::Disable() {
    Object().SetActive(false);
}

bool LobbyCloudCell::IsPastRightEdge(const SceneObject& cloud) {
    return cloud.LocalPosition().x > HalfWidth(cloud) + HalfScreen;
}

void LobbyCloudCell::MoveClouds(float seconds) {
    for (const LobbyBGCloud& cloud : _cloudArr) {
        if (!cloud.Img) continue;
        Vec3 position = cloud.Img->LocalPosition() + Vec3{1, 0, 0} * cloud.Speed * seconds;
        cloud.Img->SetLocalPosition(position);
        if (IsPastRightEdge(*cloud.Img)) {
            // A cloud 200 wide at scale 1 leaves past 740 and comes back at -740, just out of
            // sight on the left.
            position.x = -(HalfWidth(*cloud.Img) + HalfScreen);
            cloud.Img->SetLocalPosition(position);
        }
    }
}

void LobbyCloudCell::FixedUpdate() {
    if (IsOverItsCamp()) MoveClouds(Time::FixedDelta());
}

void LobbyWeatherCloudCell::Configure(const Properties& properties) {
    LobbyCloudCell::Configure(properties);
    _specialParts = ReadClouds(properties, "special");
    // `FixedUpdate` indexes arrays of `SpecialCount` entries by a cloud's place in this list, so a
    // sixth would reach past their end.
    if (_specialParts.size() > SpecialCount) properties.Fail("at most five special clouds");
    properties.Read("sunFlare", _sunFlarePart);
    properties.Read("speed", _speed);
}

void LobbyWeatherCloudCell::Bind() {
    LobbyCloudCell::Bind();
    _specialCloudArr = BindClouds(*this, _specialParts);
    _sunFlare = _sunFlarePart.empty() ? nullptr : Object().FindDescendant(_sunFlarePart);
}

float LobbyWeatherCloudCell::SunFlareAngle(double swing) {
    // The second remainder brings negative swings into range: -10 becomes 70, which tilts the
    // flare to 40 - 30 - 25 = -15. From 0 the tilt climbs from -25 to 15 at 40, then falls back.
    const double t = std::fmod(std::fmod(swing, 80.0) + 80.0, 80.0);
    return static_cast<float>(40 - std::abs(t - 40) - 25);
}

void LobbyWeatherCloudCell::FixedUpdate() {
    // The timer stands still over other camps, so the start times count only seconds spent over
    // this one.
    if (!IsOverItsCamp()) return;
    const float step = Time::FixedDelta();
    _timer += step;
    MoveClouds(step);

    for (size_t i = 0; i < _moveTimeIntervals.size(); ++i) {
        // `_timer` stays above the interval once it is reached, so `_hasMoved` is what stops a
        // finished cloud from starting again.
        if (_timer >= _moveTimeIntervals[i] && !_hasMoved[i]) _isMovingSpecial[i] = _hasMoved[i] = true;
    }
    // A shaped cloud crosses once, and stays away until the lobby is loaded again.
    for (size_t i = 0; i < _specialCloudArr.size(); ++i) {
        const LobbyBGCloud& cloud = _specialCloudArr[i];
        if (!_isMovingSpecial[i] || !cloud.Img) continue;
        cloud.Img->SetActive(true);
        cloud.Img->SetLocalPosition(cloud.Img->LocalPosition() + Vec3{1, 0, 0} * cloud.Speed * step);
        if (IsPastRightEdge(*cloud.Img)) {
            _isMovingSpecial[i] = false;
            cloud.Img->SetActive(false);
        }
    }
    // The angle comes from the clock and not from `_timer`, so after a pause the flare jumps to
    // where the clock puts it.
    if (_sunFlare) _sunFlare->SetLocalRotation(SunFlareAngle(Time::RealNow() * _speed));
}
