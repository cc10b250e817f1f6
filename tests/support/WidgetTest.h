/*
 * Wraps widget XML in a canvas template, instantiates it, and sends pointer events through the
 * input system with a world step after each. `Show` must come first, since `Part` and `CentreOf`
 * search below the `root` that it sets.
 */
#pragma once

#include <string>

#include "base/Ambient.h"
#include "engine/drawing/Snapshot.h"
#include "engine/input/InputSystem.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/widgets/WidgetSearch.h"
#include "engine/widgets/WidgetSystem.h"
#include "support/WorldTest.h"

/// A test with one screen canvas, made from XML, and a pointer.
class WidgetTest : public WorldTest {
protected:
    void Show(const std::string& xml) {
        templates.Add("<Template name='Screen'><Canvas>" + xml + "</Canvas></Template>");
        root = Template::Get("Screen").Instantiate();
        Step();
    }

    // Dereferences both lookups unchecked, so the named object and its component must exist.
    template <typename T = Widget>
    T& Part(std::string_view name) {
        return *root->FindDescendant(name)->GetComponent<T>();
    }

    Vec2 CentreOf(std::string_view name) { return Part(name).WorldRect().Centre(); }

    void Feed(InputEvent event) {
        InputSystem::Current().Feed(std::move(event));
        Step();
    }

    void Press(Vec2 point) { Feed(FingerEvent{FingerEvent::Action::Press, point}); }
    void Move(Vec2 point) { Feed(FingerEvent{FingerEvent::Action::Move, point}); }
    // Lets go at the pointer's present position, so a drag ends where the last `Move` took it.
    void Release() { Feed(FingerEvent{FingerEvent::Action::Release, Input::PointerPosition()}); }

    void Tap(Vec2 point) {
        Press(point);
        Release();
    }

    TemplateLibrary templates;
    // Refers to `templates`, so it is declared after it and destroyed before it.
    Ambient<TemplateLibrary>::Scope installed{templates};
    Handle<SceneObject> root;
    Owner listener;
};
