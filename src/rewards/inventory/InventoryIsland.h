#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "save/features/InventoryIslandData.h"

class Animator;
class UIAreaUnlock;

namespace Quillmara::Inventory {

/// The inventory island's own face: how full it looks, its grey look while it cannot be used with the gauge of the
/// creature power that opens it, and the lesson's arrow. Its module tells it the state to reach.
class InventoryIsland final : public Component {
public:
    static constexpr std::string_view EmptyTrigger = "Empty";
    static constexpr std::string_view ChargeTrigger = "Charge";
    static constexpr std::string_view FullTrigger = "Full";
    static constexpr std::string_view JumpTrigger = "Jump";
    static constexpr std::string_view ReturnChargeTrigger = "ReturnCharge";
    static constexpr std::string_view ReturnFullTrigger = "ReturnFull";
    static constexpr std::string_view ReturnJumpTrigger = "ReturnJump";

    /// Shows the state that the inventory is in now.
    void CheckInventoryState(InventoryState next);
    /// Grey while `next` is `Disable`; true then.
    bool CheckDisableIsland();
    /// Fires the one trigger that leads from the shown look to the next.
    void SetIslandState();
    void ShowCollect(bool show);
    void RefreshCreaturePower();
    /// The trigger that leads from one look to another; empty when none does.
    static std::string_view TriggerBetween(InventoryState current, InventoryState next);
    /// The look goes back from a fuller one.
    bool IsReturnState() const { return _nextState < _currentState && _nextState != InventoryState::Disable; }
    void ReturnToPreviousState();
    void IncreaseState();

    InventoryState CurrentState() const { return _currentState; }

private:
    void Bind() override;
    void Start() override;
    void OnRecycle() override;
    void OnCampChanged();
    void OnCreaturePowerChanged();
    void StopWatchingPower();

    Handle<SceneObject> _inventoryIsland;
    Handle<SceneObject> _disableIsland;
    Handle<UIAreaUnlock> _unlockUi;
    Handle<Animator> _islandAnimator;
    Handle<SceneObject> _arrowSkin;
    InventoryState _currentState = InventoryState::Disable;
    InventoryState _nextState = InventoryState::Disable;
    bool _isCheckCreaturePower = false;
};

}  // namespace Quillmara::Inventory
