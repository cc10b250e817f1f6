/*
 * Logs each reported error and keeps one running total, which callers read or take and reset.
 */
#include "base/Guard.h"

#include "base/Log.h"

namespace {

int count = 0;

}  // namespace

void CountedErrors::Report(std::string_view where, std::string_view what) {
    ++count;
    Log::Error("Unhandled error in {}: {}", where, what);
}

int CountedErrors::Count() {
    return count;
}

int CountedErrors::Take() {
    return std::exchange(count, 0);
}
