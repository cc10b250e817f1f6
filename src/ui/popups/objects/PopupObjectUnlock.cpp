/*
 * Sells the opening of a chest in two layouts that share one flow. SetObject stores the chest's
 * id, record and callbacks, draws the picture and the price, then lets the subclass add its own
 * parts through Fill. OnBuy hides the popup, charges the price through ObjectPayment and goes on
 * to the success callback only if that succeeds. Bind must have filled the handles before
 * SetObject uses them.
 */
#include "ui/popups/objects/PopupObjectUnlock.h"

#include "board/icons/IconManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/SRLog.h"
#include "core/language/LocalizationText.h"
#include "data/specs/objects/ChestSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/popups/objects/ObjectPayment.h"

REGISTER_COMPONENT(PopupObjectUnlock);
REGISTER_COMPONENT(PopupObjectUnlock_Event_PaidChest);

namespace {

constexpr float ChestIconSize = 200;
constexpr int CurrencyIcons = 4;
constexpr int DescriptionLines = 9;
constexpr int BonusSlots = 4;
constexpr float BonusIconSize = 84;

}  // namespace

void ChestUnlockPopupBase::Bind() {
    _icon = Require<Image>("chestIcon");
    _price = Require<Label>("buttonBuy/price");
    // An entry that the layout lacks stays empty, so that each keeps the place of its currency.
    for (int i = 0; i < CurrencyIcons; ++i) _currencyIcons.push_back(Optional(fmt::format("currency{}", i)));
    BindButton("buttonBuy", &ChestUnlockPopupBase::OnBuy);
    BindButton("close", &ChestUnlockPopupBase::OnClose);
}

// The callbacks are stored before the record is checked, so closing still runs the fail callback
// for a chest without a record. Fill is skipped in that case, which is why it can take the chest
// by reference.
void ChestUnlockPopupBase::SetObject(CampObjectBase& object, std::shared_ptr<ChestSpec> chestspec, Callback<> onSuccess,
                                     Callback<> onFail) {
    _chestID = object.ObjectID();
    _chestSpec = std::move(chestspec);
    _succesCallback = std::move(onSuccess);
    _failCallback = std::move(onFail);
    if (!_chestSpec) {
        // Without the chest's record there is no price to show: nothing is offered for sale.
        SRLog::LogErrorFormat("The chest {} has no chest record.", _chestID);
        return;
    }
    IconManager::Instance().SetIconIntoImage(*_icon, _chestID, ChestIconSize, ChestIconSize);
    const int currency = static_cast<int>(_chestSpec->UnlockCurrencyType);
    for (size_t i = 0; i < _currencyIcons.size(); ++i) {
        // Currency 2 turns on entry 2 and turns off the others; a currency beyond the last entry
        // leaves them all off.
        if (_currencyIcons[i]) _currencyIcons[i]->SetActive(static_cast<int>(i) == currency);
    }
    _price->SetText(std::to_string(_chestSpec->UnlockPrice));
    Fill(object, *_chestSpec);
}

// Reads the answer back from the scene objects, not from the record, and gives -1 when no picture
// is on.
int ChestUnlockPopupBase::ShownCurrencyIcon() const {
    for (size_t i = 0; i < _currencyIcons.size(); ++i) {
        if (_currencyIcons[i] && _currencyIcons[i]->IsActiveSelf()) return static_cast<int>(i);
    }
    return -1;
}

std::string ChestUnlockPopupBase::PriceText() const {
    return _price->Text();
}

void ChestUnlockPopupBase::OnBuy() {
    Hide();
    // A null record means SetObject stopped early, so there is no price to charge.
    if (!_chestSpec) return;
    const ObjectPayment::Purpose purpose{"LockedChest", DiamondSpent::WHERE::LockedChest, _chestID,
                                         Purchases::PurchaseWHERE::CHEST};
    if (!ObjectPayment::TryPay(_chestSpec->UnlockCurrencyType, _chestSpec->UnlockPrice, purpose)) return;
    // The unused callback is dropped before the other one runs; clearing it afterwards would wipe
    // a callback stored by a nested SetObject.
    _failCallback = {};
    std::exchange(_succesCallback, {})();
}

void ChestUnlockPopupBase::OnClose() {
    Hide();
    _succesCallback = {};
    std::exchange(_failCallback, {})();
}

// The locked chest.

void PopupObjectUnlock::Bind() {
    // The base must bind too, since SetObject uses its picture and price for both kinds of chest.
    ChestUnlockPopupBase::Bind();
    _additionalDescription = Optional<LocalizationText>("additionalDescription");
    for (int i = 0; i < DescriptionLines; ++i) _descriptionLines.push_back(Optional(fmt::format("line{}", i)));
}

void PopupObjectUnlock::Fill(const CampObjectBase& object, const ChestSpec& chest) {
    if (_additionalDescription) {
        _additionalDescription->Object().SetActive(chest.StrIdDesc != 0);
        if (chest.StrIdDesc != 0) _additionalDescription->SetStringID(chest.StrIdDesc);
    }
    // The last digit of the id picks the line, counted from 1: an id ending in 3 shows "line2",
    // and one ending in 0 shows none.
    const int digit = object.ObjectID() % 10;
    for (size_t i = 0; i < _descriptionLines.size(); ++i) {
        if (_descriptionLines[i]) _descriptionLines[i]->SetActive(static_cast<int>(i) + 1 == digit);
    }
}

// The paid chest of the event camp.

void PopupObjectUnlock_Event_PaidChest::Bind() {
    ChestUnlockPopupBase::Bind();
    _description = Optional<LocalizationText>("description");
    for (int i = 0; i < BonusSlots; ++i) _bonusSlots.push_back(Require(fmt::format("bonus{}", i)));
}

// Keeps the order in which values first appear. With four slots, faces of 11, 12, 11 give 11 twice
// and 12 once. The list never grows beyond `slots`, so Fill can use its positions as slot indexes.
std::vector<PopupObjectUnlock_Event_PaidChest::Bonus> PopupObjectUnlock_Event_PaidChest::CountBonuses(
    const ChestSpec& chest, size_t slots) {
    std::vector<Bonus> bonuses;
    for (const DiceFaceInfo& face : chest.DiceResult.Faces()) {
        const auto same = std::ranges::find(bonuses, face.value, &Bonus::objectID);
        if (same != bonuses.end()) {
            ++same->count;
        } else if (bonuses.size() < slots) {
            bonuses.push_back({face.value, 1});
        } else {
            break;
        }
    }
    return bonuses;
}

void PopupObjectUnlock_Event_PaidChest::Fill(const CampObjectBase& object, const ChestSpec& chest) {
    if (_description) {
        const int text = object.Spec() ? object.Spec()->StrIdObjDesc : 0;
        _description->Object().SetActive(text != 0);
        if (text != 0) _description->SetStringID(text);
    }
    // The popup may have shown another chest before, so slots that this one does not need must be
    // turned off.
    for (const auto& slot : _bonusSlots) slot->SetActive(false);
    const std::vector<Bonus> bonuses = CountBonuses(chest, _bonusSlots.size());
    for (size_t k = 0; k < bonuses.size(); ++k) {
        SceneObject& slot = *_bonusSlots[k];
        slot.SetActive(true);
        if (const auto icon = slot.FindDescendant("icon")) {
            IconManager::Instance().SetIconIntoImage(*icon->GetComponent<Image>(), bonuses[k].objectID, BonusIconSize,
                                                     BonusIconSize);
        }
        if (const auto count = slot.FindDescendant("count")) {
            count->GetComponent<Label>()->SetText(fmt::format("x{}", bonuses[k].count));
        }
    }
}
