/*
 * Fills a popup from one id, which may belong to an object or to a creature. SetItem stores the id
 * and then draws the icon and the texts, both of which read the stored id, so it has to come
 * first. The two kinds take their strings from different specs, and only an object may lack a
 * level. Both buttons close the popup.
 */
#include "shop/popups/PopupItemDescription.h"

#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"

REGISTER_COMPONENT(PopupItemDescription);

namespace {

/// Level 1 is string 10001, and so on.
constexpr int CommonLevelTexts = 10000;

}  // namespace

void PopupItemDescription::Bind() {
    textLevel = Require<LocalizationText>("textLevel");
    textTitle = Require<LocalizationText>("textTitle");
    textDescription = Require<LocalizationText>("textDescription");
    btnConfirm = Require<Button>("btnConfirm");
    btnClose = Require<Button>("close");
    imgIcon = Require<Image>("imgIcon");
}

void PopupItemDescription::CorvantaAwake() {
    btnConfirm->OnClick.Add(this, &PopupItemDescription::OnClose);
    btnClose->OnClick.Add(this, &PopupItemDescription::OnClose);
}

void PopupItemDescription::OnClose() {
    Global::SoundMgr().PlayTap();
    Hide();
}

void PopupItemDescription::SetItem(int itemid) {
    _itemID = itemid;
    SetIcon();
    SetText();
}

void PopupItemDescription::SetIcon() {
    IconManager::Instance().SetIconIntoImage(*imgIcon, _itemID, 220.0f, 220.0f);
}

// An id without a spec leaves the texts as they were.
void PopupItemDescription::SetText() {
    if (Utils::IsObjectID(_itemID)) {
        const auto spec = Global::SpecMgr().TryGetObjectSpec(_itemID);
        if (!spec) return;
        textTitle->SetStringID(spec->StrIdObjName);
        textDescription->SetStringID(spec->StrIdObjDesc);
        // An object whose level string is 0 has no level, so the label is hidden instead of
        // showing a wrong string.
        textLevel->Object().SetActive(spec->StrIdLevel != 0);
        if (spec->StrIdLevel != 0) textLevel->SetStringID(spec->StrIdLevel);
        return;
    }
    const auto creature = Global::SpecMgr().TryGetCreatureSpec(_itemID);
    if (!creature) return;
    textTitle->SetStringID(creature->StrIdName);
    // An object without a level may have been shown before and left the label hidden.
    textLevel->Object().SetActive(true);
    textLevel->SetStringID(CommonLevelTexts + creature->Level);
    textDescription->SetStringID(creature->StrIdDesc);
}
