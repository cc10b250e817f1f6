#pragma once

#include <functional>
#include <string>

#include "app/Options.h"

/// What a program that runs the game says about itself in its help.
struct ProgramInfo {
    std::string name;
    std::string description;
    std::string footer;
    /// Where to put the name of a file given after the options; null when the program takes none.
    std::string* file = nullptr;
    /// Offers --aloud, which sets `Options::isAloud`, when the program can play on virtual time.
    bool offersAloud = false;
};

/// The whole of a `main`: reads the options and gives the exit code of `run`. It answers --help and --version itself.
/// A bad option, or an exception from `run`, is one line on standard error and a failure.
int RunProgram(int argc, const char* const* argv, const ProgramInfo& program, const std::function<int(Options)>& run);
