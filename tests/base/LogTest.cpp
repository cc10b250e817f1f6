/*
 * Checks which lines a log subscription hears, and for how long.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/LogSubscription.h"

namespace {

TEST(LogTest, AListenerHearsEveryThreadWhileItLivesButNotWhatItWritesItself) {
    std::vector<std::string> heard;
    {
        const Log::Subscription subscription([&](LogLevel level, std::string_view line) {
            heard.push_back(std::string(level == LogLevel::Error ? "E " : "I ") + std::string(line));
            // If this line came back to the listener, it would echo its own echo without end.
            Log::Info("echo of {}", line);
        });
        Log::Info("one");
        // Joined at once, so the thread has finished with the list before it is read below.
        std::thread([] { Log::Error("two"); }).join();
    }
    Log::Info("three");
    EXPECT_EQ(heard, (std::vector<std::string>{"I one", "E two"}));
}

}  // namespace
