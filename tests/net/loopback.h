// Peers played by the test on loopback addresses: a bound socket that sends
// packets and collects what arrives.
#pragma once

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <vector>

#include "tests/net_fixture.h"

namespace loopback {

struct raw_peer {
    int s = SOCKET_NONE;
    net_address at{};
    bool bound = false;
    explicit raw_peer(const char* host, int port = 25000) {
        at = net_fixture::Addr(host, port);
        s = Socket_Open_Datagram();
        bound = Socket_Bind(s, at);
    }
    ~raw_peer() { Socket_Close(s); }
    raw_peer(const raw_peer&) = delete;
    raw_peer& operator=(const raw_peer&) = delete;

    void Send(const std::vector<float>& values, const net_address& to) const {
        std::vector<unsigned char> b = net_fixture::Bytes(values);
        Socket_Send(s, b.data(), (int)b.size(), to);
    }
    void Send_Bytes(const std::vector<unsigned char>& b, const net_address& to) const {
        Socket_Send(s, b.data(), (int)b.size(), to);
    }
    // Every datagram waiting, as raw bytes.
    std::vector<std::vector<unsigned char>> Take_Bytes() const {
        std::vector<std::vector<unsigned char>> out;
        std::vector<unsigned char> buf(NET_MAX_BYTES);
        net_address from{};
        while (Socket_Has_Data(s)) {
            int n = Socket_Receive(s, buf.data(), (int)buf.size(), &from);
            if (n <= 0 || n > (int)buf.size()) continue;
            out.emplace_back(buf.begin(), buf.begin() + n);
        }
        return out;
    }
    // Every packet waiting, as values.
    std::vector<std::vector<float>> Take() const {
        std::vector<std::vector<float>> out;
        for (auto& b : Take_Bytes()) out.push_back(net_fixture::Values(b.data(), (int)b.size()));
        return out;
    }
};

// The slot message's value in a host packet, 0 when it has none.
inline int Slot_Of_Packet(const std::vector<float>& p) {
    return p.size() > 4 && p[1] == -135.0f && p[3] == -137.0f ? (int)p[4] : 0;
}

// While it lives this thread may not bind a port below 1024, which the
// namespace's own root otherwise may: such a bind fails for a reason that
// is neither a port in use nor an address missing.
struct no_low_ports {
    __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{}, now[2]{};
    bool dropped = false;
    no_low_ports() {
        if (syscall(SYS_capget, &head, saved) != 0) return;
        now[0] = saved[0];
        now[1] = saved[1];
        now[CAP_NET_BIND_SERVICE / 32].effective &= ~(1u << (CAP_NET_BIND_SERVICE % 32));
        dropped = syscall(SYS_capset, &head, now) == 0;
    }
    ~no_low_ports() {
        if (dropped) syscall(SYS_capset, &head, saved);
    }
    no_low_ports(const no_low_ports&) = delete;
    no_low_ports& operator=(const no_low_ports&) = delete;
};

// Why a test of a bind refused for want of rights cannot run here, or
// nullptr when it can: while no_low_ports lives, the system itself must
// refuse this thread 127.0.0.1:80 (a namespace whose unprivileged ports
// start at 0 gives it to anyone).
inline const char* No_Low_Port_Test(const no_low_ports& held) {
    if (!held.dropped) return "this process cannot give up its right to ports below 1024";
    const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0) return "no socket to try port 80 with";
    const sockaddr_in at = net_fixture::Loopback_Sockaddr(80);
    const bool bound = bind(s, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0;
    close(s);
    return bound ? "here any user may bind port 80 (net.ipv4.ip_unprivileged_port_start)" : nullptr;
}

// While it lives this process may open no more files or sockets: the soft
// limit stands at the lowest free descriptor.
struct no_free_descriptors {
    rlimit saved{};
    bool lowered = false;
    no_free_descriptors() {
        if (getrlimit(RLIMIT_NOFILE, &saved) != 0) return;
        const int lowest = dup(0);
        if (lowest < 0) return;
        close(lowest);
        rlimit now = saved;
        now.rlim_cur = (rlim_t)lowest;
        lowered = setrlimit(RLIMIT_NOFILE, &now) == 0;
    }
    ~no_free_descriptors() {
        if (lowered) setrlimit(RLIMIT_NOFILE, &saved);
    }
    no_free_descriptors(const no_free_descriptors&) = delete;
    no_free_descriptors& operator=(const no_free_descriptors&) = delete;
};

// Lets the sockets settle: loopback delivery is immediate, but the receive
// side may need a moment under load.
inline void Settle() {
    for (int k = 0; k < 3; ++k) Platform_Wait(1);
}

}  // namespace loopback
