#pragma once

#include <vector>

#include "net/packets/MailPackets.h"

/// Where the server's mail goes. The board's mailbox provides it while the board's modules exist.
class MailInbox {
public:
    virtual ~MailInbox() = default;

    /// Takes the server's answer: the mails, those that wait for a trigger, and the ids of those held back.
    virtual void SetMailList(const std::vector<MailData>& mailList, const std::vector<MailTriggerData>& mailTriggerArr,
                             const std::vector<int>& suspendedMailArr) = 0;
};
