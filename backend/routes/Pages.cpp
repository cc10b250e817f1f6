#include <fmt/format.h>

#include "backend/Route.h"

// Short pages of the game's own, for the links of the options until the settings name real ones: the privacy policy,
// the terms, the community, the help portal and the deletion of an account.

namespace {

struct Page {
    std::string_view path;
    std::string_view title;
    std::string_view body;
};

constexpr Page Pages[] = {
    {"/pages/pp.html", "Privacy policy",
     "<p>Quillmara keeps your garden, your purchases and a number that tells your device apart, so that your game "
     "can be saved, restored and moved to another device.</p>"
     "<p>It records how the game is played, such as which missions you clear, to make the game better. It sells "
     "nothing about you to anyone.</p>"
     "<p>To have your account and everything kept with it deleted, tap Delete Account in the game's options.</p>"},
    {"/pages/ts.html", "Terms of service",
     "<p>Quillmara is free to play. Diamonds and other things bought in the game are a licence to use them in the "
     "game; they have no value outside it and cannot be exchanged for money.</p>"
     "<p>Play fairly: cheating, or using the game to harm other players, can close an account.</p>"
     "<p>The game and its services are offered as they are, and may change.</p>"},
    {"/pages/community.html", "Community",
     "<p>Meet other Keepers, share your garden and hear first about events and gift codes.</p>"
     "<p>The gift codes that open the code chests of your garden are posted here.</p>"},
    {"/portal/delete-account", "Deleting your account",
     "<p>You can ask for your account to be deleted. Everything kept with it goes: your garden, your creatures, "
     "your diamonds and your purchases. It cannot be undone.</p>"
     "<p>Open the options in the game, tap Contact Us and ask for the deletion; give your Player ID, which the "
     "options show at their foot.</p>"},
};

constexpr Page Help{"/portal/", "Help",
                    "<p><b>How do I merge?</b> Drag three equal things together, side by side. Five at once give a "
                    "bonus.</p>"
                    "<p><b>What is the grey land?</b> Land that sleeps. Merging on it, or a Life Orb, wakes it.</p>"
                    "<p><b>What are the numbers over the clouds?</b> The Creature Power that opens the land beneath, "
                    "and what you have. Hatch and grow creatures to raise it.</p>"
                    "<p><b>My things went into bubbles.</b> They found no room. Tap a bubble to set them down on "
                    "free land.</p>"
                    "<p>For anything else, tap Contact Us in the options.</p>"};

constexpr Page Request{"/portal/", "Contact us",
                       "<p>Tell us what happened, with your Player ID from the foot of the options, and we will "
                       "answer by mail.</p>"};

std::string Html(const Page& page) {
    return fmt::format(
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width\"><title>Quillmara: {0}</title></head>"
        "<body style=\"font-family: sans-serif; max-width: 40em; margin: 2em auto; padding: 0 1em\">"
        "<h1>{0}</h1>{1}</body></html>\n",
        page.title, page.body);
}

HttpResponse ServePage(Backend&, const HttpRequest& request) {
    const std::string path = request.UrlPath();
    for (const Page& page : Pages) {
        if (path == page.path) return HttpResponse::Answer(HttpStatus::Ok, Html(page));
    }
    return HttpResponse::Answer(HttpStatus::NotFound, "");
}

/// The portal's pages are numbered by language: "/portal/2915" and its form "/portal/2915/request".
HttpResponse ServePortal(Backend& backend, const HttpRequest& request) {
    const std::string path = request.UrlPath();
    const std::string_view rest = std::string_view(path).substr(std::string_view(Help.path).size());
    const std::string_view number = rest.substr(0, rest.find('/'));
    const bool isNumber = !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
    if (!isNumber) return ServePage(backend, request);
    const std::string_view after = rest.substr(number.size());
    if (after.empty() || after == "/") return HttpResponse::Answer(HttpStatus::Ok, Html(Help));
    if (after == "/request") return HttpResponse::Answer(HttpStatus::Ok, Html(Request));
    return HttpResponse::Answer(HttpStatus::NotFound, "");
}

const Route Policies(HttpMethod::Get, "/pages/", ServePage);
const Route Portal(HttpMethod::Get, "/portal/", ServePortal);

}  // namespace
