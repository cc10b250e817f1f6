/*
 * Drives the panel that offers one egg, either with a price and a buy button or with a note on
 * where the egg is found. The owner calls Init once and then SetBuyable or SetNonBuyable for each
 * egg, and the records stored there steer later refreshes and clicks. A purchase charges the price
 * last shown, reports and counts it, signals the owner through BUY_REQUESTED, and then shows the
 * next price. The lock state set by RefreshLock decides whether a click on the buy button does
 * anything.
 */
#include "ui/creatures/CreatureInfoPurchaseSlot.h"

#include "analytics/AppEventManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "board/creatures/ModuleRelic.h"
#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "board/rewards/Wallet.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Texts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"
#include "ui/creatures/EggShop.h"
#include "ui/creatures/PopupRelicInfo.h"
#include "ui/popups/CurrencyShortage.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/chain/PopupChainInfo.h"

REGISTER_COMPONENT(CreatureInfoPurchaseSlot);

namespace {

/// Said of the eggs of the random-egg chains that no creature names a place for.
constexpr int RandomEggSource = 500082;
// Both ends of this range count, so chains 5501 to 5505 share the one text above.
constexpr int FirstSourcedRandomChain = 5501;
constexpr int LastSourcedRandomChain = 5505;
// Null when the chain has no creatures, which SetNonBuyable takes as the cue to fall back on the
// random-egg text.
std::shared_ptr<CreatureSpec> FirstCreatureOf(int chainID) {
    const auto& creatures = Global::SpecMgr().TryGetCreatureChainList(chainID);
    return creatures.empty() ? nullptr : creatures.front();
}

SUserData& User() {
    return *Global::DataMgr().CurUserData();
}

}  // namespace

void CreatureInfoPurchaseSlot::Bind() {
    _textEggChainName = Require<LocalizationText>("textEggChainName");
    _imgIcon = Require<Image>("imgIcon");
    _btnIcon = Require<Button>("btnIcon");
    _containerTypeNormal = Require("containerTypeNormal");
    _btnBuy = Require<Button>("btnBuy");
    _textNormalDescription = Require<LocalizationText>("textNormalDescription");
    _textNormalPrice = Require<Label>("textNormalPrice");
    _containerIconCoin = Require("containerIconCoin");
    _containerIconDiamond = Require("containerIconDiamond");
    _containerTypeEtc = Require("containerTypeEtc");
    _textEtcFrom = Require<LocalizationText>("textEtcFrom");
    _containerLocker = Require("containerLocker");
    _textUnlockCondition = Require<Label>("textUnlockCondition");
    _textUnlockWords = Require<LocalizationText>("textUnlockWords");
    _relicAlert = Require("relicAlert");
    _relicArrowAlert = Require("relicArrowAlert");
    _buttonCloset = Require<Button>("buttonCloset");
}

// Bind must have run before this, since the buttons come from there. Each call adds the listeners
// again, so it belongs in the owner's one-time setup.
void CreatureInfoPurchaseSlot::Init() {
    _btnBuy->OnClick.Add(this, &CreatureInfoPurchaseSlot::OnBtnBuy);
    _btnIcon->OnClick.Add(this, &CreatureInfoPurchaseSlot::OnBtnIcon);
    _buttonCloset->OnClick.Add(this, &CreatureInfoPurchaseSlot::OnClickCloset);
}

// A linear search that returns the first offer with this object ID. Null means the shop does not
// sell the egg, and the popup then uses SetNonBuyable.
std::shared_ptr<EggShopSpec> CreatureInfoPurchaseSlot::FindOffer(int eggObjectID) {
    for (const auto& offer : Global::SpecMgr().TryGetEggShopList()) {
        if (offer->ObjectID == eggObjectID) return offer;
    }
    return nullptr;
}

// An offer without an unlock creature passes at once. For the others, 3 missions left gives true,
// so the egg is shown for sale but locked by RefreshLock. With 0 left the creature must already be
// discovered, otherwise the panel falls back to telling where the egg is found.
bool CreatureInfoPurchaseSlot::IsBuyable(const EggShopSpec& shop) {
    if (shop.UnlockObjCreatureID == 0) return true;
    const bool missionsDone = ServiceSlot<EggShop>::Require().GetRemainingMissionCount(shop.UnlockMissionCount) <= 0;
    return !missionsDone || Global::DataMgr().UserExperienceData()->IsAlreadyDiscoverd(shop.UnlockObjCreatureID);
}

// Both variants are switched off first, so exactly one is on afterwards whichever was shown
// before. The slot itself is switched on too, because a call with missing records may have hidden
// it.
void CreatureInfoPurchaseSlot::ShowVariant(SceneObject& variant) {
    _containerTypeNormal->SetActive(false);
    _containerTypeEtc->SetActive(false);
    variant.SetActive(true);
    Object().SetActive(true);
}

void CreatureInfoPurchaseSlot::ShowEgg(const ObjectSpec& egg) {
    IconManager::Instance().SetIconIntoImage(*_imgIcon, egg.ObjectID);
    RefreshCloset(egg.ChainID);
    _textEggChainName->SetStringID(egg.StrIdObjName);
}

// Both records are needed, and the whole slot is hidden if either is null. They are stored before
// any refresh, since RefreshCost and RefreshLock read the members and not the arguments.
void CreatureInfoPurchaseSlot::SetBuyable(std::shared_ptr<ObjectSpec> egg, std::shared_ptr<EggShopSpec> shop) {
    if (!egg || !shop) {
        SRLog::LogError("[CreatureInfoPurchaseSlot] An egg on sale without its records");
        Object().SetActive(false);
        return;
    }
    _eggSpec = std::move(egg);
    _shopSpec = std::move(shop);
    // From here on the members must be used, as the arguments have been moved from.
    ShowVariant(*_containerTypeNormal);
    ShowEgg(*_eggSpec);
    _textNormalDescription->SetStringID(_eggSpec->StrIdObjDesc);
    RefreshCost();
    RefreshLock();
}

void CreatureInfoPurchaseSlot::SetNonBuyable(std::shared_ptr<ObjectSpec> egg) {
    if (!egg) {
        SRLog::LogError("[CreatureInfoPurchaseSlot] An egg without its record");
        Object().SetActive(false);
        return;
    }
    _eggSpec = std::move(egg);
    // Dropping the offer turns RefreshCost and RefreshLock into no-ops and makes OnBtnBuy refuse,
    // so a price left from an earlier egg cannot be charged.
    _shopSpec = nullptr;
    ShowVariant(*_containerTypeEtc);
    ShowEgg(*_eggSpec);
    const int chain = _eggSpec->ChainID;
    // The chain's first creature has priority, even for a chain inside the random range. Chain
    // 5503 without creatures gets the shared text, while chain 5506 without creatures ends at
    // "Unknown".
    if (const auto creature = FirstCreatureOf(chain)) {
        _textEtcFrom->SetStringID(creature->StrIdWhereToGet);
    } else if (chain >= FirstSourcedRandomChain && chain <= LastSourcedRandomChain) {
        _textEtcFrom->SetStringID(RandomEggSource);
    } else {
        _textEtcFrom->SetStringID(0);
        _textEtcFrom->SetText("Unknown");
    }
    // RefreshLock returns early without an offer, so a lock left from the previous egg has to be
    // cleared here.
    _containerLocker->SetActive(false);
    _isLocked = false;
}

// Stores the price as well as showing it. TryCharge takes this stored value, so the player pays
// the figure on the button. It must run again whenever the purchase count changes.
void CreatureInfoPurchaseSlot::RefreshCost() {
    if (!_shopSpec) return;
    _realcost = ServiceSlot<EggShop>::Require().GetEggCost(*_shopSpec);
    _textNormalPrice->SetText(Utils::GetThreeDigitSeperatedString(_realcost));
    _containerIconDiamond->SetActive(_shopSpec->CurrencyType == eCurrencyType::GEM_STONE);
    _containerIconCoin->SetActive(_shopSpec->CurrencyType == eCurrencyType::COIN);
}

void CreatureInfoPurchaseSlot::RefreshLock() {
    if (!_shopSpec) return;
    const int remaining = ServiceSlot<EggShop>::Require().GetRemainingMissionCount(_shopSpec->UnlockMissionCount);
    // A mission count of 0 means the offer has no mission condition. For a count of 10 with 4
    // still to clear, the slot is locked and shows 4; at 0 or below it opens.
    _isLocked = _shopSpec->UnlockMissionCount != 0 && remaining > 0;
    _containerLocker->SetActive(_isLocked);
    if (!_isLocked) return;
    _textUnlockCondition->SetText(std::to_string(remaining));
    // The wording depends on the number, so it is chosen anew each time the count is refreshed.
    _textUnlockWords->SetStringID(Utils::MissionsToGoTextID(remaining));
}

// Both flags are needed: hiding the slot leaves the variant's own flag as it was.
bool CreatureInfoPurchaseSlot::IsBuyableShown() const {
    return Object().IsActiveSelf() && _containerTypeNormal->IsActiveSelf();
}

// The closet button appears for a chain that has a relic, and the two alerts mark a relic that is
// still new. All three are set on every call, so nothing carries over from the egg shown before.
void CreatureInfoPurchaseSlot::RefreshCloset(int chainID) {
    const ModuleRelic& relics = CampEngine::Mod_Relic();
    _buttonCloset->Object().SetActive(relics.HasRelicOnCreature(chainID));
    const bool isNew = relics.IsNewRelic(chainID);
    _relicAlert->SetActive(isNew);
    _relicArrowAlert->SetActive(isNew);
}

// The order matters. The charge comes first, so a refusal leaves the count and the board
// untouched. The report needs the price just paid, so it precedes RefreshCost, and the count must
// rise before RefreshCost reads the new price.
void CreatureInfoPurchaseSlot::OnBtnBuy() {
    if (_isLocked) return;
    if (!_shopSpec || !_eggSpec) {
        // Nothing is charged for an offer whose records are missing.
        SRLog::LogError("[CreatureInfoPurchaseSlot] Refused to sell an egg without its records");
        return;
    }
    Global::SoundMgr().PlayTap();
    if (!TryCharge(*_shopSpec)) {
        Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
        if (_shopSpec->CurrencyType == eCurrencyType::GEM_STONE) {
            if (CurrencyShortage* const shortage = ServiceSlot<CurrencyShortage>::Get()) shortage->ShowDiamond({});
        } else {
            if (CurrencyShortage* const shortage = ServiceSlot<CurrencyShortage>::Get()) shortage->ShowCoin({});
        }
        return;
    }
    const bool inDiamonds = _shopSpec->CurrencyType == eCurrencyType::GEM_STONE;
    // The price goes into either the diamond or the coin argument and the other stays 0: an egg
    // for 30 diamonds is reported as 30 and 0, one for 500 coins as 0 and 500.
    AppEventManager::Instance().EggPurchased(_eggSpec->ObjectID, "Creature Info", inDiamonds ? _realcost : 0,
                                             inDiamonds ? 0 : _realcost, 0);
    ServiceSlot<EggShop>::Require().SetIncrementEggPurchaseCount(*_shopSpec);
    BUY_REQUESTED.Emit(_eggSpec);
    RefreshCost();
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_common_usecoin);
}

// Returns false with nothing spent when the balance is too small or the currency is neither
// diamonds nor coins. A balance equal to the price is enough. The caller must have checked
// _eggSpec, which is read here for the spending record.
bool CreatureInfoPurchaseSlot::TryCharge(const EggShopSpec& shop) {
    SUserData& user = User();
    switch (shop.CurrencyType) {
        case eCurrencyType::GEM_STONE: {
            if (user.Diamond < _realcost) return false;
            const auto where =
                _eggSpec->ChainType == eChainType::NEST ? DiamondSpent::WHERE::EggNest : DiamondSpent::WHERE::Egg;
            Wallet::SpendDiamonds(_realcost, where, _eggSpec->ObjectID, "Egg");
            Wallet::TallyEventDiamonds(_realcost);
            return true;
        }
        case eCurrencyType::COIN:
            if (user.Coin < _realcost) return false;
            Wallet::SpendCoins(_realcost, "Egg");
            return true;
        default: return false;
    }
}

// Opens the chain popup just for eggs whose record allows it; for others the click does nothing.
void CreatureInfoPurchaseSlot::OnBtnIcon() {
    if (_eggSpec && _eggSpec->IsShowChainList) {
        if (const auto chain = PopupManager::Instance().ForceShow<PopupChainInfo>(E_Resource::PopupChainInfo)) {
            chain->SetChain(_eggSpec->ObjectID);
        }
    }
}

void CreatureInfoPurchaseSlot::OnClickCloset() {
    if (!_eggSpec) return;
    if (const auto relics = PopupManager::Instance().ForceShow<PopupRelicInfo>(E_Resource::PopupRelicInfo)) {
        relics->SetChain(_eggSpec->ChainID);
    }
    // The alerts go out on the click itself, without asking the relic module again. The next
    // RefreshCloset sets them from its state.
    _relicAlert->SetActive(false);
    _relicArrowAlert->SetActive(false);
}
