/*
 * Writes the current call stack as text, from at most 16 frames.
 */
#include "base/CallStack.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <execinfo.h>

std::string CallStackText() {
    constexpr int MaxFrames = 16;
    std::array<void*, MaxFrames> frames{};
    const int count = backtrace(frames.data(), MaxFrames);
    // One free releases every line, since backtrace_symbols returns a single block.
    const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(frames.data(), count), &std::free);

    std::string text;
    // Frame 0 is this function itself.
    for (int i = 1; lines && i < count; ++i) text.append(lines.get()[i]).append("\n");
    return text;
}
