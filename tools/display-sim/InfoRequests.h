#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "CommandCell.h"

// One question the display can ask the PC about itself.
struct InfoRequest {
    std::uint16_t code;
    QString label; // what the Info panel calls it
};

// Every information request, in code order.
const std::vector<InfoRequest>& infoRequests();

// The answer to an information or sleep request in words, with its unit
// ("16 GiB", "12 %", "41.3 °C"); a malformed answer says so and shows its bytes.
QString describeReply(const CommandCell& reply);
