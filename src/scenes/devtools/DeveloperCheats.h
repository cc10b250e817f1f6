#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/popups/AbstractPopup.h"

class Label;
class TextInput;
class Toggle;

/// For customer service: shows what would be applied to another player's account. Loading and applying are not part
/// of this build.
class PopupUserCSCheat : public AbstractPopup {
public:
    void Show() override;

private:
    void Bind() override;

    void OnSave();

    Handle<TextInput> _inputId;
    Handle<Toggle> _toggleIsLive;
    Handle<SceneObject> _savePanel;
    std::array<Handle<Label>, 3> _savePanelText;
    Handle<SceneObject> _errorPanel;
};

/// Tunes the creatures' sleep while the game runs: the default sleep, the harvest interval, how many wake with an
/// island, and a cut of the sleep that is left.
class PopupBSCheat : public AbstractPopup {
public:
    void Show() override;

private:
    void Bind() override;

    void Refresh();
    void OnApply();
    void OnSleep();
    void OnAwake();
    void OnAddTime();
    void OnSleepDebugging(bool isOn);

    std::array<Handle<TextInput>, 4> _inputs;
    Handle<TextInput> _inputTime;
    std::array<Handle<Label>, 4> _texts;
};

namespace DeveloperCheats {

/// The Korean text in a Korean game, else the English.
std::string L(std::string_view ko, std::string_view en);

}  // namespace DeveloperCheats
