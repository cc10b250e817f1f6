/*
 * Shows a two-item offer with its price and remaining time, and passes the purchase to the store.
 * SetInfo loads the spec and fills the slots; if the store has no product yet, the price follows
 * once the store reports that it is ready. The spec is the shared state: the buy button and the
 * store callback do nothing without it, and it is dropped when the closing routine ends. The
 * purchase callbacks do not read it, because their answer may come after the popup has closed.
 */
#include "events/eventcamp/popups/Event_Onetimeoffer.h"

#include <utility>

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/AnimationPlayer.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/events/EventOnetimeOfferSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "events/eventcamp/popups/EventRewardItems.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"

REGISTER_COMPONENT(Event_Onetimeoffer);

namespace {

constexpr float CloseSeconds = 0.3f;

}  // namespace

void Event_Onetimeoffer::Bind() {
    _animator = Object().GetComponent<Animator>();
    _textTime = Require<Label>("timer/time");
    _textPrice = Require<Label>("btnPurchase/label");
    _textSale = Require<LocalizationText>("sale/label");
    for (int i = 0; i < ITEM_COUNT; ++i) {
        const std::string item = fmt::format("item{}", i);
        _imgItems[i] = Require<Image>(item + "/icon");
        _textItemNames[i] = Require<Label>(item + "/name");
        _textItemCounts[i] = Require<Label>(item + "/count");
        _goItemLevels[i] = Require(item + "/level");
        _textItemLevels[i] = Require<Label>(item + "/level/label");
    }
    _eventPrefPanel = Require("eventPrefPanel");
    BindButton("btnPurchase", &Event_Onetimeoffer::OnButtonPurchase);
    BindButton("close", &Event_Onetimeoffer::Hide);
}

void Event_Onetimeoffer::SetInfo(int type) {
    _spec = Global::SpecMgr().TryGetEventOnetimeOfferSpec(type);
    const bool purchasable = _spec && Global::DataMgr().IsOTOPurchasable();
    if (_spec) {
        if (purchasable) {
            const StoreProduct* product = Global::IAPMgr().GetProduct(_spec->PID);
            if (product) {
                SetPrice(product);
            } else if (!std::exchange(_waitsForStore, true)) {
                // The flag keeps the popup subscribed at most once, however often SetInfo runs
                // while the store is still starting. OnStoreInitialized takes both the
                // subscription and the flag back.
                Global::IAPMgr().NotificationInitialize.Add(this, &Event_Onetimeoffer::OnStoreInitialized);
            }
        }
        _textSale->SetStringID(_spec->StrIdTag);
        // A wrong count is only logged. The loop below copes with it: with one item the second
        // slot is hidden, and with three the third is not shown.
        if (_spec->Items.size() != ITEM_COUNT) {
            SRLog::LogErrorFormat("[One-time offer] {} has {} items; it shows {}", _spec->IID, _spec->Items.size(),
                                  ITEM_COUNT);
        }
        for (int i = 0; i < ITEM_COUNT; ++i) {
            const bool has = i < static_cast<int>(_spec->Items.size());
            _imgItems[i]->Object().SetActive(has);
            _textItemNames[i]->Object().SetActive(has);
            _textItemCounts[i]->Object().SetActive(has);
            // The level tag starts hidden and comes back only when a spec with a level is found,
            // so a slot that is filled again does not keep the tag of an earlier item.
            _goItemLevels[i]->SetActive(false);
            if (!has) continue;
            const EventOnetimeOfferItem& item = _spec->Items[i];
            EventRewardItems::SetIcon(*_imgItems[i], item.ObjectID);
            if (Utils::IsObjectID(item.ObjectID)) {
                if (const auto spec = Global::SpecMgr().TryGetObjectSpec(item.ObjectID)) {
                    _textItemNames[i]->SetText(Utils::GetLocalString(spec->StrIdObjName));
                    _goItemLevels[i]->SetActive(spec->StrIdLevel > 0);
                    if (spec->StrIdLevel > 0) _textItemLevels[i]->SetText(Utils::GetLocalString(spec->StrIdLevel));
                }
            } else if (const auto spec = Global::SpecMgr().TryGetCreatureSpec(item.ObjectID)) {
                _textItemNames[i]->SetText(Utils::GetLocalString(spec->StrIdName));
                _goItemLevels[i]->SetActive(spec->Level > 0);
                _textItemLevels[i]->SetText(Utils::GetLocalStringForCommonLevel(spec->Level));
            }
            _textItemCounts[i]->SetText(fmt::format("x{0}", item.Count));
        }
    }
    // This calls the base Hide, not the override, so an offer that cannot be bought goes without
    // the closing animation and its wait.
    if (_spec && !purchasable) AbstractPopup::Hide();
    if (CampEngine::IsConstructed()) {
        CampEngine::Mod_BindedAssetMgr().SetEventPref(_eventPrefItem, _eventPrefPanel,
                                                      eEventPrefType::PopupOneTimeOffer, 0);
    }
    if (_animator) AnimationPlayer::PlayMecanim(*_animator, "Popup_Open");
}

// The store's localized price wins. Without a product the price text written in the spec stands in
// for it.
void Event_Onetimeoffer::SetPrice(const StoreProduct* product) {
    if (product) {
        _textPrice->SetText(product->localizedPriceString);
    } else if (_spec) {
        _textPrice->SetText(_spec->Price);
    }
}

void Event_Onetimeoffer::OnStoreInitialized() {
    if (!_spec) return;
    // One answer is enough, so the subscription ends here. Returning earlier, when no spec is
    // held, leaves the subscription and its flag in place together, and the next SetInfo then does
    // not subscribe again.
    Global::IAPMgr().NotificationInitialize.Remove(this, &Event_Onetimeoffer::OnStoreInitialized);
    _waitsForStore = false;
    SetPrice(Global::IAPMgr().GetProduct(_spec->PID));
}

void Event_Onetimeoffer::Update() {
    const std::string left = Global::DataMgr().GetStrEventEndTime();
    // This runs on each update, but the label is written only when the text differs.
    if (_textTime->Text() != left) _textTime->SetText(left);
}

void Event_Onetimeoffer::OnButtonPurchase() {
    if (!_spec) return;
    // The product id is read before Hide, whose routine clears the spec at its end. The popup
    // closes without waiting for the store's answer.
    Global::IAPMgr().PurchaseOnetimeOffer(_spec->PID, {this, &Event_Onetimeoffer::OnPurchaseSuccess},
                                          {this, &Event_Onetimeoffer::OnPurchaseFail});
    Hide();
}

void Event_Onetimeoffer::OnPurchaseSuccess() {
    // The purchase is recorded before the event goes out, so listeners that ask whether the offer
    // can still be bought already find the new state.
    if (const auto record = Global::DataMgr().CurUserEventData()) record->SetOTOPurchased();
    EventManager::TriggerSimpleEvent(SimpleEventType::OTO_PURCHASED);
}

void Event_Onetimeoffer::OnPurchaseFail(PurchaseFailureReason reason) {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
    SRLog::LogErrorFormat("One time Offer Fail Reason : {}", EnumName(reason));
}

void Event_Onetimeoffer::Hide() {
    if (IsHide()) return;
    // A second call during the closing animation starts the close over, so two routines never run
    // side by side. Once the popup is hidden, the check above ends the call.
    _closing.Stop();
    _closing = StartRoutine(Close());
}

Routine Event_Onetimeoffer::Close() {
    if (_animator) AnimationPlayer::PlayMecanim(*_animator, "Popup_Close");
    co_await Seconds(CloseSeconds);
    // The base version is needed here: the override would start this routine again instead of
    // hiding the popup.
    AbstractPopup::Hide();
    // The product is looked up again at each showing.
    _spec = nullptr;
}

const std::string& Event_Onetimeoffer::PriceText() const {
    return _textPrice->Text();
}
