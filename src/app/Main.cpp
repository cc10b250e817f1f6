#include <cstdlib>
#include <exception>

#include "app/CommandLine.h"
#include "app/WindowedGame.h"
#include "platform/window/GameWindow.h"

int main(int argc, char** argv) {
    const ProgramInfo program{.name = "quillmara", .description = "A merge game on a floating island."};
    return RunProgram(argc, argv, program, [](const Options& options) {
        try {
            WindowedGame(options).Run();
        } catch (const std::exception& error) {
            // A player who started the game from the desktop sees no terminal.
            GameWindow::ShowError("Quillmara", error.what());
            throw;
        }
        return EXIT_SUCCESS;
    });
}
