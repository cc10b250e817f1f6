#pragma once

#include <string>
#include <utility>

#include "base/Ambient.h"
#include "platform/Device.h"
#include "platform_sdk/registry/Service.h"

namespace Velmora {

/// Who is playing, as the platform's requests tell it: the game's id of the user, and one for the device.
class IUserInformation : public Service {
public:
    virtual const std::string& UserId() const = 0;
    virtual void SetUserId(std::string id) = 0;
    virtual const std::string& PUserId() const = 0;
    virtual void SetPUserId(std::string id) = 0;

    bool IsUserIdValid() const { return !UserId().empty(); }
    bool IsPUserIdValid() const { return !PUserId().empty(); }
};

/// Holds the two ids that it is given.
class UserInformation : public IUserInformation {
public:
    UserInformation() = default;
    UserInformation(std::string userId, std::string pUserId)
        : _userId(std::move(userId)), _pUserId(std::move(pUserId)) {}

    const std::string& UserId() const override { return _userId; }
    void SetUserId(std::string id) override { _userId = std::move(id); }
    const std::string& PUserId() const override { return _pUserId; }
    void SetPUserId(std::string id) override { _pUserId = std::move(id); }

private:
    std::string _userId;
    std::string _pUserId;
};

/// Both ids start as the device's.
class DefaultUserInformation final : public UserInformation {
public:
    DefaultUserInformation() : UserInformation(Ambient<Device>::Get().id, Ambient<Device>::Get().id) {}
};

}  // namespace Velmora
