/*
 * Keeps the mail button's visibility and unread count in step with the player's level, camp and
 * mailbox. Init settles the first state: past the unlock level the button follows the camp,
 * otherwise it hides and waits for cleared missions to unlock it. After that the mail module's
 * signal drives RefreshMail, and camp changes drive ShowIn.
 */
#include "rewards/mail/ButtonMail.h"

#include "analytics/AppEventManager.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "rewards/mail/ModuleMail.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "ui/popups/PopupManager.h"

[[maybe_unused]] static const bool ButtonMailIsRegistered =
    ComponentRegistry::Add("ButtonMail", &MakeComponent<Mail::ButtonMail>);

namespace Mail {

namespace {

// Without user data the level counts as 0, so the mailbox reads as locked.
int MissionLevel() {
    const auto user = Global::DataMgr().CurUserData();
    return user ? user->Missionlevel : 0;
}

bool IsMailOpen() {
    return MissionLevel() > ModuleMail::MailUnlockMissionLevel;
}

bool InMainCamp() {
    return CampEngine::IsConstructed() && CampEngine::CurrentCampType() == eCampType::MAIN;
}

}  // namespace

void ButtonMail::Bind() {
    _redDot = Require("redDot");
    _mailCountText = Require<Label>("redDot/count");
    _mailButton = Require<Button>("button");
    _mailButton->OnClick.Add(this, &ButtonMail::OnClickMail);
    EventManager::AddEventListener(this, &ButtonMail::OnChangeCampType);
}

void ButtonMail::Init() {
    if (std::exchange(_isInitialized, true)) return;
    // The subscription is made in the first call alone, so the camp engine has to exist by then.
    if (CampEngine::IsConstructed()) CampEngine::Mod_Mail().RefreshMail.Add(this, &ButtonMail::RefreshMail);
    if (!IsMailOpen()) {
        Object().SetActive(false);
        _isListening = true;
        EventManager::AddSimpleEventListner(SimpleEventType::MISSIONCLEARD, this, &ButtonMail::OnClearMission);
        return;
    }
    ShowIn(InMainCamp());
    if (InMainCamp()) RefreshMail();
}

void ButtonMail::ShowIn(bool mainCamp) {
    Object().SetActive(mainCamp);
}

void ButtonMail::RefreshMail() {
    const int unread = CampEngine::IsConstructed() ? CampEngine::Mod_Mail().GetUnreadMailCount() : 0;
    _redDot->SetActive(unread > 0);
    _mailCountText->SetText(std::to_string(unread));
    // While the mailbox is locked, the count and dot are still updated but the button stays as
    // Init left it.
    if (IsMailOpen()) ShowIn(InMainCamp());
}

void ButtonMail::OnClearMission() {
    // Stays subscribed through missions that do not reach the level yet.
    if (!IsMailOpen()) return;
    if (CampEngine::IsConstructed()) CampEngine::Mod_Mail().RequestMailList();
    _redDot->SetActive(false);
    Object().SetActive(true);
    if (std::exchange(_isListening, false)) {
        EventManager::RemoveSimpleEventListener(SimpleEventType::MISSIONCLEARD, this, &ButtonMail::OnClearMission);
    }
}

void ButtonMail::OnClickMail() {
    // A press outside the main camp hides the button instead of opening the popup.
    if (!InMainCamp()) {
        Object().SetActive(false);
        return;
    }
    PopupManager::Instance().Show<AbstractPopup>(E_Resource::Popup_MailBox, ModuleMail::MailPopupPriority);
    AppEventManager::Instance().SendMailClickMailButton();
}

void ButtonMail::OnChangeCampType(const CampChangeEvent& event) {
    if (!IsMailOpen()) return;
    // Takes the camp from the event and does not ask the engine for its current one.
    ShowIn(event.campType == eCampType::MAIN);
}

}  // namespace Mail
