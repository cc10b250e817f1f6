#include "board/objects/skins/CreatureHarvestGauge.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"

REGISTER_COMPONENT(CreatureHarvestGauge);

void CreatureHarvestGauge::Bind() {
    _gauge = Require<Image>("gauge");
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
