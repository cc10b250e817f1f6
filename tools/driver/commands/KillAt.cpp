// A death at a chosen moment, for the long checks that must kill the game inside a window too short to hit from
// outside: the process ends as a SIGKILL ends it, with nothing flushed or finished.

#include <csignal>
#include <memory>
#include <string>

#include "driver/BreadcrumbWatch.h"
#include "driver/Driver.h"

namespace {

/// Kills the process at the first breadcrumb that begins with its text.
class KillAtBreadcrumb : public BreadcrumbWatch {
public:
    explicit KillAtBreadcrumb(std::string text) : _text(std::move(text)) {}

private:
    void Before(std::string_view message) override {
        if (message.starts_with(_text)) std::raise(SIGKILL);
    }

    std::string _text;
};

void KillAt(Driver& driver, Arguments& arguments) {
    std::string text = arguments.Rest();
    if (text.empty()) throw DriveError("say at which breadcrumb");
    driver.EachLaunch([text] { return std::make_shared<KillAtBreadcrumb>(text); });
}

const Register<Command> KillAtCommand(
    "kill-at",
    {"TEXT",
     "from now on, through relaunches, die as a SIGKILL would at the first breadcrumb that begins with TEXT, "
     "such as \"SaveAllUserDataOnce Start / Origin: SAVE_GET_CS_REWARD\"",
     KillAt});

}  // namespace
