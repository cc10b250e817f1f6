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

private:
    void Bind() override;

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
};
