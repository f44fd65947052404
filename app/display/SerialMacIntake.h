#pragma once

#include <QByteArray>

#include "SerialLink.h"

class AssistantHostFinder;

// Bytes from the serial line go through the host finder's reader in one pass under its
// reader lock; each QueryMacReply stores the display's MAC and arms the discovery.
void feedSerialBytes(AssistantHostFinder& finder, const QByteArray& bytes);

// The handler the serial link uses in the program: feeds the published finder, if any.
SerialLink::BytesHandler hostFinderFeed();
