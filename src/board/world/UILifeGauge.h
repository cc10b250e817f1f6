#pragma once

#include <string>

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

class Label;
class Widget;

/// The healing gauge over a dead cell: the heals done of those the cell needs.
class UILifeGauge : public Component {
public:
    /// The width of a full gauge.
    static constexpr int FullWidth = 211;

    void Refresh();
    /// Counts up to `targetlife`, and then tells `COMPLETE`.
    void PlayClarifyAction(int targetlife);

    int maxlife = 0;
    int currentlife = 0;
    int showinglife = 0;
    /// Put before the numbers.
    std::string prefix;
    Signal<> COMPLETE;

private:
    void Configure(const Properties& properties) override;
    void Bind() override;
    void OnRecycle() override;

    Handle<Widget> _gaugebar;
    Handle<Label> _text;
    Tween _gaugeTween;
};
