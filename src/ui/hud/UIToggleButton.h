#pragma once

#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

class Button;
class Toggle;
struct CampChangeEvent;

/// The top bar's fold-out menu: a toggle that opens a column of buttons below it and shuts it again.
class UIToggleButton final : public Component {
public:
    static constexpr float Origin = 0;
    static constexpr float RotationAngle = -90;
    static constexpr Vec2 DefaultActiveSize{130, 470};

    void OnClickToggle(bool isOn);
    /// Shuts the menu.
    void OnClickBlocker();
    void OnChangeCampType(const CampChangeEvent& event);

    bool IsToggleOn() const { return _isToggleOn; }

private:
    void Configure(const Properties& properties) override;
    void Bind() override;
    void Start() override;

    Vec2 _activeSize = DefaultActiveSize;
    float _rotationDuration = 0.2f;
    bool _isRotate = true;

    Handle<Toggle> _toggle;
    Handle<SceneObject> _toggleIcon;
    Handle<SceneObject> _menu;
    Handle<Button> _blocker;
    Handle<SceneObject> _disableObject;
    Tween _rotateTweener;
    Tween _menuSequence;
    bool _isToggleOn = false;
};
