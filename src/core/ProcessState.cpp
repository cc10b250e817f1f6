/*
 * Keeps clean-up functions on a stack and runs them last in, first out.
 */
#include "core/ProcessState.h"

#include <vector>

namespace {

std::vector<std::function<void()>> cleanUps;

}  // namespace

void ProcessState::AtReset(std::function<void()> cleanUp) {
    cleanUps.push_back(std::move(cleanUp));
}

void ProcessState::Reset() {
    while (!cleanUps.empty()) {
        const auto cleanUp = std::move(cleanUps.back());
        // Removed before it runs, so a clean-up may add another, which this loop then runs too.
        cleanUps.pop_back();
        cleanUp();
    }
}
