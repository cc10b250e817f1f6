/*
 * Declares a popup drawn from a single stored id, which can be set and drawn in one call or in
 * separate steps.
 */
#pragma once

#include "ui/popups/AbstractPopup.h"

class Image;
class Label;
class LocalizationText;

/// The picture, name, level and description of one object or creature.
class PopupItemDescription final : public AbstractPopup {
public:
    void SetItem(int itemid);
    // Stores the id only; the picture and texts change when SetIcon and SetText are called.
    void SetItemID(int itemid) { _itemID = itemid; }
    void SetIcon();
    void SetText();
    int ItemID() const { return _itemID; }

private:
    void Bind() override;
    void CorvantaAwake() override;
    void OnClose();

    Handle<LocalizationText> textLevel;
    Handle<LocalizationText> textTitle;
    Handle<LocalizationText> textDescription;
    Handle<Button> btnConfirm;
    Handle<Button> btnClose;
    Handle<Image> imgIcon;
    int _itemID = 0;
};
