/*
 * Reads and copies the tint, greying and hit blocking that graphics share; an override has to call
 * these too, as Image does, or that state is lost.
 */
#include "engine/widgets/Graphic.h"

#include "engine/scene/Properties.h"

void Graphic::Configure(const Properties& properties) {
    WidgetComponent::Configure(properties);
    properties.Read("color", _color);
    properties.Read("grey", _isGrey);
    properties.Read("blocksHits", _blocksHits);
}

void Graphic::CopyState(const Component& original) {
    const auto& graphic = static_cast<const Graphic&>(original);
    _color = graphic._color;
    _isGrey = graphic._isGrey;
    _blocksHits = graphic._blocksHits;
}
