/*
 * Handles a button that moves the held object from the board into the inventory, and hides itself
 * when that object's selection ends. A click goes through the network check, the check for an
 * object on a cell and then the save, and it finishes by deselecting whatever the outcome.
 */
#include "ui/selection/UIInventoryExtension.h"

#include "board/engine/CampEngine.h"
#include "board/engine/services/InventoryIsland.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/controls/Button.h"
#include "net/NetworkManager.h"

REGISTER_COMPONENT(UIInventoryExtension);

void UIInventoryExtension::Bind() {
    Require<Button>("buttonInventory")->OnClick.Add(this, &UIInventoryExtension::OnClickInventory);
}

void UIInventoryExtension::Hide() {
    // An already hidden panel is left untouched, its handle included.
    if (!Object().IsActiveSelf()) return;
    // The listener has to go while the handle still points at the object; once it is cleared,
    // there is no way left to reach the event.
    if (_currentObject) _currentObject->NotificationObjectEvt.Remove(this, &UIInventoryExtension::OnObjectEvent);
    _currentObject = nullptr;
    Object().SetActive(false);
}

bool UIInventoryExtension::CheckInvalidObject(const CampObjectBase& object) {
    return object.ChainType() == eChainType::EGG || object.ChainType() == eChainType::CREATURE_HOUSE ||
           object.ConsumeType() == eConsumeType::DIMENSION;
}

void UIInventoryExtension::OnObjectEvent(CampObjectBase&, EVT_OBJECT event) {
    // Events that do not end the selection leave the panel as it is.
    if (EndsSelection(event)) Hide();
}

void UIInventoryExtension::OnClickInventory() {
    auto& sound = Global::SoundMgr().Sfx();
    // Read up front, so each toast appears at the panel's place and does not depend on the object,
    // which is gone by the time the save is announced.
    const Vec3 here = Object().Position();
    if (!NetworkManager::Instance().IsNetworkOn()) {
        sound.Play(E_SFX::tovo_sfx_common_feedback_negative);
        ToastMessage::Show(ToastMessageType::DisConnectionInternet, here);
    } else if (!_currentObject || !_currentObject->Campcell()) {
        Global::SoundMgr().PlayTap();
    } else {
        auto& inventory = CampModuleRegistry::Running<InventoryIsland>();
        if (inventory.SaveObject(_currentObject->Data(), true)) {
            // Runs only after the inventory has accepted the data; on a refusal the object keeps
            // its cell.
            _currentObject->Terminate();
            ToastMessage::Show(ToastMessageType::Save, here);
            sound.Play(E_SFX::tovo_sfx_inventory_save);
        } else if (inventory.IsMaxLevel()) {
            ToastMessage::Show(ToastMessageType::NotEnoughCell, here);
            sound.Play(E_SFX::tovo_sfx_common_feedback_negative);
        } else {
            inventory.ShowExpandPopup();
        }
    }
    CampEngine::DeselectCurrentObject();
}
