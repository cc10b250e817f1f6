/*
 * Announces the end of an event and leads the player home. Show dresses the popup and, outside the
 * main camp, suspends the board; Hide undoes that suspension and then runs the callback from
 * SetInfo. Both buttons change the camp first and hide afterwards, so the change is requested
 * while the board is still suspended.
 */
#include "events/eventcamp/popups/Event_PopupClose.h"

#include <utility>

#include "analytics/AppEventManager.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/Global.h"
#include "core/language/LocalizationText.h"
#include "core/services/OutsidePages.h"
#include "data/specs/SpecManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "ui/lobby/LobbyCamps.h"

REGISTER_COMPONENT(Event_PopupClose);

namespace {

void GoHome() {
    if (LobbyCamps* const camps = ServiceSlot<LobbyCamps>::Get()) camps->ChangeCamp(eCampType::MAIN);
}

/// The skin of the event that the saved camp belongs to.
int EndedEventSkin() {
    const auto record = Global::DataMgr().CurUserEventData();
    // A recorded uid above 100 is used as it is. Otherwise the skin index from the local specs is
    // shifted by 101, so index 2 gives 103; without an index the result is 0.
    if (record && record->EventSkinUID > 100) return record->EventSkinUID;
    const std::optional<int> index = Global::SpecMgr().TryGetLocalDataEventSkinIdx();
    return index ? *index + 101 : 0;
}

}  // namespace

void Event_PopupClose::Bind() {
    _textTitle = Optional<LocalizationText>("ribbon/title");
    _eventPrefPanel = Require("eventPrefPanel");
    BindButton("close", &Event_PopupClose::OnButtonClose);
    BindButton("btnOk", &Event_PopupClose::OnButtonOk);
}

void Event_PopupClose::Show() {
    AbstractPopup::Show();
    if (CampEngine::IsConstructed()) {
        CampEngine::Mod_BindedAssetMgr().SetEventPref(_eventPrefItem, _eventPrefPanel, eEventPrefType::PopupClose,
                                                      EndedEventSkin());
    }
    // The flag keeps a repeated Show from suspending the board twice, since Hide lifts the
    // suspension once.
    if (CampEngine::CurrentCampType() != eCampType::MAIN && !_suspended) {
        if (CampEngine::IsConstructed()) CampEngine::Mod_CreatureMgr().PrepareRelease();
        CampEngine::SetStateSuspend();
        _suspended = true;
    }
    AppEventManager::Instance().EventPopupCloseImpression();
}

void Event_PopupClose::Hide() {
    // Only the suspension that `Show` added is lifted: in the main camp it added none.
    if (std::exchange(_suspended, false)) CampEngine::SetStateUnsuspended();
    // The callback is taken out of its field before it runs, so a Hide called from inside it
    // cannot run it again.
    if (auto callback = std::exchange(_closeCallback, {})) callback();
    AbstractPopup::Hide();
}

void Event_PopupClose::OnButtonClose() {
    GoHome();
    Hide();
}

void Event_PopupClose::OnButtonOk() {
    GoHome();
    AppEventManager::Instance().EventPopupCloseConversion();
    Hide();
    OutsidePages::OpenCommunity();
}
