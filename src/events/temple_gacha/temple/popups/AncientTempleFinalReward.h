#pragma once

#include <memory>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class LocalizationText;
class Label;
struct AncientFinalRewardData;
struct AncientTempleUserData;

/// The bar under the temple's path: one place for each final object that the session needs, filled as they come,
/// and the button that opens the final reward once they are all there.
///
/// Parts: `slot{i}` with `slot{i}/silhouette` and `slot{i}/earned` for each possible object, `button` with its label
/// `button/label`, `check`.
class FinalRewardChecker final : public Component {
public:
    static constexpr int RequireFinalObjectId = 510731;
    static constexpr int CanEarnFinalRewardId = 510732;
    static constexpr int SlotCount = 3;

    /// Only the first call counts.
    void Initialize(Callback<> onFinalRewardEarned);
    void CheckFinalReward();
    /// The session's objects are all there. Draws the places as it goes.
    bool CheckEarnedObject();
    void SetSilhouette(int earnObjectCount, int silhouetteCount);
    bool CheckAlreadyEarnedReward() const;

private:
    /// A tap on the bar before enough altars are in says how many are.
    void SayWhatIsMissing();
    void Bind() override;
    void OnClickEarnFinalReward();

    std::vector<Handle<SceneObject>> _slots;
    std::vector<Handle<SceneObject>> _silhouettes;
    std::vector<Handle<SceneObject>> _earned;
    Handle<LocalizationText> _buttonLabel;
    Handle<Button> _button;
    Handle<SceneObject> _check;
    std::shared_ptr<AncientTempleUserData> _userData;
    Callback<> _onFinalRewardEarned;
    bool _isInit = false;
};

/// One creature of the final reward: its egg for diamonds while the player has none of its kind, then its relic.
///
/// Parts: `eggNest` with `name`, `image`, `amount`, `purchase` and `purchase/price`; `relic` with `name`, `image`,
/// `creature`, `claim` and `done`.
class AncientTempleFinalRewardCell final : public Component {
public:
    void SetData(int index, Callback<int> onClickEarnFinalReward);
    void SetType();
    void SetUIEggNest();
    void SetUIRelic(int chainID);
    void SetRelicInfo();
    void TweenUIReverse();

    void OnClickPurchaseCreature();
    void OnClickClaimRelic();
    void OnClickRelicDone();

private:
    void Bind() override;
    int TargetChain() const;
    int ListItem(const std::vector<int>& list) const;
    /// Makes the egg or the creature of a target on the main camp, or queues it for the main camp when another camp
    /// is on the board; false, with the cause logged, when it cannot be given.
    static bool GiveTarget(int target);
    /// The target waits in the reward queue for the main camp.
    static bool IsOnItsWay(int target);

    Handle<SceneObject> _eggNest;
    Handle<Label> _eggName;
    Handle<Image> _eggImage;
    Handle<Button> _purchase;
    Handle<Label> _price;
    Handle<SceneObject> _relic;
    Handle<Label> _relicName;
    Handle<Image> _relicImage;
    Handle<Image> _creatureImage;
    Handle<Button> _claim;
    Handle<Button> _done;

    const AncientFinalRewardData* _data = nullptr;
    Callback<int> _onClickEarnFinalReward;
    int _index = 0;
    bool _isClickable = true;
};

/// The final reward of the session: one cell for each creature that it offers.
///
/// Parts: `cell{i}`.
class AncientTempleFinalRewardPage final : public Component {
public:
    static constexpr int CellCount = 3;

    void ShowPage(Callback<int> onClickEarnFinalReward);
    void Hide();

private:
    void Bind() override;

    std::vector<Handle<AncientTempleFinalRewardCell>> _cells;
};
