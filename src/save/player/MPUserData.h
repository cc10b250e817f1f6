#pragma once

#include <memory>
#include <string>

#include "save/containers/StorageKeys.h"
#include "save/features/UserMailData.h"
#include "save/player/SUserData.h"

/// The container of the profile and the mailbox.
struct MPUserData : ContainerBase, Cloneable<MPUserData> {
    MPUserData() : ContainerBase(StorageKeys::USER_DATA_FILENAME) {}

    /// The mailbox stays. A replaced profile may be none.
    void Clear() override {
        if (Data) Data->Clear();
    }
    std::string ToString() const override {
        return (Data ? Data->ToString() : "") + " \n" + (Mail ? Mail->ToString() : "") + " \n";
    }

    std::shared_ptr<SUserData> Data = std::make_shared<SUserData>();
    std::shared_ptr<UserMailData> Mail = std::make_shared<UserMailData>();

    CODEC_FIELDS(Data, Mail)
};
