#include <functional>
#include <random>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ui/world/GivingWay.h"

namespace {

/// The least sideways move off `pictures`, worked out the long way: every picture weighed at every move.
float BesidePicturesTheLongWay(const Rect& name, const std::vector<Rect>& pictures,
                               const std::function<bool(float)>& allowed) {
    const auto covered = [&](float by) {
        float sum = 0;
        for (const Rect& picture : pictures) {
            const Vec2 common = GivingWay::Moved(name, Vec2(by, 0)).Intersection(picture).Size();
            if (common.x > 0 && common.y > 0) sum += common.x * common.y;
        }
        return sum;
    };
    float best = 0;
    float least = covered(0);
    for (int step = 1; step <= 4 && least > 0; ++step) {
        for (const float sign : {-1.0f, 1.0f}) {
            const float by = sign * name.Size().x / 2 * step / 4;
            if (allowed && !allowed(by)) continue;
            if (const float area = covered(by); area < least) {
                least = area;
                best = by;
            }
        }
    }
    return best;
}

}  // namespace

// A name steps off the pictures about it by the same move as when every picture is weighed at every step: those that
// it shares no height with, or that lie farther aside than it can step, are the only ones left out. The pictures lie
// just within and just beyond its reach, above and below it, and at random.
TEST(GivingWayTest, ANameStepsOffThePicturesAsIfEveryPictureWereWeighed) {
    const Rect name{{100, 50}, {180, 70}};
    const Rect right{{170, 55}, {230, 65}};
    const Rect justLeft{{60, 40}, {99, 80}};
    // By hand, with the move each gives: off one that it overlaps on the right, to the left; not with one just beyond
    // its left edge that a step left would cover more of; none for one out of reach, nor for those it only touches
    // above and below, nor for one wider than it that any step leaves covered as much.
    const struct {
        std::vector<Rect> pictures;
        float by;
    } byHand[] = {
        {{right}, -10},
        {{right, justLeft}, 0},
        {{{{221, 55}, {260, 65}}}, 0},
        {{{{120, 70}, {140, 90}}, {{120, 30}, {140, 50}}}, 0},
        {{{{0, 60}, {300, 61}}}, 0},
    };
    std::vector<std::vector<Rect>> cases;
    for (const auto& c : byHand) {
        EXPECT_EQ(GivingWay::BesidePictures(name, c.pictures), c.by) << "case " << cases.size();
        cases.push_back(c.pictures);
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-100, 400);
    std::uniform_real_distribution<float> extent(1, 120);
    for (int i = 0; i < 300; ++i) {
        std::vector<Rect> pictures;
        for (int j = 0; j < 1 + i % 12; ++j) {
            const Vec2 corner(coordinate(random), coordinate(random) / 4);
            pictures.push_back(Rect::FromSize(corner, Vec2(extent(random), extent(random))));
        }
        cases.push_back(pictures);
    }
    const std::function<bool(float)> rightOnly = [](float by) { return by > 0; };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (const auto& allowed : {std::function<bool(float)>{}, rightOnly}) {
            SCOPED_TRACE(fmt::format("case {}{}", i, allowed ? ", stepping right only" : ""));
            EXPECT_EQ(GivingWay::BesidePictures(name, cases[i], allowed),
                      BesidePicturesTheLongWay(name, cases[i], allowed));
        }
    }
}
