#pragma once

#include <string>

#include "ui/popups/AbstractPopup.h"

class CampPoolItemContainer;
class Image;
class LocalizationText;

/// A tutorial picture on a panel, with a button that closes it. The creature camp's pages use it too; their button
/// says whether another page follows.
class PopupTutorial : public AbstractPopup {
public:
    /// Puts the picture of this template into the panel.
    void SetImage(const std::string& pictureName, bool isLast);

    void Show() override;
    void Hide() override;

    /// Between two presses beside the buttons, the words on how to go on are not said again.
    static constexpr double GoOnWordEverySeconds = 1.5;

private:
    void Bind() override;
    void Update() override;

    /// A press on the dim or the picture, which close nothing, is told which button does.
    void TellHowToGoOn();

    void OnShowComplete();
    void OnButtonClose();
    void OnButtonPlay();
    void SetButtonsEnabled(bool enabled);

    Handle<Image> _imageBlocker;
    Handle<SceneObject> _popupPanel;
    Handle<Button> _buttonClose;
    Handle<Button> _buttonPlay;
    Handle<LocalizationText> _ccBtnText;
    Handle<SceneObject> _imageContainer;
    Handle<CampPoolItemContainer> _item;
    double _goOnWordAt = -GoOnWordEverySeconds;
};
