#include "engine/drawing/effects/ParticleEmitter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

#include "base/Random.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/DrawingProperties.h"
#include "engine/drawing/RenderSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(ParticleEmitter);

namespace {

constexpr std::size_t MostParticles = 500;
/// Neighbouring seeds would otherwise begin with nearly the same numbers.
constexpr unsigned SeedScatter = 2654435761u;
/// Room around the bounds for rounding on the way to the screen.
constexpr float BoundsSlack = 1;
/// Frames that may wait to be run: a second's.
constexpr std::size_t MostFramesBehind = 45;

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Ramp(float value, float length) {
    return value < length ? value / length : 1;
}

}  // namespace

/// The lengths of a world's latest frames, for the emitters whose particles go with their objects, and their turns:
/// each such emitter runs what went by once in so many frames, so that no frame visits them all and none falls further
/// behind than the lengths kept. A frame counts for an emitter that runs when the frame's late updates begin, as its
/// own late update would have.
class ParticleFrames final : public WorldSystem {
public:
    ParticleFrames() : WorldSystem(FramePhase::Late) {}

    std::uint64_t Count() const { return _count; }

    /// The lengths of the frames after the first `from` of them.
    std::span<const float> Since(std::uint64_t from) const {
        if (from >= _count) return {};
        const std::uint64_t first = _count - _lengths.size();
        if (from < first) throw std::logic_error("an emitter fell behind the frames kept");
        return std::span(_lengths).subspan(static_cast<std::size_t>(from - first));
    }

    void Add(ParticleEmitter& emitter, Lifetime listed) {
        _turns[_added++ % MostFramesBehind].push_back({&emitter, std::move(listed)});
    }

private:
    struct Listed {
        ParticleEmitter* emitter;
        Lifetime listed;
    };

    void Tick() override {
        // Every emitter has run within the last round, so a round's lengths are all that it may still need.
        if (_lengths.size() == 2 * MostFramesBehind) {
            _lengths.erase(_lengths.begin(), _lengths.begin() + MostFramesBehind);
        }
        _lengths.push_back(Time::Delta());
        ++_count;
        std::vector<Listed>& turn = _turns[_count % MostFramesBehind];
        std::erase_if(turn, [](const Listed& listed) {
            if (!listed.listed.IsAlive()) return true;
            if (listed.emitter->_takesTurns) return false;
            listed.emitter->_hasTurns = false;
            return true;
        });
        for (const Listed& listed : turn) listed.emitter->RunFramesBehind();
    }

    std::vector<float> _lengths;
    std::uint64_t _count = 0;
    std::array<std::vector<Listed>, MostFramesBehind> _turns;
    std::uint64_t _added = 0;
};

ParticleEmitter::ParticleEmitter()
    : _random(RenderSystem::Current().NextSeed() * SeedScatter),
      _frames(World::Current().System<ParticleFrames>()),
      _reach(ReachOf(_style)) {
    FileByBounds(true);
}

void ParticleEmitter::SetStyle(ParticleStyle style) {
    RunFramesBehind();
    const std::optional<Reach> before = _particles.empty() ? std::nullopt : std::optional(ReachOf(_style));
    _style = std::move(style);
    StyleChanged();
    // What the old style threw flies on as it was thrown, and must stay within the bounds until it has gone.
    if (before) {
        _reach = {std::max(before->corner, _reach.corner), std::max(before->growth, _reach.growth),
                  before->ofStyle.Including(_reach.ofStyle.min).Including(_reach.ofStyle.max)};
    }
}

void ParticleEmitter::StyleChanged() {
    _reach = ReachOf(_style);
    FileByBounds(!_style.inWorld);
    BoundsChanged();
    if (!IsRunning()) return;
    if (!_style.inWorld && !_takesTurns) {
        TakeTurns();
    } else if (_style.inWorld && _takesTurns) {
        _takesTurns = false;
        Rejoin(UpdateHook::Late);
    }
}

void ParticleEmitter::TakeTurns() {
    _framesRun = _frames.Count();
    _takesTurns = true;
    if (!std::exchange(_hasTurns, true)) _frames.Add(*this, _life.Life());
}

void ParticleEmitter::OnEnable() {
    // Its style may have come to throw into the world while it was off, after it had left the late updates.
    if (_style.inWorld) {
        Rejoin(UpdateHook::Late);
    } else {
        TakeTurns();
    }
    Play();
}

void ParticleEmitter::Play() {
    RunFramesBehind();
    // The burst waits for the late update, because an effect is often put in place after it is switched on.
    _isBurstDue = true;
    _isEmitting = true;
    _secondsEmitted = 0;
    _owed = 0;
}

void ParticleEmitter::Stop() {
    RunFramesBehind();
    _isEmitting = false;
}

void ParticleEmitter::Clear() {
    RunFramesBehind();
    _particles.clear();
}

bool ParticleEmitter::IsPlaying() {
    RunFramesBehind();
    return _isEmitting || !_particles.empty();
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
    _takesTurns = false;
}

void ParticleEmitter::LateUpdate() {
    // What is thrown into the world starts from where the object stands in that frame, so such an emitter runs in
    // every frame; the others take their turns.
    if (!_style.inWorld) return Leave(UpdateHook::Late);
    Advance(Time::Delta());
}

void ParticleEmitter::RunFramesBehind() {
    if (!_takesTurns) return;
    const std::span<const float> behind = _frames.Since(_framesRun);
    if (behind.empty()) return;
    _framesRun = _frames.Count();
    // Those whose lives ran out on the way are let go once, at the end: they are let go of just the same, in the same
    // order, and before then only an emission that might meet the cap asks how many are in the air.
    for (const float delta : behind) Advance(delta, false);
    LetGoOfTheSpent();
}

void ParticleEmitter::LetGoOfTheSpent() {
    std::erase_if(_particles, [this](const Particle& particle) { return _clock - particle.born >= particle.life; });
}

void ParticleEmitter::Advance(float delta, bool isTidy) {
    _clock += delta;
    if (isTidy) LetGoOfTheSpent();
    if (!_isEmitting) return;

    if (std::exchange(_isBurstDue, false)) Emit(_style.burst);
    _owed += _style.rate * delta;
    const float whole = std::floor(_owed);
    _owed -= whole;
    Emit(static_cast<int>(whole));

    _secondsEmitted += delta;
    if (_style.rate <= 0 || (_style.duration > 0 && _secondsEmitted >= _style.duration)) _isEmitting = false;
}

void ParticleEmitter::Emit(int count) {
    // The clock only goes forward, so any left in the air past their lives would have been let go by now too.
    if (_particles.size() + static_cast<std::size_t>(std::max(count, 0)) > MostParticles) LetGoOfTheSpent();
    const Affine space = _style.inWorld ? Object().LocalToWorld() : Affine();
    for (; count > 0 && _particles.size() < MostParticles; --count) {
        const float reach = std::sqrt(Pick({0, 1}));
        const Vec2 offset = Heading(Pick({0, 360})) * reach * _style.area / 2.0f;
        const Vec2 heading = Heading(Pick(_style.direction));
        _particles.push_back({.born = _clock,
                              .life = Pick(_style.life),
                              .origin = space.Apply(offset),
                              .velocity = space.ApplyToVector(heading * Pick(_style.speed)),
                              .scale = Pick(_style.scale) * glm::length(space.xAxis),
                              .rotation = Pick(_style.rotation),
                              .spin = Pick(_style.spin)});
    }
}

float ParticleEmitter::Pick(ParticleStyle::Range range) {
    return std::lerp(range.x, range.y, Random::FractionOf(_random));
}

ParticleEmitter::Reach ParticleEmitter::ReachOf(const ParticleStyle& style) {
    const Rect sprite = style.sprite.Bounds();
    const float corner = glm::length(glm::max(glm::abs(sprite.min), glm::abs(sprite.max)));
    const float growth = std::max(1.0f, std::abs(style.endScale));
    // Born in the ellipse of the area, it has lived at most its longest life, at its greatest speed and scale.
    const float life = std::max(style.life.x, style.life.y);
    const float most = style.drag >= 0 ? life : (1 - std::exp(-style.drag * life)) / style.drag;
    const float speed = std::max(std::abs(style.speed.x), std::abs(style.speed.y));
    const float scale = std::max(std::abs(style.scale.x), std::abs(style.scale.y));
    const Vec2 fall = style.gravity * (life * life / 2);
    const Vec2 reach = glm::abs(style.area) / 2.0f + speed * most + corner * scale * growth + BoundsSlack;
    return {corner, growth, {glm::min(fall, Vec2(0)) - reach, glm::max(fall, Vec2(0)) + reach}};
}

std::optional<Rect> ParticleEmitter::Bounds() const {
    // Particles that go with the object lie within what the style can reach around it, whether or not their frames
    // have been run: bounds that change only with the placement and the style, by which such an emitter is filed.
    if (!_style.inWorld) return Object().LocalToWorld().Bounds(_reach.ofStyle);
    // Looser than the drawn shapes but far cheaper to find: a particle lies between where its fall alone would take
    // it and where it would be with no drag, and its sprite reaches no further from it than its farthest corner at
    // its largest scale, whichever way it turns.
    const float corner = _reach.corner;
    const float growth = _reach.growth;
    std::optional<Rect> local;
    for (const Particle& particle : _particles) {
        const auto age = static_cast<float>(_clock - particle.born);
        if (age >= particle.life) continue;
        // With drag its coasting falls short of its age; a negative drag, if a style ever had one, would carry it on.
        const float most = _style.drag >= 0 ? age : (1 - std::exp(-_style.drag * age)) / _style.drag;
        const Vec2 fallen = particle.origin + _style.gravity * (age * age / 2);
        const Vec2 coasted = fallen + particle.velocity * most;
        const float reach = corner * std::abs(particle.scale) * growth + BoundsSlack;
        const Rect around{glm::min(fallen, coasted) - reach, glm::max(fallen, coasted) + reach};
        local = local ? local->Including(around.min).Including(around.max) : around;
    }
    return local.value_or(Rect{});
}

void ParticleEmitter::Draw(DrawList& list) {
    RunFramesBehind();
    const Affine space = _style.inWorld ? Affine() : Object().LocalToWorld();
    for (const Particle& particle : _particles) {
        const auto age = static_cast<float>(_clock - particle.born);
        if (age >= particle.life) continue;
        list.Draw(_style.sprite, space * PlacementOf(particle, age),
                  {.tint = ColorAt(age / particle.life), .blend = _style.blend});
    }
}

Affine ParticleEmitter::PlacementOf(const Particle& particle, float age) const {
    const float coasted = _style.drag > 0 ? (1 - std::exp(-_style.drag * age)) / _style.drag : age;
    const Vec2 position = particle.origin + particle.velocity * coasted + _style.gravity * (age * age / 2);
    const float scale = particle.scale * std::lerp(1.0f, _style.endScale, age / particle.life);
    return Affine::From(position, particle.rotation + particle.spin * age, Vec2(scale));
}

Color ParticleEmitter::ColorAt(float shareOfLife) const {
    Color color = Lerp(_style.color, _style.endColor.value_or(_style.color), shareOfLife);
    color.a *= Ramp(shareOfLife, _style.fadeIn) * Ramp(1 - shareOfLife, _style.fadeOut);
    return color;
}

void ParticleEmitter::Configure(const Properties& properties) {
    Renderer::Configure(properties);
    _style.sprite = ReadSprite(properties);
    _style.blend = ReadBlend(properties);
    properties.Read("burst", _style.burst);
    properties.Read("rate", _style.rate);
    properties.Read("duration", _style.duration);
    properties.Read("life", _style.life);
    properties.Read("area", _style.area);
    properties.Read("speed", _style.speed);
    properties.Read("direction", _style.direction);
    properties.Read("gravity", _style.gravity);
    properties.Read("drag", _style.drag);
    properties.Read("inWorld", _style.inWorld);
    properties.Read("scale", _style.scale);
    properties.Read("endScale", _style.endScale);
    properties.Read("rotation", _style.rotation);
    properties.Read("spin", _style.spin);
    properties.Read("color", _style.color);
    _style.endColor = properties.Find<Color>("endColor");
    properties.Read("fadeIn", _style.fadeIn);
    properties.Read("fadeOut", _style.fadeOut);
    StyleChanged();
}

void ParticleEmitter::CopyState(const Component& original) {
    Renderer::CopyState(original);
    _style = static_cast<const ParticleEmitter&>(original)._style;
    StyleChanged();
}
