/*
 * Tests setTcpLiveness on a real loopback connection. The fixture starts Winsock, binds a listener
 * to a port the system picks on the loopback address, reads that port back with getsockname and
 * connects a client to it. TearDown closes whatever is still open and cleans up Winsock. The tests
 * pass the client as an integer handle and check either the keepalive it turned on or the error
 * text naming the first option that failed.
 */
#include <gmock/gmock.h>

#include <winsock2.h>
#include <ws2tcpip.h>

#include "tcp_liveness.h"

namespace {

class TcpLivenessTest : public testing::Test {
protected:
    void SetUp() override
    {
        WSADATA data;
        ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
        started = true;
        listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        client = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        ASSERT_NE(listener, INVALID_SOCKET);
        ASSERT_NE(client, INVALID_SOCKET);
        // Port 0 in the zeroed address lets the system choose a free port.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int length = sizeof address;
        ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
        ASSERT_EQ(listen(listener, 1), 0);
        ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
        // The connect succeeds without an accept, since listen's backlog of 1 holds the pending
        // connection.
        ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), length), 0);
    }
    void TearDown() override
    {
        if (client != INVALID_SOCKET)
            closesocket(client);
        if (listener != INVALID_SOCKET)
            closesocket(listener);
        // Cleanup runs only if WSAStartup succeeded, keeping the two calls balanced.
        if (started)
            WSACleanup();
    }

    bool started = false;
    SOCKET listener = INVALID_SOCKET;
    SOCKET client = INVALID_SOCKET;
};

TEST_F(TcpLivenessTest, ConnectedSocketKeepsAliveWithEverySettingTheSystemHas)
{
    // Wine has no retransmission bound (WSAENOPROTOOPT); every setting before it must hold.
    EXPECT_THAT(platform::setTcpLiveness(std::uintptr_t(client), {}),
                testing::AnyOf("", "TCP_MAXRT: socket error 10042"));
    DWORD keepalive = 0;
    int size = sizeof keepalive;
    ASSERT_EQ(getsockopt(client, SOL_SOCKET, SO_KEEPALIVE, reinterpret_cast<char*>(&keepalive), &size), 0);
    EXPECT_NE(keepalive, 0u);
}

TEST_F(TcpLivenessTest, ClosedSocketNamesTheFirstOptionThatFailed)
{
    closesocket(client);
    const SOCKET closed = client;
    // Cleared so TearDown does not close the same handle a second time.
    client = INVALID_SOCKET;
    EXPECT_THAT(platform::setTcpLiveness(std::uintptr_t(closed), {}),
                testing::MatchesRegex("SO_KEEPALIVE: socket error \\d+"));
}

} // namespace
