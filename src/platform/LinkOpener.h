#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Hands links to the user's browser or mail program; installed through `Ambient`.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// Called, on the main loop, when a link was not opened after all.
    using NotOpened = std::function<void()>;

    /// Only http, https, mailto and market links are opened. False, with a line in the log, when this one was not;
    /// `notOpened` is then called at once, or later if the failure shows only after the link was handed on.
    bool Open(std::string_view url, const NotOpened& notOpened = {});
    /// A page that the game wrote itself, an HTML file, opened by its file address. A file link is opened in no other
    /// way: one that came from elsewhere, such as an advert's, could name any file on this computer.
    bool OpenPage(const std::filesystem::path& file, const NotOpened& notOpened = {});

    /// "file:///..." with each piece of the path escaped, so that no space, quote or "#" in it changes what it names.
    static std::string FileAddress(const std::filesystem::path& file);

private:
    virtual bool Launch(const std::string& url, NotOpened notOpened) = 0;
};

/// Opens links with the desktop's opener, which gets each as one argument and never through a shell.
class DesktopLinkOpener : public LinkOpener {
public:
    explicit DesktopLinkOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

    /// Looks for openers that have ended; one that ended in failure opened nothing. Called every frame.
    void Poll();

private:
    struct Started {
        int process;
        NotOpened notOpened;
    };

    bool Launch(const std::string& url, NotOpened notOpened) override;

    std::string _program;
    /// Openers that were started and not yet seen to end.
    std::vector<Started> _processes;
};

/// Only remembers the links, for runs that nobody watches; or, like a desktop without a browser, opens none.
class RecordingLinkOpener : public LinkOpener {
public:
    const std::vector<std::string>& Opened() const { return _opened; }
    void SetRefusing(bool refuses) { _refuses = refuses; }

private:
    bool Launch(const std::string& url, NotOpened) override {
        if (_refuses) return false;
        _opened.push_back(url);
        return true;
    }

    std::vector<std::string> _opened;
    bool _refuses = false;
};

/// Pages whose server runs inside this process, where no browser can reach them at their address. Installed through
/// `Ambient` while that server answers.
class LocalPages {
public:
    /// What became of a page asked for.
    struct Copy {
        enum class Outcome {
            /// Not a page of the server here: its address is left as it is.
            NotServedHere,
            Written,
            /// Its address reaches nothing, and no copy could be written, as the log says.
            NotWritten,
        };
        Outcome outcome = Outcome::NotServedHere;
        /// The copy, an absolute path, when it was written.
        std::filesystem::path file;
    };

    virtual ~LocalPages() = default;

    /// A fresh copy of the page, written where a browser can open it.
    virtual Copy CopyOf(std::string_view url) = 0;
};
