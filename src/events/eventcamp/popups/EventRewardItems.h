#pragma once

#include <string>

class Image;
class SceneObject;

/// How the event's popups show an object or a creature that they hand out or sell.
namespace EventRewardItems {

/// Its name and level, or empty for an id with no record.
struct Names {
    std::string name;
    std::string level;
    bool known = false;
};

Names NamesOf(int id);
/// Fills a kit slot (`icon`, `label`, `count`) with the thing's icon, name and count; an unknown id keeps the icon.
void FillSlot(SceneObject& slot, int id, int count);
void SetIcon(Image& image, int id);

}  // namespace EventRewardItems
