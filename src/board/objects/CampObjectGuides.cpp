#include <optional>
#include <vector>

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "analytics/FunnelSteps.h"
#include "analytics/UserEngagementEvent.h"
#include "base/text/Parse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lessons/LessonView.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DisplayTexts.h"
#include "engine/drawing/PictureHit.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"

namespace {

constexpr float ArrowScale = 0.8f;
constexpr float ArrowHeight = 250;
/// Where the arrow's picture rests within its mark, as its template draws it, before it bobs up from there.
constexpr float ArrowRestY = -236;
/// How far over its thing's picture the arrow's tip comes down to, at the lowest of its bob.
constexpr float ArrowTipGap = 6;
/// The widest that the name's pill over an arrow grows, as its template draws it, and what the pill adds to the name's
/// width across both of its ends.
constexpr float ArrowWordWidest = 400;
constexpr float ArrowWordPadding = 48;
/// Around an arrow or a hand, from its place in the world.
constexpr Vec2 MarkSize{90, 110};
constexpr float HandScale = 1.5f;
constexpr float HandHeight = 150;
/// How far the arrow, bobbing, and the hand reach above the pivot that they hang from, and to each side of it. The
/// name over an arrow is left out: it fades where a band covers it.
constexpr float MarkTop = 130;
constexpr float ArrowHalfWidth = MarkSize.x / 2;
constexpr float HandHalfWidth = 60;

constexpr float NewObjectEffectSeconds = 5;
constexpr float NewObjectSoundDelay = 0.5f;

constexpr int SelectLessonMission = 5;
constexpr int SelectLessonObjectID = 1102003;
constexpr int EventCurrencyHintLevel = 2;
constexpr int EventHarvestHintTaps = 3;

constexpr bool IsBetween(int value, int first, int last) {
    return first <= value && value <= last;
}

/// Whether the first of its kind is there to be tapped.
bool InvitesTap(const ObjectSpec& spec) {
    return spec.ChainType == eChainType::TUTORIAL_BONE_PILE || spec.ChainType == eChainType::LIFE_ESSENCE ||
           spec.ChainType == eChainType::MANA_STONE || spec.ConsumeType == eConsumeType::COIN ||
           spec.ConsumeType == eConsumeType::PEARL ||
           IsBetween(spec.ChainID, GameConst::BONE_OBJ_CHAIN_ID, GameConst::BONE_BIG_OBJ_CHAIN_ID);
}

enum class HintMark { Arrow, OneTimeArrow, Hand };

/// A mark that objects of some kind wear until their lesson is learnt.
struct Hint {
    eTutorialType lesson;
    HintMark mark;
    bool (*isFor)(const ObjectSpec&);
    /// 0 for any.
    int bonusMissionLevel = 0;
};

template <int Chain>
bool IsOfChain(const ObjectSpec& spec) {
    return spec.ChainID == Chain;
}

bool IsLessonChest(const ObjectSpec& spec) {
    constexpr int FirstChain = 9951;
    constexpr int LastChain = 9970;
    return spec.ConsumeType == eConsumeType::CHEST && IsBetween(spec.ChainID, FirstChain, LastChain);
}

bool IsLargeCoin(const ObjectSpec& spec) {
    return spec.ConsumeType == eConsumeType::COIN &&
           IsBetween(spec.ObjectID, GameConst::COIN_LV4_OBJ_ID, GameConst::COIN_LV9_OBJ_ID);
}

bool IsLessonDiamond(const ObjectSpec& spec) {
    return spec.ObjectID == GameConst::DIAMON_LV3_OBJ_ID;
}

constexpr Hint Hints[] = {
    {eTutorialType::TUTO_22, HintMark::Arrow, IsLessonChest},
    {eTutorialType::TUTO_31, HintMark::OneTimeArrow, IsLargeCoin},
    {eTutorialType::TUTO_26, HintMark::OneTimeArrow, IsLessonDiamond},
    {eTutorialType::TUTO_27, HintMark::Hand, IsOfChain<4031>},
    {eTutorialType::TUTO_28, HintMark::OneTimeArrow, IsOfChain<4211>, 1},
    {eTutorialType::TUTO_29, HintMark::OneTimeArrow, IsOfChain<4201>, 2},
    {eTutorialType::TUTO_30, HintMark::OneTimeArrow, IsOfChain<4208>, 3},
};

const Hint* FindDueHint(const ObjectSpec& spec) {
    for (const Hint& hint : Hints) {
        if (!hint.isFor(spec) || BoardTutorial::Running().IsTutorialDone(hint.lesson)) continue;
        const int bonusLevel = Global::DataMgr().CurUserData()->BonusMissionLevel;
        if (hint.bonusMissionLevel == 0 || hint.bonusMissionLevel == bonusLevel) return &hint;
    }
    return nullptr;
}

/// The cells of the main camp's things whose first-finding arrow the player has not yet followed, as "x,y;x,y". The
/// key's name is from when only coins were noted; saves made then hold coins' cells, which read the same.
constexpr char FindingArrowsKey[] = "lesson_coin_arrows";

std::vector<Vec2Int> ReadCells(std::string_view text) {
    std::vector<Vec2Int> cells;
    while (!text.empty()) {
        const std::string_view entry = text.substr(0, text.find(';'));
        text.remove_prefix(std::min(text.size(), entry.size() + 1));
        const std::size_t comma = entry.find(',');
        if (comma == std::string_view::npos) continue;
        const std::optional<int> x = Text::TryParse<int>(entry.substr(0, comma));
        const std::optional<int> y = Text::TryParse<int>(entry.substr(comma + 1));
        if (x && y) cells.emplace_back(*x, *y);
    }
    return cells;
}

void WriteCells(const std::vector<Vec2Int>& cells) {
    MPKeyValuePair& keys = *Global::DataMgr().KeyValuePair();
    if (cells.empty()) return keys.RemoveKey(FindingArrowsKey);
    std::string text;
    for (const Vec2Int cell : cells) text += fmt::format("{}{},{}", text.empty() ? "" : ";", cell.x, cell.y);
    keys.SetValue(FindingArrowsKey, text);
}

std::vector<Vec2Int> NotedFindingArrows() {
    const auto noted = Global::DataMgr().KeyValuePair()->TryGetValue(FindingArrowsKey);
    return noted ? ReadCells(*noted) : std::vector<Vec2Int>{};
}

/// The thing on a cell of the current camp that asks for a tap when first found, if any.
CampObjectBase* TapInviterOn(Vec2Int at) {
    const CampCell* cell = CampEngine::GetCampCellOnCoordinate(at);
    const Handle<CampObjectBase> object = cell ? cell->Campobject() : nullptr;
    return object && object->InvitesTapWhenFound() ? object.Get() : nullptr;
}

/// True once for each event.
bool TakeEventHint(std::string_view prefix) {
    const std::string key = fmt::format("{}_{}", prefix, Global::DataMgr().GetEventUID());
    if (PlayerPrefsManager::GetInt(key) == 1) return false;
    PlayerPrefsManager::SetInt(key, 1);
    return true;
}

void HideGuide(Handle<CampPoolItemContainer>& guide) {
    if (!guide) return;
    guide->Release();
    CampEngine::Mod_CampMgr().DecreaseIdleHandlingCount();
}

/// Marks that hold no idle-hint count.
void ReturnGuideArt(Handle<CampPoolItemContainer>& guide) {
    if (!guide) return;
    guide->Release();
    guide = {};
}

/// A mark over a thing at the window's edge would hang off it, and one over a thing out of sight points at nothing
/// the player sees: while it does not lie whole in the open, the arrow at the view's edge stands for it. An arrow's
/// name stays with it, stepping into the open as names do, and what keeps off the name need not move when the arrow
/// comes back. A hand is followed apart from an arrow over the same thing, under its own picture's key.
void FollowFromTheEdge(CampObjectBase& object, SceneObject& mark, bool isArrow) {
    const Handle<CampObjectBase> marked(&object);
    const Handle<SceneObject> picture = isArrow ? mark.FindDescendant("arrow") : nullptr;
    const void* key = isArrow ? static_cast<const void*>(&object) : static_cast<const void*>(&mark);
    CampEngine::Mod_CampMgr().Arrows().Follow(
        key,
        [marked, isArrow]() -> std::optional<Rect> {
            if (!marked || !(isArrow ? marked->IsArrowGuideShown() : marked->IsDoubleTabGuideShown())) {
                return std::nullopt;
            }
            return marked->ReachOfGuide(isArrow);
        },
        [marked]() -> std::optional<Rect> {
            const Handle<ObjectSkin> skin = marked ? marked->NewSkin() : nullptr;
            const Handle<SpriteRenderer> picture = skin ? skin->GetSpriteRenderer() : nullptr;
            return picture && picture->IsEnabled() ? picture->Bounds() : std::nullopt;
        },
        picture ? picture : Handle<SceneObject>(&mark));
    // A hand asks for a double tap, which sends a rested creature to a thing ready to give: while none is free, or
    // the thing rests, the tap is refused, and the hand waits unseen until it would be answered.
    if (!isArrow) {
        CampEngine::Mod_CampMgr().Arrows().HoldWhile(key, [marked] {
            return marked && (!marked->IsHarvestable() ||
                              !CampEngine::Mod_CreatureMgr().TryGetHarvestOrderTargetCreature(*marked));
        });
    }
}

}  // namespace

void CampObjectBase::ShowGuide(PooledEffect& guide, const std::string& name, float scale, float height) {
    if (guide) return;
    guide = AttachEffect(name);
    if (!guide) return;
    guide->Object().SetLocalScale(scale);
    guide->Object().SetLocalPosition(Vec3(0, height, 0));
    CampEngine::Mod_CampMgr().IncreaseIdleHandlingCount();
    CampEngine::Mod_FloatingObjectMgr().KeepBubblesOff(this);
}

Handle<SceneObject> CampObjectBase::ShowArrowGuid() {
    const bool isNew = !_now->arrowGuide;
    ShowGuide(_now->arrowGuide, "ObjectArrow", ArrowScale, ArrowHeight);
    if (!_now->arrowGuide) return nullptr;
    if (isNew) BringArrowTipToPicture();
    // The name is told again in a language chosen while the arrow shows; once however often the arrow is asked for.
    EventManager::RemoveSimpleEventListener(SimpleEventType::CHANGE_LANGUAGE, this, &CampObjectBase::NameArrow);
    EventManager::AddSimpleEventListner(SimpleEventType::CHANGE_LANGUAGE, this, &CampObjectBase::NameArrow);
    NameArrow();
    FollowFromTheEdge(*this, _now->arrowGuide->Object(), /*isArrow=*/true);
    return &_now->arrowGuide->Object();
}

void CampObjectBase::BringArrowTipToPicture() {
    // The mark hangs at one height for every thing, but things are of many heights: a small chip would have the tip
    // a row above it, over the cell behind, and a tall shard would have it in its middle.
    const Handle<SceneObject> arrow = _now->arrowGuide->Object().FindDescendant("arrow");
    const Handle<SpriteRenderer> arrowPicture = arrow ? arrow->GetComponent<SpriteRenderer>() : nullptr;
    const Handle<SpriteRenderer> picture = NewSkin() ? NewSkin()->GetSpriteRenderer() : Handle<SpriteRenderer>{};
    const std::optional<Rect> shown = picture ? picture->Bounds() : std::nullopt;
    if (!arrowPicture || !shown || shown->IsEmpty()) return;
    const float top = Pivot().LocalToWorld().Inverse().Apply(Vec2(shown->Centre().x, shown->max.y)).y;
    const float tipUnderMark = ArrowScale * (ArrowRestY + arrowPicture->LocalRect().min.y);
    _now->arrowGuide->Object().SetLocalPosition(Vec3(0, top + ArrowTipGap - tipUnderMark, 0));
}

void CampObjectBase::NameArrow() {
    if (!_now->arrowGuide) return;
    if (const auto words = _now->arrowGuide->Object().GetComponentInChildren<Label>(Search::All)) {
        const int nameString = _now->arrowNameString ? _now->arrowNameString : _objectSpec->StrIdObjName;
        const std::string name = nameString ? Utils::GetLocalString(nameString) : "";
        words->SetText(name);
        // A thing without a name shows the arrow alone.
        if (const Handle<SceneObject> pill = words->Object().Parent()) pill->SetActive(!name.empty());
        // The pill is as wide as its name, so that a short name covers no more of the things beside its object.
        if (const Handle<SceneObject> plate = words->Object().Parent() ? words->Object().Parent()->Parent() : nullptr) {
            Widget::Of(*plate).SetWidth(std::min(ArrowWordWidest, words->WidthOf(name) + ArrowWordPadding));
        }
    }
}

void CampObjectBase::NameArrowAs(int stringID) {
    if (!_now->arrowGuide) return;
    _now->arrowNameString = stringID;
    NameArrow();
}

void CampObjectBase::HideArrowGuide() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::CHANGE_LANGUAGE, this, &CampObjectBase::NameArrow);
    _now->arrowNameString = 0;
    if (_now->arrowGuide && CampEngine::IsConstructed()) CampEngine::Mod_CampMgr().Arrows().Unfollow(this);
    HideGuide(_now->arrowGuide);
}

void CampObjectBase::RetireFindingArrow() {
    if (InvitesTapWhenFound()) NoteFindingArrows(/*isOwnArrowGoing=*/true);
    HideArrowGuide();
}

bool CampObjectBase::IsArrowGuideShown() const {
    return static_cast<bool>(_now->arrowGuide);
}

Handle<SceneObject> CampObjectBase::ShowDoubleTabGuideGuid(int count) {
    _now->doubleTabCount = count;
    const bool isNew = !_now->doubleTabGuide;
    ShowGuide(_now->doubleTabGuide, "EffectDoubleTab", HandScale, HandHeight);
    if (!_now->doubleTabGuide) return nullptr;
    if (isNew) FollowFromTheEdge(*this, _now->doubleTabGuide->Object(), /*isArrow=*/false);
    return &_now->doubleTabGuide->Object();
}

void CampObjectBase::HideDoubleTabGuide() {
    if (_now->doubleTabGuide && CampEngine::IsConstructed()) {
        CampEngine::Mod_CampMgr().Arrows().Unfollow(&_now->doubleTabGuide->Object());
    }
    HideGuide(_now->doubleTabGuide);
}

bool CampObjectBase::IsDoubleTabGuideShown() const {
    return static_cast<bool>(_now->doubleTabGuide);
}

std::optional<Vec3> CampObjectBase::ShownGuidePosition() const {
    for (const PooledEffect* guide : {&_now->arrowGuide, &_now->doubleTabGuide}) {
        if (*guide) return (*guide)->Object().Position();
    }
    return std::nullopt;
}

bool CampObjectBase::IsGuideInSight() const {
    if (_now->arrowGuide) {
        const Handle<SceneObject> picture = _now->arrowGuide->Object().FindDescendant("arrow");
        if (picture ? picture->IsActive() : _now->arrowGuide->Object().IsActive()) return true;
    }
    return _now->doubleTabGuide && _now->doubleTabGuide->Object().IsActive();
}

std::optional<Rect> CampObjectBase::MarkedArea() const {
    const std::optional<Vec3> mark = ShownGuidePosition();
    if (!mark) return std::nullopt;
    Rect area = Rect::Around(Vec2(*mark), MarkSize);
    std::vector<Vec2Int> cells;
    for (const CampCell* cell : _now->cells) cells.push_back(cell->Pos());
    const Rect land = cells.empty() ? Rect::Around(Vec2(GetCenterPosition()), Vec2(0)) : AreaOfCells(cells);
    area = area.Including(land.min).Including(land.max);
    if (_now->arrowGuide) {
        const Handle<SceneObject> word = _now->arrowGuide->Object().FindDescendant("arrowWord");
        if (word && word->IsActive()) {
            const Rect shown = Widget::Of(*word).WorldRect();
            area = area.Including(shown.min).Including(shown.max);
        }
    }
    return area;
}

Rect CampObjectBase::ReachOfGuide(bool isArrow) const {
    const float half = isArrow ? ArrowHalfWidth : HandHalfWidth;
    const Affine& pivot = Pivot().LocalToWorld();
    // An arrow moved off its place over the object, such as the one over a house's wake-up button, reaches from where
    // it stands.
    const Vec2 moved = isArrow && _now->arrowGuide
                           ? Vec2(_now->arrowGuide->Object().Position()) - pivot.Apply(Vec2(0, ArrowHeight))
                           : Vec2(0);
    const Rect reach = pivot.Bounds(Rect{{-half, 0}, {half, MarkTop}});
    return Rect{reach.min + moved, reach.max + moved}.Including(Vec2(GetCenterPosition()));
}

bool CampObjectBase::IsArrowAt(Vec2 world) const {
    if (!_now->arrowGuide) return false;
    const SceneObject& arrow = _now->arrowGuide->Object();
    const Handle<SceneObject> word = arrow.FindDescendant("arrowWord");
    if (word && word->IsActive() && Widget::Of(*word).WorldRect().Contains(world)) return true;
    return std::ranges::any_of(arrow.GetComponentsInChildren<SpriteRenderer>(),
                               [world](const Handle<SpriteRenderer>& picture) { return ShowsAt(*picture, world); });
}

void CampObjectBase::DeductDoubleTabCount() {
    if (--_now->doubleTabCount >= 1) return;
    const bool wasShown = IsDoubleTabGuideShown();
    HideDoubleTabGuide();
    if (wasShown) BoardTutorial::Running().DoubleTapHandFollowed(*this);
}

void CampObjectBase::HideDragToMergeGuide(bool /*immediately*/) {
    ReturnGuideArt(_now->dragToMergeGuide);
}

void CampObjectBase::HideMergeNextmeGuide(bool /*immediately*/) {
    ReturnGuideArt(_now->mergeNextMeGuide);
}

void CampObjectBase::HideGuides() {
    HideArrowGuide();
    HideDoubleTabGuide();
    HideDragToMergeGuide(true);
    HideMergeNextmeGuide(true);
}

void CampObjectBase::CheckDiscover() {
    const CampCell* cell = Campcell();
    if (!cell || cell->IsRequiredHeal() || cell->IsDeactivated() || _now->isDiscoverSuspended) return;
    MPUserExperienceData& experience = *Global::DataMgr().UserExperienceData();
    if (!experience.IsAlreadyDiscoverd(ObjectID()) && experience.AddNewDiscovered(ObjectID())) OnDiscover();
}

void CampObjectBase::OnDiscover() {
    if (CampEngine::CurrentCampType() == eCampType::MAIN) {
        AppEventManager::Instance().DiscoverNewObject(ObjectID());
        UserEngagementEvent::ParameterAction = EngagementActionType::Discovery_New;
    }
    ShowNewObjectEffect();
    if (InvitesTapWhenFound() && ShowArrowGuid()) NoteFindingArrows(false);
    if (HasDimesionBehaviour()) {
        BoardTutorial::Running().StartTuto_18();
        BoardTutorial::Running().StartTuto_21(*this);
    }
}

bool CampObjectBase::InvitesTapWhenFound() const {
    return InvitesTap(*_objectSpec);
}

void CampObjectBase::NoteFindingArrows(bool isOwnArrowGoing) const {
    if (CampEngine::CurrentCampType() != eCampType::MAIN) return;
    std::vector<Vec2Int> cells = NotedFindingArrows();
    std::erase_if(cells, [](Vec2Int at) {
        const CampObjectBase* thing = TapInviterOn(at);
        return !thing || !thing->IsArrowGuideShown();
    });
    const CampCell* own = Campcell();
    if (own) std::erase(cells, own->Pos());
    if (own && !isOwnArrowGoing) cells.push_back(own->Pos());
    WriteCells(cells);
}

void CampObjectBase::ShowFindingArrowsAgain() {
    if (CampEngine::CurrentCampType() != eCampType::MAIN) return;
    std::vector<Vec2Int> cells = NotedFindingArrows();
    std::erase_if(cells, [](Vec2Int at) { return !TapInviterOn(at); });
    for (const Vec2Int at : cells) TapInviterOn(at)->ShowArrowGuid();
    WriteCells(cells);
}

void CampObjectBase::ShowNewObjectEffect() {
    if (!_objectSpec->IsShowChainList) return;
    ShowFXEffectByName("EffNewObject", NewObjectEffectSeconds);
    Tweens::DelayedCall(NewObjectSoundDelay, {this, [] { Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_new_object); }});
}

void CampObjectBase::CheckTutorialSelect() const {
    if (ObjectID() != SelectLessonObjectID || !IsArrowGuideShown()) return;
    if (CampEngine::CurrentCampType() != eCampType::MAIN) return;
    if (Global::DataMgr().MissionLevel() == SelectLessonMission) {
        AppEventManager::Instance().SendTutorialFTUE(FtueType::FTUE_24);
    }
}

void CampObjectBase::CheckTutorialFirstAppered() {
    if (!IsAssignedToCell() || Campcell()->IsDeactivated()) return;
    if (CampEngine::CurrentCampType() == eCampType::EVENT) CheckEventCampHints();

    const Hint* hint = FindDueHint(*_objectSpec);
    if (!hint) return;
    if (hint->mark == HintMark::Hand) {
        ShowDoubleTabGuideGuid(1);
        return;
    }
    if (_now->isShowOneTimeTutoArrow) return;
    ShowArrowGuid();
    _now->isShowOneTimeTutoArrow = hint->mark == HintMark::OneTimeArrow;
}

void CampObjectBase::CheckEventCampHints() {
    if (ConsumeType() == eConsumeType::EVENT_CURRENCY && Level() == EventCurrencyHintLevel &&
        TakeEventHint("EC_TUTO")) {
        ShowArrowGuid();
    }
    if (ChainType() == eChainType::EVENT_HARVEST_PROP && TakeEventHint("EC_HARVEST_TUTO")) {
        ShowDoubleTabGuideGuid(EventHarvestHintTaps);
    }
}
