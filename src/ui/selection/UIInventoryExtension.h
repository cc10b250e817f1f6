#pragma once

#include "board/objects/ObjectEvent.h"
#include "engine/scene/Component.h"

class CampObjectBase;

/// A button that stores the selected object in the inventory. Nothing in the game shows it: its `Show` does nothing,
/// so it stays hidden unless another caller makes it visible.
class UIInventoryExtension : public Component {
public:
    void Show(CampObjectBase& /*object*/) {}
    void Hide();
    /// Eggs, houses and seals never go into the inventory.
    static bool CheckInvalidObject(const CampObjectBase& object);

private:
    void Bind() override;
    void OnObjectEvent(CampObjectBase& object, EVT_OBJECT event);
    void OnClickInventory();

    Handle<CampObjectBase> _currentObject;
};
