#pragma once

#include <string>

#include "engine/scene/Component.h"

class Animator;
class LocalizationText;

/// A short text that hides itself when its time is up. Its user places it, plays its state "PLAY", and drives it.
class ToastEffect : public Component {
public:
    /// Gives it its two seconds.
    void Ignite();
    /// These two show it, without touching the timer.
    void SetText(int localizationId);
    void SetText(std::string text);
    void SetScale(float scale) { Object().SetLocalScale(scale); }
    void UpdateMe(float deltaTime);

    bool IsDone() const { return _isDone; }
    Animator& Anim() const { return *_animator; }

private:
    void Bind() override;
    void Reveal();

    Handle<Animator> _animator;
    Handle<LocalizationText> _text;
    /// The plate's height in its template: a text of more lines makes it taller.
    float _leastHeight = 0;
    float _timer = 0;
    bool _isDone = true;
};
