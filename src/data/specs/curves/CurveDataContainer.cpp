/*
 * Loads typed curves from one XML file and finds them by type. The container is handed out only
 * after every entry has been read, and as const, so callers can share it without seeing it half
 * filled.
 */
#include "data/specs/curves/CurveDataContainer.h"

#include <algorithm>

#include "base/Ambient.h"
#include "core/SRLog.h"
#include "engine/templates/Xml.h"
#include "engine/tweens/Curve.h"
#include "platform/AppFolders.h"

std::shared_ptr<const CurveDataContainer> CurveDataContainer::Load(const std::string& resourcePath) {
    const Path file = Ambient<AppFolders>::Get().content / (resourcePath + ".xml");
    // A missing file gives null without a log, unlike a damaged one.
    if (!Files::Exists(file)) return nullptr;
    try {
        auto container = std::make_shared<CurveDataContainer>();
        for (const Properties& entry : Xml::Parse(Files::ReadText(file), resourcePath)) {
            const auto type = entry.Require<CurveType>("type");
            container->_listCurves.push_back({type, std::make_shared<Curve>(Curve::Read(entry))});
            // Has to follow both reads above; any earlier, the curve's own properties would still
            // count as unread.
            entry.RejectUnread();
        }
        return container;
    } catch (const std::runtime_error& error) {
        // One bad entry discards the whole container, including curves already read. Exceptions of
        // other kinds than runtime_error pass on to the caller.
        SRLog::LogException(error);
        return nullptr;
    }
}

std::shared_ptr<const Curve> CurveDataContainer::Find(CurveType type) const {
    const auto found = std::ranges::find(_listCurves, type, &CurveData::type);
    return found != _listCurves.end() ? found->curve : nullptr;
}
