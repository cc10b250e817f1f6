#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/time/DateTime.h"
#include "base/time/TimeSpan.h"
#include "engine/routines/Routine.h"
#include "engine/streams/Subscription.h"
#include "events/temple_gacha/temple/AncientTempleData.h"
#include "ui/popups/AbstractPopup.h"

class AncientTempleFinalRewardPage;
class AncientTempleGuaranteedPage;
class AncientTempleRewardPage;
class Button;
class FinalRewardChecker;
class Image;
class IAncientTempleBaseData;
class Label;
class LocalizationText;
class ScrollView;
class Toggle;
struct AncientRewardCellData;
struct AncientRewardData;

/// The look of a box: Close while it cannot be opened, Open while the keys held open it, Done once opened.
NAMED_ENUM(BoxState, Close, Open, Done);

/// One step of the temple's path: its main box and, on some steps, a second one beside it.
class AncientTempleCell : public Component {
public:
    void SetData(const AncientRewardData& data);
    /// Draws the boxes as claimed, openable or still ahead, for the keys held now.
    void CheckButtonInteractable(int currency);

private:
    /// A tap on a box that cannot be opened yet says why: an earlier box first, or the keys it takes.
    void SayWhyShut(const AncientRewardCellData* box) const;
    /// A box's picture in each of its states: still closed, openable now, opened.
    struct BoxLook {
        Handle<SceneObject> root;
        std::map<BoxState, Handle<SceneObject>> states;
    };
    struct Box {
        Handle<SceneObject> root;
        Handle<Label> cost;
        Handle<Button> open;
        Handle<SceneObject> done;
        Handle<SceneObject> light;
        /// By the kind of box.
        std::map<AncientRewardType, BoxLook> looks;
    };

    void Bind() override;
    Box BindBox(std::string_view name);
    void DrawBox(const Box& box, const AncientRewardCellData* cell, bool claimed, int currency, bool reached);
    void OnClickReward();
    void OnClickOptional();
    void OnClickFinalBoxInfo(bool isOptional);

    Handle<Label> _index;
    Handle<SceneObject> _column;
    Handle<SceneObject> _columnDone;
    Box _main;
    Box _optional;
    const AncientRewardData* _data = nullptr;
};

/// A pack of the temple's shop, with the store's price, until it is sold out.
class AncientTempleShopCell : public Component {
public:
    static constexpr int AvailableStringId = 510680;
    static constexpr std::string_view KeySprite = "Icon_Key";

    void SetData(int index);
    void Redraw();

private:
    /// What the pack gives, a line for each of its rewards.
    static std::vector<std::string> Contents(const AncientTempleShopData& pack);
    /// Names what a purchase of the pack gave.
    void SayWhatCame();
    void Bind() override;
    void OnDisable() override { _priceRoutine.Stop(); }
    void SetPurchaseState();
    void SetValueTag();
    Routine SetPurchasePrice();
    void OnClickBuy();

    Handle<Image> _icon;
    Handle<Label> _contents;
    Handle<Label> _remain;
    Handle<Button> _buy;
    Handle<Label> _price;
    Handle<SceneObject> _soldOut;
    /// The value tag's view for each percent.
    std::map<int, Handle<SceneObject>> _percentDict;
    RoutineHandle _priceRoutine;
    int _index = -1;
    bool _isValueTagSet = false;
};

/// The temple: the path of boxes with the keys held, the final objects and the relic they lead to, the free key of the
/// day and the shop, until the version ends.
class PopupAncientTemple : public AbstractPopup {
public:
    static constexpr char LogHeader[] = "[PopupAncientTemple]";
    static constexpr int DayId = 510217;
    static constexpr int HourId = 510222;
    static constexpr int MinuteId = 510223;
    static constexpr int SecondId = 510224;
    static constexpr int FreeStringId = 510551;

    void Show() override;
    /// A box was opened: the page of what it gave.
    void OnClickRewardButton(const AncientRewardCellData& cellData);
    /// What a box holds.
    void OnClickGuaranteedInfo(const AncientRewardCellData& cellData);
    /// Till the end; the start when `isStart` is false. Nothing without a version.
    std::optional<TimeSpan> GetRemainTimeUtc(bool isStart) const;
    /// "1 d", "2h 5m" or "0m 59s".
    std::string FormatTimeLeft(TimeSpan remaining) const;

private:
    void Bind() override;
    void CorvantaAwake() override;
    void ReadUnitWords();
    void OnHide() override;
    void ShowMainTab(bool main);
    void BuildCells();
    void Redraw();
    void RedrawFinal();
    void TickTimer();
    void OnClickFreeKey();
    void CheckFreeCurrency();
    void UpdateFreeButtonState(bool isInteractable, int available, int total);
    void SetFreeTimeSubscribe();
    std::optional<TimeSpan> GetFreeRemainTimeUtc() const;
    void OnClickFinalRewardButton();
    void SetOpenStep();
    Routine JumpToStep();
    void OnClickHelp();

    Handle<Label> _timer;
    Handle<Label> _keys;
    Handle<Toggle> _mainTab;
    Handle<Toggle> _shopTab;
    Handle<SceneObject> _mainPage;
    Handle<SceneObject> _shopPage;
    Handle<SceneObject> _stepList;
    Handle<ScrollView> _stepScroll;
    RoutineHandle _jumpToStep;
    Handle<SceneObject> _shopList;
    Handle<SceneObject> _boxRedDot;
    Handle<Label> _boxRedDotCount;
    Handle<SceneObject> _shopRedDot;
    Handle<Button> _freeKey;
    Handle<LocalizationText> _freeKeyLabel;
    Handle<Label> _freeCount;
    SubscriptionBag _freeCountdown;
    std::optional<DateTime> _freeStartTime;
    Handle<SceneObject> _track;
    Handle<FinalRewardChecker> _finalBar;
    Handle<AncientTempleFinalRewardPage> _finalPage;
    Handle<AncientTempleRewardPage> _rewardPage;
    Handle<AncientTempleGuaranteedPage> _guaranteedPage;
    Handle<Label> _step;
    std::vector<Handle<AncientTempleCell>> _steps;
    std::vector<Handle<AncientTempleShopCell>> _packs;
    std::shared_ptr<IAncientTempleBaseData> _eventData;
    SubscriptionBag _subscriptions;
    std::string _day, _hour, _minute, _second;
};

/// How the temple is played, on one or two pages.
class PopupAncientTempleTutorial : public AbstractPopup {
public:
    void Show() override;
    void ShowPage(int pageIndex);

private:
    void Bind() override;
    void OnClickExitPage1();

    Handle<SceneObject> _page1;
    Handle<SceneObject> _page2;
};
