#pragma once

#include <string>
#include <vector>

#include "engine/scene/World.h"

class Canvas;
class Control;

/// Knows a world's canvases, has them laid out, and hands the pointer to their controls before any `Update` runs.
class WidgetSystem final : public WorldSystem {
public:
    static WidgetSystem& Current() { return World::Current().System<WidgetSystem>(); }

    WidgetSystem();

    /// The topmost object that blocks hits at a screen point.
    Handle<SceneObject> HitTest(Vec2 screenPoint) const;
    /// Whether the board must leave the pointer alone: it is over a widget, or its press began on one. That holds to
    /// the end of the frame of the release, even if the widget has gone by then.
    bool IsPointerOverWidget() const;
    /// Whether the pointer is over a picture of a widget that stands in the world, with no control there, such as the
    /// panel of a clock over a house. A tap on it stays the widget's, but a drag or a turn of the wheel begun over it
    /// is meant for the view, as over the land behind it.
    bool IsPointerOverWorldPicture() const;

    /// The control under a press that is still held and has not become a drag.
    Handle<Control> Pressed() const { return _pressed; }
    /// The control on which the latest press began, if it began on one.
    Handle<Control> Selected() const { return _selected; }
    /// The press that is still held is no longer a tap or a drag of the control it began on: something that came up
    /// under the finger took it. It stays off the board all the same.
    void ForgetPress();
    void Select(Handle<Control> control);

    /// The language that labels are set in, as a tag such as "ja" or "zh-TW".
    const std::string& Language() const { return _language; }
    void SetLanguage(std::string tag);

    /// The running canvases that are sorted by themselves, the topmost first.
    std::vector<Canvas*> CanvasesFromTop() const;
    /// Lays out the trees that have changed since they were last laid out.
    void LayOutAll();

    /// Tells of every click on a button or toggle, before its own listeners: the place to play a sound.
    Signal<Control&> OnAnyClick;

private:
    friend class Canvas;

    void Tick() override;
    void Press(Handle<SceneObject> hit);
    void Hold();
    void BeginDrag();
    void Release(Handle<SceneObject> hit);
    void Turn(Handle<SceneObject> hit, float notches);

    std::vector<Canvas*> _canvases;
    std::string _language = "en";

    Handle<SceneObject> _pressedObject;
    Handle<Control> _pressed;
    /// Pressed while it was not interactable.
    Handle<Control> _refused;
    Handle<Control> _dragged;
    Handle<Control> _selected;
    bool _didPressHit = false;
};
