#include "engine/widgets/FadeGroup.h"

#include <algorithm>

#include "base/Maths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(FadeGroup);

void FadeGroup::Restyle(WidgetStyle& style) const {
    style.opacity *= Maths::Clamp01(_style.opacity);
    style.grey = std::max(style.grey, _style.grey);
    style.isInteractable &= _style.isInteractable;
    style.blocksHits &= _style.blocksHits;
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
