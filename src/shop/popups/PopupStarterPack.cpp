/*
 * Presents the starter pack with its price and contents, sells it, and closes it when its time is
 * over. Each OnShow fills the popup afresh and starts up to two routines, one waiting for the
 * store price and one watching the end time; OnHide stops both. The contents and the end time come
 * from the camp's ModuleStarterPack, while the price comes from the product spec or the store. A
 * successful purchase is passed to that module first, then the popup hides and a toast names the
 * goods.
 */
#include "shop/popups/PopupStarterPack.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/text/Format.h"
#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/ProductSpecs.h"
#include "data/specs/strings/ObjectNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "shop/offers/ModuleStarterPack.h"

REGISTER_COMPONENT(PopupStarterPack);

namespace {

/// "You got: {0}", with what came.
constexpr int YouGotText = 511380;
/// The name of diamonds as a reward.
constexpr int DiamondsTitle = 100018;

}  // namespace

void PopupStarterPack::Bind() {
    _textPrice = Require<Label>("buttonBuy/label");
    for (size_t i = 0; i < std::size(_items); ++i) _items[i] = Require<SceneObject>(fmt::format("item{}", i));
    BindButton("buttonBuy", &PopupStarterPack::OnClickReward);
}

void PopupStarterPack::OnShow() {
    AbstractPopup::OnShow();
    // The pack is offered in the main camp only; elsewhere the popup hides before any routine is
    // started.
    if (CampEngine::CurrentCampType() != eCampType::MAIN) {
        Hide();
        return;
    }
    // Stops a wait left from an earlier show, so that two routines never write the price label.
    _price.Stop();
    const auto spec = Global::SpecMgr().GetStarterPackSpec(StarterPackId);
    if (!spec) {
        SRLog::LogErrorFormat("[Starter Pack Popup] no starter-pack record {}", StarterPackId);
        _textPrice->SetText({});
    } else if (const StoreProduct* product = Global::IAPMgr().GetProduct(spec->PID)) {
        _textPrice->SetText(product->localizedPriceString);
    } else {
        // The store does not know the product yet: the spec's price stands in until WaitForPrice
        // replaces it.
        _textPrice->SetText(spec->Price);
        _price = StartRoutine(WaitForPrice(spec->PID));
    }
    _endTime.Stop();
    _endTime = StartRoutine(WatchEndTime());
    ShowContents();
}

void PopupStarterPack::ShowContents() {
    // Without a camp engine there is no pack, and every item slot is switched off.
    const ModuleStarterPack* pack = CampEngine::IsConstructed() ? &CampEngine::Mod_StarterPack() : nullptr;
    for (size_t i = 0; i < std::size(_items); ++i) {
        // Slots beyond the reward list are hidden: with two rewards, items 0 and 1 show and item 2
        // does not.
        const bool has = pack && i < pack->RewardList.size();
        _items[i]->SetActive(has);
        if (!has) continue;
        if (const auto sprite = IconManager::Instance().TryGetIconImage(pack->RewardList[i], false)) {
            _items[i]->FindDescendant("icon")->GetComponent<Image>()->SetSprite(*sprite);
        }
        // A reward with no matching entry in the count list is shown as x1.
        const int count = i < pack->RewardCountList.size() ? pack->RewardCountList[i] : 1;
        _items[i]->FindDescendant("count")->GetComponent<Label>()->SetText(fmt::format("x{}", count));
    }
}

void PopupStarterPack::OnHide() {
    Global::SoundMgr().PlayTap();
    _endTime.Stop();
    _price.Stop();
    AbstractPopup::OnHide();
}

// Takes the id by value because the coroutine outlives the OnShow call that started it; a
// reference into the spec could dangle after the first wait.
Routine PopupStarterPack::WaitForPrice(std::string productId) {
    while (true) {
        co_await NextFrame();
        if (const StoreProduct* product = Global::IAPMgr().GetProduct(productId)) {
            _textPrice->SetText(product->localizedPriceString);
            co_return;
        }
    }
}

// Reads the end time once and compares it once a second, so the popup closes about a second late
// at most, frame time aside. The exact end moment already counts as over.
Routine PopupStarterPack::WatchEndTime() {
    if (!CampEngine::IsConstructed()) co_return;
    const DateTime end = CampEngine::Mod_StarterPack().GetEndTime();
    while (true) {
        co_await Seconds(1);
        if (DateTime::Now() < end) continue;
        // The offer is ended before Hide because OnHide stops this very routine; work that has to
        // happen belongs above that call.
        CampEngine::Mod_StarterPack().EndStarterPack();
        Hide();
        co_return;
    }
}

void PopupStarterPack::OnClickReward() {
    Global::SoundMgr().PlayTap();
    Global::IAPMgr().PurchaseStarterPack(StarterPackId, {this, &PopupStarterPack::OnPurchaseSuccess},
                                         {this, &PopupStarterPack::OnPurchaseFail});
}

void PopupStarterPack::OnPurchaseSuccess() {
    // SayWhatCame reads the reward lists after this call, so the module must still hold them then
    // for the toast to name the goods.
    if (CampEngine::IsConstructed()) CampEngine::Mod_StarterPack().PurchaseStarterPackSuccess();
    Hide();
    SayWhatCame();
}

void PopupStarterPack::SayWhatCame() {
    // The goods come down in bubbles behind this popup as it closes, some out of view, and the diamonds only count up
    // in the bar: it names them all.
    if (!CampEngine::IsConstructed()) return;
    const ModuleStarterPack& pack = CampEngine::Mod_StarterPack();
    // The diamonds are not in the reward lists, so they are put first by hand.
    std::vector<std::string> came{
        fmt::format("{} x{}", Utils::GetLocalString(DiamondsTitle), ModuleStarterPack::Diamonds)};
    const std::vector<int>& ids = pack.GetRewardList();
    const std::vector<int>& counts = pack.GetRewardCountList();
    // Stops at the end of the shorter list, so both lookups stay in range.
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        came.push_back(fmt::format("{} x{}", Utils::GetTargetTitle(ids[i]), counts[i]));
    }
    ToastMessage::ShowWordsToReadNearTheTop(
        Text::Format(Utils::GetLocalString(YouGotText), fmt::to_string(fmt::join(came, ", "))));
}

// Leaves the popup open with its routines running, so the player can tap buy again.
void PopupStarterPack::OnPurchaseFail(PurchaseFailureReason /*reason*/) {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
}
