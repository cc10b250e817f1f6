#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Guard.h"
#include "base/Log.h"
#include "base/text/Text.h"

/// Keeps the log's lines for a test to look at, and prints the errors among them if the test fails.
class CapturedLog : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    ~CapturedLog() override {
        if (!testing::Test::HasFailure() && CountedErrors::Count() == 0) return;
        for (const std::string& error : Errors()) fmt::print(stderr, "logged: {}\n", error);
    }

    void Write(LogLevel level, std::string_view line) override { _lines.push_back({level, std::string(line)}); }

    const std::vector<Line>& Lines() const { return _lines; }
    void Clear() { _lines.clear(); }

    /// How many lines hold the text.
    int Count(std::string_view part) const {
        const auto holdsPart = [part](const Line& line) { return Text::Contains(line.text, part); };
        return static_cast<int>(std::ranges::count_if(_lines, holdsPart));
    }
    bool Contains(std::string_view part) const { return Count(part) > 0; }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const Line& line : _lines) {
            if (line.level == LogLevel::Error) errors.push_back(line.text);
        }
        return errors;
    }

private:
    std::vector<Line> _lines;
};
