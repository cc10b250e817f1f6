/*
 * Fills and runs the popup that sells a firefly box: three bonus rows, a diamond row, the price
 * and a countdown with its gauge. SetObject has to come first, since it stores the spec, the
 * consume object and the two callbacks that the other methods read. The price can be written
 * twice, first from the spec and again once the store is initialized. A tap on buy goes through
 * OnButtonPlay to the purchase manager, whose answer returns to OnPurchaseSuccess or
 * OnPurchaseFail.
 */
#include "shop/popups/PopupPurchaseEggPieceBox.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "board/icons/IconManager.h"
#include "board/objects/consume/containers/FireFlyMagicBoxConsume.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "core/utils/Times.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/shops/ProductSpecs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "net/NetworkManager.h"
#include "platform/services/StoreProduct.h"
#include "platform/store/PurchaseStore.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/PopupSystemNotice.h"

REGISTER_COMPONENT(PopupPurchaseEggPieceBox);

void PopupPurchaseEggPieceBox::Bind() {
    btnClose = Optional<Button>("close");
    btnBuy = Optional<Button>("btnBuy");
    for (int i = 0; i < 4; ++i) {
        textItemName[i] = Require<LocalizationText>(fmt::format("row{}/textItemName", i));
        imgItemIcon[i] = Require<Image>(fmt::format("row{}/imgItemIcon", i));
        textItemCount[i] = Require<Label>(fmt::format("row{}/textItemCount", i));
    }
    textPrice = Require<Label>("textPrice");
    textTag = Require<LocalizationText>("textTag");
    textTimer = Require<Label>("textTimer");
    gauge = Require<Widget>("gauge");
}

void PopupPurchaseEggPieceBox::CorvantaAwake() {
    if (btnClose) btnClose->OnClick.Add(this, &PopupPurchaseEggPieceBox::OnButtonClose);
    if (btnBuy) btnBuy->OnClick.Add(this, &PopupPurchaseEggPieceBox::OnButtonPlay);
}

void PopupPurchaseEggPieceBox::SetObject(CampObjectBase& /*obj*/, FireFlyMagicBoxConsume& fc, int fireflyboxiid,
                                         Callback<> onSuccess, Callback<> onFail) {
    auto spec = Global::SpecMgr().TryGetFireflyMagicBoxSpec(fireflyboxiid);
    // An unknown id changes nothing in the popup: the new callbacks are neither stored nor run,
    // and an earlier spec stays in place.
    if (!spec) {
        SRLog::LogErrorFormat("[PopupPurchaseEggPieceBox] No firefly box {}", fireflyboxiid);
        return;
    }
    _spec = std::move(spec);
    succesCallback = std::move(onSuccess);
    failCallback = std::move(onFail);
    fireflyConsume_ = Handle<FireFlyMagicBoxConsume>(&fc);
    SetIcons();
    SetTexts();
    // The flag keeps a repeated SetObject from subscribing twice while the store is still
    // starting. Until OnIAPInitialized runs, SetPrice below falls back on the price in the spec.
    if (!Global::IAPMgr().GetProduct(_spec->PID) && !_waitingForStore) {
        Global::IAPMgr().NotificationInitialize.Add(this, &PopupPurchaseEggPieceBox::OnIAPInitialized);
        _waitingForStore = true;
    }
    SetPrice();
}

void PopupPurchaseEggPieceBox::SetIcons() {
    const int ids[] = {_spec->BonusID_1, _spec->BonusID_2, _spec->BonusID_3};
    // Covers rows 0 to 2 only; row 3 belongs to the diamonds and its icon is left alone.
    for (int i = 0; i < 3; ++i) IconManager::Instance().SetIconIntoImage(*imgItemIcon[i], ids[i]);
}

void PopupPurchaseEggPieceBox::SetTexts() {
    const std::pair<int, int> bonuses[] = {{_spec->BonusID_1, _spec->BonusCount_1},
                                           {_spec->BonusID_2, _spec->BonusCount_2},
                                           {_spec->BonusID_3, _spec->BonusCount_3}};
    for (int i = 0; i < 3; ++i) {
        const auto object = Global::SpecMgr().TryGetObjectSpec(bonuses[i].first);
        // A bonus without an object spec leaves its row's texts as they were, and the remaining
        // rows are still filled.
        if (!object) continue;
        textItemName[i]->SetStringID(object->StrIdObjName);
        textItemCount[i]->SetText(fmt::format("x{}", bonuses[i].second));
    }
    // The diamond row shows a bare number, so 50 reads "50" where a bonus would read "x50".
    textItemCount[3]->SetText(std::to_string(_spec->DiamondCount));
}

void PopupPurchaseEggPieceBox::SetPrice() {
    textTag->SetStringID(_spec->StrIdTag);
    const StoreProduct* product = Global::IAPMgr().GetProduct(_spec->PID);
    // A product whose price string is empty is treated like a missing one, so the label gets the
    // spec's price rather than a blank.
    if (product && !product->localizedPriceString.empty()) {
        textPrice->SetText(product->localizedPriceString);
        return;
    }
    SRLog::LogError("Produect is null");
    textPrice->SetText(_spec->Price);
}

void PopupPurchaseEggPieceBox::OnIAPInitialized() {
    _waitingForStore = false;
    // Unsubscribes after one notification; with the flag cleared as well, a later SetObject may
    // subscribe again.
    Global::IAPMgr().NotificationInitialize.Remove(this, &PopupPurchaseEggPieceBox::OnIAPInitialized);
    if (_spec) SetPrice();
}

void PopupPurchaseEggPieceBox::OnButtonClose() {
    Global::SoundMgr().PlayTap();
    Hide();
    // The box waits for one answer: a second close, or a close after the purchase, says nothing more.
    if (auto fail = std::exchange(failCallback, {})) fail();
    // Once the player has declined, the success callback is dropped too, so one SetObject leads to
    // at most one of the two answers.
    succesCallback = {};
}

void PopupPurchaseEggPieceBox::OnButtonPlay() {
    Global::SoundMgr().PlayTap();
    if (!_spec) return;
    if (NetworkManager::Instance().IsNetworkOn()) {
        OnPurchaseFireFlyBox();
    } else {
        PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::CONNECTION_LOST);
    }
}

void PopupPurchaseEggPieceBox::OnPurchaseFireFlyBox() {
    Global::IAPMgr().PurchaseFireFlyBox(_spec->PID, {this, &PopupPurchaseEggPieceBox::OnPurchaseSuccess},
                                        {this, &PopupPurchaseEggPieceBox::OnPurchaseFail});
}

void PopupPurchaseEggPieceBox::OnPurchaseSuccess() {
    Hide();
    // The fail callback goes before success runs, so a close triggered from inside the success
    // callback cannot report a refusal as well.
    failCallback = {};
    if (auto success = std::exchange(succesCallback, {})) success();
}

// Keeps the popup open and both callbacks in place, so the player can try again or close it.
void PopupPurchaseEggPieceBox::OnPurchaseFail(PurchaseFailureReason /*reason*/) {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
}

// Shows the two largest units, or seconds alone under a minute. For example, 3725 gives 1 hour and
// 2 minutes, 90 gives 1 minute and 30 seconds, and 45.9 is cut to 45 seconds. Negative time counts
// as 0 seconds.
std::string PopupPurchaseEggPieceBox::TimerText(double remainSec) {
    const auto left = static_cast<long long>(std::max(0.0, remainSec));
    const long long hours = left / 3600;
    const long long minutes = left / 60 % 60;
    using enum Utils::TimeUnit;
    if (hours >= 1) return Utils::TimeAmountsText({{hours, Hour}, {minutes, Minute}});
    if (minutes < 1) return Utils::TimeAmountsText({{left % 60, Second}});
    return Utils::TimeAmountsText({{minutes, Minute}, {left % 60, Second}});
}

// Scales the full width by the share of time left: half of the duration gives 93.95 of 187.9.
float PopupPurchaseEggPieceBox::GaugeWidthFor(double remainSec) {
    return static_cast<float>(remainSec / GameConst::DURATION_SEC_FIREFLY_MAGIC_CHEST) * GaugeWidth;
}

void PopupPurchaseEggPieceBox::Update() {
    // Before SetObject has supplied the consume object there is no time to show.
    if (!fireflyConsume_) return;
    const double remain = fireflyConsume_->RemainSec();
    textTimer->SetText(TimerText(remain));
    gauge->SetSize({GaugeWidthFor(remain), gauge->Size().y});
}
