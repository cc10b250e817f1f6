/*
 * Declares a plain notice popup that takes no data from its caller: its texts are fixed string
 * IDs, so Show is enough to open it.
 */
#pragma once

#include "ui/popups/AbstractPopup.h"

class Button;
class LocalizationText;

/// Tells a player who took part that the album's season is over.
class PopupLumoraCollectionSeasonEnd : public AbstractPopup {
public:
    // Show passes these IDs to the labels, in the order title, two paragraphs, button.
    static constexpr int TitleStringKey = 510772;
    static constexpr int Content1StringKey = 510803;
    static constexpr int Content2StringKey = 510804;
    static constexpr int ButtonStringKey = 510313;

    void Show() override;

private:
    void Bind() override;

    Handle<LocalizationText> _txtTitle;
    Handle<LocalizationText> _txtContent1;
    Handle<LocalizationText> _txtContent2;
    Handle<LocalizationText> _txtBtnOk;
    Handle<Button> _btnOk;
    Handle<Button> _btnClose;
};
