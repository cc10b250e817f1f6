#include "ui/selection/UIObjectExtension.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/text/Format.h"
#include "board/engine/CampEngine.h"
#include "board/engine/WordsSubjects.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lessons/LessonView.h"
#include "board/engine/lobby/HudBands.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "save/objects/FloatingObjType.h"
#include "save/objects/MPFloatingObj.h"

REGISTER_COMPONENT(UIObjectExtension);

namespace {

/// The plain bubble is larger than the other floating objects, so the panel hangs lower under it.
constexpr Vec3 UnderPlainBubble{0, -110, 0};
constexpr Vec3 UnderFloatingObject{0, -50, 0};

// Why a press of the magnet moved nothing.
constexpr int NoMatchElsewhereText = 511760;
constexpr int MatchesBesideText = 511761;
constexpr int NoNearerRoomText = 511762;
/// "Pulled in beside it: {0}.", with what moved: a match may come from under the clouds' edge or off the view, and
/// land where they half hide it.
constexpr int PulledInText = 512059;
/// The same, saying how many came from out of the player's sight: one, several, or all of them. The magnet reaches
/// the whole board, and a match that appears from nowhere would read as one made out of nothing.
constexpr int PulledInOneUnseenText = 512050;
constexpr int PulledInSomeUnseenText = 512051;
constexpr int PulledInAllUnseenText = 512052;

/// Between the top of the object's picture and the button when the button goes over it, in world units.
constexpr float OverPictureGap = 12;

/// The top of a board object's picture, or of its cell where it shows none.
std::optional<float> TopOf(const CampObjectBase& object) {
    // The picture stands up from its cell.
    const auto sprite = object.NewSkin() ? object.NewSkin()->GetSpriteRenderer() : nullptr;
    if (const std::optional<Rect> picture = sprite ? sprite->Bounds() : std::nullopt) return picture->max.y;
    const CampCell* cell = object.Campcell();
    if (!cell) return std::nullopt;
    const Vec2Int at = cell->Pos();
    return AreaOfCells(std::span(&at, 1)).max.y;
}

bool IsTutorialAnimationPlay() {
    return BoardTutorial::Running().IsTutorialAnimationPlay();
}

bool IsNeighbour(const CampCell& a, const CampCell& b) {
    return std::abs(a.PosX() - b.PosX()) + std::abs(a.PosY() - b.PosY()) == 1;
}

/// The cells of the selected thing and those beside it, where what the magnet pulls comes to stand.
std::array<Vec2Int, 5> GatheredCells(Vec2Int at) {
    return {at, at + Vec2Int{1, 0}, at + Vec2Int{-1, 0}, at + Vec2Int{0, 1}, at + Vec2Int{0, -1}};
}

/// Just over the pictures of the selected thing and the cells beside it, where what the magnet pulls comes to stand,
/// and just under their cells: words about the pull go clear of what they speak of.
std::pair<Vec3, Vec3> AboveAndBelowTheGathered(const CampObjectBase& selected) {
    const Vec2Int at = selected.Campcell()->Pos();
    const Rect ground = AreaOfCells(GatheredCells(at));
    const Rect own = AreaOfCells(std::span(&at, 1));
    const auto sprite = selected.NewSkin() ? selected.NewSkin()->GetSpriteRenderer() : nullptr;
    const std::optional<Rect> picture = sprite ? sprite->Bounds() : std::nullopt;
    // The things beside it stand up over their cells as far as it does over its own.
    const float rise = picture ? std::max(0.f, picture->max.y - own.max.y) : 0;
    const float middle = ground.Centre().x;
    return {Vec3(middle, ground.max.y + rise, 0), Vec3(middle, ground.min.y, 0)};
}

/// The members of `group` after the first whose middle the player cannot see now, off the view or under the HUD, each
/// with the cell it stands on.
std::vector<std::pair<Handle<CampObjectBase>, const CampCell*>> OutOfSight(const CampObjectList& group) {
    std::vector<std::pair<Handle<CampObjectBase>, const CampCell*>> unseen;
    if (!CampEngine::IsInited()) return unseen;
    const HudBands::OpenView sight = HudBands::OpenView::Of(CampEngine::WorldCamera());
    for (const Handle<CampObjectBase>& object : group | std::views::drop(1)) {
        const CampCell* cell = object ? object->Campcell() : nullptr;
        if (cell && !sight.Contains(Vec2(cell->DisplayPos()))) unseen.emplace_back(object, cell);
    }
    return unseen;
}

/// What the words on a pull say: what moved, and how many of those came from out of sight.
std::string PulledInWords(const std::string& what, int moved, int unseen) {
    if (unseen <= 0) return Text::Format(Utils::GetLocalString(PulledInText), what);
    if (unseen >= moved) return Text::Format(Utils::GetLocalString(PulledInAllUnseenText), what);
    if (unseen == 1) return Text::Format(Utils::GetLocalString(PulledInOneUnseenText), what);
    return Text::Format(Utils::GetLocalString(PulledInSomeUnseenText), what, unseen);
}

/// Keeps the words about a press of the magnet off what stands there, as they say: the thing, what came beside it and
/// whatever else is beside it, and off the quest things near it, such as the statue that the pull was for, which the
/// player looks at. `moved` are the things pulled in: with no room beside the thing one may land farther off, and the
/// player looks for it where it is and where it slides to.
void KeepTheGatheredInSight(Vec2Int at, CampObjectList moved = {}) {
    std::ranges::copy(WordsSubjects::QuestThingsNear(at), std::back_inserter(moved));
    ToastMessage::KeepInSightOnTheBoard([at, moved = std::move(moved)] {
        std::vector<Rect> pictures = WordsSubjects::DrawnHereAndWhereTheySlide(moved);
        if (!CampEngine::IsInited()) return pictures;
        for (const Vec2Int cell : GatheredCells(at)) {
            const CampCell* campCell = CampEngine::GetCampCellOnCoordinate(cell);
            const Handle<CampObjectBase> object = campCell ? campCell->Campobject() : nullptr;
            const auto sprite = object && object->NewSkin() ? object->NewSkin()->GetSpriteRenderer() : nullptr;
            if (const std::optional<Rect> picture = sprite ? sprite->Bounds() : std::nullopt)
                pictures.push_back(*picture);
        }
        return pictures;
    });
}

}  // namespace

void UIObjectExtension::Bind() {
    _btnMagnet = Require("btnMagnet");
    _tutorialArrow = Require("tutorialArrow");
    Require<Button>("btnMagnet")->OnClick.Add(this, &UIObjectExtension::OnMagnetButtonClicked);
    _homeScale = Object().LocalScale();
    _buttonHome = _btnMagnet->LocalPosition();
    _arrowHome = _tutorialArrow->LocalPosition();
}

void UIObjectExtension::Show(CampObjectBase& object) {
    if (IsTutorialAnimationPlay()) {
        Hide();
        return;
    }
    if (_currentObject) _currentObject->NotificationObjectEvt.Remove(this, &UIObjectExtension::OnObjectEvent);
    _currentFloatingObject = nullptr;
    _currentObject = Handle<CampObjectBase>(object);
    object.NotificationObjectEvt.Add(this, &UIObjectExtension::OnObjectEvent);
    // A mirrored object mirrors its pivot; the panel keeps reading the right way round.
    Object().SetLocalScale(_homeScale);
    Object().SetActive(true);
    Follow();
}

void UIObjectExtension::Show(const Handle<FloatingObj>& floating) {
    if (!floating) return;
    if (_currentObject) _currentObject->NotificationObjectEvt.Remove(this, &UIObjectExtension::OnObjectEvent);
    _currentObject = nullptr;
    _currentFloatingObject = floating;
    _floatingOffset = floating->Type() == eFloatingObjType::BUBBLE ? UnderPlainBubble : UnderFloatingObject;
    Object().SetLocalScale(_homeScale);
    Object().SetActive(true);
    Follow();
}

void UIObjectExtension::Hide() {
    if (!Object().IsActiveSelf()) return;
    if (_currentObject) _currentObject->NotificationObjectEvt.Remove(this, &UIObjectExtension::OnObjectEvent);
    _currentObject = nullptr;
    _currentFloatingObject = nullptr;
    Object().SetActive(false);
}

void UIObjectExtension::ResetParent() {
    Hide();
    _currentObject = nullptr;
    _currentFloatingObject = nullptr;
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalScale(_homeScale);
    Object().SetActive(false);
}

void UIObjectExtension::SetTutorialArrow(bool enable) {
    _tutorialArrow->SetActive(enable);
}

void UIObjectExtension::LateUpdate() {
    Follow();
}

void UIObjectExtension::Follow() {
    _btnMagnet->SetLocalPosition(_buttonHome);
    _tutorialArrow->SetLocalPosition(_arrowHome);
    if (_currentObject) {
        Object().SetPosition(_currentObject->Pivot().Position());
        if (const std::optional<float> top = TopOf(*_currentObject)) KeepButtonInSight(*top);
    } else if (_currentFloatingObject) {
        Object().SetPosition(_currentFloatingObject->Object().Position() + _floatingOffset);
        if (const std::optional<Rect> picture = _currentFloatingObject->PictureBounds()) {
            KeepButtonInSight(picture->max.y);
        }
    } else {
        // Its target went back to the pool without a word.
        Hide();
    }
}

void UIObjectExtension::KeepButtonInSight(float top) {
    if (!CampEngine::IsInited()) return;
    const Camera& camera = CampEngine::WorldCamera();
    const HudBands::OpenView sight = HudBands::OpenView::Of(camera);
    const Rect below = Widget::Of(*_btnMagnet).WorldRect();
    if (sight.Contains(below)) return;
    // Over the picture; the lesson's arrow keeps pointing down onto the button.
    const float lift = top + OverPictureGap - below.min.y;
    // Over it where that stands clear of the HUD, a side column's buttons among it. Where neither place is clear, over
    // it only out of the bar below and short of the band along the top: a view too short for either keeps it under.
    const Rect over{below.min + Vec2(0, lift), below.max + Vec2(0, lift)};
    const Rect open = HudBands::OpenPartOf(camera.ViewRect());
    if (!sight.Contains(over) && (below.min.y >= open.min.y || over.max.y > open.max.y)) return;
    _btnMagnet->SetPosition(_btnMagnet->Position() + Vec3(0, lift, 0));
    _tutorialArrow->SetPosition(_tutorialArrow->Position() + Vec3(0, lift, 0));
}

void UIObjectExtension::OnObjectEvent(CampObjectBase&, EVT_OBJECT event) {
    if (EndsSelection(event)) Hide();
}

void UIObjectExtension::OnMagnetButtonClicked() {
    if (IsTutorialAnimationPlay()) {
        Hide();
        return;
    }
    // The button comes up just by the thing that a first tap selected, and a quick second tap there meant the
    // thing: it does what that double tap does without the magnet.
    if (_currentObject && !_tutorialArrow->IsActiveSelf() && CampEngine::TakeAsSecondTap(*_currentObject)) {
        CampEngine::DeselectCurrentObject();
        return;
    }
    Global::SoundMgr().PlayTap();
    if (_currentObject && _currentObject->Campcell()) {
        GatherObject();
    } else if (_currentFloatingObject) {
        GatherFloatingObject();
    }
    if (_tutorialArrow->IsActiveSelf()) {
        _tutorialArrow->SetActive(false);
        BoardTutorial::Running().StartMission5_2Tutorial();
    }
    CampEngine::DeselectCurrentObject();
}

void UIObjectExtension::GatherObject() {
    CampBase* camp = CampEngine::GetCamp();
    if (!camp) return;
    const CampObjectBase& selected = *_currentObject;
    const CampCell& origin = *selected.Campcell();
    const int chainID = selected.ChainID();
    const int level = selected.Level();
    const CampObjectList equals = camp->GetAllObjects([&](const CampObjectBase& object) {
        const CampCell* cell = object.Campcell();
        return object.ChainID() == chainID && object.Level() == level && cell && !cell->IsLocked() &&
               !object.IsRequiredHeal() && object.IsMoveable();
    });

    // The camp pulls the rest of the list towards the first; those that touch it already stay.
    CampObjectList group{_currentObject};
    int besideCount = 0;
    for (const Handle<CampObjectBase>& object : equals) {
        if (object.Get() == &selected) continue;
        if (IsNeighbour(*object->Campcell(), origin)) {
            ++besideCount;
            continue;
        }
        group.push_back(object);
    }
    // Where each stood before the pull: one that has left its cell out of sight came from there.
    const auto unseen = OutOfSight(group);
    const int moved = group.size() > 1 ? CampEngine::Mod_CampMgr().GatherObject(group) : 0;
    if (moved > 0) {
        // The magnet's lesson says itself what the press did.
        if (_tutorialArrow->IsActiveSelf()) return;
        const auto unseenMoved = std::ranges::count_if(
            unseen, [](const auto& stood) { return !stood.first || stood.first->Campcell() != stood.second; });
        const std::string name = selected.Spec() ? Utils::GetLocalString(selected.Spec()->StrIdObjName) : "";
        const std::string what = moved > 1 ? fmt::format("{} x{}", name, moved) : name;
        const auto [over, under] = AboveAndBelowTheGathered(selected);
        ToastMessage::ShowWordsToReadBeside(PulledInWords(what, moved, static_cast<int>(unseenMoved)), over, under);
        KeepTheGatheredInSight(origin.Pos(), group);
        return;
    }
    // A press that moves nothing would look like a press that missed. The words stay as long as they take to read and
    // stand clear of the thing and its matches, which a player looks at to see why nothing came. A lone pair has no
    // third to pull in: that its one match stands beside it would read as a merge that failed.
    const int why = group.size() > 1 ? NoNearerRoomText : besideCount >= 2 ? MatchesBesideText : NoMatchElsewhereText;
    const auto [over, under] = AboveAndBelowTheGathered(selected);
    ToastMessage::ShowWordsToReadBeside(why, over, under);
    KeepTheGatheredInSight(origin.Pos());
}

void UIObjectExtension::GatherFloatingObject() {
    const auto& record = _currentFloatingObject->Data();
    if (!record || (record->ObjectDatas.empty() && record->OverlappingData.empty())) {
        SRLog::LogError("Floating object data is empty.");
        return;
    }
    CampEngine::Mod_FloatingObjectMgr().GatherFloatingObjects(_currentFloatingObject);
    if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get()) panes->CancelInfo();
}
