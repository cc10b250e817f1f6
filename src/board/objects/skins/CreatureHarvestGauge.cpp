/*
 * Drives the bar's visibility, side and fill; the image's fill is the only store of the progress.
 */
#include "board/objects/skins/CreatureHarvestGauge.h"

#include <algorithm>

#include "board/engine/CampEngine.h"
#include "board/extras/missions/Module_missionAngel.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"

REGISTER_COMPONENT(CreatureHarvestGauge);

void CreatureHarvestGauge::Bind() {
    _back = Require<Widget>("back");
    _gauge = Require<Image>("gauge");
}

void CreatureHarvestGauge::GiveWayToAngel() {
    // Without a constructed camp there is no angel to ask for, and the bar is shown.
    const Handle<Module_missionAngel> angel = CampEngine::IsConstructed() ? CampEngine::MissionAngel() : nullptr;
    const bool isOverHer = angel && angel->IsActive() && _back->WorldRect().Overlaps(angel->Area());
    // Switches the bar alone, apart from the root that `SetShow` and `SetHide` switch.
    _back->Object().SetActive(!isOverHer);
}

void CreatureHarvestGauge::SetDirection(float scaleX) {
    Object().SetLocalScale(Vec2(scaleX, Object().LocalScale().y));
}

void CreatureHarvestGauge::SetProgress(float progress) {
    _gauge->SetFillAmount(std::min(progress, 1.0f));
}

float CreatureHarvestGauge::Progress() const {
    return _gauge->FillAmount();
}
