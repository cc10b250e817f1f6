/*
 * Drives five windows: an invitation that takes the player to the SUB_CREATURE camp, a plain
 * notice, a question before giving, and two that run a callback as they close. The buttons that a
 * layout may lack are looked up with `Optional` first, because `BindButton` requires the button it
 * names. Callbacks are set after the showing was asked for, and they run before the popup goes
 * down.
 */
#include "ui/popups/PopupCC.h"

#include "analytics/AppEventManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "ui/lobby/LobbyCamps.h"

REGISTER_COMPONENT(Popup_GOCreaturesCamp);
REGISTER_COMPONENT(PopupCC_Commingsoon);
REGISTER_COMPONENT(PopupCC_Donation);
REGISTER_COMPONENT(PopupCC_UnlockArea);
REGISTER_COMPONENT(PopupCC_UnlockCreature);

// The invitation.

void Popup_GOCreaturesCamp::Bind() {
    _objForgotten = Require("objForgotten");
    _objIconOpen = Require("objIconOpen");
    _messageOpen = Require("messageOpen");
    _messageQuest = Require("messageQuest");
    if (Optional<Button>("btnClose")) BindButton("btnClose", &Popup_GOCreaturesCamp::Hide);
    if (Optional<Button>("btnBack")) BindButton("btnBack", &Popup_GOCreaturesCamp::Hide);
    if (Optional<Button>("btnOk")) BindButton("btnOk", &Popup_GOCreaturesCamp::OnButtonOk);
}

// The two pairs are always opposite, so a reused popup keeps nothing of its last look.
void Popup_GOCreaturesCamp::SetObject(bool isIcon) {
    _objIconOpen->SetActive(isIcon);
    _objForgotten->SetActive(!isIcon);
    _messageOpen->SetActive(isIcon);
    _messageQuest->SetActive(!isIcon);
}

void Popup_GOCreaturesCamp::OnButtonOk() {
    // The island's clearing must play out on the main camp.
    if (!CampEngine::IsConstructed()) return;
    // While the clearing plays, the popup stays open and the camp is not changed, so the player
    // can press again afterwards. With no main camp there is nothing to wait for.
    if (Camp* mainCamp = CampEngine::Mod_CampMgr().GetMainCamp(); mainCamp && mainCamp->IsClearMissionEffect()) {
        mainCamp->SayTheClearStillPlays();
        return;
    }
    if (LobbyCamps* const camps = ServiceSlot<LobbyCamps>::Get()) camps->ChangeCamp(eCampType::SUB_CREATURE);
    AppEventManager::Instance().SendCCEnterAppEvent();
    AbstractPopup::Hide();
}

// Nothing more, yet.

void PopupCC_Commingsoon::Bind() {
    if (Optional<Button>("btnClose")) BindButton("btnClose", &PopupCC_Commingsoon::Hide);
    if (Optional<Button>("btnOk")) BindButton("btnOk", &PopupCC_Commingsoon::Hide);
}

// The question before giving.

void PopupCC_Donation::Bind() {
    _toggle = Optional<Toggle>("toggle");
    if (_toggle) _toggle->OnValueChanged.Add(this, &PopupCC_Donation::OnToggleChanged);
    if (Optional<Button>("btnOk")) BindButton("btnOk", &PopupCC_Donation::OnButtonOk);
    if (Optional<Button>("btnCancel")) BindButton("btnCancel", &PopupCC_Donation::Hide);
    if (Optional<Button>("btnClose")) BindButton("btnClose", &PopupCC_Donation::Hide);
}

bool PopupCC_Donation::IsQuestionOff() {
    // Just the value 1, which `OnToggleChanged` stores for a switch that is on, silences the
    // question.
    return PlayerPrefsManager::GetInt(PlayerPrefsManager::DONT_SHOW_DONATION_POPUP) == 1;
}

void PopupCC_Donation::Show() {
    AbstractPopup::Show();
    // The popup is reused, so a switch left on at the last showing has to be turned off.
    if (_toggle) _toggle->SetOn(false);
}

void PopupCC_Donation::OnToggleChanged(bool isOn) {
    // Stored at once: the switch holds whichever button follows.
    PlayerPrefsManager::SetInt(PlayerPrefsManager::DONT_SHOW_DONATION_POPUP, isOn ? 1 : 0);
}

void PopupCC_Donation::OnButtonOk() {
    // Run from a copy, so that a callback that sets a new one on this popup doesn't replace the
    // one being run.
    const Callback<> give = _callBack;
    if (give) give();
    Hide();
}

// The area that opens.

void PopupCC_UnlockArea::Bind() {
    if (Optional<Button>("btnClose")) BindButton("btnClose", &PopupCC_UnlockArea::Hide);
    if (Optional<Button>("btnOk")) BindButton("btnOk", &PopupCC_UnlockArea::Hide);
}

// Both buttons lead here, and so does the Android back button, whose default calls the virtual
// `Hide`; backing out therefore runs the callback too.
void PopupCC_UnlockArea::Hide() {
    // Kept: each closing opens the area, as the marker that set it expects.
    if (_callback) _callback();
    AbstractPopup::Hide();
}

// The creature found.

void PopupCC_UnlockCreature::Bind() {
    _textName = Require<Label>("textName");
    _imgCreatureIcon = Require<Image>("imgCreatureIcon");
    if (Optional<Button>("btnClose")) BindButton("btnClose", &PopupCC_UnlockCreature::Hide);
    // Unlike `btnClose`, this button must be in the layout.
    BindButton("btnOk", &PopupCC_UnlockCreature::Hide);
}

void PopupCC_UnlockCreature::SetInfo(int creatureID, Callback<> callback) {
    // Stored before the lookup, because `Hide` runs it even when the creature is unknown; a caller
    // waiting for the closing is then not left hanging.
    _callback = std::move(callback);
    const auto spec = Global::SpecMgr().TryGetCreatureSpec(creatureID);
    if (!spec) {
        SRLog::LogErrorFormat("PopupCC_UnlockCreature: no creature {}", creatureID);
        Hide();
        return;
    }
    _textName->SetText(Utils::GetLocalStringForCommonLevel(spec->Level) + "  " +
                       Utils::GetLocalString(spec->StrIdName));
    // The icon is asked for at the size of its widget, cut to whole units: 127.6 by 90.2 becomes
    // 127 by 90.
    const Vec2 size = Widget::Of(_imgCreatureIcon->Object()).Size();
    IconManager::Instance().SetIconIntoImage(*_imgCreatureIcon, creatureID, static_cast<int>(size.x),
                                             static_cast<int>(size.y), false);
}

// Uses up the callback, so a further `Hide` needs a new `SetInfo` first, or the assertion's
// condition is false. The base `Hide` comes last and brings up the next popup in the queue, after
// the callback has done its work.
void PopupCC_UnlockCreature::Hide() {
    SRLog::Assert(static_cast<bool>(_callback), "PopupCC_UnlockCreature: no callback");
    // Taken first, so that a callback that opens the popup again keeps the one it sets.
    const Callback<> callback = std::exchange(_callback, {});
    if (callback) callback();
    AbstractPopup::Hide();
}
