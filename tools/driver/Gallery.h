#pragma once

#include <functional>
#include <map>
#include <string>

#include "driver/Registry.h"

/// The pages that `gallery` draws, and in which a test looks for text that does not fit.
///
///     const Register<GalleryPage> Gift("PopupGift", Gallery::Staged([] { PopupGift::Open(5); }));
namespace Gallery {

/// A page that is set up in front of a sky, with the managers, the design data, a new player's state, and the popup,
/// toast and cover layers.
GalleryPage Staged(std::function<void()> show);

std::map<std::string, GalleryPage> AllPages();
/// Shows a page in a blank application, and lets it settle.
void Open(Driver& driver, const GalleryPage& page);

}  // namespace Gallery
