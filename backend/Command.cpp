/*
 * Keeps a registry of the commands that work on the backend's database, and reads the words typed
 * after a command's name. Each BackendCommand enters itself in the registry as it is constructed,
 * and Find matches typed words against the names. Words that CommandWords cannot take come out as
 * std::invalid_argument.
 */
#include "backend/Command.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "base/text/Parse.h"
#include "base/text/Text.h"

namespace {

std::vector<const BackendCommand*>& Commands() {
    // Built on first use, so a command defined as a constant in another file can register during
    // static initialisation, whichever file comes first.
    static std::vector<const BackendCommand*> commands;
    return commands;
}

bool IsOneOf(std::string_view word, const std::vector<std::string_view>& names) {
    return std::ranges::find(names, word) != names.end();
}

}  // namespace

CommandWords::CommandWords(const std::vector<std::string>& words, const std::vector<std::string_view>& options,
                           const std::vector<std::string_view>& flags) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A word without the dashes is cut down to an empty name, which matches no named option
        // and so is refused.
        const std::string_view name = std::string_view(word).substr(word.starts_with("--") ? 2 : word.size());
        if (IsOneOf(name, flags)) {
            _flags.emplace_back(name);
        } else if (IsOneOf(name, options)) {
            if (i + 1 >= words.size()) throw std::invalid_argument(fmt::format("{} needs a value", word));
            // `++i` steps over the value: in `--uid 7` the 7 is stored under `uid` and is not read
            // as a name. The value may itself begin with dashes.
            _values.emplace(std::string(name), words[++i]);
        } else {
            throw std::invalid_argument(fmt::format("'{}' is not an option here", word));
        }
    }
}

std::vector<std::string> CommandWords::All(std::string_view option) const {
    std::vector<std::string> values;
    const auto [begin, end] = _values.equal_range(option);
    for (auto it = begin; it != end; ++it) values.push_back(it->second);
    return values;
}

std::optional<std::string> CommandWords::Last(std::string_view option) const {
    // A multimap keeps values of an equal key in the order they were inserted, so the back one is
    // the last typed.
    const auto values = All(option);
    return values.empty() ? std::nullopt : std::optional(values.back());
}

std::int64_t CommandWords::Integer(std::string_view option, std::optional<std::int64_t> fallback) const {
    const auto text = Last(option);
    // The fallback stands in for an absent option only; text that is not a number throws even when
    // there is one.
    if (!text) {
        if (fallback) return *fallback;
        throw std::invalid_argument(fmt::format("--{} is required", option));
    }
    const auto value = Text::TryParse<std::int64_t>(*text);
    if (!value) throw std::invalid_argument(fmt::format("--{}: '{}' is not a whole number", option, *text));
    return *value;
}

bool CommandWords::Has(std::string_view flag) const {
    return std::ranges::find(_flags, flag) != _flags.end();
}

BackendCommand::BackendCommand(std::string name, std::string usage, std::string help, Run run)
    : _name(std::move(name)), _usage(std::move(usage)), _help(std::move(help)), _run(std::move(run)) {
    // The registry holds the bare address, so a command must live as long as anything may look it
    // up.
    Commands().push_back(this);
}

std::pair<const BackendCommand*, std::size_t> BackendCommand::Find(const std::vector<std::string>& words) {
    for (const BackendCommand* command : Commands()) {
        const std::vector<std::string> name = Text::Split(command->_name, ' ');
        // For `mail add --uid 7` the command `mail add` matches and gives 2, the index where its
        // options start. The first registered match wins.
        if (words.size() >= name.size() && std::equal(name.begin(), name.end(), words.begin())) {
            return {command, name.size()};
        }
    }
    return {nullptr, 0};
}

std::string BackendCommand::Help() {
    std::vector<const BackendCommand*> commands = Commands();
    std::ranges::sort(commands, {}, &BackendCommand::_name);
    std::string help;
    for (const BackendCommand* command : commands) {
        help += fmt::format("  {} {}\n      {}\n", command->_name, command->_usage, command->_help);
    }
    return help;
}
