/*
 * Turns a C++ type into a description through which code that knows nothing of the type can read
 * and fill its values. `RefTo` pairs an object's address with that description; `Any` picks the
 * kind, and the builders below supply functions that take a bare `void*` and cast it back. Those
 * functions call `RefTo` on what they find inside, so a walk goes down one level at a time.
 * Descriptions are compile-time constants, except a record's slots and a union's cases, which are
 * built at first use and then kept.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "base/Prefetch.h"
#include "base/codec/Types.h"

// Comparing types needs no definition, but `sizeof` in `Any` does, so code that describes a
// DateTime must also include its header.
class DateTime;

/// Derives the description of a C++ type from its shape.
namespace Codec {
namespace Describe {

// A class derived from a record inherits `CodecNames` and so counts as a record too, with only the
// base's fields until it lists its own.
template <class T>
concept Record = requires { T::CodecNames; };

template <class T>
concept NeverNil = requires { T::CodecNeverNil; };

template <class T>
concept SharedPointer = std::is_same_v<T, std::shared_ptr<typename T::element_type>>;

// A record that inherits `CodecUnion` from its base is excluded here, so a shared pointer to one
// known case is an ordinary nullable.
template <class T>
concept UnionPointer =
    SharedPointer<T> && !Record<typename T::element_type> && requires { T::element_type::CodecUnion(); };

template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

/// How many elements ahead of a walk over a list of shared records their records are fetched.
constexpr std::size_t PrefetchWindow = 4;

// Nothing checks the cast: the object must be of the very type whose description holds the
// function.
template <class T>
T& Cast(void* object) {
    return *static_cast<T*>(object);
}

template <class T>
std::size_t Count(void* collection) {
    return Cast<T>(collection).size();
}

template <class T>
void Clear(void* collection) {
    Cast<T>(collection).clear();
}

template <class T>
void Reset(void* nullable) {
    Cast<T>(nullable).reset();
}

// The `::type` stands outside the conditional so that `std::underlying_type` is only evaluated for
// enumerations; it has no result for a plain integer.
template <class T>
constexpr IntegerType Integer() {
    using Number = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    // Refuses unsigned 64-bit numbers, whose largest value is beyond 2^63 - 1; unsigned 32-bit
    // ones pass.
    static_assert(std::in_range<std::int64_t>(std::numeric_limits<Number>::max()), "Store it as a std::int64_t");
    static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8);
    return {{Kind::Integer, sizeof(T)}, std::is_signed_v<Number>};
}

template <class T>
constexpr NullableType Nullable() {
    return {{Kind::Nullable, sizeof(T)},
            [](void* nullable) -> std::optional<Ref> {
                // Tests presence, not content: an optional that holds `false` or 0 still gives a
                // reference.
                if (!Cast<T>(nullable)) return std::nullopt;
                return RefTo(*Cast<T>(nullable));
            },
            [](void* nullable) {
                if constexpr (SharedPointer<T>) {
                    // A new object replaces the old one instead of being filled in place, so other
                    // owners of the old object see no change.
                    Cast<T>(nullable) = std::make_shared<typename T::element_type>();
                } else {
                    Cast<T>(nullable) = typename T::value_type{};
                }
                return RefTo(*Cast<T>(nullable));
            },
            Reset<T>,
            SharedPointer<T>};
}

/// The stamp of a list's element, when it is a stamped record or a shared pointer to one (0 for none).
template <class Element>
concept StampedElement = (Record<Element> && requires(const Element& element) { element.CodecStamp(); }) ||
                         (SharedPointer<Element> && Record<typename Element::element_type> &&
                          requires(const Element& element) { element->CodecStamp(); });

// Gives null when the elements have no stamp or the list has no random access, as with a set.
template <class T>
constexpr auto StampsOf() {
    using Element = T::value_type;
    void (*stamps)(const void*, std::vector<std::uint64_t>&) = nullptr;
    if constexpr (StampedElement<Element> && std::ranges::random_access_range<T>) {
        stamps = [](const void* list, std::vector<std::uint64_t>& into) {
            const T& elements = *static_cast<const T*>(list);
            // Every place is assigned below, a null pointer's with 0, so whatever an earlier use
            // left in the vector is gone.
            into.resize(elements.size());
            for (std::size_t i = 0; i < elements.size(); ++i) {
                if constexpr (SharedPointer<Element>) {
                    into[i] = elements[i] ? elements[i]->CodecStamp() : 0;
                } else {
                    into[i] = elements[i].CodecStamp();
                }
            }
        };
    }
    return stamps;
}

template <class T>
constexpr ListType List() {
    using Element = T::value_type;
    return {{Kind::List, sizeof(T)},
            Count<T>,
            Clear<T>,
            [](void* list, const std::function<void(Ref)>& visit) {
                const T& elements = Cast<T>(list);
                if constexpr (SharedPointer<Element> && std::ranges::random_access_range<T>) {
                    // Each record lies on the heap on its own and is seldom in the cache when a walk comes to it,
                    // so the records a few places ahead are fetched while this one is visited.
                    const std::size_t count = elements.size();
                    // With 10 elements, records 0 to 3 are fetched here; visiting record 0 then
                    // fetches 4, visiting 5 fetches 9, and later visits fetch nothing.
                    for (std::size_t i = 0; i < std::min(count, PrefetchWindow); ++i) Prefetch(elements[i].get());
                    for (std::size_t i = 0; i < count; ++i) {
                        if (i + PrefetchWindow < count) Prefetch(elements[i + PrefetchWindow].get());
                        visit(RefTo(elements[i]));
                    }
                } else {
                    // For a `std::vector<bool>` the reference is to a temporary, so a visitor must
                    // not keep it after it returns.
                    for (const Element& element : elements) visit(RefTo(element));
                }
            },
            [](void* list, const std::function<bool(Ref)>& fill) {
                // The element is filled before it goes in, so one that `fill` refuses, or throws
                // on, leaves the list as it was. A set also needs this order, as its elements
                // cannot be changed once inside.
                Element element{};
                if (!fill(RefTo(element))) return;
                if constexpr (requires { typename T::key_type; }) {
                    Cast<T>(list).insert(std::move(element));
                } else {
                    Cast<T>(list).push_back(std::move(element));
                }
            },
            [](void* list, std::size_t count) {
                if constexpr (requires(T& elements) { elements.reserve(count); }) Cast<T>(list).reserve(count);
            },
            sizeof(Element),
            StampsOf<T>()};
}

template <class T>
constexpr MapType Map() {
    return {{Kind::Map, sizeof(T)},
            Count<T>,
            Clear<T>,
            [](void* map, const std::function<void(Ref, Ref)>& visit) {
                for (const auto& [key, value] : Cast<T>(map)) visit(RefTo(key), RefTo(value));
            },
            [](void* map, const std::function<bool(Ref, Ref)>& fill) {
                // Key and value start from their defaults and enter the map only if `fill` accepts
                // them. A key met twice keeps the later value.
                typename T::key_type key{};
                typename T::mapped_type value{};
                if (fill(RefTo(key), RefTo(value))) Cast<T>(map)[key] = std::move(value);
            }};
}

template <class T>
std::span<const Slot> Slots(void* record) {
    // Set up once per record type, from the record passed in the first call, which must be a live
    // object because its members' addresses are taken. The vector is never changed afterwards, so
    // the span stays valid.
    static const std::vector<Slot> slots =
        MakeSlots(Cast<T>(record).template CodecFields<Field>(), record, sizeof(T), T::CodecNames);
    return slots;
}

// Gives null when there is no hook. The hook must be public: one that cannot be reached from here
// counts as absent, with no compile error.
template <class T>
constexpr auto AfterReadOf() {
    void (*afterRead)(void*) = nullptr;
    if constexpr (requires(T& record) { record.CodecAfterRead(); }) {
        afterRead = [](void* record) { Cast<T>(record).CodecAfterRead(); };
    }
    return afterRead;
}

// `CodecStamp` must be callable on a const record; otherwise the record counts as having no stamp.
template <class T>
constexpr auto StampOf() {
    std::uint64_t (*stamp)(const void*) = nullptr;
    if constexpr (requires(const T& record) { record.CodecStamp(); }) {
        stamp = [](const void* record) -> std::uint64_t { return static_cast<const T*>(record)->CodecStamp(); };
    }
    return stamp;
}

template <class T>
constexpr RecordType Fields() {
    return {{Kind::Record, sizeof(T)}, Slots<T>, T::CodecNames, NeverNil<T>, AfterReadOf<T>(), StampOf<T>()};
}

// The order of the tests matters. A bool is also integral, and strings, optionals and maps also
// have a `value_type`, so each must be caught before the broader test that would accept it. The
// list comes last and takes whatever remains.
template <class T>
constexpr auto Any() {
    if constexpr (std::is_same_v<T, bool>) {
        return Type{Kind::Bool, sizeof(T)};
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return Integer<T>();
    } else if constexpr (std::is_same_v<T, float>) {
        return Type{Kind::Float, sizeof(T)};
    } else if constexpr (std::is_same_v<T, double>) {
        return Type{Kind::Double, sizeof(T)};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Type{Kind::Text, sizeof(T)};
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return Type{Kind::Date, sizeof(T)};
    } else if constexpr (Record<T>) {
        return Fields<T>();
    } else if constexpr (SharedPointer<T> || Optional<T>) {
        return Nullable<T>();
    } else if constexpr (requires { typename T::mapped_type; }) {
        return Map<T>();
    } else {
        static_assert(requires { typename T::value_type; }, "This type needs CODEC_FIELDS");
        return List<T>();
    }
}

// The first function opens the pointer if it holds this case; the second puts a new `Derived` into
// it.
template <class Base, class Derived>
UnionType::Case UnionCase() {
    return {[](void* pointer) -> std::optional<Ref> {
                Base* base = Cast<std::shared_ptr<Base>>(pointer).get();
                // Null is ruled out first because `typeid` throws on it. The match is exact: an
                // object of a class derived from `Derived` does not count as this case.
                if (!base || typeid(*base) != typeid(Derived)) return std::nullopt;
                return RefTo(static_cast<Derived&>(*base));
            },
            [](void* pointer) {
                const auto derived = std::make_shared<Derived>();
                Cast<std::shared_ptr<Base>>(pointer) = derived;
                // The reference is made from the `Derived` object, so it carries that record's
                // fields and not the base's. The pointer assigned above keeps the object alive.
                return RefTo(*derived);
            }};
}

}  // namespace Describe

/// Reading and writing share one description, so the reference forgets constness; writers never change the value.
template <class T>
Ref RefTo(const T& value) {
    // Only the address is taken, so the object must outlive the use of the reference. Filling
    // through it is allowed only if the object itself was not declared const.
    T* object = const_cast<T*>(&value);
    if constexpr (Describe::UnionPointer<T>) {
        return {object, &T::element_type::CodecUnion()};
    } else {
        // One constant per type, whose address stays valid for the whole run. A record with a
        // shared pointer to its own type causes no endless recursion, because the inner `RefTo`
        // calls sit in function bodies that run only when a value is walked.
        static constexpr auto type = Describe::Any<T>();
        return {object, &type};
    }
}

/// The union of the records derived from `Base`, whose keys are their positions in `Cases`.
template <class Base, class... Cases>
const UnionType& UnionOf(std::string_view name) {
    using Pointer = std::shared_ptr<Base>;
    // Reordering or removing a case shifts the keys of those after it, and with them the meaning
    // of stored data. The name is taken from the first call for a given list of cases.
    static const UnionType type{
        {Kind::Union, sizeof(Pointer)}, name, {Describe::UnionCase<Base, Cases>()...}, Describe::Reset<Pointer>};
    return type;
}

}  // namespace Codec
