/*
 * Draws the contents of temple boxes: a single reward cell, a page for what an opened box or a
 * relic gave, and a page for what a box holds before opening. Both pages look up numbered parts in
 * Bind and keep an entry even for a part that is absent, so a position in the list is also the
 * number in the part's name. SetData refills the same cells or slots for each box, hides those
 * left over and then activates the page, and Hide deactivates it. What the claim button closes
 * depends on whether the page was last filled with a box or a relic.
 */
#include "events/temple_gacha/temple/popups/AncientTempleRewardPages.h"

#include <fmt/format.h>

#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/language/LocalizationText.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/temple_gacha/temple/AncientTempleData.h"
#include "ui/icons/ItemNameButton.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(AncientTempleRewardCell);
REGISTER_COMPONENT(AncientTempleRewardPage);
REGISTER_COMPONENT(AncientTempleGuaranteedPage);

namespace {

// Asks whether the popup is shown before fetching it, so the call does nothing when the popup has
// already gone.
void HideTemplePopup() {
    PopupManager& popups = PopupManager::Instance();
    if (popups.IsShow(E_Resource::PopupAncientTemple)) popups.Get(E_Resource::PopupAncientTemple)->Hide();
}

}  // namespace

// An item.

void AncientTempleRewardCell::Bind() {
    // A layout may lack any of these parts; each setter tests its handle, so the cell then just
    // shows less.
    _icon = Optional<Image>("icon");
    _title = Optional<LocalizationText>("title");
    _level = Optional<LocalizationText>("level");
    _amount = Optional<Label>("amount");
}

void AncientTempleRewardCell::SetData(int rewardId, int rewardAmount) {
    const auto spec = Global::SpecMgr().TryGetObjectSpec(rewardId);
    if (!spec) {
        SRLog::LogErrorFormat("[{}] 관련 오브젝트 스펙이 없음 {}", LogTag, rewardId);
        Object().SetActive(false);
        return;
    }
    // The same cell serves one box after another, so it may still be hidden from an earlier id
    // that had no spec.
    Object().SetActive(true);
    SetTitle(spec->StrIdObjName);
    SetLevel(spec->StrIdLevel);
    SetImage(rewardId);
    SetAmount(rewardAmount);
}

void AncientTempleRewardCell::SetTitle(int stringId) {
    if (_title) _title->SetStringID(stringId);
}

void AncientTempleRewardCell::SetLevel(int stringId) {
    if (_level) _level->SetStringID(stringId);
}

void AncientTempleRewardCell::SetImage(int rewardId) {
    if (_icon) IconManager::Instance().SetIconIntoImage(*_icon, rewardId);
}

void AncientTempleRewardCell::SetAmount(int amount) {
    if (_amount) _amount->SetText(fmt::format("x{}", amount));
}

// What a box gave.

void AncientTempleRewardPage::Bind() {
    for (int i = 0; i < CellCount; ++i) {
        _cells.push_back(Optional<AncientTempleRewardCell>(fmt::format("cell{}", i)));
    }
    if (const auto close = Optional<Button>("close")) close->OnClick.Add(this, &AncientTempleRewardPage::Hide);
    if (const auto claim = Optional<Button>("claim")) claim->OnClick.Add(this, &AncientTempleRewardPage::OnClickClaim);
}

void AncientTempleRewardPage::SetData(const AncientRewardCellData& rewardData) {
    // The page may have shown a relic last; without this reset, claiming a plain box would close
    // the whole temple popup.
    _isRelic = false;
    SetCellData(rewardData);
    Object().SetActive(true);
}

void AncientTempleRewardPage::SetCellData(const AncientRewardCellData& rewardData) {
    // Ids and amounts are paired by position and the shorter list sets the count: 4 ids with 3
    // amounts fill 3 cells. With 8 pairs and 6 cells the first 6 are drawn and the rest are only
    // logged.
    const size_t items = std::min(rewardData.RewardIdList.size(), rewardData.RewardAmountList.size());
    if (items > _cells.size()) {
        SRLog::LogErrorFormat("[AncientTempleRewardPage] a box of {} items, shown on {} cells", items, _cells.size());
    }
    for (size_t i = 0; i < _cells.size(); ++i) {
        if (!_cells[i]) continue;
        if (i < items) {
            _cells[i]->SetData(rewardData.RewardIdList[i], rewardData.RewardAmountList[i]);
        } else {
            _cells[i]->Object().SetActive(false);
        }
    }
}

void AncientTempleRewardPage::SetRelicData(int relicId) {
    // A relic is drawn as a box of one: the first cell shows it with amount 1 and the others are
    // hidden.
    _isRelic = true;
    for (size_t i = 0; i < _cells.size(); ++i) {
        if (!_cells[i]) continue;
        if (i == 0) {
            _cells[i]->SetData(relicId, 1);
        } else {
            _cells[i]->Object().SetActive(false);
        }
    }
    Object().SetActive(true);
}

// After a relic the claim closes the whole temple popup; after a box it closes just this page and
// the path is there again. The close button is bound to Hide, so it leaves the popup open in both
// cases.
void AncientTempleRewardPage::OnClickClaim() {
    if (_isRelic) {
        HideTemplePopup();
    } else {
        Hide();
    }
}

void AncientTempleRewardPage::Hide() {
    Object().SetActive(false);
}

bool AncientTempleRewardPage::IsShown() const {
    return Object().IsActiveSelf();
}

// What a box holds.

void AncientTempleGuaranteedPage::Bind() {
    // The three lists grow together, one entry each per slot, so one slot number indexes all of
    // them.
    for (int i = 0; i < SlotCount; ++i) {
        const std::string slot = fmt::format("slot{}", i);
        _slots.push_back(Optional<SceneObject>(slot));
        _icons.push_back(Optional<Image>(slot + "/icon"));
        _amounts.push_back(Optional<Label>(slot + "/amount"));
    }
    if (const auto close = Optional<Button>("close")) close->OnClick.Add(this, &AncientTempleGuaranteedPage::Hide);
}

void AncientTempleGuaranteedPage::SetData(const AncientRewardCellData& cellData) {
    const size_t items = std::min(cellData.RewardIdList.size(), cellData.RewardAmountList.size());
    if (items > _slots.size()) {
        SRLog::LogErrorFormat("[AncientTempleGuaranteedPage] a box of {} items, shown in {} slots", items,
                              _slots.size());
    }
    for (size_t i = 0; i < _slots.size(); ++i) {
        // A smaller box than the last one shown leaves no items of that one behind.
        if (_slots[i]) _slots[i]->SetActive(i < items);
        if (i >= items) continue;
        SetImageIcon(static_cast<int>(i), cellData.RewardIdList[i]);
        SetTextAmount(static_cast<int>(i), cellData.RewardAmountList[i]);
    }
    Object().SetActive(true);
}

// The slot is not range-checked here; SetData passes only indexes below the size of the slot list.
void AncientTempleGuaranteedPage::SetImageIcon(int slot, int rewardId) {
    if (const Handle<Image>& icon = _icons[slot]) IconManager::Instance().SetIconIntoImage(*icon, rewardId);
    // The slots show icons and counts only: a tap names the thing.
    if (const auto button = _slots[slot] ? _slots[slot]->GetComponent<ItemNameButton>() : nullptr) {
        button->SetItem(rewardId);
    }
}

void AncientTempleGuaranteedPage::SetTextAmount(int slot, int amount) {
    if (const Handle<Label>& label = _amounts[slot]) label->SetText(std::to_string(amount));
}

void AncientTempleGuaranteedPage::Hide() {
    Object().SetActive(false);
}
