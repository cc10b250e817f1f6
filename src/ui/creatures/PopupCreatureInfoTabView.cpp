/*
 * Builds the strip of egg-chain tabs and matches their look to what the player holds and has
 * discovered. ShowTabView sorts the chains, reloads the recycling list and selects a tab; the list
 * then asks the view for cells, and GetCellView fills a reused CreatureTab through SetData. A tap
 * goes from the tab to OnTabSelected, which records the choice, hands the spec to the stored
 * callback and has the visible cells redraw. Tabs keep no selection of their own but ask the
 * parent. ShowTabView must come before OnTabSelected, since it stores that callback.
 */
#include "ui/creatures/PopupCreatureInfoTabView.h"

#include <algorithm>

#include "board/creatures/RoruzeBase.h"
#include "board/icons/IconManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "core/utils/Texts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/creatures/CreatureHoldings.h"

REGISTER_COMPONENT(CreatureTab);
REGISTER_COMPONENT(PopupCreatureInfoTabView);

namespace {

/// Chains from this id on hatch eggs of a random creature.
constexpr int FirstRandomEggChain = 5500;

/// The name of a chain: that of its first creature, or of the egg when it has no creatures.
int ChainNameOf(const ObjectSpec& egg) {
    const auto& creatures = Global::SpecMgr().TryGetCreatureChainList(egg.ChainID);
    return creatures.empty() ? egg.StrIdChainName : creatures.front()->StrIdChainName;
}

std::string CountText(int count) {
    return "x" + Utils::GetThreeDigitSeperatedString(count);
}

}  // namespace

void CreatureTab::Bind() {
    _textNameOn = Require<LocalizationText>("containerOn/textName");
    _textNameOff = Require<LocalizationText>("containerOff/textName");
    _textCountOn = Require<Label>("containerOn/textCount");
    _textCountOff = Require<Label>("containerOff/textCount");
    _imageIconOn = Require<Image>("containerOn/holder/imageIcon");
    _imageIconOff = Require<Image>("containerOff/holder/imageIcon");
    _btnSelf = Require<Button>();
    _containerMergableOn = Require("containerOn/containerMergable");
    _containerMergableOff = Require("containerOff/containerMergable");
    _containerLock = Require("containerLock");
    _containerOn = Require("containerOn");
    _containerOff = Require("containerOff");
    _btnSelf->OnClick.Add(this, &CreatureTab::OnClick);
}

void CreatureTab::SetData(std::shared_ptr<ObjectSpec> spec, PopupCreatureInfoTabView& parent) {
    _spec = std::move(spec);
    // The parent must be set before RefreshStatus, which ends by asking it whether this tab is
    // selected.
    _parent = parent;
    RefreshStatus();
}

int CreatureTab::ChainID() const {
    return _spec ? _spec->ChainID : 0;
}

int CreatureTab::ObjectID() const {
    return _spec ? _spec->ObjectID : 0;
}

// Reads discoveries and holdings afresh on each call, since a reused cell may have shown another
// chain. The holdings are fetched once, so the count and the merge mark come from the same
// snapshot.
void CreatureTab::RefreshStatus() {
    if (!_spec) return;
    const int chain = _spec->ChainID;
    _totalType = CreatureHoldings::KindsPerChain;
    _totalDiscoveredType = CreatureHoldings::CountDiscovered(chain);
    _isDiscovered = _totalDiscoveredType > 0;
    const CreatureHoldings holdings = CreatureHoldings::Of(chain);
    _totalCount = holdings.Total();
    // Nothing is discovered at the first mission level, where the first creature hatches: a chain that the player
    // holds eggs or creatures of opens all the same, so that its tab never hides what the power counts.
    _isLocked = !_isDiscovered && _totalCount == 0;
    _isRandomEgg = PopupCreatureInfoTabView::IsRandomEgg(*_spec);
    _containerLock->SetActive(_isLocked);
    _textCountOn->Object().SetActive(!_isLocked);
    _textCountOff->Object().SetActive(!_isLocked);
    _imageIconOff->Object().SetActive(!_isLocked);

    _isMergeable = holdings.IsMergeable();
    // The merge mark belongs to the unselected look; the selected container goes without it even
    // for a mergeable chain.
    _containerMergableOff->SetActive(_isMergeable);
    _containerMergableOn->SetActive(false);
    _textCountOn->SetText(CountText(_totalCount));
    _textCountOff->SetText(CountText(_totalCount));

    ShowName(_isLocked);
    if (!_isLocked) {
        IconManager::Instance().SetIconIntoImage(*_imageIconOn, _spec->ObjectID);
        IconManager::Instance().SetIconIntoImage(*_imageIconOff, _spec->ObjectID);
    }
    RefreshCellView();
}

// Writes both labels, because the selected and unselected containers have one each and
// RefreshCellView merely switches between them.
void CreatureTab::ShowName(bool locked) {
    for (const Handle<LocalizationText>& name : {_textNameOn, _textNameOff}) {
        if (locked) {
            name->SetStringID(0);
            name->SetText("???");
        } else {
            name->SetStringID(ChainNameOf(*_spec));
        }
    }
}

void CreatureTab::RefreshCellView() {
    const bool selected = _parent && _spec && _parent->IsTabSelected(*_spec);
    _containerOn->SetActive(selected);
    _containerOff->SetActive(!selected);
}

void CreatureTab::OnClick() {
    if (_isLocked || !_parent) return;
    Global::SoundMgr().PlayTap();
    _parent->OnTabSelected(_spec);
}

void PopupCreatureInfoTabView::Bind() {
    _scrollView = Require<RecyclingList>("list");
    _tabTemplate = Require<CreatureTab>("CreatureTab");
    _scrollView->SetSource(this);
}

// The opposite of CreatureTab's _isLocked, from the same two facts. Keep both rules equal, or the
// sort would put a tab among the unlocked ones that draws itself locked. A chain with 0
// discoveries but 1 egg held is unlocked in both.
bool PopupCreatureInfoTabView::IsTabUnlocked(const ObjectSpec& spec) {
    return CreatureHoldings::CountDiscovered(spec.ChainID) > 0 || CreatureHoldings::Of(spec.ChainID).Total() > 0;
}

// The bound is inclusive: chain 5499 is not a random egg, chain 5500 is.
bool PopupCreatureInfoTabView::IsRandomEgg(const ObjectSpec& spec) {
    return spec.ChainID >= FirstRandomEggChain;
}

// Sums over creatures only, so a chain held just as eggs has power 0 and sorts by its other keys.
int PopupCreatureInfoTabView::GetTotalPower(const ObjectSpec& spec) {
    int power = 0;
    for (const Handle<RoruzeBase>& creature : CreatureHoldings::Of(spec.ChainID).creatures) {
        if (creature) power += creature->Power();
    }
    return power;
}

bool PopupCreatureInfoTabView::HasRandomEgg(const ObjectSpec& spec) {
    return IsRandomEgg(spec) && !CreatureHoldings::Of(spec.ChainID).eggs[0].empty();
}

// Works out the three keys once per chain, so the comparison need not gather holdings again. An
// unlocked random-egg chain with an egg and power 0 comes before an unlocked ordinary chain with
// power 900; a locked chain follows both.
std::vector<std::shared_ptr<ObjectSpec>> PopupCreatureInfoTabView::SortedEggSpecs() {
    struct Keyed {
        std::shared_ptr<ObjectSpec> spec;
        bool unlocked;
        bool randomEgg;
        int power;
    };
    std::vector<Keyed> keyed;
    for (const auto& spec : Global::SpecMgr().GetEggList()) {
        keyed.push_back({spec, IsTabUnlocked(*spec), HasRandomEgg(*spec), GetTotalPower(*spec)});
    }
    // The sort is stable, so chains equal in all three keys keep their order from the egg list.
    std::ranges::stable_sort(keyed, [](const Keyed& a, const Keyed& b) {
        if (a.unlocked != b.unlocked) return a.unlocked;
        if (a.randomEgg != b.randomEgg) return a.randomEgg;
        return a.power > b.power;
    });
    std::vector<std::shared_ptr<ObjectSpec>> sorted;
    sorted.reserve(keyed.size());
    for (Keyed& entry : keyed) sorted.push_back(std::move(entry.spec));
    return sorted;
}

void PopupCreatureInfoTabView::ShowTabView(Callback<std::shared_ptr<ObjectSpec>> onCreatureTab) {
    _onCreatureTab = std::move(onCreatureTab);
    // The data must be in place before ReloadData, because the list takes its count and cells from
    // this view.
    _dataList = SortedEggSpecs();
    _scrollView->ReloadData();
    _scrollView->JumpToDataIndex(_prevDataIndex, _prevOffset);
    OnTabSelected(_selectedItem);
}

void PopupCreatureInfoTabView::OnTabSelected(std::shared_ptr<ObjectSpec> spec) {
    if (!spec && !_dataList.empty()) {
        // Falls back to the tab at the remembered scroll index, clamped to the list: index 9 with
        // 5 tabs gives tab 4. With no tabs at all the callback receives null.
        spec = _dataList[std::clamp(_prevDataIndex, 0, static_cast<int>(_dataList.size()) - 1)];
    }
    // Stored before the cells refresh, because they read the selection back through IsTabSelected.
    _selectedItem = spec;
    _onCreatureTab(spec);
    _scrollView->RefreshActiveCellViews();
}

// Updates the visible tabs without sorting again; the order changes at the next ShowTabView.
void PopupCreatureInfoTabView::Refresh() {
    for (const Handle<ListCell>& cell : _scrollView->ActiveCells()) {
        if (const auto tab = cell.As<CreatureTab>()) tab->RefreshStatus();
    }
}

bool PopupCreatureInfoTabView::IsTabSelected(const ObjectSpec& spec) const {
    // Compares ids, not pointers, so another spec object for the same egg still counts as
    // selected.
    return _selectedItem && _selectedItem->ObjectID == spec.ObjectID;
}

void PopupCreatureInfoTabView::OnDisable() {
    _prevDataIndex = _scrollView->StartDataIndex();
    // The offset is kept as a share of one cell: 93 past the start of a cell of size 186 gives
    // 0.5. ShowTabView passes it back to JumpToDataIndex.
    _prevOffset = (_scrollView->ScrollPosition() - _scrollView->ScrollPositionOf(_prevDataIndex)) / cellViewSize;
}

int PopupCreatureInfoTabView::GetNumberOfCells(RecyclingList& /*list*/) {
    return static_cast<int>(_dataList.size());
}

float PopupCreatureInfoTabView::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) {
    return cellViewSize;
}

Handle<ListCell> PopupCreatureInfoTabView::GetCellView(RecyclingList& list, int dataIndex) {
    CreatureTab& tab = list.TakeCell(*_tabTemplate);
    tab.SetData(_dataList[dataIndex], *this);
    return tab;
}
