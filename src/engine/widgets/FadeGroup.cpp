/*
 * Merges a group's style into the one its object and all below it take over. Each merge can only
 * fade, grey, darken or shut off further, so a nested group never undoes what an outer one did.
 */
#include "engine/widgets/FadeGroup.h"

#include <algorithm>

#include "base/Maths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(FadeGroup);

void FadeGroup::Restyle(WidgetStyle& style) const {
    Fade(style, _style);
}

void FadeGroup::Fade(WidgetStyle& style, const WidgetStyle& group) {
    // Only the group's own share is clamped: 1.5 counts as 1, and 0.5 within 0.5 gives 0.25.
    style.opacity *= Maths::Clamp01(group.opacity);
    style.grey = std::max(style.grey, group.grey);
    style.shade = std::min(style.shade, group.shade);
    style.isInteractable &= group.isInteractable;
    style.blocksHits &= group.blocksHits;
}

void FadeGroup::Configure(const Properties& properties) {
    WidgetComponent::Configure(properties);
    properties.Read("alpha", _style.opacity);
    SetGrey(properties.Find<bool>("grey").value_or(false));
    properties.Read("interactable", _style.isInteractable);
    properties.Read("blocksHits", _style.blocksHits);
}

void FadeGroup::CopyState(const Component& original) {
    _style = static_cast<const FadeGroup&>(original)._style;
}
