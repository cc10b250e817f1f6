/*
 * Fits the picture for a given id into one icon widget, restoring that widget's size before each
 * fill.
 */
#include "ui/popups/objects/PopupMysteriousSealSlot.h"

#include <cmath>

#include "board/icons/IconManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"

REGISTER_COMPONENT(PopupMysteriousSealSlot);

void PopupMysteriousSealSlot::Bind() {
    _imgIcon = Require<Image>("icon");
    _rectIcon = Require<Widget>("icon");
}

void PopupMysteriousSealSlot::SetContext(int contextID) {
    // A zero size means none is recorded yet; later calls restore the first size instead of
    // measuring a changed widget.
    if (_originalSize == Vec2(0)) _originalSize = _rectIcon->Size();
    _rectIcon->SetSize(_originalSize);
    Object().SetActive(true);
    IconManager::Instance().SetIconIntoImage(*_imgIcon, contextID, std::floor(_originalSize.x),
                                             std::floor(_originalSize.y));
}
