/*
 * Tests EncodedFrameCache, which stores the encoded frames of large messages. Payloads below
 * kMinPayload get no entry. An entry's frames equal those from appendMessageFrames. A copy sharing
 * the same bytes finds the same entry, while another value or changed bytes give a new one. Under
 * load, heldBytes stays within kMaxBytes by letting go of the least recently used entries, yet an
 * entry still held by a caller keeps its frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Command.h"
#include "CommandCode.h"
#include "EncodedFrameCache.h"

namespace {
// Each byte is seed plus seven times its index, so payloads with different seeds differ from their
// first byte on.
QByteArray payload(int size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7);
    return bytes;
}
} // namespace

TEST(EncodedFrameCache, KeepsLargeMessagesFramesAndFindsThemByTheirSharedBytes)
{
    EncodedFrameCache cache;
    EXPECT_EQ(cache.entryFor(ItemIcon, 0, payload(EncodedFrameCache::kMinPayload - 1, 1)), nullptr);

    const QByteArray icon = payload(5000, 3);
    const auto entry = cache.entryFor(ItemIcon, 0, icon);
    ASSERT_NE(entry, nullptr);
    QByteArray expected;
    appendMessageFrames(expected, ItemIcon, 0, icon);
    EXPECT_EQ(entry->frames(), expected);

    // QByteArray copies share one buffer until written, so this copy is looked up as the same
    // message.
    const QByteArray shared = icon;
    EXPECT_EQ(cache.entryFor(ItemIcon, 0, shared), entry);
    // Another value, or the same bytes changed in place (detached to new memory), are other messages.
    EXPECT_NE(cache.entryFor(ItemIcon, 1, icon), entry);
    QByteArray changed = icon;
    // Writing detaches changed into new memory, which the cache treats as a distinct message.
    changed[0] = char(changed[0] + 1);
    const auto changedEntry = cache.entryFor(ItemIcon, 0, changed);
    ASSERT_NE(changedEntry, entry);
    QByteArray changedFrames;
    appendMessageFrames(changedFrames, ItemIcon, 0, changed);
    EXPECT_EQ(changedEntry->frames(), changedFrames);
}

TEST(EncodedFrameCache, LetsGoOfTheLeastRecentlyPublishedPastItsBound)
{
    EncodedFrameCache cache;
    // Forty payloads of 1 MiB each are meant to exceed kMaxBytes, so entries have to be let go of.
    const int size = 1024 * 1024;
    std::vector<QByteArray> icons;
    for (int i = 0; i < 40; ++i)
        icons.push_back(payload(size, char(i)));
    const auto first = cache.entryFor(ItemIcon, 0, icons[0]);
    const auto second = cache.entryFor(ItemIcon, 0, icons[1]);
    for (int i = 2; i < 40; ++i) {
        cache.entryFor(ItemIcon, 0, icons[std::size_t(i)]);
        // Looking up icons[0] after every new icon keeps it the most recently published, so it
        // survives while the others are let go of.
        cache.entryFor(ItemIcon, 0, icons[0]); // published again each time: kept
        EXPECT_LE(cache.heldBytes(), EncodedFrameCache::kMaxBytes);
    }
    EXPECT_LT(cache.entryCount(), 40u);
    EXPECT_EQ(cache.entryFor(ItemIcon, 0, icons[0]), first);
    // Let go of by the cache, yet whole for a publish that still holds it.
    EXPECT_NE(cache.entryFor(ItemIcon, 0, icons[1]), second);
    QByteArray expected;
    appendMessageFrames(expected, ItemIcon, 0, icons[1]);
    EXPECT_EQ(second->frames(), expected);
}
