#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"

/// Scrolls its part "clouds", a picture that repeats every `period` units, sideways without end.
///
/// Properties: `period`, and `speed` in periods a second.
class MovingEffect : public Component {
    void Configure(const Properties& properties) override {
        properties.Read("speed", _speed);
        properties.Read("period", _period);
    }

    void Bind() override { _clouds = Optional("clouds"); }

    void Update() override {
        if (!_clouds) return;
        _offset = std::fmod(_offset + _speed * Time::Delta(), 1.0f);
        _clouds->SetLocalPosition(Vec2(-_offset * _period, _clouds->LocalPosition().y));
    }

    Handle<SceneObject> _clouds;
    float _speed = 0.1f;
    float _period = 1280;
    float _offset = 0;
};

REGISTER_COMPONENT(MovingEffect);
