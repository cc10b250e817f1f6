/*
 * Sets the four texts of the season's closing notice on each showing and lets both of its buttons
 * do nothing but hide it.
 */
#include "events/eventcamp/collection/popups/PopupLumoraCollectionSeasonEnd.h"

#include "core/language/LocalizationText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/controls/Button.h"

REGISTER_COMPONENT(PopupLumoraCollectionSeasonEnd);

void PopupLumoraCollectionSeasonEnd::Bind() {
    _txtTitle = Require<LocalizationText>("title");
    _txtContent1 = Require<LocalizationText>("content1");
    _txtContent2 = Require<LocalizationText>("content2");
    _txtBtnOk = Require<LocalizationText>("btnOk/label");
    _btnOk = Require<Button>("btnOk");
    _btnClose = Require<Button>("close");
}

void PopupLumoraCollectionSeasonEnd::Show() {
    AbstractPopup::Show();
    _txtTitle->SetStringID(TitleStringKey);
    _txtContent1->SetStringID(Content1StringKey);
    _txtContent2->SetStringID(Content2StringKey);
    _txtBtnOk->SetStringID(ButtonStringKey);
    for (const auto& button : {_btnOk, _btnClose}) {
        // Bind runs apart from Show, so old handlers are removed here; otherwise each showing
        // would add one more Hide per click.
        button->OnClick.Clear();
        button->OnClick.Add(this, [this] { Hide(); });
    }
}
