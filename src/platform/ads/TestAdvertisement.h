#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

class Slider;

/// The screen that stands in for a rewarded video: it runs for a few seconds, and can be closed early.
class TestAdvertisement : public Component {
public:
    bool IsWatched() const { return _secondsShown >= _seconds; }
    bool IsClosed() const { return _isClosed; }

    Signal<> OnClicked;

private:
    void Configure(const Properties& properties) override;
    void Bind() override;
    void Update() override;

    Handle<Slider> _progress;
    float _seconds = 5;
    float _secondsShown = 0;
    bool _isClosed = false;
};
