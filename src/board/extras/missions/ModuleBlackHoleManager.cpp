#include "board/extras/missions/ModuleBlackHoleManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "base/Maths.h"
#include "base/time/DateTime.h"
#include "board/engine/BoardGeometry.h"
#include "board/engine/BoardOffers.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/CampUtility.h"
#include "board/engine/lobby/HudBands.h"
#include "board/extras/missions/BonusMissionSlot.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/ServiceSlot.h"
#include "core/popups/Popups.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastEffect.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "data/specs/CampEngineConfig.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/PictureHit.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"

REGISTER_COMPONENT(ModuleBlackHoleManager);
REGISTER_CAMP_MODULE(ModuleBlackHoleManager, BlackHoleManager);

namespace {

/// The middle of the place where mission islands rise, wherever the camp's layout puts it.
Vec2Int IslandCentre() {
    const Vec2Int origin = CampEngineConfig::MissionIslandOrigin();
    return {origin.x + CampEngineConfig::MISSION_ISLAND_WIDTH / 2,
            origin.y + CampEngineConfig::MISSION_ISLAND_LENGTH / 2};
}
/// The black hole's size when it has grown in.
constexpr float FullScale = 550;
constexpr float SlotSeconds = 0.75f;
constexpr double StartBonusMissionSeconds = 1.25;
constexpr float NextMissionDelaySeconds = 3;
constexpr int InfoPrefixText = 510110;
constexpr int InfoSuffixText = 510111;
/// How far inside the open view the words about the swirl's rim stand, in the world: clear of the screen's edge.
constexpr float SwirlWordsInset = 160;
/// How deep into the open view the swirl must reach for its rim to be in sight: a sliver at the edge, behind the
/// clouds or the bars, is not seen.
constexpr float SwirlRimInView = 48;
/// Once the words beside its rim have named it, the swirl is not named so again: it comes back at every clear.
constexpr char SwirlNamedKey[] = "swirl_named";
/// How finely the swirl's drawn part in the view is found, in rows and columns of the view.
constexpr int SwirlRows = 48;
constexpr int SwirlColumns = 96;

SUserData& User() {
    return *Global::DataMgr().CurUserData();
}

// The first islands rise a moment after the last went home, and the swirl shrinks away as each does: words that named
// it then would be read over the island that took its place, as the player never saw the swirl they speak of. A swirl
// that waits for its bonus island to be called stays until the player calls it.
bool SwirlStaysFor(float seconds) {
    return User().IsPlayableBonusMission() ||
           static_cast<float>(CampUtility::GetRemainedTimeForNextMissionOpen()) >= seconds;
}

void Show(const Handle<SceneObject>& part, bool show) {
    if (part) part->SetActive(show);
}

template <typename Part>
void Show(const Handle<Part>& part, bool show) {
    if (part) part->Object().SetActive(show);
}

}  // namespace

std::string ModuleBlackHoleManager::CountdownText(int sec) {
    using enum Utils::TimeUnit;
    if (sec < 1) return Utils::TimeAmountsText({{0, Second}});
    const TimeSpan left = TimeSpan::FromSeconds(sec);
    const int days = sec / 86400;
    if (days >= 1) return Utils::TimeAmountsText({{days, Day}, {left.Hours(), Hour}, {left.Minutes(), Minute}});
    if (sec >= 3600) {
        return Utils::TimeAmountsText({{left.Hours(), Hour}, {left.Minutes(), Minute}, {left.Seconds(), Second}});
    }
    if (sec < 60) return Utils::TimeAmountsText({{left.Seconds(), Second}});
    return Utils::TimeAmountsText({{left.Minutes(), Minute}, {left.Seconds(), Second}});
}

int ModuleBlackHoleManager::MissionBoosterPrice(int secondsLeft, int bonusMissionLevel, int missionLevel) {
    const auto minutes = static_cast<float>(std::abs(secondsLeft / 60));
    const float levels = static_cast<float>(bonusMissionLevel + missionLevel - 2) / 2.2f;
    return static_cast<int>(std::floor(std::pow(minutes, 0.8f) * std::pow(levels, 0.8f) + 15.0f));
}

void ModuleBlackHoleManager::Construct() {
    const Template* made = Template::Find("BlackHole");
    if (!made) return;
    SceneObject& root = made->Instantiate(Object());
    _goBlockhole = root.FindDescendant("goBlockhole");
    _animatorLayeredEffect = _goBlockhole ? _goBlockhole->GetComponent<Animator>() : nullptr;
    const auto button = [&](std::string_view name) {
        const Handle<SceneObject> part = root.FindDescendant(name);
        return part ? part->GetComponent<Button>() : nullptr;
    };
    _btnMerge = button("btnMerge");
    _btnMissionStatus = button("btnMissionStatus");
    _btnMissionBooster = button("btnMissionBooster");
    _btnAdsMissionBooster = button("btnAdsMissionBooster");
    _goSlotRoot = root.FindDescendant("goSlotRoot");
    _slotAnimator = _goSlotRoot ? _goSlotRoot->GetComponentInChildren<Animator>(Search::All) : nullptr;
    for (size_t i = 0; i < _slots.size(); ++i) {
        const Handle<SceneObject> slot = root.FindDescendant(fmt::format("slot{}", i + 1));
        _slots[i] = slot ? slot->GetComponent<BonusMissionSlot>() : nullptr;
        _slotsAdsMissionBooster[i] = button(fmt::format("slot{}/btnAds", i + 1));
    }
    _goTooltipRoot = root.FindDescendant("goTooltipRoot");
    _swirlWord = root.FindDescendant("swirlWordPlace");
    const auto label = [&](std::string_view name) {
        const Handle<SceneObject> part = root.FindDescendant(name);
        return part ? part->GetComponent<Label>() : nullptr;
    };
    _textTime = label("textTime");
    _textInfo = label("textInfo");

    if (_btnMerge) _btnMerge->OnClick.Add(this, &ModuleBlackHoleManager::OnClickStartBonusMission);
    if (_btnMissionStatus) _btnMissionStatus->OnClick.Add(this, &ModuleBlackHoleManager::OnClickMissionStatus);
    if (_btnMissionBooster) _btnMissionBooster->OnClick.Add(this, &ModuleBlackHoleManager::OnClickMissionBooster);
    if (_btnAdsMissionBooster) {
        _btnAdsMissionBooster->OnClick.Add(this, &ModuleBlackHoleManager::OnClickAdsMissionBooster);
    }
    for (const auto& ads : _slotsAdsMissionBooster) {
        if (ads) ads->OnClick.Add(this, &ModuleBlackHoleManager::OnClickAdsMissionBooster);
    }
}

void ModuleBlackHoleManager::Init() {
    if (std::exchange(_bInited, true)) return;
    if (CampEngine::CurrentCampType() == eCampType::MAIN) {
        InitMain();
    } else {
        InitDisable();
    }
}

void ModuleBlackHoleManager::InitMain() {
    Object().SetPosition(Utils::ConvertCampCoordinateToWorldPosition(IslandCentre()) - Vec3(0, 1, 0));
    if (_goBlockhole) _goBlockhole->SetLocalScale(FullScale);
    Show(_goTooltipRoot, false);
    Show(_btnMissionBooster, false);
    SetBonusMissionSlot();
    InitMissionBooster();
    SetBonusMissionSlotAdsBtn();
}

void ModuleBlackHoleManager::InitDisable() {
    Show(_goBlockhole, false);
    Show(_swirlWord, false);
    Show(_goTooltipRoot, false);
    Show(_btnMerge, false);
    Show(_btnMissionStatus, false);
    Show(_btnMissionBooster, false);
    Show(_goSlotRoot, false);
}

void ModuleBlackHoleManager::BlackHoleFadeInOut(bool isActive) {
    _fadeRoutine.Stop();
    if (isActive) {
        if (_animatorLayeredEffect) _animatorLayeredEffect->SetTrigger("Create");
        ShowBonusMissionSlot(true);
        Show(_goBlockhole, true);
        Show(_swirlWord, true);
        _fadeRoutine = StartRoutine(Fade(0, FullScale, true));
        _namingRoutine.Stop();
        _namingRoutine = StartRoutine(NameTheSwirlWhereItShows());
        return;
    }
    _namingRoutine.Stop();
    // They speak of "that" swirl, which goes now.
    ToastMessage::PutAway(SwirlAtTheEdgeText);
    if (_animatorLayeredEffect) _animatorLayeredEffect->SetTrigger("Dead");
    CloseTooltip();
    ShowBonusMissionSlot(false);
    Show(_btnMissionStatus, false);
    if (_goBlockhole && _goBlockhole->IsActive()) Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_island_tornado);
    _fadeRoutine = StartRoutine(Fade(FullScale, 0, false));
}

Routine ModuleBlackHoleManager::Fade(float from, float to, bool isActive) {
    if (_goBlockhole) _goBlockhole->SetLocalScale(from);
    float elapsed = 0;
    while (elapsed < BLACK_HOLE_SCALE_DURATION) {
        co_await NextFrame();
        elapsed += Time::Delta();
        if (_goBlockhole) _goBlockhole->SetLocalScale(Maths::Lerp(from, to, elapsed / BLACK_HOLE_SCALE_DURATION));
    }
    if (_goBlockhole) _goBlockhole->SetLocalScale(to);
    if (isActive) {
        Show(_btnMissionStatus, !(_btnMerge && _btnMerge->Object().IsActiveSelf()));
    } else {
        Show(_goBlockhole, false);
        Show(_swirlWord, false);
    }
}

// The swirl is drawn far bigger than the view. Where the view stays on the land beside it, as while the first
// islands come and go, only its purple rim shows at the screen's edge, and its own words over its middle lie out of
// sight: the player sees a huge blur that nothing names. Once its rim is in sight, words say what it is beside it,
// unless its own words show there too, or the next island is to rise from it before they could be read. They wait for
// the windows over it to close and for the words being read, as what the day's gift gave, keep off what shows of it,
// and go as soon as the rim leaves the view or the swirl shrinks away, for they speak of "that" swirl.
// The player learns it once: the swirl that comes back at the next clears is not named so again.
Routine ModuleBlackHoleManager::NameTheSwirlWhereItShows() {
    if (!SwirlWords() || CampEngine::CurrentCampType() != eCampType::MAIN) co_return;
    const float readingSeconds = ToastEffect::ReadingSeconds(Utils::GetLocalString(SwirlAtTheEdgeText));
    const auto running = [] { return CampEngine::IsConstructed() ? &CampEngine::Mod_BlackHoleMgr() : nullptr; };
    const auto place = [running]() -> std::optional<Vec3> {
        const ModuleBlackHoleManager* manager = running();
        const std::optional<Vec2> point = manager ? manager->PlaceToNameTheSwirl() : std::nullopt;
        return point ? std::optional(Vec3(*point, 0)) : std::nullopt;
    };
    const auto stillTrue = [running, place, readingSeconds] {
        const ModuleBlackHoleManager* manager = running();
        return manager && manager->IsBlackHoleShown() && !IsSwirlNamed() && SwirlStaysFor(readingSeconds) && place();
    };
    const auto shown = [] {
        PlayerPrefsManager::SetInt(SwirlNamedKey, 1);
        // Off all of it that the screen shows, under the bars too. The words outlast the camp when it is torn down
        // under them, so they find the swirl anew each time.
        ToastMessage::KeepInSightOnTheBoard([] {
            if (!CampEngine::IsConstructed()) return std::vector<Rect>();
            return CampEngine::Mod_BlackHoleMgr().SwirlDrawnIn(CampEngine::WorldCamera().ViewRect());
        });
    };
    // Named as it grows in, it would look bigger than the words say.
    co_await Seconds(BLACK_HOLE_SCALE_DURATION);
    while (!IsSwirlNamed()) {
        co_await NextFrame();
        if (!SwirlStaysFor(readingSeconds) || IsOwnWordsInView()) co_return;
        // Under a window, as the day's gift that opens as an island goes home, the swirl is out of sight all the same.
        if (const Popups* popups = ServiceSlot<Popups>::Get(); popups && popups->IsShowingPopup()) continue;
        if (!stillTrue()) continue;
        // While they wait their turn the rim may leave the view: they are let go then, and wait for it anew.
        const auto isLetGo = std::make_shared<bool>(false);
        const auto whileTrue = [stillTrue, isLetGo] {
            if (!stillTrue()) *isLetGo = true;
            return !*isLetGo;
        };
        ToastMessage::ShowWordsToReadOverInTurn(SwirlAtTheEdgeText, place, whileTrue, shown);
        while (!IsSwirlNamed() && !*isLetGo) co_await NextFrame();
    }
    while (ToastMessage::IsStillReading(SwirlAtTheEdgeText)) {
        co_await NextFrame();
        if (!SwirlShownIn(OpenView())) ToastMessage::PutAway(SwirlAtTheEdgeText);
    }
}

bool ModuleBlackHoleManager::IsSwirlNamed() {
    return PlayerPrefsManager::GetInt(SwirlNamedKey) > 0;
}

Rect ModuleBlackHoleManager::OpenView() {
    return HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
}

bool ModuleBlackHoleManager::IsOwnWordsInView() const {
    const Handle<SceneObject> words = SwirlWords();
    return words && OpenView().Contains(Widget::Of(*words).WorldRect().Centre());
}

std::optional<Vec2> ModuleBlackHoleManager::PlaceToNameTheSwirl() const {
    const Rect open = OpenView();
    const std::optional<Vec2> shown = SwirlRimShownIn(open);
    if (!shown || IsOwnWordsInView()) return std::nullopt;
    // Over the part in sight, far enough in from the edge that the words stand whole on the screen.
    const Rect inside{open.min + Vec2(SwirlWordsInset), glm::max(open.min, open.max - Vec2(SwirlWordsInset))};
    return glm::clamp(*shown, inside.min, inside.max);
}

std::optional<Vec2> ModuleBlackHoleManager::SwirlRimShownIn(const Rect& area) const {
    const std::optional<Vec2> nearest = SwirlShownIn(area);
    if (!nearest) return std::nullopt;
    const Handle<SpriteRenderer> hole = _goBlockhole->GetComponentInChildren<SpriteRenderer>();
    // The nearest point lies on the area's edge where the swirl's middle is outside it: a rim in sight goes on inwards.
    const Vec2 inwards = area.Centre() - *nearest;
    const float length = glm::length(inwards);
    if (length <= SwirlRimInView) return nearest;
    if (!ShowsAt(*hole, *nearest + inwards * (SwirlRimInView / length))) return std::nullopt;
    return nearest;
}

std::vector<Rect> ModuleBlackHoleManager::SwirlDrawnIn(const Rect& area) const {
    const Handle<SpriteRenderer> hole = _goBlockhole ? _goBlockhole->GetComponentInChildren<SpriteRenderer>() : nullptr;
    if (!hole || !_goBlockhole->IsActive()) return {};
    const std::optional<Rect> drawn = hole->Bounds();
    if (!drawn || !drawn->Overlaps(area)) return {};
    const Rect part = drawn->Intersection(area);
    const Vec2 cell = part.Size() / Vec2(SwirlColumns, SwirlRows);
    const PictureHit picture(*hole);
    // A cell counts where the picture shows at any of its corners, so that the rows hold all of its rim.
    std::vector<std::vector<bool>> corners(SwirlRows + 1, std::vector<bool>(SwirlColumns + 1));
    for (int row = 0; row <= SwirlRows; ++row) {
        for (int column = 0; column <= SwirlColumns; ++column) {
            corners[row][column] = picture.ShowsAt(part.min + cell * Vec2(column, row));
        }
    }
    std::vector<Rect> rows;
    for (int row = 0; row < SwirlRows; ++row) {
        std::optional<int> first;
        int last = 0;
        for (int column = 0; column < SwirlColumns; ++column) {
            if (!corners[row][column] && !corners[row][column + 1] && !corners[row + 1][column] &&
                !corners[row + 1][column + 1]) {
                continue;
            }
            if (!first) first = column;
            last = column;
        }
        // The picture is one round whole: in each row it shows over one run.
        if (first) {
            rows.push_back({part.min + cell * Vec2(*first, row), part.min + cell * Vec2(last + 1, row + 1)});
        }
    }
    return rows;
}

std::optional<Vec2> ModuleBlackHoleManager::SwirlShownIn(const Rect& area) const {
    const Handle<SpriteRenderer> hole = _goBlockhole ? _goBlockhole->GetComponentInChildren<SpriteRenderer>() : nullptr;
    if (!hole || !_goBlockhole->IsActive()) return std::nullopt;
    const std::optional<Rect> drawn = hole->Bounds();
    if (!drawn || !drawn->Overlaps(area)) return std::nullopt;
    // It is round: the corner of its box may lie in the area with none of the swirl there.
    const Vec2 nearest = glm::clamp(drawn->Centre(), area.min, area.max);
    if (!ShowsAt(*hole, nearest)) return std::nullopt;
    return nearest;
}

void ModuleBlackHoleManager::ShowBonusMissionSlot(bool isActive) {
    _slotTween.Kill();
    if (isActive && User().IsShowBonusMissionSlot()) {
        SetBonusMissionSlot();
        SetBonusMissionSlotAdsBtn();
        if (!_goSlotRoot) return;
        _goSlotRoot->SetLocalScale(0);
        _goSlotRoot->SetActive(true);
        _slotTween = Tweens::Scale(*_goSlotRoot, 1, SlotSeconds).OnComplete({this, [this] {
                                                                                 Show(_btnMerge,
                                                                                      User().IsPlayableBonusMission());
                                                                             }});
        return;
    }
    Show(_btnMerge, false);
    Show(_btnMissionStatus, false);
    if (!_goSlotRoot) return;
    if (std::exchange(_isStartBonusMission, false)) {
        _goSlotRoot->SetActive(false);
        return;
    }
    _goSlotRoot->SetLocalScale(1);
    _slotTween = Tweens::Scale(*_goSlotRoot, 0, SlotSeconds).OnComplete({this, [this] {
                                                                             if (_goSlotRoot)
                                                                                 _goSlotRoot->SetActive(false);
                                                                         }});
}

void ModuleBlackHoleManager::SetBonusMissionSlot() {
    const int credits = User().BonusMissionCount;
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i]) _slots[i]->SetActive(static_cast<int>(i) < credits);
    }
}

void ModuleBlackHoleManager::SetBonusMissionSlotAdsBtn() {
    const int firstUnlit = User().BonusMissionCount;
    const bool isEnable = IsMissionBoosterEnable();
    for (size_t i = 0; i < _slotsAdsMissionBooster.size(); ++i) {
        Show(_slotsAdsMissionBooster[i], isEnable && static_cast<int>(i) == firstUnlit);
    }
}

bool ModuleBlackHoleManager::IsMissionBoosterEnable() const {
    return _missionBoosterCount >= 1 && User().Missionlevel > MISSION_BOOSTER_MIN_LEVEL;
}

void ModuleBlackHoleManager::OnClickStartBonusMission() {
    if (_isStartBonusMission) return;
    _isStartBonusMission = true;
    Show(_btnMerge, false);
    if (_slotAnimator) _slotAnimator->SetTrigger("merge");
    StartRoutine(StartBonusMissionLater());
}

Routine ModuleBlackHoleManager::StartBonusMissionLater() {
    co_await Seconds(StartBonusMissionSeconds);
    CampEngine::StartBonusMission();
}

void ModuleBlackHoleManager::OnClickMissionStatus() {
    if (_isUseMissionBooster) return;
    _prevPearl = User().Pearl;
    _tooltipRoutine.Stop();
    if (_textInfo) {
        _textInfo->SetText(fmt::format("{} \"{}\" {}", Utils::GetLocalString(InfoPrefixText), User().Missionlevel - 1,
                                       Utils::GetLocalString(InfoSuffixText)));
    }
    Show(_goTooltipRoot, true);
    Show(_btnMissionBooster, IsMissionBoosterEnable());
    Show(_btnAdsMissionBooster, false);
    const int seconds = CampUtility::GetRemainedTimeForNextMissionOpen();
    if (seconds < 1) return;
    _remainTime = CampUtility::GetRemainedTimeForNextMissionOpenMinutes() / 10 * 10;
    _tooltipRoutine = StartRoutine(Tooltip(static_cast<float>(seconds), TOOLTIP_DURATION));
}

Routine ModuleBlackHoleManager::Tooltip(float seconds, float shown) {
    while (shown > 0) {
        UpdateTimer(static_cast<int>(seconds));
        co_await NextFrame();
        seconds -= Time::Delta();
        shown -= Time::Delta();
    }
    Show(_goTooltipRoot, false);
    Show(_btnMissionBooster, false);
}

void ModuleBlackHoleManager::CloseTooltip() {
    _tooltipRoutine.Stop();
    Show(_goTooltipRoot, false);
    Show(_btnMissionBooster, false);
}

void ModuleBlackHoleManager::UpdateTimer(int sec) {
    if (sec == _progressSec) return;
    _progressSec = sec;
    if (_textTime) _textTime->SetText(CountdownText(sec));
}

void ModuleBlackHoleManager::OnClickMissionBooster() {
    CloseTooltip();
    _pricePearl = GetMissionBoosterPrice();
    if (BoardOffers* offers = ServiceSlot<BoardOffers>::Get()) {
        offers->OfferMissionBooster({this, &ModuleBlackHoleManager::OnAdsMissionBoosterPopupCallback},
                                    {this, &ModuleBlackHoleManager::OnMissionBoosterPopupClose}, _pricePearl);
    }
}

void ModuleBlackHoleManager::OnMissionBoosterPopupClose(bool isUseMissionBooster) {
    _isUseMissionBooster = isUseMissionBooster;
    if (!isUseMissionBooster) return;
    UseMissionBooster();
    AppEventManager::Instance().SendSummonedMissionIslandNow(_remainTime, _pricePearl, _prevPearl);
}

void ModuleBlackHoleManager::OnAdsMissionBoosterPopupCallback() {
    UseMissionBooster();
}

void ModuleBlackHoleManager::UseMissionBooster() {
    _isUseMissionBooster = true;
    _missionBoosterCount = std::max(_missionBoosterCount - 1, 0);
    PlayerPrefsManager::SetInt(PlayerPrefsManager::MISSION_BOOSTER_COUNT, _missionBoosterCount);
    CampEngine::SetNextMissionDelay(NextMissionDelaySeconds);
    StartRoutine(ClearBoosterUseLater());
}

Routine ModuleBlackHoleManager::ClearBoosterUseLater() {
    co_await Seconds(NextMissionDelaySeconds);
    _isUseMissionBooster = false;
}

int ModuleBlackHoleManager::GetMissionBoosterPrice() const {
    return MissionBoosterPrice(CampUtility::GetRemainedTimeForNextMissionOpen(), User().BonusMissionLevel,
                               User().Missionlevel);
}

void ModuleBlackHoleManager::InitMissionBooster() {
    const DateTime now = DateTime::Now();
    const std::string stamp = PlayerPrefsManager::GetString(PlayerPrefsManager::MISSION_BOOSTER_TIME);
    if (stamp.empty() || Utils::IsLocalTimeOverNight(stamp)) return ResetMissionBooster(now.ToString(TIME_FORMAT));
    // A stamp more than a day ahead means the clock went back: the allowance starts again, a day ahead.
    if (Utils::IsLocalTimeOverDate(stamp, 1))
        return ResetMissionBooster((now + TimeSpan::FromDays(1)).ToString(TIME_FORMAT));
    _missionBoosterTime = stamp;
    _missionBoosterCount = PlayerPrefsManager::GetInt(PlayerPrefsManager::MISSION_BOOSTER_COUNT, MISSION_BOOSTER_MAX);
}

void ModuleBlackHoleManager::ResetMissionBooster(const std::string& stamp) {
    PlayerPrefsManager::SetInt(PlayerPrefsManager::MISSION_BOOSTER_COUNT, MISSION_BOOSTER_MAX);
    PlayerPrefsManager::SetString(PlayerPrefsManager::MISSION_BOOSTER_TIME, stamp);
    _missionBoosterTime = stamp;
    _missionBoosterCount = MISSION_BOOSTER_MAX;
}
