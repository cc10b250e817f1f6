/*
 * Runs the creature collection popup: selecting a tab gathers the chain's eggs and creatures,
 * groups them into cards and sets up the purchase slot for that chain's egg. The card list pulls
 * its cells from _dataList, so a change there reaches the screen when the list is reloaded. After
 * a purchase the egg is dropped on the board and a card flies from the slot to its place, while
 * the reload waits for the last flight to land. Closing the popup or reloading its cards cuts such
 * flights short, so no landing acts on a list that has since changed.
 */
#include "ui/creatures/PopupCreatureInfo.h"

#include <array>

#include <fmt/format.h>

#include "base/Random.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "core/utils/Texts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "ui/creatures/CreatureCardSlot.h"
#include "ui/creatures/CreatureHoldings.h"
#include "ui/creatures/CreatureInfoPurchaseSlot.h"
#include "ui/creatures/PopupCreatureInfoTabView.h"

REGISTER_COMPONENT(PopupCreatureInfo);

namespace {

/// How long a bought egg glows on the board.
constexpr float PurchaseEffectSeconds = 10;
// The flying card and the neighbours that make room for it share this duration, so they arrive
// together.
constexpr float CardFlightSeconds = 0.3f;
/// A card and the gap after it.
constexpr float CardStride = PopupCreatureInfo::cellViewSize + 18.8f;
/// From where a card begins to the middle of it, as a flying card lands; at the list's start, its first place.
constexpr float CardLanding = 121.2f;
// Measured from the list's left edge, and used in place of the scroll-based position when the new
// card lands at index 0.
constexpr float FirstCardLanding = 440;

SUserData& User() {
    return *Global::DataMgr().CurUserData();
}

bool IsLevelOneEggCard(const PopupCreatureInfo::Data& card) {
    return card.type == PopupCreatureInfo::DataType::EGG && card.egg && card.egg->Level() == 1;
}

/// Where a bought egg's card goes: after the last of the level-1 egg cards at the list's start.
int InsertionIndex(const std::vector<PopupCreatureInfo::Data>& cards) {
    // The loop looks one card ahead and stops on the last level-1 egg card, so the result is that
    // card's own index. Cards of 5 eggs, 1 egg and a creature give 1. It is 0 when the list is
    // empty or does not begin with such a card.
    int index = 0;
    while (index + 1 < static_cast<int>(cards.size()) && IsLevelOneEggCard(cards[index + 1]) &&
           IsLevelOneEggCard(cards[0])) {
        ++index;
    }
    return index;
}

}  // namespace

// Greedy from the largest merge down: 9 becomes 5, 3, 1 and 7 becomes 5, 1, 1. Zero or less gives
// no cards. One more item therefore changes the number of cards by one either way: 5 to 6 adds a
// card, while 2 to 3 turns two single cards into one card of three.
std::vector<int> PopupCreatureInfo::SplitIntoCards(int count) {
    std::vector<int> cards;
    while (count > 0) {
        const int take = count >= CreatureHoldings::LargeMerge   ? CreatureHoldings::LargeMerge
                         : count >= CreatureHoldings::SmallMerge ? CreatureHoldings::SmallMerge
                                                                 : 1;
        cards.push_back(take);
        count -= take;
    }
    return cards;
}

void PopupCreatureInfo::Bind() {
    _textCoin = Require<Label>("textCoin/amount");
    _textPearl = Require<Label>("textPearl/amount");
    _textDiamond = Require<Label>("textDiamond/amount");
    _btnClose = Require<Button>("close");
    _btnBlocker = Require<Button>("btnBlocker");
    _textTotalPower = Require<Label>("textTotalPower");
    _textDiscovered = Require<Label>("textDiscovered");
    _buySlot = Require<CreatureInfoPurchaseSlot>("buySlot");
    _tabView = Require<PopupCreatureInfoTabView>("tabView");
    _scrollView = Require<RecyclingList>("cards/list");
    _cardTemplate = Require<CreatureCardSlot>("CreatureCardSlot");
    _emptyNote = Require("emptyNote");
    _atEffect = Require<Animator>("atEffect");
    _textCount = Require<Label>("textCount");
    _textEggName = Require<LocalizationText>("textEggName");
    _effDiamond = Require("effDiamond");
    _effEgg = Require("effEgg");
    // The list asks this popup for its cell count, sizes and views through the ListSource methods.
    _scrollView->SetSource(this);
}

// One-time wiring. The currency labels follow the change events, which also covers the price of an
// egg bought here, and the slot's signal leads to OnBuy once it has been paid.
void PopupCreatureInfo::CorvantaAwake() {
    for (const SimpleEventType currency :
         {SimpleEventType::COINCHANGED, SimpleEventType::PEARLCHANGED, SimpleEventType::DIAMONDCHANGED}) {
        EventManager::AddSimpleEventListner(currency, this, &PopupCreatureInfo::RefreshCurrencies);
    }
    const auto close = [this] {
        Global::SoundMgr().PlayTap();
        Hide();
    };
    _btnClose->OnClick.Add(this, close);
    _btnBlocker->OnClick.Add(this, close);
    _buySlot->Init();
    _buySlot->BUY_REQUESTED.Add(this, &PopupCreatureInfo::OnBuy);
}

// The flag makes a second call harmless and keeps the top bar requests in pairs, one hide for each
// show. The labels are refreshed here as well, so the popup opens with current amounts.
void PopupCreatureInfo::Show() {
    if (_isShowing) return;
    _isShowing = true;
    EventManager::TriggerSimpleEvent(SimpleEventType::DEFAULT_TOPBAR_HIDE_REQUESTED);
    AbstractPopup::Show();
    RefreshCurrencies();
    ShowCreatureTabs();
}

void PopupCreatureInfo::Hide() {
    if (!_isShowing) return;
    _isShowing = false;
    AbstractPopup::Hide();
    EventManager::TriggerSimpleEvent(SimpleEventType::DEFAULT_TOPBAR_SHOW_REQUESTED);
    // Flights are ended here because their completion handlers would otherwise reload the list of
    // a closed popup.
    HideEffect();
    KillCardTweens();
}

void PopupCreatureInfo::RefreshCurrencies() {
    const SUserData& user = User();
    _textCoin->SetText(Utils::GetThreeDigitSeperatedString(user.Coin));
    _textPearl->SetText(Utils::GetThreeDigitSeperatedString(user.Pearl));
    _textDiamond->SetText(Utils::GetThreeDigitSeperatedString(user.Diamond));
}

// The tab view gets OnCreatureTab as its callback, and through it the cards and the purchase slot
// are filled.
void PopupCreatureInfo::ShowCreatureTabs() {
    KillCardTweens();
    _tabView->ShowTabView({this, &PopupCreatureInfo::OnCreatureTab});
    CountDiscoveries();
}

// Every egg record adds the same number of kinds to the total, whether or not the player has found
// any of them. The label reads discovered/total, such as 12/340.
void PopupCreatureInfo::CountDiscoveries() {
    int total = 0;
    int discovered = 0;
    for (const auto& egg : Global::SpecMgr().GetEggList()) {
        total += CreatureHoldings::KindsPerChain;
        discovered += CreatureHoldings::CountDiscovered(egg->ChainID);
    }
    _textTotalPower->SetText(Utils::GetThreeDigitSeperatedString(CampEngine::Mod_CreatureMgr().Totalpower()));
    _textDiscovered->SetText(fmt::format("{}/{}", Utils::GetThreeDigitSeperatedString(discovered),
                                         Utils::GetThreeDigitSeperatedString(total)));
}

// An ID without an object record leaves the current tab as it is.
void PopupCreatureInfo::ShowCreatureTab(int targetCreatureEggID) {
    const auto spec = Global::SpecMgr().TryGetObjectSpec(targetCreatureEggID);
    if (spec) _tabView->OnTabSelected(spec);
}

void PopupCreatureInfo::OnCreatureTab(std::shared_ptr<ObjectSpec> spec) {
    HideEffect();
    // Without a record there is no chain to show, so the cards of the previous tab are cleared and
    // the slot is hidden.
    if (!spec) {
        SRLog::LogError("[PopupCreatureInfo] A tab without its egg record");
        _dataList.clear();
        _scrollView->ReloadData();
        _buySlot->Object().SetActive(false);
        return;
    }
    // Kept for OnBuy and PlayCardFlight, which rebuild the cards of this chain without being given
    // it.
    _chainID = spec->ChainID;
    ShowCreatureCardList(_chainID, true);
    ShowBuySlot(spec);
}

// An offer that is merely locked by missions still takes the first branch and shows its lock. An
// egg with no offer, or one whose creature must be discovered first, takes the second.
void PopupCreatureInfo::ShowBuySlot(const std::shared_ptr<ObjectSpec>& eggSpec) {
    const auto offer = CreatureInfoPurchaseSlot::FindOffer(eggSpec->ObjectID);
    if (offer && CreatureInfoPurchaseSlot::IsBuyable(*offer)) {
        _buySlot->SetBuyable(eggSpec, offer);
    } else {
        _buySlot->SetNonBuyable(eggSpec);
    }
}

// Rebuilds the card data from the player's current holdings. With reload false the visible cells
// stay as they are, which lets PlayCardFlight animate from the old layout to the new one; the
// caller must then reload the list later.
void PopupCreatureInfo::ShowCreatureCardList(int chainID, bool reload) {
    const CreatureHoldings holdings = CreatureHoldings::Of(chainID);
    _listEggs.clear();
    for (const auto& level : holdings.eggs) _listEggs.insert(_listEggs.end(), level.begin(), level.end());
    _listRoruzes = holdings.creatures;

    std::array<std::vector<Handle<RoruzeBase>>, CreatureHoldings::CreatureLevels> byLevel;
    for (const Handle<RoruzeBase>& creature : _listRoruzes) {
        // Level 1 goes to index 0. The check skips empty handles and keeps levels outside the
        // array from being used as an index.
        if (creature && creature->Level() >= 1 && creature->Level() <= CreatureHoldings::CreatureLevels) {
            byLevel[creature->Level() - 1].push_back(creature);
        }
    }
    _dataList.clear();
    const auto addEggs = [this](const std::vector<Handle<CampObjectBase>>& eggs) {
        // All cards of one group refer to its first item: 7 equal eggs give cards of 5, 1 and 1
        // that hold the same handle. An empty group yields no counts, so front() is not reached.
        for (const int count : SplitIntoCards(static_cast<int>(eggs.size()))) {
            _dataList.push_back({.type = DataType::EGG, .egg = eggs.front(), .count = count});
        }
    };
    const auto addCreatures = [&](int firstLevel, int lastLevel) {
        for (int level = firstLevel; level <= lastLevel; ++level) {
            const auto& group = byLevel[level - 1];
            for (const int count : SplitIntoCards(static_cast<int>(group.size()))) {
                _dataList.push_back({.type = DataType::CREATURE, .creature = group.front(), .count = count});
            }
        }
    };
    // Level-1 eggs must stay at the front, since InsertionIndex looks for a bought egg's place
    // there. Second-level eggs stand between the creatures of levels 4 and 5.
    addEggs(holdings.eggs[0]);
    addCreatures(1, 4);
    addEggs(holdings.eggs[1]);
    addCreatures(5, CreatureHoldings::CreatureLevels);
    _emptyNote->SetActive(_dataList.empty());

    if (reload) {
        // Flights still under way belong to the old layout, so they are stopped before the cells
        // are rebuilt.
        KillCardTweens();
        _scrollView->ReloadData();
    }
}

int PopupCreatureInfo::GetNumberOfCells(RecyclingList& /*list*/) {
    return static_cast<int>(_dataList.size());
}

float PopupCreatureInfo::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) {
    return cellViewSize;
}

Handle<ListCell> PopupCreatureInfo::GetCellView(RecyclingList& list, int dataIndex) {
    // The list may hand back a cell that showed another card before, so its data and merge
    // callback are set each time.
    CreatureCardSlot& card = list.TakeCell(*_cardTemplate);
    card.SetData(_dataList[dataIndex], {this, &PopupCreatureInfo::OnMergeButtonClicked});
    return card;
}

// The flag decides whether the ID is looked up among eggs or creatures. The sound is picked at
// random from three, after the merge has been carried out.
void PopupCreatureInfo::OnMergeButtonClicked(int targetid, bool isegg, int mergecount) {
    if (isegg) {
        DeleteEgg(targetid, mergecount);
    } else {
        DeleteRoruze(targetid, mergecount);
    }
    static constexpr std::array MergeSounds{E_SFX::tovo_sfx_object_merged_1, E_SFX::tovo_sfx_object_merged_2,
                                            E_SFX::tovo_sfx_object_merged_3};
    Global::SoundMgr().Sfx().Play(Random::Pick(MergeSounds));
}

// The price is already paid when this runs. The "+1" effect plays first, then the egg is put on
// the board; the glow and the card changes need an egg that sits on a cell. The tabs are refreshed
// in either case.
void PopupCreatureInfo::OnBuy(std::shared_ptr<ObjectSpec> eggspec) {
    if (!eggspec) return;
    _atEffect->Object().SetActive(true);
    _textCount->SetText("+1");
    _textEggName->SetStringID(eggspec->StrIdObjName);
    _effDiamond->SetActive(false);
    _effEgg->SetActive(true);
    _atEffect->Play("play");

    const auto egg = CampEngine::MakeAndDropFromShopBubblingGuranteed(eggspec->ObjectID,
                                                                      eAttachType::CREATUREINFO_POPUP_EGG_PURCHASE);
    if (egg && egg->Campcell()) {
        CampEngine::Mod_SkillMgr().AddCampFX("EffObjectPurchased", PurchaseEffectSeconds,
                                             egg->Campcell()->DisplayPos());
        // With no card or a single one the list is simply rebuilt. Otherwise the size passed on is
        // the one before the purchase, which PlayCardFlight needs to tell whether the list grew.
        if (_dataList.size() < 2) {
            ShowCreatureCardList(_chainID, true);
        } else {
            PlayCardFlight(_dataList.size(), egg);
        }
    }
    _tabView->Refresh();
}

void PopupCreatureInfo::PlayCardFlight(std::size_t cardsBefore, const Handle<CampObjectBase>& egg) {
    // The scroll place is noted before the data changes, as a card index and the part of that card
    // scrolled past: 60 units into a card of 240 gives 0.25. The landing uses it to restore the
    // view.
    const int index = _scrollView->StartDataIndex();
    const float offset = (_scrollView->ScrollPosition() - _scrollView->ScrollPositionOf(index)) / cellViewSize;
    ShowCreatureCardList(_chainID, false);
    const int insertion = InsertionIndex(_dataList);
    _scrollView->StopMovement();

    // With 5 eggs becoming 6, a card is added and the cards from the insertion place on move
    // right. With 2 becoming 3, two cards merge into one, so the cards after the insertion place
    // move left to close the gap.
    const bool grew = _dataList.size() > cardsBefore;
    if (!grew && _doCount > 0) {
        _scrollView->ReloadData();
        _scrollView->JumpToDataIndex(index, offset);
    }
    const int firstMoved = grew ? insertion : insertion + 1;
    for (const Handle<ListCell>& cell : _scrollView->ActiveCells()) {
        // The cells still carry their indices from before the purchase, and those in front of the
        // changed place stay where they are.
        if (!cell || cell->DataIndex() < firstMoved) continue;
        _tweenerList_2.push_back(
            Tweens::MoveLocalBy(cell->Object(), {grew ? CardStride : -CardStride, 0}, CardFlightSeconds));
    }

    // A card of the new egg flies from the slot to its place.
    CreatureCardSlot& flying = Template::Get("CreatureCardSlot").Instantiate<CreatureCardSlot>(Object());
    // The flying card always stands for one egg, even if it joins a larger group on landing. Its
    // merge callback is empty, as it is only there for the flight.
    flying.SetData({.type = DataType::EGG, .egg = egg, .count = 1}, {});
    Widget& card = Widget::Of(flying.Object());
    card.SetHeight(Widget::Of(_scrollView->Object()).Size().y);
    flying.Object().SetPosition(_buySlot->Object().Position());
    const Rect list = Widget::Of(_scrollView->Object()).WorldRect();
    // Turns the place in the list into a distance from its left edge. A card that starts at 500
    // with the list scrolled to 300 gives 200 + 121.2 = 321.2.
    const float along = insertion == 0
                            ? FirstCardLanding
                            : _scrollView->ScrollPositionOf(insertion) - _scrollView->ScrollPosition() + CardLanding;
    const Vec3 landing{list.min.x + along, list.Centre().y, flying.Object().Position().z};
    // Counted before the tween starts, so that its completion finds this flight included.
    ++_doCount;
    const Handle<CreatureCardSlot> handle = flying;
    _flyingCards.push_back(handle);
    _tweenerList.push_back(
        Tweens::Move(flying.Object(), landing, CardFlightSeconds).OnComplete({this, [this, handle, index, offset] {
                                                                                  OnCardFlightArrived(handle, index,
                                                                                                      offset);
                                                                              }}));
}

// Buying quickly can put several cards in the air. Each landing removes its own card, but just the
// last one reloads the list, so the others are not cut off. With two in flight the count goes from
// 2 to 1 and returns, then to 0 and reloads.
void PopupCreatureInfo::OnCardFlightArrived(Handle<CreatureCardSlot> card, int index, float offset) {
    if (card) card->Object().Destroy();
    if (--_doCount > 0) return;
    _doCount = 0;
    _scrollView->ReloadData();
    // A reload alone would not keep the player's place, so the list goes back to the noted card
    // and offset.
    _scrollView->JumpToDataIndex(index, offset);
}

void PopupCreatureInfo::HideEffect() {
    _atEffect->Object().SetActive(false);
}

// Ends all card movement and leaves no trace of it: tweens, flying cards and the flight count go
// together. A count left above 0 would make later landings wait for a flight that never arrives,
// and the list would not reload.
void PopupCreatureInfo::KillCardTweens() {
    for (const Tween& tween : _tweenerList) tween.Kill();
    for (const Tween& tween : _tweenerList_2) tween.Kill();
    _tweenerList.clear();
    _tweenerList_2.clear();
    // A card whose flight was cut short goes with it.
    for (const Handle<CreatureCardSlot>& card : _flyingCards) {
        // Landed cards stay in this list until now, so handles whose card is already destroyed are
        // skipped.
        if (card) card->Object().Destroy();
    }
    _flyingCards.clear();
    _doCount = 0;
}
