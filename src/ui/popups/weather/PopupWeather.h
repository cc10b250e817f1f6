#pragma once

#include <array>

#include "ui/popups/AbstractPopup.h"

class Toggle;

/// What the rain does, in up to three explanations that open one at a time under their toggles.
class PopupWeather final : public AbstractPopup {
public:
    static constexpr int Explanations = 3;

    void Show() override;
    void Hide() override;
    void OnShowExplanation(int index);
    /// Closes the open explanation, or else the popup.
    void OnClickBackground();
    void DisableExplanation(int index);

private:
    void Bind() override;

    std::array<bool, Explanations> _onList{};
    Handle<Button> _backgroundButton;
    std::array<Handle<Toggle>, Explanations> _rewardToggleArr;
    std::array<Handle<SceneObject>, Explanations> _explanationArr;
    int _index = 0;
    bool _isOnExplanation = false;
};

/// Tells that the weather cannot be had yet.
class PopupWeatherCondition final : public AbstractPopup {
public:
    void Hide() override;

private:
    void Bind() override;
};
