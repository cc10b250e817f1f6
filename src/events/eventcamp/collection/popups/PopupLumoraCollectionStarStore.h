#pragma once

#include <vector>

#include "base/Callback.h"
#include "engine/scene/Component.h"

class Button;
class Label;
class RewardElement;

/// One box of the star store; the template names the box it sells (`boxID`).
class StarStoreBoxSlot : public Component {
public:
    int BoxID() const { return _boxID; }
    /// The box's price in stars, 0 for a box that the season does not sell.
    int Cost() const;
    void Setup(int balance, Callback<int, int> onPurchase);

private:
    void Configure(const Properties& properties) override;
    void Bind() override;
    void Refresh(int balance);
    void OnPurchase();

    int _boxID = 0;
    Handle<Label> _txtCost;
    Handle<Label> _txtBtnLabel;
    Handle<Button> _btnPurchase;
    std::vector<Handle<RewardElement>> _rewardElements;
    Callback<int, int> _onPurchase;
};

/// The album's star store: the stars from repeated cards buy its boxes.
class PopupLumoraCollectionStarStore : public Component {
public:
    static constexpr int StarShopTitleStringKey = 510788;

    void Open(Callback<> onRefreshParent);
    void Refresh();
    void Close();

private:
    void Bind() override;
    void OnPurchase(int boxID, int cost);

    Handle<Label> _txtTitle;
    Handle<Label> _txtStarBalance;
    std::vector<Handle<StarStoreBoxSlot>> _slots;
    Callback<> _onRefreshParent;
};
