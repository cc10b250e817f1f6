#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/board/CampType.h"
#include "engine/scene/Component.h"

/// A cloud of the lobby's sky, and how fast it drifts to the right in units a second.
struct LobbyBGCloud {
    Handle<SceneObject> Img;
    float Speed = 0;
};

/// Clouds that drift across the sky behind one kind of camp and come round again on the left.
///
/// Properties: `targetCamp`; and for each cloud a `<cloud part="NAME" speed="UNITS"/>`.
class LobbyCloudCell : public Component {
public:
    /// Shows the layer over a camp.
    void SetCamp(eCampType camp);
    void Disable();

protected:
    void Configure(const Properties& properties) override;
    void Bind() override;
    void FixedUpdate() override;

    bool IsOverItsCamp() const { return _targetCamp == _currentCamp; }
    void MoveClouds(float seconds);
    /// Whether it has gone past the right edge of the screen.
    static bool IsPastRightEdge(const SceneObject& cloud);
    static std::vector<LobbyBGCloud> BindClouds(const Component& host,
                                                const std::vector<std::pair<std::string, float>>&);

    std::vector<LobbyBGCloud> _cloudArr;
    eCampType _targetCamp = eCampType::MAIN;
    eCampType _currentCamp = eCampType::MAIN;

private:
    std::vector<std::pair<std::string, float>> _cloudParts;
};

/// The clouds of the weather: the plain ones, up to five shaped clouds that cross the sky once each after longer and
/// longer times, and a sun flare that swings to and fro.
///
/// Properties: those of `LobbyCloudCell`; `<special part="NAME" speed="UNITS"/>`; `sunFlare`, the part; `speed`,
/// the flare's.
class LobbyWeatherCloudCell final : public LobbyCloudCell {
public:
    static constexpr float MaxAngle = 15;
    static constexpr float MinAngle = -25;
    static constexpr size_t SpecialCount = 5;

    /// The flare's tilt at a point of its swing, which takes 80.
    static float SunFlareAngle(double swing);

private:
    void Configure(const Properties& properties) override;
    void Bind() override;
    void FixedUpdate() override;

    std::array<bool, SpecialCount> _hasMoved{};
    std::array<bool, SpecialCount> _isMovingSpecial{};
    std::vector<LobbyBGCloud> _specialCloudArr;
    Handle<SceneObject> _sunFlare;
    float _speed = 1;
    static constexpr std::array<float, SpecialCount> _moveTimeIntervals{300, 600, 1200, 2400, 4800};
    float _timer = 0;

    std::vector<std::pair<std::string, float>> _specialParts;
    std::string _sunFlarePart;
};
