/*
 * Plays a script from a file or from standard input through one driver, and fails when a command
 * throws or when errors were counted along the way.
 */
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "base/Guard.h"
#include "driver/Driver.h"

namespace {

std::string CommandList() {
    std::string list = "Commands (X and Y are window pixels from the top left):";
    for (const auto& [name, command] : Register<Command>::All()) {
        // The first column is padded to 34 characters; a longer entry is not cut but pushes its
        // help text along.
        list += fmt::format("\n  {:<34}{}", name + " " + command.usage, command.help);
    }
    return list;
}

void Play(const Options& options, std::istream& script, std::string_view source) {
    Driver driver(options);
    driver.Run(script, source);
    driver.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    std::string file;
    const ProgramInfo program{.name = "drive",
                              .description = "Plays Quillmara from a script, with no window and on virtual time.",
                              .footer = CommandList(),
                              .file = &file,
                              .offersAloud = true};
    return RunProgram(argc, argv, program, [&](const Options& options) {
        if (file.empty()) {
            Play(options, std::cin, "input");
        } else if (std::ifstream script(file); script && !std::filesystem::is_directory(file)) {
            Play(options, script, file);
        } else {
            // Some platforms open a directory as a stream that yields nothing, which would pass
            // for an empty script.
            throw DriveError("Cannot read " + file);
        }
        // By now `Play` has quit the game, so errors counted while quitting are included.
        if (CountedErrors::Count() > 0) throw DriveError(fmt::format("unhandled errors: {}", CountedErrors::Count()));
        return EXIT_SUCCESS;
    });
}
