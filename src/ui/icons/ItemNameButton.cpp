/*
 * Keeps either an item or a string id, each setter clearing the other, and turns the one that is
 * set into a toast on a tap.
 */
#include "ui/icons/ItemNameButton.h"

#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/strings/ObjectNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Widget.h"

REGISTER_COMPONENT(ItemNameButton);

namespace {

constexpr char UnknownName[] = "UNKNOWN";

}  // namespace

void ItemNameButton::SetItem(int itemID) {
    _itemID = itemID;
    _stringID = 0;
}

void ItemNameButton::SetWords(int stringID) {
    _stringID = stringID;
    _itemID = 0;
}

std::string ItemNameButton::Words() const {
    if (_stringID != 0) return Utils::GetLocalString(_stringID);
    if (_itemID == 0) return {};
    std::string name = Utils::GetTargetTitle(_itemID);
    // The placeholder title counts as no name, so a tap stays silent instead of showing it.
    return name == UnknownName ? std::string() : name;
}

void ItemNameButton::Act() {
    std::string words = Words();
    if (words.empty()) return;
    // The toast is anchored to the middle of the slot's top edge.
    const Rect slot = Widget::Of(Object()).WorldRect();
    ToastMessage::ShowWordsAt(std::move(words), Vec2(slot.Centre().x, slot.max.y));
}
