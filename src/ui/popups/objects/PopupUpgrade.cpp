/*
 * Shows an object beside its upgraded form and sells the step between them. SetInfo looks up the
 * upgrade record and both object records, fills the two sides and the price, and has FillRows list
 * what the result can create. OnBuy works from the records that SetInfo kept, so SetInfo must come
 * first for each object. A purchase hides the popup, takes the payment, reports it for three of
 * the currencies and then runs the success callback.
 */
#include "ui/popups/objects/PopupUpgrade.h"

#include "analytics/AppEventManager.h"
#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/BehaviourSpecs.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/objects/ObjectUpgradeSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "ui/popups/objects/ObjectPayment.h"

REGISTER_COMPONENT(PopupUpgrade);

namespace {

constexpr float UpgradeIconSize = 150;
constexpr int CurrencyIcons = 3;
constexpr int BonusRows = 4;

}  // namespace

void PopupUpgrade::Bind() {
    _iconBefore = Require<Image>("before/icon");
    _iconAfter = Require<Image>("after/icon");
    _levelBefore = Require<Label>("before/level");
    _levelAfter = Require<Label>("after/level");
    _nameBefore = Require<Label>("before/name");
    _nameAfter = Require<Label>("after/name");
    _price = Require<Label>("buttonBuy/row/price");
    for (int i = 0; i < CurrencyIcons; ++i) _currencyIcons.push_back(Require(fmt::format("currency{}", i)));
    for (int i = 0; i < BonusRows; ++i) {
        const Handle<SceneObject> root = Require(fmt::format("bonus{}", i));
        _rows.push_back(
            {root, Require<Image>(fmt::format("bonus{}/icon", i)), Require<Label>(fmt::format("bonus{}/count", i)),
             Require<Label>(fmt::format("bonus{}/name", i)), Require<Label>(fmt::format("bonus{}/level", i))});
    }
    BindButton("buttonBuy", &PopupUpgrade::OnBuy);
    BindButton("close", &PopupUpgrade::OnClose);
}

// All three records are needed before anything is drawn: the upgrade, the object itself and the
// object it turns into. The callbacks are kept even if one is lacking, so closing still answers
// the caller.
void PopupUpgrade::SetInfo(int objectID, Callback<> success, Callback<> fail) {
    _objectID = objectID;
    _succesCallback = std::move(success);
    _failCallback = std::move(fail);
    auto& specs = Global::SpecMgr();
    _upgradeSpec = specs.TryGetObjectUpgradeSpec(objectID);
    _beforeSpec = specs.TryGetObjectSpec(objectID);
    const auto after = _upgradeSpec ? specs.TryGetObjectSpec(_upgradeSpec->UpgradeResult) : nullptr;
    if (!_upgradeSpec || !_beforeSpec || !after) {
        SRLog::LogErrorFormat("No upgrade is known for the object {}.", objectID);
        // The upgrade record may exist while the result's record does not; clearing it makes OnBuy
        // stop before any payment.
        _upgradeSpec = nullptr;
        return;
    }

    auto& icons = IconManager::Instance();
    icons.SetIconIntoImage(*_iconBefore, _upgradeSpec->ObjectID, UpgradeIconSize, UpgradeIconSize);
    icons.SetIconIntoImage(*_iconAfter, _upgradeSpec->UpgradeResult, UpgradeIconSize, UpgradeIconSize);
    FillRows(_upgradeSpec->UpgradeResult);

    _levelBefore->SetText(Utils::GetLocalString(_beforeSpec->StrIdLevel));
    _levelAfter->SetText(Utils::GetLocalString(after->StrIdLevel));
    _nameBefore->SetText(Utils::GetLocalString(_beforeSpec->StrIdObjName));
    _nameAfter->SetText(Utils::GetLocalString(after->StrIdObjName));

    const int currency = static_cast<int>(_upgradeSpec->UpgradeCurrency);
    for (size_t i = 0; i < _currencyIcons.size(); ++i) {
        // Pictures start at currency 1, so currency 3 turns on entry 2, and currency 0 turns on
        // none.
        _currencyIcons[i]->SetActive(static_cast<int>(i) + 1 == currency);
    }
    _price->SetText(std::to_string(_upgradeSpec->UpgradeCost));
}

// Row i shows face i of the result's creation pack, with the rate printed as it stands. With two
// faces, rows 0 and 1 are on and the rest are off; faces beyond the last row are not shown. A
// result without a pack gives an empty list, which hides every row.
void PopupUpgrade::FillRows(int resultID) {
    const auto pack = Global::SpecMgr().TryGetCreationPackBehaviourSpec(resultID);
    const std::vector<DiceFaceInfo> faces = pack ? pack->GetRates() : std::vector<DiceFaceInfo>{};
    auto& specs = Global::SpecMgr();
    for (size_t i = 0; i < _rows.size(); ++i) {
        const Row& row = _rows[i];
        row.root->SetActive(i < faces.size());
        if (i >= faces.size()) continue;
        const DiceFaceInfo& face = faces[i];
        IconManager::Instance().SetIconIntoImage(*row.icon, face.value);
        row.count->SetText(std::to_string(face.rate));
        // A face holds either an object id or a creature id, and the two have separate records and
        // separate level texts.
        if (Utils::IsObjectID(face.value)) {
            const auto spec = specs.TryGetObjectSpec(face.value);
            if (!spec) continue;
            row.name->SetText(Utils::GetLocalString(spec->StrIdObjName));
            // An object without a level text hides the label, so that no text of an earlier fill
            // remains in view.
            row.level->Object().SetActive(spec->StrIdLevel != 0);
            if (spec->StrIdLevel != 0) row.level->SetText(Utils::GetLocalString(spec->StrIdLevel));
        } else {
            const auto creature = specs.TryGetCreatureSpec(face.value);
            if (!creature) continue;
            row.name->SetText(Utils::GetLocalString(creature->StrIdName));
            // The same row may have held an object without a level before, which turned this label
            // off.
            row.level->Object().SetActive(true);
            row.level->SetText(Utils::GetLocalStringForCommonLevel(creature->Level));
        }
    }
}

// Returns the entry's index, not the currency: add 1 to get the currency's number. It is -1 when
// no picture is on.
int PopupUpgrade::ShownCurrencyIcon() const {
    for (size_t i = 0; i < _currencyIcons.size(); ++i) {
        if (_currencyIcons[i]->IsActiveSelf()) return static_cast<int>(i);
    }
    return -1;
}

void PopupUpgrade::OnBuy() {
    Hide();
    // Without an upgrade record nothing is for sale.
    if (!_upgradeSpec || !_beforeSpec) return;
    const eCurrencyType currency = _upgradeSpec->UpgradeCurrency;
    const int price = _upgradeSpec->UpgradeCost;
    const ObjectPayment::Purpose purpose{"ObjectUpgrade", DiamondSpent::WHERE::ObjectUpgrade, _upgradeSpec->ObjectID,
                                         Purchases::PurchaseWHERE::CHEST};
    if (!ObjectPayment::TryPay(currency, price, purpose)) return;
    // Other currencies can still buy the upgrade, but send no report.
    const bool paid =
        currency == eCurrencyType::COIN || currency == eCurrencyType::PEARL || currency == eCurrencyType::GEM_STONE;
    if (paid) {
        // The report carries an amount only for GEM_STONE: a price of 50 is sent as 50 there, and
        // as 0 for COIN or PEARL.
        const bool isDiamond = currency == eCurrencyType::GEM_STONE;
        // The balance after the payment, as the report has always had it.
        AppEventManager::Instance().ObjectUpgradedAppEvent(isDiamond, isDiamond ? price : 0,
                                                           Global::DataMgr().CurUserData()->Diamond, _objectID,
                                                           _beforeSpec->Level, _beforeSpec->ChainID);
    }
    // Cleared before the success callback runs, because that callback may call SetInfo and store a
    // new pair.
    _failCallback = {};
    std::exchange(_succesCallback, {})();
}

void PopupUpgrade::OnClose() {
    Hide();
    _succesCallback = {};
    std::exchange(_failCallback, {})();
}
