#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Hands links to the user's browser or mail program; installed through `Ambient`.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// Only http, https, mailto and market links are opened. False, with a line in the log, when this one was not.
    bool Open(std::string_view url);

private:
    virtual bool Launch(const std::string& url) = 0;
};

/// Opens links with the desktop's opener, which gets each as one argument and never through a shell.
class DesktopLinkOpener : public LinkOpener {
public:
    explicit DesktopLinkOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

private:
    bool Launch(const std::string& url) override;

    std::string _program;
    /// Openers that were started and not yet seen to end.
    std::vector<int> _processes;
};

/// Only remembers the links, for runs that nobody watches.
class RecordingLinkOpener : public LinkOpener {
public:
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    bool Launch(const std::string& url) override {
        _opened.push_back(url);
        return true;
    }

    std::vector<std::string> _opened;
};
