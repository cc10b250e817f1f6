#include <algorithm>
#include <optional>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "driver/Driver.h"
#include "driver/commands/CellPoints.h"
#include "driver/commands/Lessons.h"
#include "engine/drawing/Camera.h"
#include "engine/widgets/WidgetSearch.h"
#include "tutorial/ModuleTutorialManager.h"
#include "tutorial/TutorialAnimationController.h"
#include "tutorial/dialogue/PopupDialogue.h"
#include "ui/popups/PopupManager.h"

namespace {

/// Plays at random, in the proportions of an impatient player, who now and then does what a lesson shows.
class Monkey {
public:
    /// One that stays turns down every offer to quit, as a player who plays on for hours does. One that heeds does now
    /// and then what a lesson shows; else its input is stray, and never more likely to be what the lesson asks.
    Monkey(Driver& driver, bool stays, bool heeds) : _driver(driver), _stays(stays), _heeds(heeds) {}

    void Act() {
        if (_stays && WidgetSearch::FindVisible("buttonQuit")) return _driver.Press(Key::Escape);
        if (_heeds && Fraction() < FollowsLessonShare && FollowLesson()) return;
        const std::int64_t percent = _driver.Chance().NextInteger(0, 100);
        if (percent < 45) {
            _driver.Tap(AnyPoint());
        } else if (percent < 80) {
            const Vec2 from = AnyPoint();
            const Vec2 to = glm::mix(from, AnyPoint(), Fraction());
            _driver.Drag(from, to, Fraction() * LongestMoveSeconds);
        } else if (percent < 85) {
            _driver.Send(WheelEvent{(Fraction() * 2 - 1) * MostNotches});
        } else if (percent < 89) {
            Pinch();
        } else if (percent < 92) {
            _driver.Press(Key::Escape);
        } else {
            _driver.Wait(Fraction() * LongestMoveSeconds);
        }
    }

private:
    static constexpr float LongestMoveSeconds = 0.6f;
    static constexpr float MostNotches = 3;
    /// How often a careless player does what a lesson shows, when it shows something: its talk, a move or a thing.
    static constexpr float FollowsLessonShare = 0.1f;

    float Fraction() { return _driver.Chance().NextFraction(); }

    Vec2 AnyPoint() {
        const float x = Fraction();
        return Vec2(x, Fraction()) * Vec2(World::Current().ScreenSize());
    }

    /// Goes on with the lesson's talk, makes the move that the lesson's hand shows, or that its dim leaves open, or
    /// taps what a mark points at: twice where the mark asks for a double tap. False when nothing on the board is
    /// pointed at, or it lies out of reach.
    bool FollowLesson() {
        if (!CampEngine::IsInited() || !CurrentCamp()) return false;
        if (IsTalking()) {
            // The lesson's talk goes on by its button.
            for (const char* button : {"next", "check"}) {
                if (const Handle<Widget> shown = WidgetSearch::FindVisible(button)) {
                    _driver.Tap(*shown);
                    return true;
                }
            }
            return false;
        }
        try {
            if (const auto move = ShownHandMove()) {
                _driver.Drag(CellPoint(move->first), CellPoint(move->second));
                return true;
            }
            const TutorialAnimationController& step = CampEngine::Mod_TutorialMgr().AnimationController();
            if (step.LimitControl() && step.IsJustDim() && !step.LitCells().empty()) {
                // The first lit cell holds the step's thing; any other lit cell takes it.
                const auto& lit = step.LitCells();
                if (lit.size() == 1) {
                    _driver.Tap(CellPoint(lit.front()));
                } else {
                    const auto onto = _driver.Chance().NextInteger(1, static_cast<std::int64_t>(lit.size()));
                    _driver.Drag(CellPoint(lit.front()), CellPoint(lit[static_cast<std::size_t>(onto)]));
                }
                return true;
            }
            for (const auto& object : CurrentCamp()->GetAllObjects([](const CampObjectBase& each) {
                     return each.Campcell() && (each.IsArrowGuideShown() || each.IsDoubleTabGuideShown());
                 })) {
                const Vec2 point = CellPoint(object->Campcell()->Pos());
                const bool twice = object->IsDoubleTabGuideShown();
                _driver.Tap(point);
                if (twice) _driver.Tap(point);
                return true;
            }
            // A bubble that pulses to be picked out, or else the latest to come: a lesson asks for it to be popped.
            const auto bubbles = CampEngine::Mod_FloatingObjectMgr().GetBubbles();
            const auto pulsing =
                std::ranges::find_if(bubbles, [](const auto& each) { return each && each->IsPulsing(); });
            const Handle<FloatingObj> bubble = pulsing != bubbles.end() ? *pulsing
                                               : bubbles.empty()        ? nullptr
                                                                        : bubbles.back();
            if (bubble) return TapOrSeek(Vec2(bubble->Position()));
        } catch (const DriveError&) {
            // Off the screen or under a window: the player does something else.
        }
        return false;
    }

    static bool IsTalking() {
        using Quillmara::UI::Dialogue::PopupDialogue;
        const auto popup = PopupManager::Registered()
                               ? PopupManager::Instance().Get<PopupDialogue>(E_Resource::Popup_Dialogue)
                               : nullptr;
        return popup && popup->IsPlaying();
    }

    /// Taps a point of the world where it shows in the open; else pans the view toward it by a drag on empty ground
    /// near the middle of the view, as far as half the window at a time.
    bool TapOrSeek(Vec2 world) {
        if (const auto point = OpenScreenPoint(world)) {
            _driver.Tap(*point);
            return true;
        }
        const Camera& camera = CampEngine::WorldCamera();
        const Vec2 size(World::Current().ScreenSize());
        const Vec2 middle = size / 2.0f;
        std::optional<Vec2> from;
        for (const CampCell* cell :
             CellsNearest(camera.ScreenToWorld(middle), [](const CampCell& cell) { return cell.IsEmpty(); })) {
            if ((from = OpenScreenPoint(Vec2(cell->DisplayPos())))) break;
        }
        if (!from) return false;
        Vec2 by = middle - camera.WorldToScreen(world);
        const float most = std::min(size.x, size.y) / 2;
        if (glm::length(by) > most) by *= most / glm::length(by);
        _driver.Drag(*from, glm::clamp(*from + by, Vec2(0), size - Vec2(1)), LongestMoveSeconds);
        return true;
    }

    void Pinch() {
        using enum FingerEvent::Action;
        for (const FingerEvent::Action action : {Press, Move, Release}) {
            for (const int finger : {0, 1}) _driver.Send(FingerEvent{action, AnyPoint(), finger});
        }
    }

    Driver& _driver;
    bool _stays;
    bool _heeds;
};

void RunMonkey(Driver& driver, Arguments& arguments) {
    const TimeSpan end = driver.GetClock().Monotonic() + TimeSpan::FromSeconds(arguments.Seconds());
    const bool stays = arguments.Accept("stay");
    const bool heeds = !arguments.Accept("stray");
    while (driver.GetClock().Monotonic() < end) {
        Monkey(driver, stays, heeds).Act();
        // It may have found the way out.
        if (!driver.IsRunning()) driver.Relaunch();
    }
}

const Register<Command> MonkeyCommand(
    "monkey", {"S [stay] [stray]",
               "S seconds of seeded random input, now and then doing what a lesson shows; with stay, it turns down "
               "each offer to quit, and the game runs on until the script quits it; with stray, it never heeds a "
               "lesson",
               RunMonkey});

}  // namespace
