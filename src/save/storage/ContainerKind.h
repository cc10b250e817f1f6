#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "save/DataManager.h"

/// All that saving and loading need to know of one of the thirteen containers.
struct ContainerKind {
    using Pointer = std::shared_ptr<ContainerBase>;

    /// What depends on the container's class.
    struct Operations {
        Pointer (*make)();
        Pointer (*get)(const DataManager&);
        void (*set)(DataManager&, Pointer);
        /// The cache may be null.
        Bytes (*serialize)(const ContainerBase&, Codec::RecordCache*);
        /// Null for a stored nil; throws on bad input.
        Pointer (*deserialize)(ByteView);
    };

    /// In the order of loading.
    static std::span<const ContainerKind> All();
    /// Null unless the type names exactly one container.
    static const ContainerKind* Find(eDataType type);

    /// The two side camps, which a sound copy of the state may lack.
    bool IsOptional() const { return type == eDataType::EVENT_CAMP || type == eDataType::SUB_CREATURE_CAMP; }

    eDataType type;
    DataManager::ReadyFlag readyFlag;
    std::string_view key;
    Operations operations;
    /// What the logs call its loader, and how they begin the failure of its own file.
    std::string_view loaderName;
    std::string_view fileFailureText;
};
