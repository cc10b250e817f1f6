#include <cstdlib>

#include "app/CommandLine.h"
#include "app/WindowedGame.h"

int main(int argc, char** argv) {
    const ProgramInfo program{.name = "quillmara", .description = "A merge game on a floating island."};
    return RunProgram(argc, argv, program, [](const Options& options) {
        WindowedGame(options).Run();
        return EXIT_SUCCESS;
    });
}
