#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/board/CampEngineModule.h"
#include "engine/tweens/Tween.h"

class Animator;
class BonusMissionSlot;
class Button;
class Label;

/// Whether the black hole shows.
enum class BlackHoleState { Enable = 0, Disable = 1 };

/// The black hole that stands in the main camp where the next mission island will rise. Beside it the bonus-mission
/// slots show the credits held, and its status button tells the time to the next island and offers the booster that
/// calls it at once, a few times a day.
class ModuleBlackHoleManager final : public CampEngineModule {
public:
    static constexpr float TOOLTIP_DURATION = 7.0f;
    static constexpr int MISSION_BOOSTER_MIN_LEVEL = 10;
    static constexpr float BLACK_HOLE_SCALE_DURATION = 1.0f;
    static constexpr int MISSION_BOOSTER_MAX = 3;
    static constexpr const char* TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";
    /// "The next island rises from that purple swirl.": the swirl named beside its rim, where its own words lie out of
    /// sight.
    static constexpr int SwirlAtTheEdgeText = 512010;

    void Construct() override;
    void Init() override;
    void Release() override { _bInited = false; }
    void Destroy() override {}

    /// The black hole, and the words over its middle that say what it is.
    Handle<SceneObject> Swirl() const { return _goBlockhole; }
    Handle<SceneObject> SwirlWords() const { return _swirlWord ? _swirlWord->FindDescendant("swirlWord") : nullptr; }
    /// The point of `area` of the world nearest the swirl's middle, where its picture shows; none where none of it
    /// shows in the area.
    std::optional<Vec2> SwirlShownIn(const Rect& area) const;
    /// As `SwirlShownIn`, where the swirl reaches far enough into the area for its rim to be seen there.
    std::optional<Vec2> SwirlRimShownIn(const Rect& area) const;
    /// Whether the swirl shows with its rim in the part of the view that the bars and button columns leave open.
    bool IsRimInSight() const { return IsBlackHoleShown() && SwirlRimShownIn(OpenView()).has_value(); }
    /// Where the swirl's picture shows in `area`, as rows of the world: it is round and far bigger than the view, so
    /// words beside its rim keep off what shows of it, not off its square box, which covers the view.
    std::vector<Rect> SwirlDrawnIn(const Rect& area) const;

    /// Grows the black hole in, or shrinks it away.
    void BlackHoleFadeInOut(bool isActive);
    void ShowBonusMissionSlot(bool isActive);
    void SetBonusMissionSlot();
    void SetBonusMissionSlotAdsBtn();
    bool IsMissionBoosterEnable() const;
    int GetMissionBoosterPrice() const;
    void InitMissionBooster();
    void ResetMissionBooster(const std::string& stamp);
    void UpdateTimer(int sec);

    void OnClickStartBonusMission();
    void OnClickMissionStatus();
    void OnClickMissionBooster();
    void OnClickAdsMissionBooster() { OnClickMissionBooster(); }
    /// The pearls' answer: true when they were spent.
    void OnMissionBoosterPopupClose(bool isUseMissionBooster);
    /// The advertisement was watched, or the free attempt taken.
    void OnAdsMissionBoosterPopupCallback();

    int MissionBoosterCount() const { return _missionBoosterCount; }
    bool IsBlackHoleShown() const { return _goBlockhole && _goBlockhole->IsActive(); }
    BlackHoleState GetState() const { return IsBlackHoleShown() ? BlackHoleState::Enable : BlackHoleState::Disable; }
    bool IsBonusMissionSlotShown() const { return _goSlotRoot && _goSlotRoot->IsActive(); }
    const std::string& MissionBoosterTime() const { return _missionBoosterTime; }
    /// "1d 2h 3m", "1h 30m 0s", "2m 5s" or "59s"; "0s" below one second. The booster popup counts down the same way.
    static std::string CountdownText(int sec);
    /// The pearls that call the next island that many seconds early.
    static int MissionBoosterPrice(int secondsLeft, int bonusMissionLevel, int missionLevel);

private:
    void InitMain();
    void InitDisable();
    void CloseTooltip();
    void UseMissionBooster();
    Routine Fade(float from, float to, bool isActive);
    Routine NameTheSwirlWhereItShows();
    /// Whether words beside its rim have named the swirl: it is named so once.
    static bool IsSwirlNamed();
    /// The part of the view that the bars and the button columns leave open.
    static Rect OpenView();
    bool IsOwnWordsInView() const;
    /// Where words beside its rim name the swirl, while its rim is in sight and its own words are not.
    std::optional<Vec2> PlaceToNameTheSwirl() const;
    Routine Tooltip(float seconds, float shown);
    Routine StartBonusMissionLater();
    Routine ClearBoosterUseLater();

    Handle<SceneObject> _goBlockhole;
    Handle<Button> _btnMerge;
    Handle<Button> _btnMissionStatus;
    Handle<Button> _btnMissionBooster;
    Handle<Button> _btnAdsMissionBooster;
    Handle<SceneObject> _goSlotRoot;
    Handle<Animator> _slotAnimator;
    std::array<Handle<BonusMissionSlot>, 3> _slots;
    std::array<Handle<Button>, 3> _slotsAdsMissionBooster;
    Handle<SceneObject> _goTooltipRoot;
    /// What the swirl is, shown with it.
    Handle<SceneObject> _swirlWord;
    Handle<Label> _textTime;
    Handle<Label> _textInfo;
    Handle<Animator> _animatorLayeredEffect;
    RoutineHandle _fadeRoutine;
    RoutineHandle _namingRoutine;
    RoutineHandle _tooltipRoutine;
    Tween _slotTween;

    std::string _missionBoosterTime;
    int _progressSec = -1;
    int _missionBoosterCount = MISSION_BOOSTER_MAX;
    int _remainTime = 0;
    int _prevPearl = 0;
    int _pricePearl = 0;
    bool _isStartBonusMission = false;
    bool _isUseMissionBooster = false;
};
