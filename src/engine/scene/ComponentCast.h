#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

/// `dynamic_cast<T*>(object)` for the objects of a polymorphic class, at a fraction of its cost when the same few
/// classes come back again and again, as components do in a frame. Where a `T` lies within an object depends only on
/// the object's own class, so it is found once for each class by `dynamic_cast` and then only looked up. A class is
/// known by the address of its `type_info`: two addresses for one class cost one more look-up, never a wrong answer.
template <typename T, typename Base>
T* CachedCast(Base* object) {
    if constexpr (std::is_base_of_v<T, Base>) {
        return object;
    } else {
        if (!object) return nullptr;
        static constexpr std::ptrdiff_t NotOne = std::numeric_limits<std::ptrdiff_t>::min();
        struct Known {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = 0;
        };
        // Open addressing by the type's address; never more than half full, so a search ends at an empty place.
        thread_local std::vector<Known> known;
        thread_local std::size_t filled = 0;
        const auto placeOf = [](const std::type_info* type, std::size_t size) {
            return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull) &
                   (size - 1);
        };
        const std::type_info* type = &typeid(*object);
        auto* bytes = reinterpret_cast<char*>(const_cast<std::remove_const_t<Base>*>(object));
        if (!known.empty()) {
            for (std::size_t i = placeOf(type, known.size());; i = (i + 1) & (known.size() - 1)) {
                if (known[i].type == type) {
                    return known[i].offset == NotOne ? nullptr : reinterpret_cast<T*>(bytes + known[i].offset);
                }
                if (!known[i].type) break;
            }
        }
        T* const cast = dynamic_cast<T*>(object);
        const auto put = [&](std::vector<Known>& table, const Known& entry) {
            std::size_t i = placeOf(entry.type, table.size());
            while (table[i].type) i = (i + 1) & (table.size() - 1);
            table[i] = entry;
        };
        if (2 * (filled + 1) > known.size()) {
            std::vector<Known> larger(known.empty() ? 16 : 2 * known.size());
            for (const Known& entry : known) {
                if (entry.type) put(larger, entry);
            }
            known = std::move(larger);
        }
        put(known, {type, cast ? reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(cast)) - bytes : NotOne});
        ++filled;
        return cast;
    }
}
