#include "events/eventcamp/collection/popups/RewardElement.h"

#include <cmath>

#include <fmt/format.h>

#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(RewardElement);

void RewardElement::Bind() {
    _icon = Require<Image>("icon");
    _countText = Require<Label>("count");
    _originSize = _icon->GetWidget().Size();
}

void RewardElement::Setup(int itemID, int count) {
    IconManager::Instance().SetIconIntoImage(*_icon, itemID, static_cast<int>(std::trunc(_originSize.x)),
                                             static_cast<int>(std::trunc(_originSize.y)), false);
    _countText->SetText(fmt::format("x{}", count));
}

void RewardElement::SetVisible(bool visible) {
    Object().SetActive(visible);
}
