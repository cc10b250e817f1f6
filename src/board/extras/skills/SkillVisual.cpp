/*
 * Borrows a pooled effect for a skill, places or attaches it, and gives it back, doing nothing
 * when the pool had no item.
 */
#include "board/extras/skills/SkillVisual.h"

#include "board/engine/CampEngine.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"

SkillVisual::SkillVisual(const std::string& templateName) : _item(CampEngine::Mod_PrefabFct().GetItem(templateName)) {
    if (_item) _item->GetItem();
}

SceneObject& SkillVisual::Object() const {
    return _item->Object();
}

void SkillVisual::SetPosition(Vec3 world) const {
    if (_item) Object().SetPosition(world);
}

void SkillVisual::AttachTo(SceneObject& parent, Vec3 localPosition) const {
    if (!_item) return;
    Object().SetParent(parent, Keep::Local);
    Object().SetLocalPosition(localPosition);
}

// The handle is emptied before the item goes back, so a second call finds nothing and cannot
// return the item twice.
void SkillVisual::Release() {
    // Straight to its pool, which outlives the factory's module at the engine's end.
    if (const Handle<CampPoolItemContainer> item = std::exchange(_item, nullptr)) item->Release();
}
