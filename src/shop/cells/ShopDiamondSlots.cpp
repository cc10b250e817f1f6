/*
 * Fills three kinds of shop cell: a bonus badge, a diamond pack that shows up to three such
 * badges, and a row that gives an object for watching an advert. Each cell finds its parts in Bind
 * and is then given its content, which may happen again for another row, so setters also undo what
 * the last row showed. A tap on a pack goes to the in-app purchaser, whose success callback passes
 * the record and the cell's position on to the shop. The advert row allows one advert per UTC day,
 * remembered in the player preferences, and follows the advert through callbacks.
 */
#include "shop/cells/ShopDiamondSlots.h"

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "base/Log.h"
#include "base/text/Format.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "core/AdPlacement.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Texts.h"
#include "core/utils/Times.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "platform/services/StoreProduct.h"
#include "platform/store/PurchaseStore.h"
#include "platform_sdk/ads/GoogleMobileAdsManager.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "shop/InAppPurchaser.h"
#include "shop/popups/PopupItemDescription.h"
#include "ui/popups/PopupAdsBalloon.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(DiamondSlotBonus);
REGISTER_COMPONENT(ShopDiamondSlot);
REGISTER_COMPONENT(ShopADSSlot);

namespace {

// Both entries are read and written through GetKeyByUID, so players on one device do not use up
// each other's advert.
constexpr std::string_view AdCountKey = "ads_shop_slot_count";
constexpr std::string_view AdTimeKey = "ads_shop_slot_time";
// Used for writing and for exact parsing alike. If it changes, times saved in the old form no
// longer parse, and IsDailyAdAvailable then offers the advert again.
constexpr std::string_view AdTimeFormat = "yyyy-MM-dd HH:mm:ss";
/// Said when the advert's gift comes down in a bubble behind the shop.
/// "You got {0}! ... close the shop and tap the bubble": the advert's gift names what it was, over the shop that hides
/// its bubble.
constexpr int GiftInBubbleText = 512055;

}  // namespace

// The bonus badge.

void DiamondSlotBonus::Bind() {
    // Parts fetched with Optional may be absent and are tested before use; the Require ones are
    // used without a test.
    containerIcons = Optional("containerIcons");
    imgIcon = Require<Image>("imgIcon");
    containerCount = Optional("containerCount");
    textCount = Require<Label>("textCount");
    btnSelf = Optional<Button>("btnSelf");
    // One handler for the badge's whole life, whatever it is bound to later.
    if (btnSelf) btnSelf->OnClick.Add(this, &DiamondSlotBonus::OnBtnSelf);
}

// A null record hides the badge. A badge that was hidden for one row is switched on again for the
// next.
void DiamondSlotBonus::SetBonus(const DiamondShopBonus* spec, bool isSelect) {
    if (!spec) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    // Kept as a copy, because a tap may come long after the caller's record has changed or gone.
    _spec = *spec;
    IconManager::Instance().SetIconIntoImage(*imgIcon, _spec.BonusID);
    textCount->SetText(std::to_string(_spec.Count));
    _isSelect = isSelect;
}

void DiamondSlotBonus::OnBtnSelf() {
    // A badge set without selection, or one with no object behind it, ignores taps and makes no
    // sound.
    if (!_isSelect || _spec.BonusID == 0) return;
    Global::SoundMgr().PlayTap();
    // Over the open shop, not behind it.
    if (const auto popup = PopupManager::Instance().ForceShow<PopupItemDescription>(E_Resource::PopupItemDescription)) {
        // The id goes first: the icon and text calls take no arguments and have to work from it.
        popup->SetItemID(_spec.BonusID);
        popup->SetIcon();
        popup->SetText();
    }
}

// The diamond pack.

void ShopDiamondSlot::Bind() {
    btnSelf = Require<Button>("btnSelf");
    textCount = Require<Label>("textCount");
    textPrice = Require<Label>("textPrice");
    textTitle = Require<LocalizationText>("textTitle");
    // Entries may be null when a layout lacks that badge or background; the loops that switch them
    // test for it.
    dicBadgeGameObject[E_BADGE_TYPE::POPULAR] = Optional("badgePopular");
    dicBadgeGameObject[E_BADGE_TYPE::ONETIME] = Optional("badgeOnetime");
    dicBadgeGameObject[E_BADGE_TYPE::BASIC] = Optional("badgeBasic");
    dicBadgeText[E_BADGE_TYPE::POPULAR] = Optional<Label>("badgePopular/text");
    dicBadgeText[E_BADGE_TYPE::ONETIME] = Optional<Label>("badgeOnetime/text");
    dicBadgeText[E_BADGE_TYPE::BASIC] = Optional<Label>("badgeBasic/text");
    containerSpecialBadgeBoundary = Optional("containerSpecialBadgeBoundary");
    labelPopular = Optional("labelPopular");
    labelOnetime = Optional("labelOnetime");
    // Cleared so that binding again does not add to old entries. The children must be named
    // bonus0, bonus1 and bonus2.
    listBonusSlot.clear();
    for (int i = 0; i < 3; ++i) listBonusSlot.push_back(Require<DiamondSlotBonus>(fmt::format("bonus{}", i)));
    dicBG[E_BG_TYPE::PUPPLE] = Optional("bgPurple");
    dicBG[E_BG_TYPE::YELLOW] = Optional("bgYellow");
    dicBG[E_BG_TYPE::BLUE] = Optional("bgBlue");
    dicBG[E_BG_TYPE::BASIC] = Optional("bgBasic");
    containerMainIcon = Require("containerMainIcon");
    slotAnimator = Optional<Animator>("slotAnimator");
    // Falls back to an animator on the cell's own object. It may still be null, which the
    // animation methods allow for.
    if (!slotAnimator) slotAnimator = Object().GetComponent<Animator>();
    _buttonDisabled = false;
    btnSelf->OnClick.Add(this, &ShopDiamondSlot::OnBtn);
}

// Takes a share in the record and keeps it for the later tap. The null test must come before the
// setters below, as SetMainIcon and SetBonus read the record unchecked.
void ShopDiamondSlot::SetData(std::shared_ptr<DiamondShopSpec> spec, Success onPaymentSuccess) {
    _spec = std::move(spec);
    if (!_spec) {
        SRLog::LogError("[ShopDiamondSlot] A diamond row without its record: it shows and sells nothing");
        PAYMENT_SUCCESS = nullptr;
        Object().SetActive(false);
        return;
    }
    auto& purchaser = Global::IAPMgr();
    // An unknown product means that the store's price is not there yet, so the cell waits for the
    // purchaser's signal. The flag stops a cell that is filled twice from registering twice;
    // OnDisable and OnIAPInitialized use it to know whether there is anything to remove.
    if (!purchaser.GetProduct(_spec->PID) && !_waitingForStore) {
        purchaser.NotificationInitialize.Add(this, &ShopDiamondSlot::OnIAPInitialized);
        _waitingForStore = true;
    }
    SetBGType(IsPopular() ? E_BG_TYPE::PUPPLE : E_BG_TYPE::BASIC);
    SetTexts();
    SetMainIcon();
    SetBonus();
    SetLimitedEdition();
    SetAnimator();
    PAYMENT_SUCCESS = std::move(onPaymentSuccess);
}

void ShopDiamondSlot::OnDisable() {
    // Unregisters a cell that is hidden while still waiting, so the purchaser does not call back
    // into one that may since have been destroyed.
    if (!_waitingForStore) return;
    _waitingForStore = false;
    // At the end of the run the purchaser may be gone before its cells.
    if (InAppPurchaser* const purchaser = Global::Find<InAppPurchaser>()) {
        purchaser->NotificationInitialize.Remove(this, &ShopDiamondSlot::OnIAPInitialized);
    }
}

void ShopDiamondSlot::SetBGType(E_BG_TYPE type) {
    for (const auto& [kind, background] : dicBG) {
        if (background) background->SetActive(kind == type);
    }
}

// Prefers the store's localized price. The price from the specs stands in until the store knows
// the product, or when it gives an empty text.
std::string ShopDiamondSlot::PriceText() const {
    if (!_spec) return {};
    const StoreProduct* product = Global::IAPMgr().GetProduct(_spec->PID);
    if (product && !product->localizedPriceString.empty()) return product->localizedPriceString;
    return _spec->Price;
}

void ShopDiamondSlot::SetTexts() {
    // Checked here as well because OnIAPInitialized also leads here, not just SetData.
    if (!_spec) return;
    textCount->SetText(Utils::GetThreeDigitSeperatedString(_spec->DiamondCount));
    textPrice->SetText(PriceText());
    textTitle->SetStringID(_spec->StrIdName);
}

void ShopDiamondSlot::SetMainIcon() {
    // The pictures are children named by number: image 3 shows the child called "3" and hides the
    // others. If no name matches, the pack has no picture.
    const std::string shown = std::to_string(_spec->ImageID);
    for (SceneObject* picture : containerMainIcon->Children()) picture->SetActive(picture->Name() == shown);
}

void ShopDiamondSlot::SetBonus() {
    // All places are hidden first, so a row with one bonus does not keep badges from a row that
    // had three.
    for (const auto& slot : listBonusSlot) slot->Object().SetActive(false);
    if (_spec->BonusList.size() > listBonusSlot.size()) {
        SRLog::LogErrorFormat("[ShopDiamondSlot] Row {} has {} bonuses for {} places: the rest are not shown",
                              _spec->IID, _spec->BonusList.size(), listBonusSlot.size());
    }
    // Bounded by both sizes: five bonuses fill three places in spec order, and one bonus leaves
    // two places hidden.
    for (std::size_t i = 0; i < _spec->BonusList.size() && i < listBonusSlot.size(); ++i) {
        listBonusSlot[i]->SetBonus(&_spec->BonusList[i], true);
    }
}

int ShopDiamondSlot::ShownBonusCount() const {
    int shown = 0;
    // Asks for the badge's own switch rather than its visibility on screen, so the count is right
    // even while the row or the shop is hidden.
    for (const auto& slot : listBonusSlot) shown += slot->Object().IsActiveSelf() ? 1 : 0;
    return shown;
}

void ShopDiamondSlot::SetLimitedEdition() {
    // Popular wins when a pack is both popular and one-time, so at most one badge shows.
    const E_BADGE_TYPE kind = IsPopular()   ? E_BADGE_TYPE::POPULAR
                              : IsOnetime() ? E_BADGE_TYPE::ONETIME
                                            : E_BADGE_TYPE::BASIC;
    for (const auto& [type, badge] : dicBadgeGameObject) {
        if (badge) badge->SetActive(type == kind);
    }
    // All three texts get the same words; the badge switched on above decides which of them is
    // seen.
    for (const auto& [type, text] : dicBadgeText) {
        if (text) text->SetText(_spec ? _spec->StrBadge : std::string());
    }
    // The labels follow the two properties separately, so a pack that is both shows both labels,
    // although it has a single badge. The boundary keeps to the badge's order and is left off for
    // popular packs.
    if (labelPopular) labelPopular->SetActive(IsPopular());
    if (labelOnetime) labelOnetime->SetActive(IsOnetime());
    if (containerSpecialBadgeBoundary) containerSpecialBadgeBoundary->SetActive(IsOnetime() && !IsPopular());
}

void ShopDiamondSlot::SetAnimator() {
    if (!slotAnimator) return;
    slotAnimator->SetBool("IsReady", true);
    slotAnimator->SetBool("IsUnlocked", true);
}

void ShopDiamondSlot::OnIAPInitialized() {
    // The signal is needed once. After that the texts are set again, which replaces the spec's
    // price with the store's where there is one.
    if (_waitingForStore) {
        _waitingForStore = false;
        Global::IAPMgr().NotificationInitialize.Remove(this, &ShopDiamondSlot::OnIAPInitialized);
    }
    SetTexts();
}

void ShopDiamondSlot::DisableButton() {
    // Taps are dropped in OnBtn from now on, with no change to how the button looks. Bind is where
    // this is reset.
    _buttonDisabled = true;
}

void ShopDiamondSlot::OnBtn() {
    if (_buttonDisabled || !_spec) return;
    Global::SoundMgr().PlayTap();
    // The effect plays when the purchase is asked for, before its outcome is known. The shop hears
    // of the pack through OnPurchaseSuccess alone.
    ShowPurchaseEffect();
    Global::IAPMgr().PurchaseDiamond(_spec->PID, {this, &ShopDiamondSlot::OnPurchaseSuccess},
                                     {this, [](PurchaseFailureReason reason) {
                                          // A failure is logged with the reason's name and
                                          // answered with a sound; PAYMENT_SUCCESS is not called.
                                          InAppPurchaser::LogPurchaseFailure(
                                              reason, fmt::format("OnPurchaseFail : reason => {}", EnumName(reason)));
                                          Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
                                      }});
}

void ShopDiamondSlot::ShowPurchaseEffect() {
    if (!slotAnimator) return;
    slotAnimator->SetTrigger("Refresh");
    slotAnimator->SetTrigger("buy");
}

void ShopDiamondSlot::OnPurchaseSuccess() {
    Log::Info("OnPurchaseSuccess");
    if (!_spec) return;
    // A second share in the record: the callback may refill this cell through SetData, which would
    // otherwise release the record while the callback still uses it.
    const auto spec = _spec;
    if (PAYMENT_SUCCESS) PAYMENT_SUCCESS(*spec, Object().Position());
}

// The advertisement row.

void ShopADSSlot::Bind() {
    btnWatchAds = Require<Button>("btnWatchAds");
    containerLevelText = Optional("containerLevelText");
    textLevel = Optional<LocalizationText>("textLevel");
    goAvailable = Require("goAvailable");
    goCompleted = Require("goCompleted");
    textCooldown = Optional<Label>("textCooldown");
    textItemName = Optional<LocalizationText>("textItemName");
    imgRewardIcon = Optional<Image>("imgRewardIcon");
    slotAnimator = Optional<Animator>("slotAnimator");
    if (!slotAnimator) slotAnimator = Object().GetComponent<Animator>();
    btnWatchAds->OnClick.Add(this, &ShopADSSlot::OnButtonWatchAds);
}

void ShopADSSlot::OnEnable() {
    if (!slotAnimator) return;
    slotAnimator->SetBool("IsUnlocked", true);
    slotAnimator->SetBool("IsReady", true);
    // Clears a "buy" trigger left over from before the row was hidden, so that the bought
    // animation does not play on reopening.
    slotAnimator->ResetTrigger("buy");
    slotAnimator->SetTrigger("Refresh");
}

void ShopADSSlot::SetData(Bubbled onGiftBubbled) {
    GIFT_BUBBLED = std::move(onGiftBubbled);
    // Forgets the advert watched in this cell. From here the saved count and time decide whether
    // the row is open, so refilling it does not grant a second advert on the same day.
    _isWatched = false;
    const auto spec = Global::SpecMgr().TryGetObjectSpec(REWARD_OBJECT_ID);
    if (imgRewardIcon) IconManager::Instance().SetIconIntoImage(*imgRewardIcon, REWARD_OBJECT_ID);
    if (textItemName && spec) textItemName->SetStringID(spec->StrIdObjName);
    if (slotAnimator) {
        slotAnimator->SetBool("IsUnlocked", true);
        slotAnimator->SetBool("IsReady", true);
        slotAnimator->SetTrigger("Refresh");
    }
    SetLevelText();
    RefreshUI();
}

void ShopADSSlot::SetLevelText() {
    if (!containerLevelText) return;
    const auto spec = Global::SpecMgr().TryGetObjectSpec(REWARD_OBJECT_ID);
    // A level text id of 0 means that the object has no level, and the whole container is hidden
    // rather than left empty.
    const bool shown = spec && spec->StrIdLevel != 0;
    containerLevelText->SetActive(shown);
    if (shown && textLevel) textLevel->SetStringID(spec->StrIdLevel);
}

// Compares UTC calendar days, not elapsed hours: an advert watched at 23:50 is available again at
// 00:10. The count is just a mark that one was ever watched; it is not reset for a new day, as the
// date alone decides from then on.
bool ShopADSSlot::IsDailyAdAvailable() {
    if (PlayerPrefsManager::GetInt(PlayerPrefsManager::GetKeyByUID(AdCountKey), 0) == 0) return true;
    const auto last = DateTime::TryParseExact(PlayerPrefsManager::GetString(PlayerPrefsManager::GetKeyByUID(AdTimeKey)),
                                              AdTimeFormat);
    // With no readable time there is no day to compare with, so the player gets the advert.
    if (!last) return true;
    return DateTime::UtcNow().Date() > last->Date();
}

bool ShopADSSlot::IsAvailable() {
    // The camp engine must be known to exist before its creature manager is asked for, so the
    // order of these tests matters. Mission level 10 and a total power of 4 are the least that
    // open the row.
    const auto user = Global::DataMgr().CurUserData();
    return user && user->Missionlevel >= 10 && CampEngine::IsConstructed() &&
           CampEngine::Mod_CreatureMgr().Totalpower() >= 4 && IsDailyAdAvailable();
}

void ShopADSSlot::RefreshUI() {
    // The flag keeps the row completed after a watched advert until SetData runs again, even if
    // the UTC day changes meanwhile.
    const bool available = IsAvailable() && !_isWatched;
    goAvailable->SetActive(available);
    btnWatchAds->Object().SetActive(available);
    // Has to be set before the cooldown text, which is written only while this object is active.
    goCompleted->SetActive(!available);
    UpdateCooldownText();
}

std::string ShopADSSlot::CooldownText(double secondsLeft) {
    // Drops the fraction of a second. 3725 seconds give 1 hour and 2 minutes, the odd 5 seconds
    // being left out; 125 give 2 minutes and 5 seconds.
    const auto left = static_cast<long long>(secondsLeft);
    using enum Utils::TimeUnit;
    if (left >= 3600) return Utils::TimeAmountsText({{left / 3600, Hour}, {left / 60 % 60, Minute}});
    return Utils::TimeAmountsText({{left / 60, Minute}, {left % 60, Second}});
}

void ShopADSSlot::UpdateCooldownText() {
    if (!goCompleted->IsActiveSelf() || !textCooldown) return;
    // Read once, so that both the day and the time of day come from the same moment even at
    // midnight. The countdown runs to the next UTC midnight, the same boundary that
    // IsDailyAdAvailable uses.
    const DateTime now = DateTime::UtcNow();
    textCooldown->SetText(CooldownText((now.Date().AddDays(1) - now).TotalSeconds()));
}

void ShopADSSlot::Update() {
    // Keeps the countdown moving; it returns early while the row is on offer.
    UpdateCooldownText();
}

void ShopADSSlot::OnButtonWatchAds() {
    // Tested again at the tap, because the row may have been drawn some time ago. If it no longer
    // applies, the tap just redraws the row.
    if (!IsAvailable()) {
        RefreshUI();
        return;
    }
    Global::SoundMgr().PlayTap();
    AppEventManager::Instance().SendRvOfferClick(eAdPlacement::SHOP_ADS_SLOT);
    // Returns nothing to act on here: the day is marked used and the gift given in OnCompleteAds,
    // so an advert that fails costs the player nothing.
    GoogleMobileAdsManager::Instance().ShowRewardAds(
        E_ADMobRewardScenario::SHOP_ADS_SLOT, {this, &ShopADSSlot::OnAdStart}, {this, &ShopADSSlot::OnCompleteAds},
        {this, &ShopADSSlot::OnCancelAds}, {this, &ShopADSSlot::OnFailAds});
}

void ShopADSSlot::OnAdStart() {
    AppEventManager::Instance().SendRvStart(eAdPlacement::SHOP_ADS_SLOT);
}

void ShopADSSlot::OnCompleteAds() {
    auto& events = AppEventManager::Instance();
    events.SendRvComplete(eAdPlacement::SHOP_ADS_SLOT);
    // The count and time are saved before the row is redrawn, since IsAvailable reads them. Both
    // are needed: with a count of 0 the time would not be looked at.
    PlayerPrefsManager::SetInt(PlayerPrefsManager::GetKeyByUID(AdCountKey), 1);
    PlayerPrefsManager::SetString(PlayerPrefsManager::GetKeyByUID(AdTimeKey),
                                  DateTime::UtcNow().ToString(AdTimeFormat));
    // The bubble floats at the view's middle, under the shop; the shop keeps that place, so that closing it leaves the
    // bubble in view when the gift came last.
    if (CampEngine::TryMakeBubbledObjectReward(REWARD_OBJECT_ID, eRewardPostion::CAMERA_CENTER)) {
        const auto spec = Global::SpecMgr().TryGetObjectSpec(REWARD_OBJECT_ID);
        // If the object has no spec, the message is still shown, with an empty name.
        const std::string name = spec ? Utils::GetLocalString(spec->StrIdObjName) : std::string();
        ToastMessage::ShowAnswerOverTheWindow(Text::Format(Utils::GetLocalString(GiftInBubbleText), name));
        // Called only when the bubble was really made, so the shop does not react to a gift that
        // is not there.
        if (GIFT_BUBBLED) GIFT_BUBBLED();
    }
    events.SendRvRewardGrant(eAdPlacement::SHOP_ADS_SLOT, REWARD_OBJECT_ID, 1);
    events.SendRewardAdAppEvent(eAdPlacement::SHOP_ADS_SLOT);
    if (slotAnimator) {
        slotAnimator->SetBool("IsUnlocked", true);
        // The opposite of what OnEnable and SetData set: the row goes to its used state until one
        // of them runs again.
        slotAnimator->SetBool("IsReady", false);
        slotAnimator->SetTrigger("buy");
    }
    // Set before RefreshUI, which reads it to switch from the offer to the countdown.
    _isWatched = true;
    RefreshUI();
}

void ShopADSSlot::OnFailAds(E_ADMobFailureCause cause) {
    AppEventManager::Instance().SendRvNoFill(eAdPlacement::SHOP_ADS_SLOT, static_cast<int>(cause));
    // The popup may not come up, so it is tested before the cause is handed over. The failure is
    // reported to analytics either way, and nothing is saved, so the player can try again the same
    // day.
    if (const auto popup = PopupManager::Instance().Show<PopupAdsFail>(E_Resource::Popup_Ads_Fail)) {
        popup->SetCause(cause);
    }
    AppEventManager::Instance().SendErrorNoAdsAvailableAppEvent("Daily Store");
}
