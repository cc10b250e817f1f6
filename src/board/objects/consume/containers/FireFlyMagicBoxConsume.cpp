/*
 * Runs a timed, locked box whose state rests on the saved IsLocked flag. While it is set, OnSpawn
 * starts the countdown of the base class and a tap asks the shop to make an offer; once
 * OnUnlockSuccess clears it, a tap goes to TrySpawnChestContents instead. Each tap keeps its
 * callback in _consumeFinished until the shop or the opening answers. The base class holds back
 * the end of the time while _isShowPurchasePopup is set, so both answers of the shop must clear
 * that flag.
 */
#include "board/objects/consume/containers/FireFlyMagicBoxConsume.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "board/engine/CampEngine.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/ShopPopups.h"
#include "board/objects/consume/containers/ChestContents.h"
#include "board/rewards/Wallet.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConst.h"
#include "core/sound/SoundManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/ProductSpecs.h"
#include "engine/animation/Animator.h"
#include "save/DataManager.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/SUserData.h"

namespace {

constexpr float BubbleRadius = 50;

}  // namespace

void FireFlyMagicBoxConsume::Initialize(CampObjectBase& host) {
    TimedOfferConsume::Initialize(host);
    // Without this skin part _atLock stays empty, and the lock animations are skipped while the
    // box still works.
    _goLockImage = SkinPart("imgLock");
    if (_goLockImage) _atLock = _goLockImage->GetComponent<Animator>();
}

void FireFlyMagicBoxConsume::OnSpawn() {
    TimedOfferConsume::OnSpawn();
    _isShowPurchasePopup = false;
    _pendingTimeOver = false;
    if (_atLock) {
        if (Record().IsLocked) {
            _atLock->SetTrigger("idle");
        } else {
            _atLock->SetBool("openidle", true);
        }
    }
    // An unlocked box has no time limit, so no countdown starts for it. The lambda may hold the
    // box data by reference because CheckTimer calls it only before returning.
    if (!Record().IsLocked) {
        ShowTimer(false);
    } else if (Record().FireflymboxData) {
        FireFlyMagicBoxDataToSave& box = *Record().FireflymboxData;
        CheckTimer(box.SpawnTime(), static_cast<float>(GameConst::DURATION_SEC_FIREFLY_MAGIC_CHEST.Get()),
                   [&box](std::int64_t ticks) { box.SetSpawnTime(ticks); });
    }
}

// The base class asks this when the countdown runs out. A box unlocked in the meantime answers
// false and stays on the board.
bool FireFlyMagicBoxConsume::IsTimeLimited() const {
    const Handle<CampObjectBase> host = HostObject();
    return host && host->Data() && host->Data()->IsLocked;
}

// Looks the spec up by the saved Fid on first use and keeps it; null when the box data or its spec
// is missing, which callers must check.
std::shared_ptr<FireflyMagicBoxSpec> FireFlyMagicBoxConsume::SetSpec() {
    if (!_ffmSpec && Record().FireflymboxData) {
        _ffmSpec = Global::SpecMgr().TryGetFireflyMagicBoxSpec(Record().FireflymboxData->Fid());
    }
    return _ffmSpec;
}

void FireFlyMagicBoxConsume::OnSold() {
    if (const auto spec = SetSpec()) {
        AppEventManager::Instance().DealWithFireFlyChest(DealWithFireFlyChest::DEAL_FIREFLY::Sell, spec->Price,
                                                         spec->IID, spec->InnerID);
    }
}

void FireFlyMagicBoxConsume::OnTimeOver() {
    if (const auto spec = SetSpec()) {
        AppEventManager::Instance().DealWithFireFlyChest(DealWithFireFlyChest::DEAL_FIREFLY::Dismissed, spec->Price,
                                                         spec->IID, spec->InnerID);
    }
    ShowTimer(false);
    HostObject()->Despawn();
}

void FireFlyMagicBoxConsume::OnConsume(Callback<bool> onFinished) {
    _consumeFinished = std::move(onFinished);
    const int fid = Record().FireflymboxData ? Record().FireflymboxData->Fid() : 0;
    if (!SetSpec()) {
        SRLog::LogErrorFormat("반딧불상자 스펙 데이터 없음 fid = {}", fid);
        return _consumeFinished(false);
    }
    if (!Record().IsLocked) return _consumeFinished(TrySpawnChestContents());

    // Set before the shop is asked, so that time running out from here on waits for the answer. A
    // missing shop or a refused offer takes the same way back as a failed purchase.
    _isShowPurchasePopup = true;
    ShopPopups* const shop = ServiceSlot<ShopPopups>::Get();
    if (!shop || !shop->OfferFireflyBox(HostObject(), *this, fid, {this, &FireFlyMagicBoxConsume::OnUnlockSuccess},
                                        {this, &FireFlyMagicBoxConsume::OnUnlockFail})) {
        return OnUnlockFail();
    }
}

void FireFlyMagicBoxConsume::OnUnlockSuccess() {
    ShowTimer(false);
    _isShowPurchasePopup = false;
    // Drops an end of time that came up during the popup; the box is paid for and must not leave.
    _pendingTimeOver = false;
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_object_unlock_chest);
    // From here IsTimeLimited is false, so a countdown still running ends without effect.
    Record().IsLocked = false;
    SetActiveLockImage(false);
    const Handle<CampObjectBase> host = HostObject();
    // False, because the purchase only unlocks the box and does not use it up. The host is tested
    // again afterwards, before its info is shown.
    _consumeFinished(false);
    if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get(); panes && host) panes->ShowObjectInfo(*host);
}

void FireFlyMagicBoxConsume::OnUnlockFail() {
    // The tap is answered first, since closing the popup may run a postponed end of time and
    // despawn the box.
    _consumeFinished(false);
    OnPurchasePopupClosed();
}

void FireFlyMagicBoxConsume::SetActiveLockImage(bool locked) {
    if (_atLock) _atLock->SetTrigger(locked ? "idle" : "open");
}

bool FireFlyMagicBoxConsume::TrySpawnChestContents() {
    const auto spec = SetSpec();
    if (!spec) return false;
    const CampObjectBase& host = *HostObject();
    const std::pair<int, int> bonuses[] = {{spec->BonusID_1, spec->BonusCount_1},
                                           {spec->BonusID_2, spec->BonusCount_2},
                                           {spec->BonusID_3, spec->BonusCount_3}};

    std::vector<int> ids;
    _logContents = fmt::format("[반딧불상자] 상자ID:{} 내용물ID:{} ", host.ObjectID(), spec->IID);
    constexpr std::string_view PairLogs[] = {" 보상1 보상ID:{}, 갯수:{}", " 보상2 보상ID:{}, 갯수:{}",
                                             " 보상3 보상ID:{}, 갯수:{}"};
    for (size_t pair = 0; pair < std::size(bonuses); ++pair) {
        const auto [id, count] = bonuses[pair];
        _logContents += fmt::format(fmt::runtime(PairLogs[pair]), id, count);
        // Repeats each id by its count: (501, 2), (502, 0), (503, 1) gives 501, 501, 503. The
        // clamp keeps a negative count from turning into a huge unsigned one.
        ids.insert(ids.end(), std::max(count, 0), id);
    }
    const ChestContents::Made made = ChestContents::MakeAndAnnounce(ids);
    _logContents += fmt::format("  총 보상 갯수 ({})개 ", made.objects.size());
    _logContents += fmt::format("  높은 가치 포함 : {} ", made.isValuable);
    if (!made.objects.empty()) {
        CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubbles(made.objects, host.CellPosition(), BubbleRadius);
    }

    Wallet::EarnDiamonds(spec->DiamondCount, DiamondEarn::WHERE::PURCHASE, "Purchase");
    // Drops the kept spec, so the next SetSpec looks it up again; the local `spec` holds it until
    // the return.
    _ffmSpec = nullptr;
    return true;
}
