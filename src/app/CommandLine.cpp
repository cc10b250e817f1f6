/*
 * Turns the command line into Options and runs the program with them, mapping each outcome to an
 * exit code. DeclareOptions registers a callback or a flag for each option; they write into the
 * Options object while the parser runs, and a bad value leaves through Reject. RunProgram catches
 * that along with the parser's own errors, and also what the program itself throws.
 */
#include "app/CommandLine.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/text/Parse.h"
#include "base/text/Text.h"

namespace {

constexpr int SmallestSide = 100;
constexpr int LargestSide = 8192;
// Tells a wrong command line apart from a run that failed, which returns EXIT_FAILURE.
constexpr int UsageExitCode = 2;

// ValidationError is one of CLI11's ParseErrors, so a rejected value ends in RunProgram's usage
// branch.
[[noreturn]] void Reject(const std::string& option, std::string_view text, std::string_view expected) {
    throw CLI::ValidationError(option, fmt::format("'{}' is not {}", text, expected));
}

Vec2Int ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Text::Split(text, 'x');
    // A side that is no number becomes 0, which is below the smallest side and so fails the range
    // test.
    const Vec2Int size(Text::TryParse<int>(sides.front()).value_or(0), Text::TryParse<int>(sides.back()).value_or(0));
    // The count matters because "800" alone has the same front and back and would pass as 800x800.
    // Clamping changes any side out of range: 50x720 becomes 100x720, differs from the input and
    // is rejected.
    if (sides.size() != 2 || size != glm::clamp(size, SmallestSide, LargestSide)) {
        Reject("--size", text, fmt::format("a size like 1280x720, with sides of {} to {}", SmallestSide, LargestSide));
    }
    return size;
}

void DeclareOptions(CLI::App& parser, Options& options) {
    DesktopOptions& desktop = options.desktop;
    const auto declare = [&](const char* name, const char* value, const char* help,
                             const std::function<void(const std::string&)>& read) {
        parser.add_option_function<std::string>(name, read, help)->type_name(value);
    };

    declare("--data-dir", "DIR", "Keep saves, settings and logs under DIR", [&](const std::string& text) {
        if (text.empty()) Reject("--data-dir", text, "a folder");
        desktop.dataDir = text;
    });
    declare("--size", "WxH", "The window's size (1280x720)",
            [&](const std::string& text) { options.size = ParseSize(text); });
    parser.add_flag("--fullscreen", options.isFullscreen, "Fill the screen");
    declare("--lang", "CODE", "The language, such as en or zh-TW", [&](const std::string& text) {
        // The parsed locale serves only as a check; the text is kept as typed.
        if (!Locale::TryParse(text)) Reject("--lang", text, "a language code like en or zh-TW");
        desktop.language = text;
    });
    parser.add_flag("--mute", options.isMuted, "Play no sound");
    parser.add_flag("--offline", desktop.isOffline, "Behave as if there were no network");
    declare("--server", "URL", "Use this game server instead of the built-in one", [&](const std::string& text) {
        if (!text.starts_with("http://") && !text.starts_with("https://")) Reject("--server", text, "an HTTP address");
        options.serverUrl = text;
    });
    declare("--now", "ISO-TIME", "Start the clocks at this time", [&](const std::string& text) {
        desktop.startUtc = DateTime::TryParseUtc(text);
        if (!desktop.startUtc) Reject("--now", text, "a time like 2025-01-15T12:00:00Z");
    });
    declare("--seed", "N", "Make chance repeatable", [&](const std::string& text) {
        desktop.seed = Text::TryParse<std::uint64_t>(text);
        // Tests whether a number was read, not its value, so seed 0 is accepted.
        if (!desktop.seed) Reject("--seed", text, "a whole number from 0 up");
    });
    parser.set_version_flag("--version", "Quillmara " QUILLMARA_VERSION);
}

}  // namespace

int RunProgram(int argc, const char* const* argv, const ProgramInfo& program, const std::function<int(Options)>& run) {
    Options options;
    CLI::App parser(program.description, program.name);
    parser.footer(program.footer);
    DeclareOptions(parser, options);
    if (program.offersAloud) {
        parser.add_flag("--aloud", options.isAloud,
                        "Play sound on the sound device, at the speed of real time, and log when each clip starts");
    }
    // The parser writes through this pointer, so the caller's file name is set by the time run
    // starts.
    if (program.file) parser.add_option("FILE", *program.file, "Read this instead of standard input")->type_name("");

    try {
        parser.parse(argc, argv);
        return run(std::move(options));
    } catch (const CLI::Success& answered) {
        return parser.exit(answered);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return UsageExitCode;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return EXIT_FAILURE;
    }
}
