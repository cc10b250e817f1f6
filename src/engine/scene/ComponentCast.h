#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <utility>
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
            const std::type_info* type;
            std::ptrdiff_t offset;
        };
        // Few classes are asked about for each `T`, the most frequent are found first.
        thread_local std::vector<Known> known;
        const std::type_info* type = &typeid(*object);
        auto* bytes = reinterpret_cast<char*>(const_cast<std::remove_const_t<Base>*>(object));
        for (std::size_t i = 0; i < known.size(); ++i) {
            if (known[i].type != type) continue;
            if (i > 0) std::swap(known[i], known[i - 1]);
            const std::ptrdiff_t offset = known[i > 0 ? i - 1 : 0].offset;
            return offset == NotOne ? nullptr : reinterpret_cast<T*>(bytes + offset);
        }
        T* const cast = dynamic_cast<T*>(object);
        known.push_back(
            {type, cast ? reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(cast)) - bytes : NotOne});
        return cast;
    }
}
