#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class Animator;
class LocalizationText;

/// A short text that hides itself when its time is up. Its user places it, plays its state "PLAY", and drives it.
class ToastEffect : public Component {
public:
    /// Gives it its two seconds.
    void Ignite();
    /// Gives the text it shows the time that a player needs to read it from now, and never less than what its showing
    /// has left: it stays in full view for as much longer, and then goes as it always does.
    void IgniteForReading();
    /// Whether it still shows in full and has yet to begin to go: it can stay on from here.
    bool IsBeforeItsFade() const;
    /// How long a player takes to read this text: a moment to notice it, then its words, or its letters where the
    /// language writes without spaces.
    static float ReadingSeconds(std::string_view text);
    /// These two show it, without touching the timer. A `widest` over 0 keeps the plate to that width, in units of the
    /// interface, its text wrapping sooner.
    void SetText(int localizationId, float widest = 0);
    void SetText(std::string text, float widest = 0);
    /// How long the lines of words that hold an address run.
    enum class AddressLines {
        /// As long as a wide window allows: they take fewer lines.
        Long,
        /// As long as this window has room for.
        AcrossTheWindow,
        /// A narrow column, the address broken over lines where it must, for a corner that a full window leaves.
        Column,
    };
    /// For words that hold an address to copy, which no space breaks: on lines as `lines` says at `scale`.
    void SetTextWithAddress(std::string text, float scale, AddressLines lines = AddressLines::Long);
    void SetScale(float scale) { Object().SetLocalScale(scale); }
    void UpdateMe(float deltaTime);
    /// Hides it at once, as words that no longer apply.
    void End();

    bool IsDone() const { return _isDone; }
    /// The string id of the text shown; 0 for a free text.
    int StringID() const;
    Animator& Anim() const { return *_animator; }
    /// Points the plate's tail at a point of the screen beyond its lower or upper edge, from the nearest place along
    /// that edge; with none, or a point beside the plate, the plate has no tail.
    void PointTailAt(std::optional<Vec2> screenPoint);
    /// Where the tail lies on the screen while it shows.
    std::optional<Rect> TailRect() const;

private:
    void Bind() override;
    /// `widestText` is the width of its longest lines, which the window has room for.
    void Reveal(float widest, float widestText);

    Handle<Animator> _animator;
    Handle<LocalizationText> _text;
    Handle<SceneObject> _tail;
    /// How far past the plate's edge the tail's pointed end stands, as its template puts it.
    float _tailBeyond = 0;
    /// The plate's height in its template: a text of more lines makes it taller.
    float _leastHeight = 0;
    float _timer = 0;
    /// Seconds of its showing played, which its animation follows, and the seconds it is to stay in full view beyond.
    float _played = 0;
    float _holdLeft = 0;
    bool _isDone = true;
};
