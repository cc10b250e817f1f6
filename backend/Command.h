#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Backend;

/// The words of a command after its name: options of the form `--name value`, some given more than once, and flags.
class CommandWords {
public:
    /// Throws `std::invalid_argument` for a word that is neither a known option with its value nor a known flag.
    CommandWords(const std::vector<std::string>& words, const std::vector<std::string_view>& options,
                 const std::vector<std::string_view>& flags = {});

    /// The values of an option, in the order given.
    std::vector<std::string> All(std::string_view option) const;
    std::optional<std::string> Last(std::string_view option) const;
    /// An option read as a whole number, which is required when no fallback is given.
    std::int64_t Integer(std::string_view option, std::optional<std::int64_t> fallback = std::nullopt) const;
    bool Has(std::string_view flag) const;

private:
    std::multimap<std::string, std::string, std::less<>> _values;
    std::vector<std::string> _flags;
};

/// A command of `quillmara-backend` that changes or shows the database of a data folder, so that a person can set up a
/// case by hand; the driver's `backend` command runs the same ones on the backend in its process. Define one as a
/// constant in a file of `routes/`, beside what it seeds:
///
///     const BackendCommand AddMail("mail add", "--uid N --reward KIND:ID:COUNT ...", "adds a mail", AddMailCommand);
class BackendCommand {
public:
    /// Takes the words after the command's name and tells what it did. Throws `std::invalid_argument`, with a message
    /// for the person who typed it, for words that it cannot take.
    using Run = std::function<std::string(Backend&, const std::vector<std::string>& words)>;

    BackendCommand(std::string name, std::string usage, std::string help, Run run);
    BackendCommand(const BackendCommand&) = delete;
    BackendCommand& operator=(const BackendCommand&) = delete;

    /// The command whose name is the first words of the list, with how many words the name took.
    static std::pair<const BackendCommand*, std::size_t> Find(const std::vector<std::string>& words);
    /// Every command with its usage, a line each.
    static std::string Help();

    std::string Execute(Backend& backend, const std::vector<std::string>& words) const { return _run(backend, words); }
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    std::string _usage;
    std::string _help;
    Run _run;
};
