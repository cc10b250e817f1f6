#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tweens/Tweens.h"

/// What the fluent calls of a `Tween` set.
struct TweenSettings {
    std::vector<Lifetime> owners;
    std::function<float(float)> ease;
    double delay = 0;
    int passes = 1;
    bool isYoyo = false;
    bool isRealTime = false;
    Callback<> onUpdate;
    Callback<> onComplete;
};

/// The state behind a `Tween`: turns the time since its making into passes, progress and callbacks.
class Timeline {
public:
    Timeline(Lifetime owner, Ease ease);
    virtual ~Timeline() = default;

    void Seek(double seconds);
    /// Goes back to the start, so that the next `Seek` plays it again with the same starting values.
    void Rewind();
    void Kill() { _isKilled = true; }

    bool IsAlive() const;
    bool IsComplete() const { return _isComplete; }
    bool IsNested() const { return _parent != nullptr; }

    TweenSettings settings;

private:
    friend class SequenceTimeline;

    virtual double PassLength() const = 0;
    virtual void Begin() {}
    virtual void Show(float progress) = 0;
    virtual void ShowStart() { Show(settings.ease(0)); }

    double WholeLength() const { return settings.delay + PassLength() * settings.passes; }
    bool IsBackwards(std::int64_t pass) const { return settings.isYoyo && pass % 2 == 1; }
    void ShowPass(double fraction);
    void FinishPassesBefore(std::int64_t pass);
    void Notify(const Callback<>& callback) const;

    /// It owns this timeline.
    const Timeline* _parent = nullptr;
    std::int64_t _pass = 0;
    bool _hasBegun = false;
    bool _isComplete = false;
    bool _isKilled = false;
};

/// Drives one motion.
class MotionTimeline final : public Timeline {
public:
    MotionTimeline(Lifetime owner, double seconds, std::function<Tweens::Motion()> begin);

private:
    double PassLength() const override { return _seconds; }
    void Begin() override { _motion = _begin(); }
    void Show(float progress) override { _motion(progress); }

    double _seconds;
    std::function<Tweens::Motion()> _begin;
    Tweens::Motion _motion;
};

/// Drives other timelines, each from its own starting time.
class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(Lifetime owner) : Timeline(std::move(owner), Ease::Linear) {}
    ~SequenceTimeline() override;

    void Append(std::shared_ptr<Timeline> timeline);
    void Join(std::shared_ptr<Timeline> timeline) { Insert(_lastAppendedAt, std::move(timeline)); }
    void Insert(double start, std::shared_ptr<Timeline> timeline);

private:
    struct Entry {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    double PassLength() const override;
    void Show(float progress) override;
    void ShowStart() override;

    /// In order of their start.
    std::vector<Entry> _entries;
    double _lastAppendedAt = 0;
    double _position = 0;
};
