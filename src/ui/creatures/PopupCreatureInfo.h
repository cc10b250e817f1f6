#pragma once

#include <memory>
#include <vector>

#include "engine/tweens/Tween.h"
#include "engine/widgets/controls/RecyclingList.h"
#include "ui/popups/AbstractPopup.h"

class Animator;
class CampCell;
class CampObjectBase;
class CreatureCardSlot;
class CreatureInfoPurchaseSlot;
class Label;
class LocalizationText;
class PopupCreatureInfoTabView;
class RoruzeBase;
struct ObjectSpec;

/// The creature collection: for the egg chain of the selected tab, the player's eggs and creatures as cards, one for
/// each group of equal ones, from which three or five can be merged at once, and an egg of the chain for sale.
/// Merging here takes the items off the board and puts the results on it, as a merge by hand would.
class PopupCreatureInfo final : public AbstractPopup, public ListSource {
public:
    enum class DataType { EGG, CREATURE };

    /// One card: the first of a group of equal items, and how many of them it stands for (1, 3 or 5).
    struct Data {
        DataType type = DataType::EGG;
        Handle<CampObjectBase> egg;
        Handle<RoruzeBase> creature;
        int count = 1;
    };

    /// The levels of an egg chain.
    static constexpr int MAX_TIER = 2;
    static constexpr float cellViewSize = 240;

    void Show() override;
    void Hide() override;
    bool IsShowing() const { return _isShowing; }

    /// Selects the tab of that egg's chain, if there is one.
    void ShowCreatureTab(int targetCreatureEggID);
    /// Something on the board could be merged from here.
    static bool GetMergableExist();

    /// The groups of `count` equal items, as cards: fives first, then threes, then ones.
    static std::vector<int> SplitIntoCards(int count);

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Handle<ListCell> GetCellView(RecyclingList& list, int dataIndex) override;

    const std::vector<Data>& Cards() const { return _dataList; }
    /// A card's merge, as its button asks for it.
    void OnMergeButtonClicked(int targetid, bool isegg, int mergecount);

private:
    void Bind() override;
    void CorvantaAwake() override;

    void ShowCreatureTabs();
    void CountDiscoveries();
    void RefreshCurrencies();
    void OnCreatureTab(std::shared_ptr<ObjectSpec> spec);
    void ShowBuySlot(const std::shared_ptr<ObjectSpec>& eggSpec);
    void ShowCreatureCardList(int chainID, bool reload);
    void OnBuy(std::shared_ptr<ObjectSpec> eggspec);
    void HideEffect();
    void KillCardTweens();
    void PlayCardFlight(std::size_t cardsBefore, const Handle<CampObjectBase>& egg);
    void OnCardFlightArrived(Handle<CreatureCardSlot> card, int index, float offset);

    // Merging, in its own source file.
    void DeleteEgg(int objectid, int mergecount);
    void DeleteRoruze(int creatureid, int mergecount);
    std::vector<Handle<RoruzeBase>> MakeCreatures(int creatureID, int count);
    /// Returns where the nests landed, or where the view went to show their bubble.
    Vec3 MakeTierUpNest(int objectID, int count);
    void CheckMakeMysteriousSeal(int mergeID, int newID);
    void RollMergeBonus(const ObjectSpec& egg, CampCell* origin);
    void OpenCreatureCampQuest(CampCell* origin);

    Handle<Label> _textCoin;
    Handle<Label> _textPearl;
    Handle<Label> _textDiamond;
    Handle<Button> _btnClose;
    Handle<Button> _btnBlocker;
    Handle<Label> _textTotalPower;
    Handle<Label> _textDiscovered;
    Handle<CreatureInfoPurchaseSlot> _buySlot;
    Handle<PopupCreatureInfoTabView> _tabView;
    Handle<RecyclingList> _scrollView;
    Handle<CreatureCardSlot> _cardTemplate;
    Handle<SceneObject> _emptyNote;

    bool _isShowing = false;
    int _chainID = 0;
    std::vector<Data> _dataList;
    std::vector<Handle<CampObjectBase>> _listEggs;
    std::vector<Handle<RoruzeBase>> _listRoruzes;
    int _doCount = 0;
    std::vector<Tween> _tweenerList;
    std::vector<Tween> _tweenerList_2;
    std::vector<Handle<CreatureCardSlot>> _flyingCards;

    Handle<Animator> _atEffect;
    Handle<Label> _textCount;
    Handle<LocalizationText> _textEggName;
    Handle<SceneObject> _effDiamond;
    Handle<SceneObject> _effEgg;
};
