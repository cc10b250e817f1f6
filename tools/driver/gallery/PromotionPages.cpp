/*
 * Builds every page from a command script alone, with no callback. One helper writes the steps
 * that get an ad loaded, a second adds showing it and a pause, and single pages join further
 * commands to the end or the front as text. The developer pages start from scripts of their own.
 */
#include <fmt/format.h>

#include "driver/Gallery.h"

namespace {

/// The cross-promotion client initialised on the built-in server, with one placement loaded from its seeded ads.
std::string Loaded(const char* type) {
    // Each wait guards the next command: a scene before init, the client before load, the ad
    // before a later show. The type fills both places marked {0}, so "reward" gives "promo load
    // reward" and "promotion.loaded.reward". The closing line break lets the next command follow
    // directly.
    return fmt::format(
        "until scene != \"\"\npromo init\nuntil promotion.initialized == true within 10\n"
        "promo load {0}\nuntil promotion.loaded.{0} == true within 20\n",
        type);
}

// Ends without a line break, so anything a page appends has to begin with one.
std::string Shown(const char* type, double seconds) {
    return Loaded(type) + fmt::format("promo show {}\nwait {}", type, seconds);
}

const Register<GalleryPage> Interstitial("CrossPromotion-Interstitial", Gallery::Played(Shown("interstitial", 1)));
// Differs from the page above only in the pause, 6 instead of 1; the video page below clicks skip
// after the same pause.
const Register<GalleryPage> InterstitialSkip("CrossPromotion-Interstitial-skippable",
                                             Gallery::Played(Shown("interstitial", 6)));
/// The second interstitial that the server hands out is its video.
const Register<GalleryPage> InterstitialVideo(
    "CrossPromotion-Interstitial-video",
    Gallery::Played(Shown("interstitial", 6) +
                    "\nclick skip\nclick close\nuntil promotion.loaded.interstitial == true within 20\n"
                    "promo show interstitial\nwait 1.5"));
const Register<GalleryPage> Reward("CrossPromotion-Reward", Gallery::Played(Shown("reward", 2)));
const Register<GalleryPage> RewardEnded("CrossPromotion-Reward-ended",
                                        Gallery::Played(Shown("reward", 1) +
                                                        "\nuntil promotion.views.reward.close == true within 20"));
const Register<GalleryPage> Banner("CrossPromotion-Banner", Gallery::Played(Shown("banner", 0.5)));
// The insets are set ahead of everything else, so they are in force when the banner is shown.
const Register<GalleryPage> BannerSafeArea("CrossPromotion-Banner-safe-area",
                                           Gallery::Played("insets 60 36 60 0\n" + Shown("banner", 0.5)));

#if QUILLMARA_DEVELOPER
// Pages that extend this wrap it in std::string first, because an array and a literal cannot be
// joined with +. It has no closing line break, so each addition starts with one.
constexpr char Debugger[] =
    "until scene != \"\"\npromo init\nuntil promotion.initialized == true within 10\n"
    "promo debugger\nwait 3";

const Register<GalleryPage> DebugTool("CrossPromotionDebugger", Gallery::Played(Debugger));
const Register<GalleryPage> DebugToolReward("CrossPromotionDebugger-reward",
                                            Gallery::Played(std::string(Debugger) +
                                                            "\nclick openReward\nclick rewardPage/load\nwait 3"));
const Register<GalleryPage> DebugToolBanner(
    "CrossPromotionDebugger-banner",
    Gallery::Played(std::string(Debugger) +
                    "\nclick openBanner\nclick bannerPage/load\nwait 3\nclick bannerPage/show\nwait 0.5"));
// Contains no "promo init": the client is released first and then initialised through the sample
// scene's own button.
const Register<GalleryPage> Sample(
    "CrossPromotionSample", Gallery::Played("until scene != \"\"\npromo release\nscene CrossPromotionSample\nwait 0.5\n"
                                            "click initialize\nuntil promotion.initialized == true within 10"));
const Register<GalleryPage> Menu(
    "DeveloperMenu", Gallery::Played("until scene != \"\"\nkey F10\nuntil scene == DeveloperMenu within 1"));
#endif

}  // namespace
