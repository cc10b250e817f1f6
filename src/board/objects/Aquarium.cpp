/*
 * Swaps this object for its upgrade result once the upgrade succeeds, and shows the price tag only
 * while the object is selected. InitAquarium finds the tag inside the skin and gives it the two
 * callbacks; the selection hooks then switch it on and off. A skin without a tag leaves the handle
 * empty, and the switching does nothing.
 */
#include "board/objects/Aquarium.h"

#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "board/world/UIUpgrade.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectUpgradeSpec.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(Aquarium);

namespace {

constexpr float UpgradeEffectSeconds = 10;

}  // namespace

void Aquarium::InitAquarium() {
    const Handle<SceneObject> tag = NewSkin() ? NewSkin()->Object().FindDescendant("Ui_Upgrade") : nullptr;
    _uiUpgrade = tag ? tag->GetComponent<UIUpgrade>() : nullptr;
    if (!_uiUpgrade) return;
    _uiUpgrade->SetObjectInfo(ObjectID(), {this, &Aquarium::OnSuccess}, {this, &Aquarium::OnFail});
    ShowPriceTag(false);
}

void Aquarium::ShowPriceTag(bool show) {
    if (_uiUpgrade) _uiUpgrade->Object().SetActive(show);
}

void Aquarium::OnSelect() {
    CampObjectBase::OnSelect();
    ShowPriceTag(true);
}

void Aquarium::OnDeselect() {
    CampObjectBase::OnDeselect();
    ShowPriceTag(false);
}

void Aquarium::UnselectObject() {
    CampObjectBase::UnselectObject();
    ShowPriceTag(false);
}

void Aquarium::OnSuccess() {
    const auto spec = Global::SpecMgr().TryGetObjectUpgradeSpec(ObjectID());
    if (!spec) return;
    // Read before Despawn, which takes this object off its cells; leaving first also frees the
    // footprint for the result.
    CampCell* origin = Campcell();
    Despawn();
    const Handle<CampObjectBase> upgraded = CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(
        origin, spec->UpgradeResult, eAttachType::AQUARIUM_UPGRADE);
    // The effect is placed by the result's cell, so a result without one gets none.
    if (!upgraded || !upgraded->Campcell()) return;
    CampEngine::Mod_SkillMgr().AddCampFX("EffDiamondLvup", UpgradeEffectSeconds, upgraded->Campcell()->DisplayPos());
    if (upgraded->Spec()->IsLumora) CampEngine::PlayLumoraDiscoverEffect(*upgraded);
}
