#include <gtest/gtest.h>

#include "base/Guard.h"

namespace {

/// Fails a test that leaves a counted error behind. A test that expects one takes it with `CountedErrors::Take`.
class CountedErrorCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { EXPECT_EQ(CountedErrors::Take(), 0) << "unhandled errors"; }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CountedErrorCheck);
    return RUN_ALL_TESTS();
}
