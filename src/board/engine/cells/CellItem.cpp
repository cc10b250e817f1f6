/*
 * Borrows one pooled item at a time for a cell: taking a new one first gives back the old, and
 * showing or hiding does nothing while none is held.
 */
#include "board/engine/cells/CellItem.h"

#include "board/engine/CampEngine.h"
#include "core/pools/ModulePrefabFactory.h"

bool CellItem::Take(const std::string& templateName, Vec3 position) {
    Release();
    _item = CampEngine::Mod_PrefabFct().GetItem(templateName);
    if (!_item) return false;

    _item->GetItem().SetPosition(position);
    return true;
}

void CellItem::Release() {
    if (_item) _item->Release();
}

// Callers check that an item is held first, as `IsShown` and `SetShown` do.
SceneObject& CellItem::Object() const {
    return _item->Object();
}

bool CellItem::IsShown() const {
    return _item && Object().IsActive();
}

void CellItem::SetShown(bool isShown) {
    if (_item) Object().SetActive(isShown);
}
