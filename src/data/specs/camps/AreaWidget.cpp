/*
 * Borrows a pooled widget by template name, places it above a cell of the camp being played, and
 * hands it back. Object needs a held widget, so the other methods test the handle before they use
 * it.
 */
#include "data/specs/camps/AreaWidget.h"

#include "core/ServiceSlot.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "data/specs/camps/CampRoster.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float HeightAboveCell = 80;

}  // namespace

bool AreaWidget::Take(const std::string& templateName, Vec2Int cell) {
    _item = ServiceSlot<ModulePrefabFactory>::Require().GetItem(templateName);
    if (!_item) return false;

    SceneObject& object = _item->GetItem();
    const CampRoster* camps = ServiceSlot<CampRoster>::Get();
    // Without a camp or such a cell the widget keeps the position it had, and Take still succeeds.
    // A cell shown at (120, 40) puts it at (120, 120, 0).
    if (const std::optional<Vec3> below = camps ? camps->CellDisplayPos(cell.x, cell.y) : std::nullopt) {
        object.SetLocalPosition(Vec3(below->x, below->y + HeightAboveCell, 0));
    }
    return true;
}

void AreaWidget::GiveBack() {
    if (_item) _item->Release();
}

SceneObject& AreaWidget::Object() const {
    return _item->Object();
}

bool AreaWidget::IsVisible() const {
    return _item && Object().IsActiveSelf();
}

void AreaWidget::Hide() {
    if (_item) Object().SetActive(false);
}
