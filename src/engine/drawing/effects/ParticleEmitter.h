#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "base/Owner.h"
#include "engine/drawing/Paint.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/Sprite.h"

/// What an emitter throws. A template gives each field as a property of the same name (`blend` as the flag
/// `additive`). A `Range` is written "least most", or as one number; angles are degrees, anticlockwise from the right.
struct ParticleStyle {
    using Range = Vec2;

    Sprite sprite;
    Blend blend = Blend::Normal;

    /// So many at once, then `rate` a second for `duration` seconds, or with no duration until stopped.
    int burst = 0;
    float rate = 0;
    float duration = 0;
    Range life{1};

    /// The size of the ellipse around the object in which they are born.
    Vec2 area{0};
    Range speed{0};
    Range direction{0, 360};
    Vec2 gravity{0};
    /// How fast the first speed is lost: after 1 / `drag` seconds about a third is left.
    float drag = 0;
    /// Leaves them behind when the object moves.
    bool inWorld = false;

    Range scale{1};
    /// Times the first scale.
    float endScale = 1;
    Range rotation{0};
    Range spin{0};
    Color color;
    std::optional<Color> endColor;
    /// Shares of the life.
    float fadeIn = 0.1f;
    float fadeOut = 0.4f;
};

class ParticleFrames;

/// Throws small sprites: sparks, leaves, confetti. It starts afresh whenever it is enabled.
///
/// One whose particles go with its object is not visited in the frames that go by: the world keeps their lengths
/// (`ParticleFrames`), and the emitter runs them when it is drawn or asked, or in its turn once a second's worth has
/// gathered. It throws the same particles at the same moments, so a view that comes to it finds it as if it had run
/// frame by frame. One that no camera sees is left out of the picture by what its style can reach, without its
/// particles being gone over.
class ParticleEmitter final : public Renderer {
public:
    ParticleEmitter();

    const ParticleStyle& Style() const { return _style; }
    void SetStyle(ParticleStyle style);

    void Play();
    /// Throws no more; those in the air live on.
    void Stop();
    void Clear();
    /// Whether any are in the air or still to come.
    bool IsPlaying();

    /// Holds every particle in the air as drawn, at any turn, so that an emitter out of every view is not drawn. For
    /// particles that go with the object it is all that the style could put in the air around it, so that the
    /// emitter is filed by where it is and a frame that looks elsewhere does not go over it.
    std::optional<Rect> Bounds() const override;
    void Draw(DrawList& list) override;

private:
    friend class ParticleFrames;

    /// What the style alone says of how far a particle reaches.
    struct Reach {
        float corner;
        float growth;
        /// Around the object: all that the style could have put in the air.
        Rect ofStyle;
    };
    static Reach ReachOf(const ParticleStyle& style);

    /// Only its birth is stored; where it is follows from its age, so frames that are not drawn cost next to nothing.
    struct Particle {
        double born;
        float life;
        Vec2 origin;
        Vec2 velocity;
        float scale;
        float rotation;
        float spin;
    };

    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;
    void OnEnable() override;
    /// Works out the reach again, and files the emitter by it unless its particles stay where they were thrown; the
    /// same decides whether it runs in its late update or takes its turns.
    void StyleChanged();
    /// Runs only in its turns and when drawn or asked, from the frame now going by.
    void TakeTurns();
    void OnDisable() override;
    void LateUpdate() override;

    /// One frame of that length: the particles' lives run on, and what is due is thrown. Untidy, it leaves those whose
    /// lives have run out in the air, to be let go of later.
    void Advance(float delta, bool isTidy = true);
    /// Lets go of the particles whose lives have run out by the clock.
    void LetGoOfTheSpent();
    /// Runs the frames that have gone by since it last ran, when it takes turns.
    void RunFramesBehind();
    void Emit(int count);
    float Pick(ParticleStyle::Range range);
    Affine PlacementOf(const Particle& particle, float age) const;
    Color ColorAt(float shareOfLife) const;

    ParticleStyle _style;
    std::minstd_rand _random;
    std::vector<Particle> _particles;
    double _clock = 0;
    float _secondsEmitted = 0;
    float _owed = 0;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    ParticleFrames& _frames;
    /// How many of the world's frames it has run, while it takes turns: it does while it runs and its particles go
    /// with it.
    std::uint64_t _framesRun = 0;
    bool _takesTurns = false;
    /// Whether the world has it among those that take turns; it stays there while it is given back to a pool and
    /// taken again within a round.
    bool _hasTurns = false;
    Owner _life;
    /// Worked out again whenever the style changes; it also holds what an earlier style threw that is still in the air.
    Reach _reach;
};
