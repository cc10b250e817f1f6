#pragma once

#include <memory>
#include <vector>

#include "base/Callback.h"
#include "base/Signal.h"
#include "ui/hud/PassPanels.h"

class Button;
class DiamondPassSpec;
class Image;
class Label;
struct DiamondPassMilestoneSpec;
struct QuestSpec;

/// The top bar's panel of the diamond pass's present milestone quest. A cleared milestone puts up a claim notice in
/// place of the gauge until the next tap; a grey cover lies over it while the creatures are too weak for the pass.
class DiamondPassQuestPanel_ForLobby : public DiamondPassHudPanel {
public:
    void SetDiamondSpecOfCurrentPass() override;
    void SetDiamondPassMileStoneOfCurrentPass() override;
    void SetDiamondSpec(std::shared_ptr<DiamondPassSpec> spec);
    void SetDiamondPassMileStone(std::shared_ptr<DiamondPassMilestoneSpec> milestone);
    void RefreshGauge() override;
    /// Makes the panel a button. The tap is bound once, however often the bar is set up.
    void SetButtonMode(Callback<> onTap) override;
    void SetDiamondPassSeasonStart() override;
    void Refresh() override;
    void RefreshText() override;
    void ClearMileStone() override;
    void SetNotUseUpdate(bool notUse);

private:
    void Bind() override;
    void Update() override;
    void OnBtn();
    void RefreshMileStone();
    void RefreshSeasonArt();
    void ShowNewSeason();
    void CheckCreaturePower();
    void OnCreaturePowerChanged();
    void TakeDownNotice();

    Handle<SceneObject> _containerGauge;
    Handle<SceneObject> _gray;
    Handle<Label> _textQuestDescription;
    Handle<Label> _textQuestDescription_Gray;
    Handle<Label> _textProgress;
    Handle<Label> _textProgress_Gray;
    Handle<Image> _imageGuageBar;
    Handle<SceneObject> _containerCheckButton;
    Handle<Image> _imgQuestIcon;
    Handle<Button> _btnRewardNoty;
    Handle<Button> _btnSelf;
    Signal<> ON_BUTTON_HANDLER;
    std::shared_ptr<DiamondPassMilestoneSpec> _mileStoneSpec;
    std::shared_ptr<DiamondPassSpec> _diamondSpec;
    std::shared_ptr<QuestSpec> _questSpec;
    bool _bButtonMode = false;
    bool _bNotifyingReward = false;
    Handle<SceneObject> _goTimer;
    Handle<SceneObject> _goNewSeason;
    Handle<SceneObject> _goEndSeason;
    Handle<Label> _txtTimer;
    std::vector<Handle<SceneObject>> _goSeasons;
    std::vector<Handle<SceneObject>> _beforeSeasons;
    bool _notUseUpdate = false;
};
