#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Properties.h"
#include "engine/widgets/WidgetComponent.h"

/// Reads one of a few words. Like all of these, it leaves `field` as it is when there is no value.
template <typename T>
void ReadChoice(const Properties& properties, std::string_view key, T& field,
                std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> choices) {
    const std::optional<std::string> word = properties.Find<std::string>(key);
    if (!word) return;
    std::string names;
    for (const auto& [name, value] : choices) {
        if (name == *word) {
            field = value;
            return;
        }
        names.append(names.empty() ? "" : ", ").append(name);
    }
    properties.Fail(fmt::format("'{}' is '{}', but must be one of: {}", key, *word, names));
}

/// A name such as "top-left", or four numbers.
std::optional<Anchors> FindAnchors(const Properties& properties, std::string_view key);
/// `align`, an anchor's name, as fractions from the bottom left.
void ReadAlignment(const Properties& properties, Vec2& alignment);
/// "left top right bottom", or one number for all.
void ReadBorders(const Properties& properties, std::string_view key, Borders& borders);
/// `fit`.
void ReadFit(const Properties& properties, ContentFit& fit);
