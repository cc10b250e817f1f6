/*
 * Shows the inventory island as usable or disabled and animates its changes of fill.
 * CheckInventoryState stores the target in _nextState; CheckDisableIsland deals with Disable, and
 * any other state goes on to SetIslandState, which fires the trigger between _currentState and
 * _nextState and then makes the two equal. While the island is disabled and the network is on, it
 * also watches creature power and asks the inventory module for a new state once there is enough.
 */
#include "rewards/inventory/InventoryIsland.h"

#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/pools/ModulePrefabFactory.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "net/NetworkManager.h"
#include "rewards/inventory/ModuleInventory.h"
#include "ui/world/UIAreaUnlock.h"

namespace Quillmara::Inventory {

REGISTER_COMPONENT(InventoryIsland);

namespace {

constexpr float ArrowScale = 0.8f;
constexpr Vec3 ArrowPosition{30, 450, 0};

}  // namespace

void InventoryIsland::Bind() {
    _inventoryIsland = Require("inventoryIsland");
    _disableIsland = Require("disableIsland");
    _unlockUi = Require<UIAreaUnlock>("unlockUi");
    _islandAnimator = Require<Animator>("inventoryIsland");
}

void InventoryIsland::Start() {
    EventManager::AddEventListener<CampChangeEvent>(this, [this](const CampChangeEvent& event) {
        if (event.campType == eCampType::MAIN) Object().SetActive(true);
    });
}

void InventoryIsland::OnRecycle() {
    _currentState = _nextState = InventoryState::Disable;
    _isCheckCreaturePower = false;
    // Dropping the handle makes the next ShowCollect(true) fetch an arrow from the pool again.
    _arrowSkin = nullptr;
}

void InventoryIsland::CheckInventoryState(InventoryState next) {
    _nextState = next;
    if (!CheckDisableIsland()) SetIslandState();
}

bool InventoryIsland::CheckDisableIsland() {
    const bool disabled = _nextState == InventoryState::Disable;
    _inventoryIsland->SetActive(!disabled);
    _disableIsland->SetActive(disabled);
    if (disabled) {
        // Set without a trigger, so the next usable state animates out of Disable: going to Full
        // fires "Full".
        _currentState = InventoryState::Disable;
        // The network test also ends a loop: with enough power RefreshCreaturePower goes back
        // through CheckAndUpdateState, which offline gives Disable again and would return here
        // without end.
        if (NetworkManager::Instance().IsNetworkOn()) RefreshCreaturePower();
        return true;
    }
    _unlockUi->Object().SetActive(false);
    StopWatchingPower();
    return false;
}

std::string_view InventoryIsland::TriggerBetween(InventoryState current, InventoryState next) {
    using enum InventoryState;
    switch (current) {
        case Full: return next == Empty ? ReturnJumpTrigger : next == Collectable ? ReturnFullTrigger : "";
        case Collectable: return next == Empty ? ReturnChargeTrigger : next == Full ? FullTrigger : "";
        case Empty: return next == Collectable || next == Full ? ChargeTrigger : "";
        case Disable:
            return next == Empty ? EmptyTrigger : next == Collectable ? ChargeTrigger : next == Full ? FullTrigger : "";
    }
    return "";
}

void InventoryIsland::SetIslandState() {
    if (_currentState == _nextState) return;
    const std::string_view trigger = TriggerBetween(_currentState, _nextState);
    // A pair without a trigger still moves the state on; just the animation is left out.
    if (!trigger.empty()) _islandAnimator->SetTrigger(trigger);
    _currentState = _nextState;
}

// Stepping by one relies on the states being numbered from emptier to fuller. Empty is the floor,
// so this never steps down to Disable.
void InventoryIsland::ReturnToPreviousState() {
    if (_currentState <= InventoryState::Empty) return;
    _nextState = static_cast<InventoryState>(static_cast<int>(_currentState) - 1);
    SetIslandState();
}

void InventoryIsland::IncreaseState() {
    if (_currentState == InventoryState::Full) return;
    _nextState = static_cast<InventoryState>(static_cast<int>(_currentState) + 1);
    SetIslandState();
}

// The arrow is fetched on the first show, then kept and switched on and off. Hiding it before that
// does nothing, and a failed fetch is tried again at the next show.
void InventoryIsland::ShowCollect(bool show) {
    if (_arrowSkin) {
        _arrowSkin->SetActive(show);
        return;
    }
    if (!show) return;
    const Handle<CampPoolItemContainer> item = CampEngine::Mod_PrefabFct().GetItem("EffectArrow");
    if (!item) return;
    SceneObject& arrow = item->GetItem();
    arrow.SetParent(Object());
    arrow.SetLocalScale(ArrowScale);
    arrow.SetLocalPosition(ArrowPosition);
    _arrowSkin = arrow;
}

void InventoryIsland::RefreshCreaturePower() {
    const int power = CampEngine::Mod_CreatureMgr().Totalpower();
    _unlockUi->SetCurrentStatus(power, InventoryIslandData::RequirePower);
    if (power < InventoryIslandData::RequirePower) {
        _unlockUi->Object().SetActive(true);
        // The flag keeps repeated refreshes from adding the listener twice.
        if (!std::exchange(_isCheckCreaturePower, true)) {
            EventManager::AddSimpleEventListner(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                                &InventoryIsland::OnCreaturePowerChanged);
        }
        return;
    }
    _nextState = InventoryState::Empty;
    // The module works out the real state and sends it back through CheckInventoryState, which
    // ends the watch once the state is no longer Disable.
    CampEngine::Mod_Inventory().CheckAndUpdateState();
}

void InventoryIsland::OnCreaturePowerChanged() {
    RefreshCreaturePower();
}

void InventoryIsland::StopWatchingPower() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &InventoryIsland::OnCreaturePowerChanged);
    _isCheckCreaturePower = false;
}

}  // namespace Quillmara::Inventory
