#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/time/TimeSpan.h"
#include "engine/streams/Subscription.h"
#include "ui/popups/AbstractPopup.h"

class Button;
class Image;
class IAncientTempleBaseData;
class Label;
class Toggle;
struct AncientRewardCellData;
struct AncientRewardData;

/// One step of the temple's path: its main box and, on some steps, a second one beside it.
class AncientTempleStepCell : public Component {
public:
    void SetData(const AncientRewardData& data);
    /// Draws the boxes as claimed, openable or still ahead, for the keys held now.
    void CheckButtonInteractable(int currency);

private:
    struct Box {
        Handle<SceneObject> root;
        Handle<Label> cost;
        Handle<Button> open;
        Handle<SceneObject> done;
        Handle<SceneObject> light;
    };

    void Bind() override;
    Box BindBox(std::string_view name) const;
    void DrawBox(const Box& box, const AncientRewardCellData* cell, bool claimed, int currency, bool reached);
    void OnClickReward();
    void OnClickOptional();

    Handle<Label> _index;
    Box _main;
    Box _optional;
    const AncientRewardData* _data = nullptr;
};

/// A pack of the temple's shop, with the store's price, until it is sold out.
class AncientTempleShopCell : public Component {
public:
    void SetData(int index);
    void Redraw();

private:
    void Bind() override;
    void OnClickBuy();

    Handle<Image> _icon;
    Handle<Label> _contents;
    Handle<Label> _percent;
    Handle<Button> _buy;
    Handle<Label> _price;
    Handle<SceneObject> _soldOut;
    int _index = -1;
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

    void Show() override;
    /// Till the end; the start when `isStart` is false. Nothing without a version.
    std::optional<TimeSpan> GetRemainTimeUtc(bool isStart) const;
    /// "1 d", "2h 5m" or "0m 59s".
    std::string FormatTimeLeft(TimeSpan remaining) const;

private:
    void Bind() override;
    void CorvantaAwake() override;
    void OnHide() override;
    void ShowMainTab(bool main);
    void BuildCells();
    void Redraw();
    void RedrawFinal();
    void TickTimer();
    void OnClickFreeKey();
    void OnClickRelic(int choice);
    void OnClickHelp();

    Handle<Label> _timer;
    Handle<Label> _keys;
    Handle<Toggle> _mainTab;
    Handle<Toggle> _shopTab;
    Handle<SceneObject> _mainPage;
    Handle<SceneObject> _shopPage;
    Handle<SceneObject> _stepList;
    Handle<SceneObject> _shopList;
    Handle<SceneObject> _boxRedDot;
    Handle<Label> _boxRedDotCount;
    Handle<SceneObject> _shopRedDot;
    Handle<Button> _freeKey;
    Handle<Label> _finalCount;
    std::vector<Handle<Button>> _relics;
    std::vector<Handle<AncientTempleStepCell>> _steps;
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
