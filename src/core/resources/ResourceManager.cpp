/*
 * Finds templates by name, first among the shipped ones and then among the downloaded, which it
 * keeps once loaded. It also looks up the shared materials in a fixed table.
 */
#include "core/resources/ResourceManager.h"

#include <algorithm>
#include <array>

#include "core/config/GameConst.h"
#include "core/resources/ContentAssets.h"
#include "engine/templates/Template.h"

namespace {

Greying ToGreying(Vec4 skinColor) {
    return {.amount = skinColor.x, .factors = {skinColor.y, skinColor.z, skinColor.w}};
}

}  // namespace

const Template* ResourceManager::Get(E_Resource id) const {
    // The enumerator's spelling is the key, so renaming one changes which template is found.
    return Template::Find(EnumName(id));
}

const Template* ResourceManager::GetByStr(const std::string& name) {
    if (const Template* shipped = Template::Find(name)) return shipped;
    // A failed load leaves a null entry, so the next request tries, and logs, again. A loaded
    // template is held here, which keeps the returned pointer good.
    auto& downloaded = _downloaded[name];
    if (!downloaded) downloaded = ServiceSlot<ContentAssets>::Require().LoadDownloadedTemplate(name, /*logError=*/true);
    return downloaded.get();
}

const Material* ResourceManager::GetMaterialOrNull(std::string_view name) const {
    // Static, so that the pointers handed out stay valid after the call.
    static const std::array materials{
        Material{GameConst::MATERIAL_DEFAULT, ToGreying(GameConst::SKIN_COLOR_NORMAL)},
        Material{GameConst::MATERIAL_MONO, ToGreying(GameConst::SKIN_COLOR_DEAD)},
        Material{GameConst::MATERIAL_DEEPMONO, ToGreying(GameConst::SKIN_COLOR_COMPLETE_DEAD)},
        Material{GameConst::MATERIAL_BLACK, ToGreying(GameConst::SKIN_COLOR_BLACK)},
        Material{GameConst::MATERIAL_NON, {.amount = 1}},
        Material{GameConst::MATERIAL_NON_COLOR, {.amount = 1}},
    };
    const auto found = std::ranges::find(materials, name, &Material::name);
    return found == materials.end() ? nullptr : &*found;
}
