/*
 * Shows the sale's packages one at a time and buys the one in view. Show starts the opening and
 * the countdown, reads which packages are available and then listens for changes. The player's
 * toggles and those changes both lead to OnClickPackageToggle, which sets _currentPackage, its
 * panel and its price. A purchase copies the package into _buying, so switching toggles while the
 * store works doesn't alter what gets reported. Show and Hide both call StopAll, which drops the
 * listener, the routines and the tweens.
 */
#include "shop/popups/PopupBlackFriday.h"

#include "analytics/AppEventManager.h"
#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/ProductSpecs.h"
#include "data/specs/strings/ObjectNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "net/NetworkManager.h"
#include "shop/offers/ModuleBlackFriday.h"
#include "ui/icons/ItemNameButton.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupBlackFriday);

// RestartPrice and OnClickPurchase both look records up here, so the price shown and the product
// bought come from the same record.
const std::map<BlackFridayKind, int> PopupBlackFriday::PackageStoreIdDict = {
    {BlackFridayKind::BF_1, 1301}, {BlackFridayKind::BF_2, 1302}, {BlackFridayKind::BF_3, 1303}};

namespace {

ModuleBlackFriday* Sale() {
    return CampEngine::IsConstructed() ? &CampEngine::Mod_BlackFriday() : nullptr;
}

// Relies on BF_1 to BF_3 having the values 1 to 3: BF_3 gives 2, the index of toggle3 and panel3.
// Callers that may get another kind must check the range themselves.
int IndexOf(BlackFridayKind kind) {
    return static_cast<int>(kind) - 1;
}

}  // namespace

void PopupBlackFriday::Bind() {
    _timeText = Require<Label>("contents/time");
    _decorationBox = Require<SceneObject>("contents/decorationBox");
    _description = Require<LocalizationText>("contents/description");
    _priceText = Require<Label>("contents/buttonPurchase/label");
    _contents = Require<SceneObject>("contents");
    _openingEffect = Require<SceneObject>("openingEffect");
    _toggleRow = Require<SceneObject>("contents/toggles");
    for (int i = 0; i < 3; ++i) {
        _toggles[i] = Require<Toggle>(fmt::format("contents/toggles/toggle{}", i + 1));
        _panels[i] = Require<SceneObject>(fmt::format("contents/panel{}", i + 1));
    }
}

void PopupBlackFriday::CorvantaAwake() {
    for (int i = 0; i < 3; ++i) {
        const auto kind = static_cast<BlackFridayKind>(i + 1);
        _toggles[i]->OnValueChanged.Add(this, [this, kind](bool on) {
            // Switching also turns the previous toggle off; without this check that one would
            // select its own package again.
            if (!on) return;
            Global::SoundMgr().PlayTap();
            OnClickPackageToggle(kind);
        });
    }
    Require<Button>("contents/buttonPurchase")->OnClick.Add(this, &PopupBlackFriday::OnClickPurchase);
    Require<Button>("contents/decorationBox")->OnClick.Add(this, &PopupBlackFriday::TellBundle);
}

void PopupBlackFriday::Show() {
    AbstractPopup::Show();
    // Clears what an earlier Show left, so a second Show without a Hide doesn't double the
    // listener or the routines.
    StopAll();
    _opening = StartRoutine(OpeningEffect());
    _countdown = StartRoutine(Countdown());
    if (ModuleBlackFriday* sale = Sale()) {
        auto& condition = sale->Condition();
        for (int number = 1; number <= 3; ++number) {
            // The present state is read by hand, and the listener added after it covers only later
            // changes.
            OnAvailability(static_cast<BlackFridayKind>(number), condition.Package(number));
        }
        condition.OnPackageChanged.Add(this, &PopupBlackFriday::OnAvailability);
    }
    ShowContents();
    // Needed when there is no sale: the loop above didn't run, so no package has been chosen yet.
    SelectPriorityPackage();
    RestartPrice();
}

// Rewards go to slots by their place in the list: the second reward of BF_2 fills item1 under
// panel2. Rewards without a slot are skipped here, though TellBundle still names them.
void PopupBlackFriday::ShowContents() {
    const ModuleBlackFriday* sale = Sale();
    if (!sale) return;
    for (const auto& [kind, rewards] : sale->Rewards().RewardDictionary) {
        const int index = IndexOf(kind);
        if (index < 0 || index > 2) continue;
        for (size_t item = 0; item < rewards.size(); ++item) {
            const auto slot = _panels[index]->FindDescendant(fmt::format("item{}", item));
            if (!slot) continue;
            // The slots show pictures and counts only: a tap names the thing.
            if (const auto button = slot->GetComponent<ItemNameButton>()) button->SetItem(rewards[item].first);
            // The first slot's picture is the template's own.
            const auto icon = slot->FindDescendant("icon");
            const auto image = icon && item > 0 ? icon->GetComponent<Image>() : nullptr;
            if (!image) continue;
            // Without a sprite the slot keeps the picture it had.
            if (const auto sprite = IconManager::Instance().TryGetIconImage(rewards[item].first, false)) {
                image->SetSprite(*sprite);
            }
        }
    }
}

void PopupBlackFriday::TellBundle() {
    const ModuleBlackFriday* sale = Sale();
    if (!sale) return;
    const auto found = sale->Rewards().RewardDictionary.find(_currentPackage);
    if (found == sale->Rewards().RewardDictionary.end()) return;
    std::string words;
    for (const auto& [item, count] : found->second) {
        // The break goes before each entry but the first, so the text doesn't end in an empty
        // line.
        if (!words.empty()) words += '\n';
        words += fmt::format("{} x{}", Utils::GetTargetTitle(item), count);
    }
    const Rect gift = Widget::Of(*_decorationBox).WorldRect();
    ToastMessage::ShowWordsAt(std::move(words), Vec2(gift.Centre().x, gift.max.y));
}

// Also the end of a successful purchase. The package in view is handed to the sale as the last one
// viewed.
void PopupBlackFriday::Hide() {
    Global::SoundMgr().PlayTap();
    if (ModuleBlackFriday* sale = Sale()) sale->SetLastViewedKind(_currentPackage);
    StopAll();
    // StopAll may have cut a pulse short, leaving the box at a scale between 1 and the pulse's.
    _decorationBox->SetLocalScale({1, 1});
    AbstractPopup::Hide();
}

void PopupBlackFriday::StopAll() {
    if (ModuleBlackFriday* sale = Sale()) sale->Condition().OnPackageChanged.RemoveAll(this);
    for (RoutineHandle* routine : {&_countdown, &_decoration, &_price, &_opening}) routine->Stop();
    Tweens::Kill(*_decorationBox);
    Tweens::Kill(*_openingEffect);
}

// A change while the popup is open selects the priority package again, whatever the player was
// viewing: with BF_3 on offer and BF_1 in view, BF_2 closing moves the view to BF_3.
void PopupBlackFriday::OnAvailability(BlackFridayKind kind, bool available) {
    const int index = IndexOf(kind);
    if (index < 0 || index > 2) return;
    _toggles[index]->Object().SetActive(available);
    _checkActivePackage[index] = available;
    SelectPriorityPackage();
}

int PopupBlackFriday::GetActiveCount() const {
    return _checkActivePackage[0] + _checkActivePackage[1] + _checkActivePackage[2];
}

// The highest package on offer wins. With none on offer BF_1 is shown all the same, and
// OnClickPurchase then refuses to buy it.
void PopupBlackFriday::SelectPriorityPackage() {
    BlackFridayKind priority = BlackFridayKind::BF_1;
    if (_checkActivePackage[2]) {
        priority = BlackFridayKind::BF_3;
    } else if (_checkActivePackage[1]) {
        priority = BlackFridayKind::BF_2;
    }
    // Set silently so the handlers from CorvantaAwake don't play a tap; that is why the selection
    // is made by a direct call below.
    for (int i = 0; i < 3; ++i) _toggles[i]->SetOnSilently(i == IndexOf(priority));
    OnClickPackageToggle(priority);
    // With a single package there is nothing to switch between.
    _toggleRow->SetActive(GetActiveCount() != 1);
}

void PopupBlackFriday::OnClickPackageToggle(BlackFridayKind kind) {
    for (int i = 0; i < 3; ++i) _panels[i]->SetActive(i == IndexOf(kind));
    // Must come before RestartPrice, which reads it.
    _currentPackage = kind;
    RestartPrice();
}

void PopupBlackFriday::RestartPrice() {
    // An older routine may still be waiting for another package's product and would later write
    // the wrong price.
    _price.Stop();
    const auto record = PackageStoreIdDict.find(_currentPackage);
    if (record == PackageStoreIdDict.end()) return;
    const auto spec = Global::SpecMgr().GetStarterPackSpec(record->second);
    if (!spec) return;
    if (Object().IsActive()) _price = StartRoutine(Price(spec->PID));
}

// Asks every frame until the store knows the product, so it runs on until stopped if that never
// happens. The id is taken by value because the coroutine outlives the caller's spec; a reference
// could dangle after the first wait.
Routine PopupBlackFriday::Price(std::string productId) {
    while (true) {
        if (const StoreProduct* product = Global::IAPMgr().GetProduct(productId)) {
            _priceText->SetText(product->localizedPriceString);
            co_return;
        }
        co_await NextFrame();
    }
}

std::string PopupBlackFriday::TimeText(TimeSpan left) {
    const auto unit = [](int count, int id) { return Utils::CountWithUnit(count, Utils::GetLocalString(id), true); };
    if (left.TotalHours() >= 24) return Utils::JoinAmounts({unit(left.Days(), DayId), unit(left.Hours(), HourId)});
    // Strictly more than one hour, unlike the starter pack's button: exactly one hour reads 60
    // minutes 0 seconds here.
    if (left.TotalHours() > 1) {
        return Utils::JoinAmounts({unit(static_cast<int>(left.TotalHours()), HourId), unit(left.Minutes(), MinuteId)});
    }
    // Whole minutes: at exactly one hour the minutes part alone would read 0.
    return Utils::JoinAmounts({unit(static_cast<int>(left.TotalMinutes()), MinuteId), unit(left.Seconds(), SecondId)});
}

// The flag remembers that the last-day text is set, so the description changes only on crossing 24
// hours and not every second. With 30 hours left on a first showing the flag is false and the
// popup's own text stays; at 24 hours 510683 is set, and 510682 returns only if the end moves
// beyond a day again.
void PopupBlackFriday::Tick() {
    const ModuleBlackFriday* sale = Sale();
    const DateTime end = sale ? sale->GetBlackFridayEndTime() : DateTime::UtcNow();
    const TimeSpan left = end - DateTime::UtcNow();
    _timeText->SetText(TimeText(left));
    if (left.TotalHours() > 24 && _checkChangedDescription) {
        _description->SetStringID(510682);
        _checkChangedDescription = false;
    } else if (left.TotalHours() <= 24 && !_checkChangedDescription) {
        _description->SetStringID(510683);
        _checkChangedDescription = true;
    }
}

Routine PopupBlackFriday::Countdown() {
    const ModuleBlackFriday* sale = Sale();
    if (!sale) co_return;
    const DateTime end = sale->GetBlackFridayEndTime();
    while (DateTime::UtcNow() < end) {
        Tick();
        co_await RealSeconds(1);
    }
}

Routine PopupBlackFriday::OpeningEffect() {
    _contents->SetActive(false);
    _openingEffect->SetActive(true);
    _openingEffect->SetLocalPosition({0, -1500, 0});
    Tweens::MoveLocalY(*_openingEffect, 0, 1).Ease(Ease::Linear);
    // Matches the tween's one second; change both together, or the effect is cut off or lingers
    // before the contents appear.
    co_await Seconds(1);
    _openingEffect->SetActive(false);
    _contents->SetActive(true);
    _decorationBox->SetLocalScale({1, 1});
    // Kept in its own handle, so StopAll can stop it after this routine has ended.
    _decoration = StartRoutine(Decoration());
}

void PopupBlackFriday::Pulse(float scale) {
    // Otherwise the previous pulse and the new one would both drive the scale.
    Tweens::Kill(*_decorationBox);
    Tweens::Scale(*_decorationBox, {scale, scale}, 0.5F).Ease(Ease::InBack).Yoyo();
}

// Each pass waits a second after its check, so the pulses start about 9, 19 and 59 seconds after
// the contents appear.
Routine PopupBlackFriday::Decoration() {
    for (int tick = 0; tick <= 59; ++tick) {
        if (tick == 9) Pulse(0.8F);
        if (tick == 19) Pulse(0.75F);
        if (tick == 59) Pulse(0.7F);
        co_await Seconds(1);
    }
}

// Doesn't check that the kind itself is on offer; OnClickPurchase makes sure of that first. With
// BF_3 and BF_1 offered but not BF_2, BF_1 gives 2.
int PopupBlackFriday::PositionOf(BlackFridayKind kind) const {
    const bool has3 = _checkActivePackage[2];
    const bool has2 = _checkActivePackage[1];
    switch (kind) {
        case BlackFridayKind::BF_3: return 1;
        case BlackFridayKind::BF_2: return has3 ? 2 : 1;
        case BlackFridayKind::BF_1: return has3 ? (has2 ? 3 : 2) : 1;
        default: return -1;
    }
}

void PopupBlackFriday::OnClickPurchase() {
    Global::SoundMgr().PlayTap();
    if (!NetworkManager::Instance().IsNetworkOn()) {
        PopupManager::Instance().ForceShow(E_Resource::Popup_Disconnect_Network);
        return;
    }
    // This lookup must precede the availability check: only BF_1 to BF_3 are keys, so a kind that
    // passes gives an index from 0 to 2.
    const auto record = PackageStoreIdDict.find(_currentPackage);
    if (record == PackageStoreIdDict.end()) {
        SRLog::LogErrorFormat("[Black Friday Popup] Package {} not found", _currentPackage);
        return;
    }
    // A package that is no longer offered cannot be bought; the one bought is the one shown at the tap.
    if (!_checkActivePackage[IndexOf(_currentPackage)]) {
        SRLog::LogErrorFormat("[Black Friday Popup] Package {} is not offered", _currentPackage);
        Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
        return;
    }
    // Package and position are both fixed before the store is called, since toggles and
    // availability can change before it answers.
    _buying = _currentPackage;
    _buyingPosition = PositionOf(_currentPackage);
    Global::IAPMgr().PurchaseStarterPack(record->second, {this, &PopupBlackFriday::OnPurchaseSuccess},
                                         {this, &PopupBlackFriday::OnPurchaseFail});
}

void PopupBlackFriday::OnPurchaseSuccess() {
    // Takes the package and clears the field in one step, so no finished purchase stays marked as
    // running.
    const BlackFridayKind bought = std::exchange(_buying, BlackFridayKind::None);
    if (ModuleBlackFriday* sale = Sale()) sale->PurchaseStarterPackSuccess(bought);
    AppEventManager::Instance().SendBlackFridayPurchaseComplete(bought, _buyingPosition);
    Hide();
}

// The popup stays open for another try. The position needn't be reset, as the next purchase
// overwrites it.
void PopupBlackFriday::OnPurchaseFail(PurchaseFailureReason /*reason*/) {
    _buying = BlackFridayKind::None;
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
}
