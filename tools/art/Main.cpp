/*
 * Reads the command line and runs one of four subcommands: compile, index, icon or preview. They
 * share the variables for the art folder, the output and the plain arguments. Parsing fills these
 * and then runs the chosen command's callback, so the work itself happens inside `app.parse`, and
 * its exceptions end in the handlers around that call.
 */
#include <algorithm>
#include <iostream>
#include <iterator>

#include <CLI/CLI.hpp>

#include "art/ArtCompiler.h"
#include "engine/drawing/ContactSheet.h"

namespace {

/// How large the board is at the usual zoom, in a window 720 pixels high.
constexpr float SmallPixelsPerUnit = 0.48f;
constexpr Color Paper{0.99f, 0.94f, 0.85f};

void Preview(const ArtCompiler& compiler, std::span<const std::string> files, const ContactSheetStyle& style,
             const std::string& output) {
    std::vector<Sprite> sprites;
    // These are paths of SVG files, not sheet names in the art folder; that folder still supplies
    // the shared definitions.
    for (const std::string& file : files) std::ranges::move(compiler.Draw(file), std::back_inserter(sprites));
    DrawContactSheet(sprites, style).SavePng(output);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only setting up the options can throw out of here, and that ends it.
int main(int argc, char** argv) {
    std::string artFolder = "content/art";
    std::string output;
    std::vector<std::string> sheets;
    ContactSheetStyle style;

    CLI::App app("Compiles and previews SVG sprite sheets.");
    // Exactly one command may be given, which is why all of them can bind their options to the
    // same variables.
    app.require_subcommand(1);
    const auto addCommand = [&](const char* name, const char* description) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("--art", artFolder, "The art folder")->capture_default_str();
        command->add_option("-o,--output", output)->required();
        command->add_option("sheets", sheets);
        return command;
    };

    addCommand("compile", "Compile sheets into the output folder")->callback([&] {
        // Sheets are compiled in turn. A mistake in one stops the rest, but what was written
        // before it stays.
        for (const std::string& sheet : sheets) ArtCompiler(artFolder).Compile(sheet, output);
    });
    addCommand("index", "List the sprites of compiled sheets for the game")->callback([&] {
        ArtCompiler(artFolder).WriteIndex(sheets, output);
    });
    int iconSide = 256;
    CLI::App* icon = addCommand("icon", "Draw one square sprite of a sheet as a PNG: icon SHEET SPRITE");
    icon->add_option("--side", iconSide, "In pixels")->check(CLI::PositiveNumber)->capture_default_str();
    icon->callback([&] {
        // This is a parse error to the library, so it is reported like a mistyped option.
        if (sheets.size() != 2) throw CLI::ValidationError("icon", "needs a sheet and a sprite");
        ArtCompiler(artFolder).DrawIcon(sheets[0], sheets[1], iconSide).SavePng(output);
    });
    CLI::App* preview = addCommand("preview", "Draw SVG files as one labelled PNG");
    preview->add_option("--zoom", style.pixelsPerUnit, "Pixels per unit")->check(CLI::PositiveNumber);
    preview->add_option("--width", style.width, "Of the picture, in pixels")->check(CLI::PositiveNumber);
    // Sets the same field as `--zoom`, so the two are alternatives.
    preview->add_flag_callback("--small", [&] { style.pixelsPerUnit = SmallPixelsPerUnit; }, "As seen zoomed out");
    preview->add_flag_callback("--paper", [&] { style.ground = Paper; }, "On a panel's colour instead of grass");
    preview->callback([&] { Preview(ArtCompiler(artFolder), sheets, style, output); });

    try {
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::ParseError& error) {
        // A call for help arrives here as well, and `exit` returns 0 for it.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
