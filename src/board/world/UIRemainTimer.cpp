#include "board/world/UIRemainTimer.h"

#include "base/text/Format.h"
#include "board/creatures/CreatureWakeCostCalculator.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/BoardOffers.h"
#include "board/engine/CampEngine.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/icons/IconManager.h"
#include "core/ServiceSlot.h"
#include "core/language/LocalizationText.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"

REGISTER_COMPONENT(UIRemainTimer);
REGISTER_COMPONENT(UIPotRemainTimer);

namespace {

/// "{0}'s nap ends in": over a house's time, once the panel knows whose nap it counts.
constexpr int NamedNapCaptionText = 512107;

}  // namespace

void UIRemainTimer::Bind() {
    _txtTimer = Require<Label>("txtTimer");
    _btnAd = Optional<Button>("btnAd");
    _caption = Optional("caption");
    _iconVideo = Optional("btnAd/iconVideo");
    _iconDiamond = Optional("btnAd/iconDiamond");
    _txtFree = Optional("btnAd/txtFree");
    _wakesRing = Optional("btnAd/wakesRing");
    _imgWakes = Optional<Image>("btnAd/wakesRing/imgWakes");
    _clock = Optional("pill/clock");
    _sleeperRing = Optional("pill/sleeperRing");
    _imgSleeper = Optional<Image>("pill/sleeperRing/imgSleeper");
    _btnPlate = Optional<Button>("btnPlate");
    // Its template starts it and its button hidden: the owner shows it when there is something to count down.
    if (_btnAd) _btnAd->OnClick.Add(this, &UIRemainTimer::OnClickAd);
    if (_btnPlate) _btnPlate->OnClick.Add(this, &UIRemainTimer::OnClickPlate);
}

void UIRemainTimer::OnDisable() {
    if (_btnAd) _btnAd->Object().SetActive(false);
}

void UIRemainTimer::OnRecycle() {
    displayedSec = std::numeric_limits<int>::max();
    _roruzeUID = 0;
    _isShowAdButton = false;
    _toldAdButtonArea.reset();
    _captionID = 0;
    SetSleeper(0);
}

void UIRemainTimer::LateUpdate() {
    const std::optional<Rect> area = AdButtonArea();
    if (!area || area == _toldAdButtonArea) return;
    _toldAdButtonArea = area;
    AdButtonMoved.Emit();
}

std::string UIRemainTimer::TimerText(int sec) {
    const int hours = sec / 3600 % 24;
    const int minutes = sec / 60 % 60;
    const int seconds = sec % 60;
    using enum Utils::TimeUnit;
    if (hours >= 1) return Utils::TimeAmountsText({{hours, Hour}, {minutes, Minute}});
    if (minutes >= 1) return Utils::TimeAmountsText({{minutes, Minute}, {seconds, Second}});
    return Utils::TimeAmountsText({{seconds, Second}});
}

void UIRemainTimer::UpdateTimer(int sec) {
    if (sec == displayedSec) return;
    displayedSec = sec;
    _txtTimer->SetText(TimerText(sec));
    RefreshAdButtonFace();
}

void UIRemainTimer::SetCreatureAwakeAdButton(bool isShow, int uID) {
    if (!_btnAd) return;
    _isShowAdButton = isShow;
    _btnAd->Object().SetActive(isShow);
    _roruzeUID = uID;
    RefreshAdButtonFace();
}

void UIRemainTimer::RefreshAdButtonFace() {
    if (!_btnAd || !_btnAd->Object().IsActiveSelf() || !_iconVideo || !_iconDiamond || !_txtFree) return;
    // Off the board there are no lessons to ask; the face stays as it was drawn.
    if (!ServiceSlot<BoardTutorial>::Get()) return;
    const eCreatureWakeWay way = CreatureWakeWay(_isShowAdButton);
    _txtFree->SetActive(way == eCreatureWakeWay::FREE);
    _iconVideo->SetActive(way == eCreatureWakeWay::AD);
    _iconDiamond->SetActive(way == eCreatureWakeWay::DIAMOND);
    ShowWhomTheVideoWakes(way == eCreatureWakeWay::AD ? _roruzeUID : 0);
}

void UIRemainTimer::ShowWhomTheVideoWakes(int uID) {
    if (!_wakesRing || !_imgWakes) return;
    // The video wakes one creature, picked among the strongest sleepers, which need not be the one whose nap the
    // panel counts: then the button wears its face, and the popup that it opens names that one.
    const Handle<RoruzeBase> creature =
        uID != 0 && uID != _sleeperUID ? CampEngine::Mod_CreatureMgr().TryGetCreature(uID) : nullptr;
    const bool hasFace = creature && creature->Spec();
    if (hasFace) IconManager::Instance().SetIconIntoImage(*_imgWakes, creature->Spec()->CreatureID);
    _wakesRing->SetActive(hasFace);
}

bool UIRemainTimer::IsShowAdButton() const {
    return Object().IsActive() && _btnAd && _btnAd->Object().IsActive();
}

void UIRemainTimer::SetCaption(int stringID) {
    _captionID = stringID;
    RefreshCaption();
}

void UIRemainTimer::RefreshCaption() {
    if (!_caption) return;
    _caption->SetActive(_captionID != 0);
    const auto words = _caption->GetComponentInChildren<LocalizationText>();
    if (_captionID == 0 || !words) return;
    // The face alone does not say who sleeps to one who has not met the creature yet: the caption names it.
    const Handle<RoruzeBase> sleeper =
        _sleeperUID != 0 ? CampEngine::Mod_CreatureMgr().TryGetCreature(_sleeperUID) : nullptr;
    if (!sleeper || !sleeper->Spec()) return words->SetStringID(_captionID);
    words->SetWords([name = sleeper->Spec()->StrIdName] {
        return Text::Format(Utils::GetLocalString(NamedNapCaptionText), Utils::GetLocalString(name));
    });
}

std::string UIRemainTimer::CaptionText() const {
    const auto words = _caption ? _caption->GetComponentInChildren<LocalizationText>() : nullptr;
    return words && _caption->IsActiveSelf() ? words->Text() : std::string();
}

void UIRemainTimer::SetSleeper(int uID) {
    if (uID == _sleeperUID) return;
    _sleeperUID = uID;
    const Handle<RoruzeBase> creature = uID != 0 ? CampEngine::Mod_CreatureMgr().TryGetCreature(uID) : nullptr;
    const bool hasFace = creature && creature->Spec() && _imgSleeper;
    // A house sleeps its creatures one after another: when one wakes the time starts over for the next, and the face
    // says that it is another nap.
    if (hasFace) IconManager::Instance().SetIconIntoImage(*_imgSleeper, creature->Spec()->CreatureID);
    if (_sleeperRing) _sleeperRing->SetActive(hasFace);
    if (_clock) _clock->SetActive(!hasFace);
    if (_btnPlate) _btnPlate->Object().SetActive(uID != 0);
    RefreshCaption();
    RefreshAdButtonFace();
}

std::optional<Rect> UIRemainTimer::AdButtonArea() const {
    if (!IsShowAdButton()) return std::nullopt;
    return Widget::Of(_btnAd->Object()).WorldRect();
}

int UIRemainTimer::WhomTheButtonOffers() const {
    // Only the video wakes the one it was offered for, whose face the button then wears. Free and for diamonds every
    // sleeper wakes, and the popup pictures the one whose face the panel shows, not another that the player has not
    // seen named here.
    if (_sleeperUID == 0 || CreatureWakeWay(_isShowAdButton) == eCreatureWakeWay::AD) return _roruzeUID;
    return _sleeperUID;
}

void UIRemainTimer::OnClickAd() {
    if (BoardOffers* offers = ServiceSlot<BoardOffers>::Get()) {
        offers->OfferCreatureWake(WhomTheButtonOffers(), _isShowAdButton);
    }
}

void UIRemainTimer::OnClickPlate() {
    // The panel offers what the button offers, for the sleeper whose face the player tapped.
    if (_sleeperUID == 0) return;
    if (BoardOffers* offers = ServiceSlot<BoardOffers>::Get()) offers->OfferCreatureWake(_sleeperUID, _isShowAdButton);
}
