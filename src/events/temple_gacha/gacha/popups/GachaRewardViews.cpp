/*
 * Draws the prize slots of a gacha step and the panel that shows what one draw gave. A slot takes
 * its prize through Initialize, which sets the picture; SetData then adds the state and the
 * counter, asking the gacha module for the drawn amount each time. ShowChangeStep replaces the
 * prize in mid-animation. The result panel is filled and opened by its own SetData, and closing it
 * runs the action handed over with the prize.
 */
#include "events/temple_gacha/gacha/popups/GachaRewardViews.h"

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ExpectedPart.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"

REGISTER_COMPONENT(GachaRewardUI);
REGISTER_COMPONENT(GachaResultUI);

namespace GachaViews {

ModuleGacha* Module() {
    // The module is reached through the engine, so the check comes first. Callers must handle
    // null, as Earned does by counting 0.
    return CampEngine::IsConstructed() ? &CampEngine::Mod_Gacha() : nullptr;
}

// The two moves are relative and cancel out, so a 0.8 s pass ends where it began and the loop
// doesn't creep.
TweenSequence BounceArrow(SceneObject& arrow, float distance) {
    // Within its popup, which may still be growing or be scrolled: an arrow held to a place on the screen drifts off.
    const TweenSequence bounce = Tweens::Sequence(&arrow)
                                     .Append(Tweens::MoveLocalBy(arrow, Vec2(-distance, 0), 0.5f).Ease(Ease::InBack))
                                     .Append(Tweens::MoveLocalBy(arrow, Vec2(distance, 0), 0.3f));
    bounce.Yoyo();
    return bounce;
}

}  // namespace GachaViews

void GachaRewardUI::Configure(const Properties& properties) {
    properties.Read("duration", _duration);
}

void GachaRewardUI::Bind() {
    // The order must match RewardState, since SetState uses the enum value as the index: 0 is
    // progress, 1 is complete.
    _gachaStateArr = {ExpectPart(*this, "progress"), ExpectPart(*this, "complete")};
    _textLimit = ExpectPart<Label>(*this, "limit");
    _imageIcon = ExpectPart<Image>(*this, "icon");
    _imageIconGray = Optional<Image>("iconGray");
}

void GachaRewardUI::Initialize(const GachaRewardData& data) {
    _rewardData = data;
    SetRewardIcon();
}

void GachaRewardUI::SetRewardIcon() {
    if (!_rewardData) return;
    const std::optional<Sprite> sprite = IconManager::Instance().TryGetIconImage(_rewardData->RewardId, false);
    if (!sprite) {
        SRLog::LogErrorFormat("[GachaRewardUI] 아이콘을 찾을 수 없음. id : {}", _rewardData->RewardId);
        return;
    }
    if (_imageIcon) _imageIcon->SetSprite(*sprite);
    if (_imageIconGray) _imageIconGray->SetSprite(*sprite);
}

void GachaRewardUI::SetData() {
    if (!_rewardData) {
        SRLog::LogError("[GachaRewardUI] 보상 데이터가 없음.");
        return;
    }
    SetState();
    SetLimitText();
}

int GachaRewardUI::Earned() const {
    const ModuleGacha* gacha = GachaViews::Module();
    return gacha && _rewardData ? gacha->GetGachaRewardAmount(_rewardData->Index) : 0;
}

void GachaRewardUI::SetState() {
    // A Repeat prize has no cap to reach, so its parts and IsComplete stay as they were.
    if (!_rewardData || _rewardData->RewardType == GachaRewardType::Repeat) return;
    // With Max 3 and 3 earned, 3 >= 3 gives Complete: part 1 is shown, part 0 hidden and
    // IsComplete set.
    _currentState = Earned() >= _rewardData->Max ? RewardState::Complete : RewardState::Progress;
    for (size_t i = 0; i < _gachaStateArr.size(); ++i) {
        ShowPart(_gachaStateArr[i], static_cast<int>(i) == static_cast<int>(_currentState));
    }
    IsComplete = _currentState == RewardState::Complete;
}

void GachaRewardUI::SetLimitText() {
    if (!_rewardData || !_textLimit) return;
    if (_rewardData->RewardType == GachaRewardType::Repeat) {
        _textLimit->SetText(fmt::format("x{}", _rewardData->RewardCount));
    } else {
        _textLimit->SetText(fmt::format("{}/{}", Earned(), _rewardData->Max));
    }
}

void GachaRewardUI::ShowChangeStep(const GachaRewardData& data) {
    // Ends an earlier change first, so that two sequences don't scale the same slot.
    _change.Kill();
    SceneObject& slot = Object();
    // Shrinks to half size, swaps the prize while smallest, then grows back: 1 s in all at the
    // default _duration of 0.5. The lambda holds its own copy of data because it runs after this
    // call has returned.
    _change = Tweens::Sequence(this)
                  .Append(Tweens::Scale(slot, 0.5f, _duration).Ease(Ease::InBack))
                  .AppendCallback({this,
                                   [this, data] {
                                       _rewardData = data;
                                       SetRewardIcon();
                                   }})
                  .Append(Tweens::Scale(slot, 1.0f, _duration).Ease(Ease::OutBack));
}

void GachaResultUI::Bind() {
    // The panel stands in the way of the next draw until it is closed: it cannot do without its button.
    _buttonClose = Require<Button>("resultClose");
    _textName = ExpectPart<Label>(*this, "name");
    _imageIcon = ExpectPart<Image>(*this, "icon");
    _textAmount = ExpectPart<Label>(*this, "amount");
    _buttonClose->OnClick.Add(this, &GachaResultUI::Hide);
}

void GachaResultUI::SetData(const GachaRewardData& reward, Callback<> closeAction) {
    // Stored before the three setters below, which read it; the panel is activated last, so it
    // appears already filled.
    _rewardData = reward;
    _closeAction = std::move(closeAction);
    if (reward.RewardType == GachaRewardType::Limit) Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_easter_earn_rewards);
    SetIcon();
    SetName();
    SetAmount();
    Object().SetActive(true);
}

void GachaResultUI::SetIcon() {
    if (!_rewardData || !_imageIcon) return;
    const std::optional<Sprite> sprite = IconManager::Instance().TryGetIconImage(_rewardData->RewardId, false);
    // Unlike a prize slot, the panel hides its picture when no sprite is found, so an earlier
    // prize's icon isn't left beside the new name.
    _imageIcon->Object().SetActive(sprite.has_value());
    if (sprite) _imageIcon->SetSprite(*sprite);
}

void GachaResultUI::SetName() {
    if (!_rewardData) return;
    const int id = _rewardData->RewardId;
    std::optional<int> nameId;
    if (Utils::IsObjectID(id)) {
        if (const auto spec = Global::SpecMgr().TryGetObjectSpec(id)) nameId = spec->StrIdObjName;
    } else if (const auto spec = Global::SpecMgr().TryGetCreatureSpec(id)) {
        nameId = spec->StrIdName;
    }
    if (nameId && _textName) _textName->SetText(Utils::GetLocalString(*nameId));
}

void GachaResultUI::SetAmount() {
    if (!_rewardData || !_textAmount) return;
    _textAmount->SetText(fmt::format("x{}", _rewardData->RewardCount));
}

bool GachaResultUI::IsShown() const {
    return Object().IsActiveSelf();
}

void GachaResultUI::Hide() {
    Object().SetActive(false);
    // The action is taken out before it runs, so a second Hide doesn't repeat it, and an action
    // that calls SetData can leave a new one behind.
    std::exchange(_closeAction, {})();
}
