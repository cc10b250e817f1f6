#include "board/objects/skins/CreatureSkin.h"

#include "board/objects/skins/SkinSprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(CreatureSkin);

void CreatureSkin::Configure(const Properties& properties) {
    properties.Read("isMissing", _isMissing);
}

void CreatureSkin::WearSprite(const Sprite& sprite) {
    SetSkinSprite(Object(), sprite);
}
