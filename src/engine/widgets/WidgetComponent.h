#pragma once

#include "engine/widgets/Widget.h"

class DrawList;

/// What an object and all below it take over from the components on it and above it.
struct WidgetStyle {
    float opacity = 1;
    float grey = 0;
    /// How much light its pictures keep, as under a veil laid over the land: 1 leaves them as they are.
    float shade = 1;
    bool isInteractable = true;
    bool blocksHits = true;
    /// Off, only controls stop the pointer: a picture, a label or a frame lets it through to what lies below.
    bool picturesBlockHits = true;
    /// Not handed down: keeps the picture and the pointer within the object's rectangle.
    bool clips = false;
    /// Not handed down: scales the picture around the rectangle's centre, and nothing but the picture.
    float zoom = 1;
};

/// A component that lives in a rectangle. It gives its object a `Widget` and hands that its template's values, so a
/// derived class that overrides `Configure` or `Bind` calls this one's first.
class WidgetComponent : public Component {
public:
    Widget& GetWidget() const;

    // What a canvas asks of the enabled components in its tree.
    virtual void Restyle(WidgetStyle&) const {}
    /// Sizes and places what this component is in charge of. Called several times a frame.
    virtual void Arrange() {}
    virtual void Draw(DrawList&, const WidgetStyle&) {}
    virtual bool BlocksHits() const { return false; }
    /// Whether a pointer at this point of the world goes through the object and everything below it, to what lies
    /// behind, though the object itself would take it.
    virtual bool LetsThroughAt(Vec2) const { return false; }

protected:
    void Configure(const Properties& properties) override;
    void Bind() override;
    /// For a change to what `Arrange` reads that the widget cannot see.
    void RequestLayout() const;

private:
    void OnRunningChanged(bool running) override;

    mutable Handle<Widget> _widget;
};

/// The directions in which a widget takes the size of its content: "none", "width", "height" or "both".
struct ContentFit {
    bool width = false;
    bool height = false;

    void Apply(Widget& widget, Vec2 contentSize) const;
};
