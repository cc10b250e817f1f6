#pragma once

#include <vector>

#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"
#include "net/MailInbox.h"
#include "net/packets/MailPackets.h"

/// The mailbox.
class ModuleMail final : public CampEngineModule, public MailInbox {
public:
    // TODO(rewards)
    void Construct() override { _mailbox = ServiceSlot<MailInbox>::Binding(*this); }
    void Init() override {}
    void Release() override {}
    void Destroy() override { _mailbox = {}; }

    /// Takes the server's answer.
    void SetMailList(const std::vector<MailData>& /*mailList*/, const std::vector<MailTriggerData>& /*mailTriggerArr*/,
                     const std::vector<int>& /*suspendedMailArr*/) override {}

private:
    /// Offers the mailbox to the network client from `Construct` to `Destroy`.
    ServiceSlot<MailInbox>::Binding _mailbox;
};
