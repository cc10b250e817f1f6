#include "data/specs/camps/AreaWidget.h"

#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float HeightAboveCell = 80;

}  // namespace

bool AreaWidget::Take(const std::string& templateName, Vec2Int cell) {
    _item = CampEngine::Mod_PrefabFct().GetItem(templateName);
    if (!_item) return false;

    SceneObject& object = _item->GetItem();
    if (const CampCell* below = CampEngine::GetCampCell(cell.x, cell.y)) {
        object.SetLocalPosition(Vec3(below->DisplayPos().x, below->DisplayPos().y + HeightAboveCell, 0));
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
