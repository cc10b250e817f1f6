/*
 * Looks services up by interface type in one table, and builds lazy ones from a second table of
 * recipes on the first request.
 */
#include "platform_sdk/registry/Manager.h"

#include "base/TypeName.h"
#include "platform_sdk/util/Log.h"

namespace Velmora {

Service* Manager::Find(const std::type_info& type) const {
    const auto found = _managerTable.find(type);
    // An entry whose life has ended counts as absent, so AddInstance may replace it.
    return found != _managerTable.end() && found->second.life.IsAlive() ? found->second.service.get() : nullptr;
}

Service* Manager::FindOrCreate(const std::type_info& type) {
    const auto lazy = _lazyManagerTable.find(type);
    if (lazy != _lazyManagerTable.end() && !Find(type)) CreateInstantInternal(lazy->second);
    // Searched again, as creation may have failed; the recipe stays, so the next request tries
    // once more.
    return Find(type);
}

void Manager::AddInstance(const std::type_info& type, Entry entry) {
    if (Find(type)) return;
    if (!entry.service) return Log::Error("{} instance is null", TypeName(type));
    _managerTable[type] = std::move(entry);
}

void Manager::CreateInstance(const ManagerCreationInfo& info) {
    // A type that is already alive or declared lazy keeps its earlier declaration.
    if (!info.From || !info.To || Find(*info.To) || _lazyManagerTable.contains(*info.To)) return;
    if (info.Lazy) {
        _lazyManagerTable.emplace(*info.To, info);
    } else {
        CreateInstantInternal(info);
    }
}

void Manager::CreateInstantInternal(const ManagerCreationInfo& info) {
    try {
        AddInstance(*info.To, {.service = info.Create()});
    } catch (const std::exception& error) {
        Log::Error(error);
        Log::Error("Failed to create a {} instance.", TypeName(*info.From));
    }
}

}  // namespace Velmora
