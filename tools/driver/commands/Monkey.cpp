#include "driver/Driver.h"
#include "engine/widgets/WidgetSearch.h"

namespace {

/// Plays at random, in the proportions of an impatient player.
class Monkey {
public:
    /// One that stays turns down every offer to quit, as a player who plays on for hours does.
    Monkey(Driver& driver, bool stays) : _driver(driver), _stays(stays) {}

    void Act() {
        if (_stays && WidgetSearch::FindVisible("buttonQuit")) return _driver.Press(Key::Escape);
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

    float Fraction() { return _driver.Chance().NextFraction(); }

    Vec2 AnyPoint() {
        const float x = Fraction();
        return Vec2(x, Fraction()) * Vec2(World::Current().ScreenSize());
    }

    void Pinch() {
        using enum FingerEvent::Action;
        for (const FingerEvent::Action action : {Press, Move, Release}) {
            for (const int finger : {0, 1}) _driver.Send(FingerEvent{action, AnyPoint(), finger});
        }
    }

    Driver& _driver;
    bool _stays;
};

void RunMonkey(Driver& driver, Arguments& arguments) {
    const TimeSpan end = driver.GetClock().Monotonic() + TimeSpan::FromSeconds(arguments.Seconds());
    const bool stays = arguments.Accept("stay");
    while (driver.GetClock().Monotonic() < end) {
        Monkey(driver, stays).Act();
        // It may have found the way out.
        if (!driver.IsRunning()) driver.Relaunch();
    }
}

const Register<Command> MonkeyCommand(
    "monkey", {"S [stay]",
               "S seconds of seeded random input; with stay, it turns down each offer to quit, and the game runs on "
               "until the script quits it",
               RunMonkey});

}  // namespace
