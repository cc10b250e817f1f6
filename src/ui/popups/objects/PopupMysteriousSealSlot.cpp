#include "ui/popups/objects/PopupMysteriousSealSlot.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "ui/icons/IconManager.h"

REGISTER_COMPONENT(PopupMysteriousSealSlot);

void PopupMysteriousSealSlot::Bind() {
    imgIcon = Require<Image>("icon");
    rectIcon = Require<Widget>("icon");
}

void PopupMysteriousSealSlot::SetContext(int contextID) {
    if (originalSize == Vec2(0)) originalSize = rectIcon->Size();
    rectIcon->SetSize(originalSize);
    Object().SetActive(true);
    IconManager::Instance().SetIconIntoImage(*imgIcon, contextID, std::floor(originalSize.x),
                                             std::floor(originalSize.y));
}
