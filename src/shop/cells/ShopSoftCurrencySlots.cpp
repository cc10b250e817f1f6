/*
 * Fills the shop's cards for goods paid with coins, diamonds, pearls or a magic wand, and carries
 * out the purchase when one is tapped. SetData binds a record, finds its object and works out the
 * price and, on the cards that have one, the lock. A tap then checks the lock and the limit where
 * the card has them, spends, and hands the object to the callback that came with SetData. On the
 * cards with a price, realcost is both what the card shows and what it charges, so it must be
 * refreshed when a purchase count changes. A lock opens in two steps: its condition is met first,
 * then the player taps the cover.
 */
#include "shop/cells/ShopSoftCurrencySlots.h"

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "base/text/Format.h"
#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/rewards/Wallet.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/language/LocalizationText.h"
#include "core/services/FirebaseWrapper.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "core/utils/Texts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "net/NetworkManager.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "shop/ShopUtils.h"
#include "shop/popups/PopupMainShop.h"
#include "shop/popups/PopupSoftCurrencyShortage.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"

// Only the cells that are placed as such are registered. The shared bases ShopSlotBase,
// ShopLockedSlot and ShopCreatureCampSlot have no line here; a new kind of card needs one.
REGISTER_COMPONENT(ShopDecorationSlot);
REGISTER_COMPONENT(ShopDyeSlot);
REGISTER_COMPONENT(ShopSpecialGoodsSlot);
REGISTER_COMPONENT(ShopEggSlot);
REGISTER_COMPONENT(ShopTodaySlot);
REGISTER_COMPONENT(ShopMagicWandEggSlot);

namespace {

/// The magic wand, which pays for an egg on the wand page.
constexpr int MagicWandObjectID = 1220101;
/// "{0} is yours for {1}. The next one costs {2}."
constexpr int BoughtForText = 511582;
/// "{0} is yours for {1}. That was the last one."
constexpr int BoughtTheLastText = 511584;

/// A tap on an offer buys it at once, with no question, and each buy may raise its price: the player is told what
/// was paid and what the next one costs, or that none is left once a limited offer is sold out. The words stay as
/// long as they take to read and stand clear of the cards and tabs, which the short toast in the middle would hide.
void TellWhatWasPaid(const ObjectSpec& object, int paid, std::optional<int> next) {
    // The price in `paid` is the one charged, while `next` has to be worked out after the purchase
    // count went up. An empty `next` picks the sentence for the last one, which has no third value
    // to fill in.
    const std::string name = Utils::GetLocalString(object.StrIdObjName);
    ToastMessage::ShowAnswerOverTheWindow(next ? Text::Format(Utils::GetLocalString(BoughtForText), name, paid, *next)
                                               : Text::Format(Utils::GetLocalString(BoughtTheLastText), name, paid));
}
/// "Discover " before the name of what must be found first.
constexpr int DiscoverFirstText = 500215;
/// The title of a diamond reward.
constexpr int DiamondRewardTitle = 100018;
/// "{0} left" on an offer of which only so many are sold; each language puts the count where it reads.
constexpr int LimitedLeftText = 601627;

SUserData& User() {
    // The pointer is followed at once, so a user's data must be loaded before a card can be paid
    // for.
    return *Global::DataMgr().CurUserData();
}

bool InEventCamp() {
    return CampEngine::CurrentCampType() == eCampType::EVENT;
}

void PlaySfx(E_SFX sfx) {
    Global::SoundMgr().Sfx().Play(sfx);
}

/// Shows the shop's diamond page after a shortage of diamonds, or says that the connection is lost.
void GoToDiamondShop(Purchases::PurchaseWHERE where) {
    if (!NetworkManager::Instance().IsNetworkOn()) {
        PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::CONNECTION_LOST);
        return;
    }
    const eCampType camp = CampEngine::CurrentCampType();
    if (camp == eCampType::MAIN) {
        // The shared record is copied, changed only in its origin and stored back, so its other
        // fields keep their values. This comes before Open, so the origin is already in place when
        // the page opens.
        AppEventUtil::PurchaseInfo info = AppEventUtil::purchaseInfo;
        info.where = where;
        AppEventUtil::purchaseInfo = info;
        PopupMainShop::Open(PopupMainShop::E_ShopType::DIAMONDSHOP, PopupMainShop::E_From::ETC);
        AppEventUtil::AddMoveToDiamondShopDueToShortageCount();
    } else if (camp == eCampType::EVENT || camp == eCampType::SUB_CREATURE) {
        // From these camps the page opens with another source, and neither the origin nor the
        // count of shortage visits is touched. A camp of a further type opens nothing.
        PopupMainShop::Open(PopupMainShop::E_ShopType::DIAMONDSHOP, PopupMainShop::E_From::DIAMONDBAR);
    }
}

void ShowShortage(eCurrencyType currency, Callback<> onDiamondClose) {
    // Only the diamond window leads on, to the diamond shop; the coin and pearl windows just close.
    PopupSoftCurrencyShortage::Open(currency,
                                    currency == eCurrencyType::GEM_STONE ? std::move(onDiamondClose) : Callback<>{});
}

/// Spends `cost` of the currency; false, with nothing spent, when the player lacks it or the currency is none of the
/// three.
bool Spend(eCurrencyType currency, int cost, const std::string& purpose, DiamondSpent::WHERE where, int objectID) {
    // Each branch compares the balance before it calls the wallet, and a balance equal to the cost
    // is enough: 50 coins pay for a cost of 50, 49 do not. `where` and `objectID` are used for
    // diamonds only.
    SUserData& user = User();
    switch (currency) {
        case eCurrencyType::COIN:
            if (user.Coin < cost) return false;
            Wallet::SpendCoins(cost, purpose);
            return true;
        case eCurrencyType::GEM_STONE:
            if (user.Diamond < cost) return false;
            Wallet::SpendDiamonds(cost, where, objectID, purpose);
            return true;
        case eCurrencyType::PEARL:
            if (user.Pearl < cost) return false;
            Wallet::SpendPearls(cost, purpose);
            return true;
        default: return false;
    }
}

std::string RemainingMissions(int unlockMissionCount) {
    // Gives the bare number, for the card's condition label; the words that belong to it are set
    // apart by ShowMissionsToGo.
    return std::to_string(ShopUtils::GetRemainingMissionCount(unlockMissionCount));
}

/// "Heal 1 more island to open this ..." and "Heal {0} more islands to open this ...", with what counts.
constexpr int OneMoreMissionText = 512061;
constexpr int MoreMissionsText = 512062;
/// "None of these are left: this one is sold out."
constexpr int SoldOutText = 512063;
/// "A magic wand on your land pays for this egg: there is none on it now."
constexpr int NoWandText = 512064;

// A card held back still answers a tap, without a sound: it says what holds it back, so that the player knows the
// tap was seen.

void TellMissionsToGo(int unlockMissionCount) {
    // One mission left takes the singular sentence, which has no number to fill in. With 3 left
    // the other text is formatted with 3, and so is any other count.
    const int remaining = ShopUtils::GetRemainingMissionCount(unlockMissionCount);
    ToastMessage::ShowAnswerOverTheWindow(remaining == 1
                                              ? Utils::GetLocalString(OneMoreMissionText)
                                              : Text::Format(Utils::GetLocalString(MoreMissionsText), remaining));
}

void TellSoldOut() {
    // Unlike the answer about missions to go, this one comes with the negative sound.
    PlaySfx(E_SFX::tovo_sfx_common_feedback_negative);
    ToastMessage::ShowAnswerOverTheWindow(Utils::GetLocalString(SoldOutText));
}

}  // namespace

// What every cell shows.

void ShopSlotBase::Bind() {
    // The parts are looked up as optional because the cards' layouts differ, and the methods below
    // test a handle before they use it. Keep that test in new code, or a layout without the part
    // breaks it.
    btnSelf = Optional<Button>("btnSelf");
    imgMainIcon = Optional<Image>("imgMainIcon");
    textTitle = Optional<LocalizationText>("textTitle");
    textDescription = Optional<LocalizationText>("textDescription");
    textPrice = Optional<Label>("textPrice");
    containerLevelText = Optional("containerLevelText");
    textLevel = Optional<LocalizationText>("textLevel");
    containerCurrencyIconCoin = Optional("containerCurrencyIconCoin");
    containerCurrencyIconPearl = Optional("containerCurrencyIconPearl");
    containerCurrencyIconDiamond = Optional("containerCurrencyIconDiamond");
    slotAnimator = Optional<Animator>("slotAnimator");
    // With no named child for it, the animator is taken from the cell's own object.
    if (!slotAnimator) slotAnimator = Object().GetComponent<Animator>();
    containerLockCover = Optional("containerLockCover");
    containerBeforeLock = Optional("containerBeforeLock");
    containerTapToUnlock = Optional("containerTapToUnlock");
    textUnlockWords = Optional<LocalizationText>("textUnlockWords");
}

std::string ShopSlotBase::UnlockWordsText() const {
    // Gives the words only while they are switched on, so text left over in a hidden label is not
    // reported as shown; otherwise the string is empty.
    return textUnlockWords && textUnlockWords->Object().IsActiveSelf() ? textUnlockWords->Text() : std::string();
}

// An empty value hides the words and leaves their text alone. A number shows them and picks the
// text that fits it, to stand beside the number set by RemainingMissions.
void ShopSlotBase::ShowMissionsToGo(std::optional<int> remaining) {
    if (!textUnlockWords) return;
    textUnlockWords->Object().SetActive(remaining.has_value());
    if (remaining) textUnlockWords->SetStringID(Utils::MissionsToGoTextID(*remaining));
}

// `held` means that the condition is not met yet, `closed` that the player has not opened the
// cover. Held wins: held and closed shows the part before the lock opens, closed alone shows the
// call to tap, and neither removes the cover.
void ShopSlotBase::ShowLockCover(bool held, bool closed) {
    if (containerLockCover) containerLockCover->SetActive(held || closed);
    if (containerBeforeLock) containerBeforeLock->SetActive(held);
    if (containerTapToUnlock) containerTapToUnlock->SetActive(!held && closed);
}

void ShopSlotBase::SetTexts(const ObjectSpec& object, int descriptionID) {
    if (textTitle) textTitle->SetStringID(object.StrIdObjName);
    if (textDescription) textDescription->SetStringID(descriptionID);
}

void ShopSlotBase::SetLevelText(const ObjectSpec& object) {
    // A level ID of 0 means that the object has no level to name, so the whole container is hidden
    // and the label is left as it was.
    if (containerLevelText) containerLevelText->SetActive(object.StrIdLevel != 0);
    if (textLevel && object.StrIdLevel != 0) textLevel->SetStringID(object.StrIdLevel);
}

void ShopSlotBase::SetMainIcon(int objectID) {
    if (imgMainIcon) IconManager::Instance().SetIconIntoImage(*imgMainIcon, objectID);
}

void ShopSlotBase::ShowCurrency(eCurrencyType currency) {
    // The three icons are switched together, so at most one is on, and the icon of the card's
    // former offer goes off. A currency outside these three hides them all.
    if (containerCurrencyIconCoin) containerCurrencyIconCoin->SetActive(currency == eCurrencyType::COIN);
    if (containerCurrencyIconPearl) containerCurrencyIconPearl->SetActive(currency == eCurrencyType::PEARL);
    if (containerCurrencyIconDiamond) containerCurrencyIconDiamond->SetActive(currency == eCurrencyType::GEM_STONE);
}

void ShopSlotBase::ShowPrice() {
    // Writes the very field that the purchase charges, so realcost must be assigned before this is
    // called.
    if (textPrice) textPrice->SetText(Utils::GetThreeDigitSeperatedString(realcost));
}

void ShopSlotBase::ShowNothing(const char* what, int id) {
    SRLog::LogErrorFormat("[{}] No record for object {}: the row shows nothing and sells nothing", what, id);
    // The whole cell is switched off, not just its contents, so its button goes with it. The
    // callers drop the purchase callback first.
    Object().SetActive(false);
}

void ShopSlotBase::SetAnimatorState(bool ready, bool unlocked) {
    if (!slotAnimator) return;
    // Triggers still waiting from an earlier tap or offer are cleared first, or they could play
    // over the new state. The two flags are then set before Refresh fires, so that the animator
    // finds the new values when it reacts.
    for (const char* trigger : {"buy", "unlock", "unlock_buy", "Refresh", "Reset"}) slotAnimator->ResetTrigger(trigger);
    slotAnimator->SetBool("IsReady", ready);
    slotAnimator->SetBool("IsUnlocked", unlocked);
    slotAnimator->SetTrigger("Refresh");
}

void ShopSlotBase::Fire(std::string_view trigger) {
    if (slotAnimator) slotAnimator->SetTrigger(trigger);
}

void ShopSlotBase::RefreshAfterOneFrame() {
    // The cell is passed as a parameter and not captured, because a coroutine keeps copies of its
    // parameters while a lambda's captures end with the temporary lambda. The handle is tested
    // after the wait, since the cell may be gone by then.
    StartRoutine([](Handle<ShopSlotBase> slot) -> Routine {
        co_await EndOfFrame();
        if (slot) slot->Fire("Refresh");
    }(Handle<ShopSlotBase>(this)));
}

Vec3 ShopSlotBase::WorldPosition() const {
    return Object().Position();
}

// Decorations and dyes.

const ShopCreatureCampSlot::Rules& ShopDecorationSlot::GetRules() const {
    // The table is built once and filled by position, so its entries must keep the order of the
    // fields in Rules. The mission and discovery checks stand side by side and are used alike, so
    // a swap could pass the compiler and turn the lock texts around.
    static const Rules rules{&ShopUtils::GetDecorationCost,
                             &ShopUtils::GetDecorationLockCondition_MissionCount,
                             &ShopUtils::GetDecorationLockCondition_ObjectDiscovered,
                             &ShopUtils::GetDecorationUnlockStatus,
                             &ShopUtils::SetDecorationUnlockStatus,
                             &ShopUtils::GetDecorationPurchaseCount,
                             &ShopUtils::SetIncrementDecorationPurchaseCount,
                             "DecorationSlot",
                             static_cast<int>(DiamondSpent::WHERE::DecorationStore),
                             true};
    return rules;
}

const ShopCreatureCampSlot::Rules& ShopDyeSlot::GetRules() const {
    // Dyes follow the same steps with their own counters and locks. The closing false means that
    // OnBtn sends no app event for them.
    static const Rules rules{&ShopUtils::GetDyeCost,
                             &ShopUtils::GetDyeLockCondition_MissionCount,
                             &ShopUtils::GetDyeLockCondition_ObjectDiscovered,
                             &ShopUtils::GetDyeUnlockStatus,
                             &ShopUtils::SetDyeUnlockStatus,
                             &ShopUtils::GetDyePurchaseCount,
                             &ShopUtils::SetIncrementDyePurchaseCount,
                             "DyeStore",
                             static_cast<int>(DiamondSpent::WHERE::DyeStore),
                             false};
    return rules;
}

// The cells behind a lock cover.

void ShopLockedSlot::Bind() {
    // The base lookup has to run first, since it fills btnSelf, which is tested below.
    ShopSlotBase::Bind();
    btnLockCover = Optional<Button>("btnLockCover");
    textUnlockCondition = Optional<Label>("textUnlockCondition");
    containerLimitedEdition = Optional("containerLimitedEdition");
    textLimitedCount = Optional<Label>("textLimitedCount");
    if (btnSelf) btnSelf->OnClick.Add(this, &ShopLockedSlot::OnBtn);
    if (btnLockCover) btnLockCover->OnClick.Add(this, &ShopLockedSlot::OnLockCoverBtn);
}

void ShopLockedSlot::ShowEdition(std::optional<int> left) {
    // Empty means unlimited and hides the badge. Zero is a value like any other, so a sold-out
    // offer still shows its badge with 0.
    if (containerLimitedEdition) containerLimitedEdition->SetActive(left.has_value());
    if (left && textLimitedCount)
        textLimitedCount->SetText(Text::Format(Utils::GetLocalString(LimitedLeftText), *left));
}

void ShopLockedSlot::ShowOpened() {
    // Changes only what the cell shows and holds; the caller must store the unlock first, because
    // RefreshLockState reads it from ShopUtils again. A full refresh in this place would clear the
    // trigger just fired.
    Fire("unlock");
    isUnlocked = true;
    ShowLockCover(false, false);
    PlaySfx(E_SFX::tovo_sfx_object_activate);
}

// Decorations and dyes.

void ShopCreatureCampSlot::SetData(std::shared_ptr<CreatureCampShopSpec> spec, Success onPurchaseSuccess) {
    _spec = std::move(spec);
    // A missing record and an unknown object ID both end with no object, and the branch below
    // treats them alike.
    _objectSpec = _spec ? Global::SpecMgr().TryGetObjectSpec(_spec->ObjectID) : nullptr;
    if (!_objectSpec) {
        // The callback is dropped because the cell may have served another offer before and would
        // otherwise keep that offer's callback.
        PURCHASE_SUCCESS = nullptr;
        ShowNothing("ShopCreatureCampSlot", _spec ? _spec->ObjectID : 0);
        return;
    }
    SetTexts(*_objectSpec, _objectSpec->StrIdObjDesc);
    SetLevelText(*_objectSpec);
    SetMainIcon(_spec->ObjectID);
    ShowCurrency(_spec->CurrencyType);
    Refresh();
    PURCHASE_SUCCESS = std::move(onPurchaseSuccess);
}

// A purchase changes the stored count from which the price and the number left are derived, so all
// of this must be worked out anew for the card to match the next sale.
void ShopCreatureCampSlot::Refresh() {
    RefreshCost();
    RefreshLockState();
    RefreshEdition();
}

void ShopCreatureCampSlot::RefreshCost() {
    if (!_spec) return;
    // The price is kept in the cell, so a tap charges what was last shown, not what the rules
    // would give at that moment.
    realcost = GetRules().cost(*_spec);
    ShowPrice();
}

std::string ShopCreatureCampSlot::UnlockConditionText() const {
    return textUnlockCondition ? textUnlockCondition->Text() : std::string();
}

// Keeps two facts apart: _bReady says that no condition holds the card back, isUnlocked that it
// has been opened. For a record that needs 5 missions, all of them done but the cover untouched,
// _bReady is true and isUnlocked false, so the cover stays and asks for a tap.
void ShopCreatureCampSlot::RefreshLockState() {
    if (!_spec) return;
    const Rules& rules = GetRules();
    const bool missions = rules.missionLock(*_spec);
    const bool discovery = rules.discoveryLock(*_spec);
    _bReady = !missions && !discovery;
    if (!_bReady && textUnlockCondition) {
        // When both conditions hold the card back, the discovery is named and the words about
        // missions are hidden. TellWhyHeldBack uses the same order, so the toast agrees with the
        // card.
        if (discovery) {
            if (const auto needed = Global::SpecMgr().TryGetObjectSpec(_spec->Unlockobjcreatureid)) {
                std::string name = Global::SpecMgr().GetLocalString(needed->StrIdObjName);
                // An object alone in its chain is named without a level; in a longer chain the
                // level is added, because the name by itself would not say which step is needed.
                if (needed->TotalChainCount != 1) {
                    name += " " + Global::SpecMgr().GetLocalString(needed->StrIdLevel);
                }
                textUnlockCondition->SetText(Global::SpecMgr().GetLocalString(DiscoverFirstText) + name);
            }
            ShowMissionsToGo(std::nullopt);
        } else {
            textUnlockCondition->SetText(RemainingMissions(_spec->Unlockmissioncount));
            ShowMissionsToGo(ShopUtils::GetRemainingMissionCount(_spec->Unlockmissioncount));
        }
    }
    // A record with neither condition counts as open from the start, with no cover to tap.
    // Otherwise only the stored unlock opens it, even when the conditions are met.
    isUnlocked = rules.unlockStatus(*_spec) || (_spec->Unlockmissioncount == 0 && _spec->Unlockobjcreatureid == 0);
    ShowLockCover(!_bReady, !isUnlocked);
    SetAnimatorState(_bReady, isUnlocked);
}

std::optional<int> ShopCreatureCampSlot::LimitedCount() const {
    // Empty stands for no limit and must not be mixed up with 0, which means sold out. With a
    // limit of 3 and 1 bought the result is 2.
    if (!_spec || _spec->Limit == 0) return std::nullopt;
    return _spec->Limit - GetRules().purchaseCount(*_spec);
}

void ShopCreatureCampSlot::RefreshEdition() {
    ShowEdition(LimitedCount());
}

void ShopCreatureCampSlot::OnLockCoverBtn() {
    // The held state is answered first, so a tap on the cover cannot open a card whose condition
    // is unmet. A card already open ignores the tap.
    if (_spec && !_bReady) return TellWhyHeldBack();
    if (!_spec || isUnlocked) return;
    Global::SoundMgr().PlayTap();
    Unlock();
}

void ShopCreatureCampSlot::Unlock() {
    // Stored before it is shown, so a later refresh finds the card open.
    GetRules().setUnlock(*_spec);
    ShowOpened();
}

void ShopCreatureCampSlot::TellWhyHeldBack() {
    // Without a discovery to make, only missions can hold the card back, so their number is told.
    // Otherwise the label filled by RefreshLockState is repeated as a toast, and an empty label
    // gives none.
    if (!GetRules().discoveryLock(*_spec)) return TellMissionsToGo(_spec->Unlockmissioncount);
    // The card's own condition names what must be found first.
    if (std::string condition = UnlockConditionText(); !condition.empty()) {
        ToastMessage::ShowAnswerOverTheWindow(std::move(condition));
    }
}

void ShopCreatureCampSlot::OnBtn() {
    if (HasOffer() && !_bReady) return TellWhyHeldBack();
    // A card that is ready but still covered does nothing here; OnLockCoverBtn opens it.
    if (!HasOffer() || !isUnlocked) return;
    // The row may stay listed once the last one is sold; the cell sells no more than the limit.
    if (const std::optional<int> left = LimitedCount(); left && *left <= 0) return TellSoldOut();
    Global::SoundMgr().PlayTap();
    // The steps below take the price as paid, so a failed payment must leave here before anything
    // is counted or handed over.
    if (!CheckAndSpendCurrency()) {
        PlaySfx(E_SFX::tovo_sfx_common_feedback_negative);
        ShowCurrencyShortagePopup();
        return;
    }
    const Rules& rules = GetRules();
    if (rules.sendsAppEvent) {
        // The event takes a price in diamonds, so a purchase in coins or pearls reports 0.
        const int price = _spec->CurrencyType == eCurrencyType::GEM_STONE ? realcost : 0;
        AppEventManager::Instance().SendCCDecoPurchaseAppEvent(*_spec, price, sequence);
    }
    // The count must rise before the toast, which reads both the number left and the next price
    // from it. With a limit of 3 and 2 bought before, LimitedCount is now 0 and the toast calls it
    // the last one. An unlimited offer is empty, not 0, so it names the next price. realcost still
    // holds the price just paid.
    rules.increment(*_spec);
    TellWhatWasPaid(*_objectSpec, realcost, LimitedCount() == 0 ? std::nullopt : std::optional(rules.cost(*_spec)));
    // The callback may rebind this very cell, so what it reports is held here.
    const auto spec = _spec;
    const auto object = _objectSpec;
    if (PURCHASE_SUCCESS) PURCHASE_SUCCESS(*this, *spec, *object, WorldPosition());
    // Fired after the callback because a refresh of this cell inside it runs SetAnimatorState,
    // which would clear a waiting buy trigger.
    Fire("buy");
}

bool ShopCreatureCampSlot::CheckAndSpendCurrency() {
    const Rules& rules = GetRules();
    // In the event camp the spending is booked under the event store, whichever of the two kinds
    // is sold; elsewhere the table of rules names the purpose and the place.
    const bool event = InEventCamp();
    const auto where = event ? DiamondSpent::WHERE::EventStore : static_cast<DiamondSpent::WHERE>(rules.diamondWhere);
    return Spend(_spec->CurrencyType, realcost, event ? "EventStore" : rules.purpose, where, _spec->ObjectID);
}

void ShopCreatureCampSlot::ShowCurrencyShortagePopup() {
    ShowShortage(_spec->CurrencyType, {this, [] { GoToDiamondShop(Purchases::PurchaseWHERE::CREATURECAMP); }});
}

// Special goods.

void ShopSpecialGoodsSlot::SetData(std::shared_ptr<ObjectShopSpec> spec, Success onPurchaseSuccess) {
    _spec = std::move(spec);
    _objectSpec = _spec ? Global::SpecMgr().TryGetObjectSpec(_spec->objectID) : nullptr;
    if (!_objectSpec) {
        PURCHASE_SUCCESS = nullptr;
        ShowNothing("ShopSpecialGoodsSlot", _spec ? _spec->objectID : 0);
        return;
    }
    // A text ID in the shop record replaces the object's own description; 0 means that there is
    // none.
    SetTexts(*_objectSpec, _spec->strId != 0 ? _spec->strId : _objectSpec->StrIdObjDesc);
    SetLevelText(*_objectSpec);
    SetMainIcon(_spec->objectID);
    ShowCurrency(_spec->currencyType);
    Refresh();
    PURCHASE_SUCCESS = std::move(onPurchaseSuccess);
}

void ShopSpecialGoodsSlot::Refresh() {
    RefreshCost();
    RefreshLockState();
    RefreshEdition();
}

void ShopSpecialGoodsSlot::RefreshCost() {
    if (!_spec) return;
    realcost = ShopUtils::GetSpecialGoodsCost(*_spec);
    ShowPrice();
}

void ShopSpecialGoodsSlot::RefreshLockState() {
    if (!_spec) return;
    // Missions are the only condition here, so one check decides whether the card is held, and the
    // label shows a number in each such case.
    const bool locked = ShopUtils::GetSpecialGoodsLockConditionStatus(*_spec);
    _bReady = !locked;
    if (locked && textUnlockCondition) {
        textUnlockCondition->SetText(RemainingMissions(_spec->unlockmissioncount));
        ShowMissionsToGo(ShopUtils::GetRemainingMissionCount(_spec->unlockmissioncount));
    }
    // An offer that asks for no missions needs no opening tap; any other stays covered until its
    // unlock is stored, even after the missions are done.
    isUnlocked = ShopUtils::GetSpecialGoodsUnlockStatus(*_spec) || _spec->unlockmissioncount == 0;
    ShowLockCover(!_bReady, !isUnlocked);
    SetAnimatorState(_bReady, isUnlocked);
}

void ShopSpecialGoodsSlot::RefreshEdition() {
    if (!_spec) return;
    // A limit of 0 hides the badge. With a limit of 5 and 2 bought it shows 3.
    ShowEdition(_spec->limit != 0 ? std::optional(_spec->limit - ShopUtils::GetSpecialGoodsPurchaseCount(*_spec))
                                  : std::nullopt);
}

void ShopSpecialGoodsSlot::OnLockCoverBtn() {
    if (_spec && !_bReady) return TellMissionsToGo(_spec->unlockmissioncount);
    if (!_spec || isUnlocked) return;
    Global::SoundMgr().PlayTap();
    // ShowOpened touches only the cell, so the unlock is stored here first.
    ShopUtils::SetSpecialGoodsUnlockStatus(*_spec);
    ShowOpened();
}

void ShopSpecialGoodsSlot::OnBtn() {
    if (HasOffer() && !_bReady) return TellMissionsToGo(_spec->unlockmissioncount);
    if (!HasOffer() || !isUnlocked) return;
    // Checked before any spending. With a limit of 2 the third tap finds 2 bought and ends here; a
    // limit of 0 never does.
    if (_spec->limit > 0 && ShopUtils::GetSpecialGoodsPurchaseCount(*_spec) >= _spec->limit) return TellSoldOut();
    Global::SoundMgr().PlayTap();
    // Read before the payment, because the reports below want the balance as it was; after Spend
    // it would already be lower.
    const int diamondsBefore = User().Diamond;
    if (!CheckAndSpendCurrency()) {
        PlaySfx(E_SFX::tovo_sfx_common_feedback_negative);
        ShowShortage(_spec->currencyType, {this, [] { GoToDiamondShop(Purchases::PurchaseWHERE::SPECIALGOODS); }});
        return;
    }
    const bool inDiamonds = _spec->currencyType == eCurrencyType::GEM_STONE;
    const int diamondPrice = inDiamonds ? realcost : 0;
    // The event camp has its own report and also tallies the diamonds spent; elsewhere the report
    // goes out under the object store. In both, a price in coins or pearls is given as 0 diamonds.
    if (InEventCamp()) {
        AppEventManager::Instance().EventStorePurchasedAnItem(
            diamondsBefore, inDiamonds, diamondPrice, _spec->id, sequence, _spec->objectID, _objectSpec->ChainID,
            Global::SpecMgr().GetLocalString(_objectSpec->StrIdObjName));
        if (inDiamonds) Wallet::TallyEventDiamonds(realcost);
    } else {
        AppEventManager::Instance().ObjectStorePurchasedAnItem(*_spec, sequence, diamondsBefore, diamondPrice);
    }
    // Raised before the two reads below, so that they see this sale. With a limit of 3, the third
    // purchase brings the count to 3, isSoldOut is true and no next price is told.
    ShopUtils::SetIncrementSpecialGoodsPurchaseCount(*_spec);
    const bool isSoldOut = _spec->limit > 0 && ShopUtils::GetSpecialGoodsPurchaseCount(*_spec) >= _spec->limit;
    TellWhatWasPaid(*_objectSpec, realcost,
                    isSoldOut ? std::nullopt : std::optional(ShopUtils::GetSpecialGoodsCost(*_spec)));
    Fire("buy");
    const auto spec = _spec;
    const auto object = _objectSpec;
    if (PURCHASE_SUCCESS) PURCHASE_SUCCESS(*this, *spec, *object, WorldPosition());
}

bool ShopSpecialGoodsSlot::CheckAndSpendCurrency() {
    const bool event = InEventCamp();
    return Spend(_spec->currencyType, realcost, event ? "EventStore" : "SpecialGoods",
                 event ? DiamondSpent::WHERE::EventStore : DiamondSpent::WHERE::SpecialGoods, _spec->objectID);
}

// Eggs.

void ShopEggSlot::Bind() {
    // An egg card has the cover but no edition badge, and it builds on ShopSlotBase directly. It
    // therefore binds its own cover and keeps its lock in isLocked, the reverse of the isUnlocked
    // used by the cards above.
    ShopSlotBase::Bind();
    btnLockCover = Optional<Button>("btnLockCover");
    textUnlockCondition = Optional<Label>("textUnlockCondition");
    if (btnSelf) btnSelf->OnClick.Add(this, &ShopEggSlot::OnBtn);
    if (btnLockCover) btnLockCover->OnClick.Add(this, &ShopEggSlot::OnLockCoverBtn);
}

void ShopEggSlot::SetData(std::shared_ptr<EggShopSpec> spec, Success onPurchaseSuccess) {
    _spec = std::move(spec);
    _objectSpec = _spec ? Global::SpecMgr().TryGetObjectSpec(_spec->ObjectID) : nullptr;
    if (!_objectSpec) {
        PURCHASE_SUCCESS = nullptr;
        ShowNothing("ShopEggSlot", _spec ? _spec->ObjectID : 0);
        return;
    }
    SetTexts(*_objectSpec, _spec->StrID != 0 ? _spec->StrID : _objectSpec->StrIdObjDesc);
    SetMainIcon(_spec->ObjectID);
    // Eggs are sold for coins or diamonds only; CheckAndSpendCurrency refuses any other currency.
    if (_spec->CurrencyType == eCurrencyType::COIN || _spec->CurrencyType == eCurrencyType::GEM_STONE) {
        ShowCurrency(_spec->CurrencyType);
    }
    RefreshCost();
    RefreshLockState();
    PURCHASE_SUCCESS = std::move(onPurchaseSuccess);
}

void ShopEggSlot::RefreshCost() {
    if (!_spec) return;
    realcost = ShopUtils::GetEggCost(*_spec);
    ShowPrice();
}

void ShopEggSlot::RefreshLockState() {
    if (!_spec) return;
    const bool held = ShopUtils::GetEggLockConditionStatus(*_spec);
    // `flag` says that the egg was opened or needs no missions, whether or not it is held now.
    // While it is held, isLocked is true even if the flag is set, and the animator gets the flag
    // itself, so its IsUnlocked can differ from !isLocked.
    const bool flag = ShopUtils::GetEggUnlockStatus(*_spec) || _spec->UnlockMissionCount == 0;
    isUnlockConditionMet = !held;
    if (held) {
        isLocked = true;
        if (textUnlockCondition) textUnlockCondition->SetText(RemainingMissions(_spec->UnlockMissionCount));
        ShowMissionsToGo(ShopUtils::GetRemainingMissionCount(_spec->UnlockMissionCount));
    } else {
        isLocked = !flag;
    }
    ShowLockCover(held, isLocked);
    SetAnimatorState(!held, flag);
}

void ShopEggSlot::OnLockCoverBtn() {
    if (_spec && !isUnlockConditionMet) return TellMissionsToGo(_spec->UnlockMissionCount);
    if (!_spec || !isLocked) return;
    Global::SoundMgr().PlayTap();
    // The cell is changed by hand and not through RefreshLockState, which would reset the
    // animator's triggers and with them this one.
    Fire("unlock");
    ShopUtils::SetEggUnlockStatus(*_spec);
    isLocked = false;
    ShowLockCover(false, false);
    PlaySfx(E_SFX::tovo_sfx_object_activate);
}

void ShopEggSlot::OnBtn() {
    if (HasOffer() && !isUnlockConditionMet) return TellMissionsToGo(_spec->UnlockMissionCount);
    if (!HasOffer() || isLocked) return;
    Global::SoundMgr().PlayTap();
    if (!CheckAndSpendCurrency()) {
        PlaySfx(E_SFX::tovo_sfx_common_feedback_negative);
        // A currency that eggs are not sold for has no shortage window to show, so such a tap ends
        // with the sound alone.
        if (_spec->CurrencyType == eCurrencyType::COIN || _spec->CurrencyType == eCurrencyType::GEM_STONE) {
            ShowShortage(_spec->CurrencyType, {this, [] { GoToDiamondShop(Purchases::PurchaseWHERE::EGG); }});
        }
        return;
    }
    const bool inDiamonds = _spec->CurrencyType == eCurrencyType::GEM_STONE;
    // The price goes into the place of its currency: 40 diamonds are reported as 40, 0, 0 and 500
    // coins as 0, 500, 0. The last place is for pearls, which do not buy eggs here.
    AppEventManager::Instance().EggPurchased(_spec->ObjectID, "Egg Store", inDiamonds ? realcost : 0,
                                             inDiamonds ? 0 : realcost, 0);
    // Counted first, so that GetEggCost gives the price of the next egg. There is no limit on eggs
    // here, so a next price is told each time.
    ShopUtils::SetIncrementEggPurchaseCount(*_spec);
    TellWhatWasPaid(*_objectSpec, realcost, ShopUtils::GetEggCost(*_spec));
    const auto spec = _spec;
    const auto object = _objectSpec;
    if (PURCHASE_SUCCESS) PURCHASE_SUCCESS(*spec, *object, WorldPosition());
    Fire("buy");
    PlaySfx(E_SFX::tovo_common_usecoin);
}

bool ShopEggSlot::CheckAndSpendCurrency() {
    // Refused here because the shared Spend would accept pearls as well.
    if (_spec->CurrencyType != eCurrencyType::COIN && _spec->CurrencyType != eCurrencyType::GEM_STONE) return false;
    // Diamonds spent on a nest are booked apart from those spent on an egg; for coins this value
    // goes unused.
    const auto where = Utils::IsNest(_spec->ObjectID) ? DiamondSpent::WHERE::EggNest : DiamondSpent::WHERE::Egg;
    if (!Spend(_spec->CurrencyType, realcost, "Egg", where, _spec->ObjectID)) return false;
    if (_spec->CurrencyType == eCurrencyType::GEM_STONE) Wallet::TallyEventDiamonds(realcost);
    return true;
}

// The day's goods.

void ShopTodaySlot::Bind() {
    ShopSlotBase::Bind();
    textDiamondCount = Optional<Label>("textDiamondCount");
    // Emptied first, so that binding again does not add the pictures twice. Their order matters:
    // SetDiamondReward picks one by its index.
    listDiamondImage.clear();
    for (const char* name : {"diamondImage0", "diamondImage1", "diamondImage2"})
        listDiamondImage.push_back(Optional(name));
    // This card names its currency icons differently, so these lookups replace the base's handles
    // and must come after the base Bind. ShowCurrency then works on them unchanged.
    containerCurrencyIconCoin = Optional("goCoin");
    containerCurrencyIconPearl = Optional("goPearl");
    containerCurrencyIconDiamond = Optional("goDiamond");
    if (btnSelf) btnSelf->OnClick.Add(this, &ShopTodaySlot::OnBtn);
}

void ShopTodaySlot::SetData(int slotSequence, std::shared_ptr<DailyStoreItem> item, Success onPurchaseSuccess) {
    _data = {slotSequence, std::move(item)};
    sequence = slotSequence;
    _objectSpec = _data.second ? Global::SpecMgr().TryGetObjectSpec(_data.second->ObjectID) : nullptr;
    if (!_objectSpec) {
        PURCHASE_SUCCESS = nullptr;
        ShowNothing("ShopTodaySlot", _data.second ? _data.second->ObjectID : 0);
        return;
    }
    SetTexts(*_objectSpec, _objectSpec->StrIdObjDesc);
    SetLevelText(*_objectSpec);
    SetMainIcon(_objectSpec->ObjectID);
    // The day's goods have no lock and no edition badge, so the price is the only state to work
    // out.
    SetCost();
    PURCHASE_SUCCESS = std::move(onPurchaseSuccess);
}

void ShopTodaySlot::SetCost() {
    if (!_data.second) return;
    realcost = ShopUtils::GetDailyStoreCost(*_data.second);
    ShowPrice();
    ShowCurrency(_data.second->CurrencyType);
}

void ShopTodaySlot::OnBtn() {
    if (!HasOffer()) return;
    Global::SoundMgr().PlayTap();
    // The callback is told the pearls held before the purchase, and Spend lowers the balance, so
    // it is read first.
    const int pearlsBefore = User().Pearl;
    if (!CheckAndSpendCurrency()) {
        PlaySfx(E_SFX::tovo_sfx_common_feedback_negative);
        // With an empty callback, closing the diamond window does not lead on to the diamond page,
        // as it does from the other cards.
        ShowShortage(_data.second->CurrencyType, {});
        return;
    }
    ShopUtils::SetIncrementDailyStorePurchaseCount(*_data.second);
    // No next price is passed, so the toast treats each sale of the day's goods as the last one.
    TellWhatWasPaid(*_objectSpec, realcost, std::nullopt);
    // Copies are kept because the callback may bind this cell to another item while it still uses
    // the references.
    const Item item = _data;
    const auto object = _objectSpec;
    if (PURCHASE_SUCCESS) PURCHASE_SUCCESS(*this, item, *object, WorldPosition(), realcost, pearlsBefore);
}

bool ShopTodaySlot::CheckAndSpendCurrency() {
    if (!_data.second || !_objectSpec) return false;
    // An exception while paying is reported and counts as not paid, so OnBtn neither raises the
    // count nor hands over the object. The keys are set before LogException so that they go with
    // its report.
    try {
        return Spend();
    } catch (const std::exception& error) {
        const DailyStoreItem& item = *_data.second;
        FirebaseWrapper::SetCustomKey("CheckAndSpendCurrency / _spec",
                                      fmt::format(R"({{"UID":{},"ObjectID":{},"CurrencyType":{}}})", item.UID,
                                                  item.ObjectID, static_cast<int>(item.CurrencyType)));
        FirebaseWrapper::SetCustomKey("CheckAndSpendCurrency / _objectSpec",
                                      fmt::format(R"({{"ObjectID":{}}})", _objectSpec->ObjectID));
        FirebaseWrapper::SetCustomKey("CheckAndSpendCurrency / _data",
                                      fmt::format(R"({{"Key":{},"Value":{}}})", _data.first, item.UID));
        FirebaseWrapper::LogException(error);
        return false;
    }
}

// Inside this class the name Spend means this method and hides the shared function above. It has
// its own version because an egg bought for diamonds or pearls is also reported, after the balance
// check and before the wallet is charged.
bool ShopTodaySlot::Spend() {
    const DailyStoreItem& item = *_data.second;
    const bool egg = Utils::IsEggByObjectID(item.ObjectID);
    SUserData& user = User();
    switch (item.CurrencyType) {
        case eCurrencyType::COIN:
            if (user.Coin < realcost) return false;
            Wallet::SpendCoins(realcost, "DailyStore");
            return true;
        case eCurrencyType::GEM_STONE:
            if (user.Diamond < realcost) return false;
            if (egg) AppEventManager::Instance().EggPurchased(item.ObjectID, "Daily Store", realcost, 0, 0);
            Wallet::SpendDiamonds(realcost, DiamondSpent::WHERE::DailyStore, item.ObjectID, "DailyStore");
            Wallet::TallyEventDiamonds(realcost);
            return true;
        case eCurrencyType::PEARL:
            if (user.Pearl < realcost) return false;
            if (egg) AppEventManager::Instance().EggPurchased(item.ObjectID, "Daily Store", 0, 0, realcost);
            Wallet::SpendPearls(realcost, "DailyStore");
            return true;
        default: return false;
    }
}

// Dresses the card with an object without giving it an item or a price, so it serves for display.
// A count other than 0 takes the place of the level text.
void ShopTodaySlot::SetObjectSpec(const ObjectSpec& spec, int count) {
    SetTexts(spec, spec.StrIdObjDesc);
    SetLevelText(spec);
    SetMainIcon(spec.ObjectID);
    if (count != 0 && textLevel) {
        // The text ID is cleared before the plain text goes in, so that the localized level no
        // longer stands behind the label. The container is switched on because SetLevelText hides
        // it for an object without a level.
        textLevel->SetStringID(0);
        textLevel->SetText(fmt::format("x{}", count));
        if (containerLevelText) containerLevelText->SetActive(true);
    }
}

void ShopTodaySlot::SetCretureSpec(const CreatureSpec& spec, int count) {
    if (textTitle) textTitle->SetStringID(spec.StrIdName);
    if (textDescription) textDescription->SetStringID(spec.StrIdDesc);
    // The level is set first and the count may then replace it: level 3 with a count of 2 ends as
    // x2, and with a count of 0 the level stays. With both at 0 the container is hidden.
    if (containerLevelText) containerLevelText->SetActive(spec.Level > 0);
    if (textLevel && spec.Level > 0) {
        textLevel->SetStringID(0);
        textLevel->SetText(Utils::GetLocalStringForCommonLevel(spec.Level));
    }
    SetMainIcon(spec.CreatureID);
    if (count != 0 && textLevel) {
        textLevel->SetStringID(0);
        textLevel->SetText(fmt::format("x{}", count));
        if (containerLevelText) containerLevelText->SetActive(true);
    }
}

void ShopTodaySlot::SetDiamondReward(int amount) {
    if (textTitle) textTitle->SetStringID(DiamondRewardTitle);
    if (textDiamondCount) textDiamondCount->SetText(fmt::format("x{}", amount));
    // The pile takes the place of the card's own picture.
    if (imgMainIcon) imgMainIcon->Object().SetActive(false);
    // The picture grows with the amount and the bounds belong to the smaller one: 20 shows the
    // first, 21 to 30 the second, 31 and more the third.
    const int shown = amount <= 20 ? 0 : amount <= 30 ? 1 : 2;
    for (int index = 0; index < static_cast<int>(listDiamondImage.size()); ++index) {
        // Each picture is switched, not just the chosen one, so the one from an earlier amount
        // goes off.
        if (listDiamondImage[index]) listDiamondImage[index]->SetActive(index == shown);
    }
}

// Eggs for a magic wand.

void ShopMagicWandEggSlot::Bind() {
    ShopSlotBase::Bind();
    if (btnSelf) btnSelf->OnClick.Add(this, &ShopMagicWandEggSlot::OnBtn);
}

bool ShopMagicWandEggSlot::IsLiveWand(const Handle<CampObjectBase>& wand) {
    // A handle that still points to an object is not enough: a wand off the board has no cell and
    // cannot pay.
    return wand && wand->IsAssignedToCell();
}

void ShopMagicWandEggSlot::SetData(std::shared_ptr<ObjectSpec> data, Success onPurchaseSuccess,
                                   Handle<CampObjectBase> currency) {
    _data = std::move(data);
    // The wand that opened the page is kept as the means of payment. It may be empty or leave the
    // board later, so Spend tests it again at the tap.
    _currency = std::move(currency);
    if (!_data) {
        PURCHASE_SUCCESS = nullptr;
        ShowNothing("ShopMagicWandEggSlot", 0);
        return;
    }
    SetTexts(*_data, _data->StrIdObjDesc);
    SetMainIcon(_data->ObjectID);
    if (const auto wand = Optional<Image>("imgWand"))
        IconManager::Instance().SetIconIntoImage(*wand, MagicWandObjectID);
    PURCHASE_SUCCESS = std::move(onPurchaseSuccess);
}

void ShopMagicWandEggSlot::OnBtn() {
    if (!_data) return;
    Global::SoundMgr().PlayTap();
    // The price is one wand, so there is no realcost to compare; failure means that no wand was
    // found or that paying threw an exception.
    if (!CheckAndSpendCurrency()) {
        PlaySfx(E_SFX::tovo_sfx_common_feedback_negative);
        ToastMessage::ShowAnswerOverTheWindow(Utils::GetLocalString(NoWandText));
        return;
    }
    const auto data = _data;
    if (PURCHASE_SUCCESS) PURCHASE_SUCCESS(*data, WorldPosition());
    Fire("buy");
}

bool ShopMagicWandEggSlot::CheckAndSpendCurrency() {
    if (!_data) return false;
    // As with the day's goods, an exception is reported and counts as not paid, so no egg is
    // handed over.
    try {
        return Spend();
    } catch (const std::exception& error) {
        FirebaseWrapper::SetCustomKey("CheckAndSpendCurrency / _data",
                                      fmt::format(R"({{"ObjectID":{}}})", _data->ObjectID));
        FirebaseWrapper::LogException(error);
        return false;
    }
}

bool ShopMagicWandEggSlot::Spend() {
    // The wand that opened the page pays, and the shop takes it off the board; only while it still stands there.
    if (IsLiveWand(_currency)) return true;
    // The wand's ID is split into chain and level, so that the search covers wands of exactly that
    // level and not others of the chain.
    const Utils::ChainAndLevel wand = Utils::ParseObjectID(MagicWandObjectID);
    for (const Handle<CampObjectBase>& object : CampEngine::GetCampObjects(wand.chainID, wand.level, true)) {
        // The same test as for the first wand, so an object without a cell is passed over and the
        // search goes on.
        if (!IsLiveWand(object)) continue;
        // A wand found by the search is taken off here, since the shop removes only the one that
        // opened the page. Returning at once keeps the price at a single wand.
        object->DespawnByConsume();
        return true;
    }
    // With no wand standing on the land nothing was taken, and OnBtn answers with the negative
    // sound and a toast.
    return false;
}
