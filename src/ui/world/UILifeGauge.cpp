/*
 * Enters the gauge over dead land in the component registry.
 */
#include "ui/world/UILifeGauge.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(UILifeGauge);

// TODO(ui)
void UILifeGauge::Refresh() {}
void UILifeGauge::PlayClarifyAction(int /*targetlife*/) {}
