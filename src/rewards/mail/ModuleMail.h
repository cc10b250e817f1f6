#pragma once

#include <vector>

#include "board/engine/CampEngineModule.h"
#include "net/packets/MailPackets.h"

/// The mailbox.
class ModuleMail final : public CampEngineModule {
public:
    // TODO(rewards)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    /// Takes the server's answer.
    void SetMailList(const std::vector<MailData>& /*mailList*/, const std::vector<MailTriggerData>& /*mailTriggerArr*/,
                     const std::vector<int>& /*suspendedMailArr*/) {}
};
