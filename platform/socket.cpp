// IPv4 UDP sockets over the POSIX socket calls. Nothing here knows about
// game packets: it moves byte buffers.
#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.h"

// The address conversions below copy raw bytes between sockaddr_in and socket_address, so a size
// mismatch stops the build here instead of making a short or over-long copy.
static_assert(sizeof(sockaddr_in) == sizeof(socket_address), "the address image is a sockaddr_in");

namespace {

// Copied with memcpy rather than cast, so socket_address's storage needs no sockaddr_in alignment.
sockaddr_in To_Sockaddr(const socket_address& a) {
    sockaddr_in in;
    std::memcpy(&in, a.bytes, sizeof in);
    return in;
}

socket_address From_Sockaddr(const sockaddr_in& in) {
    socket_address a;
    std::memcpy(a.bytes, &in, sizeof a.bytes);
    return a;
}

}  // namespace

// Takes only dotted IPv4 text, since no name lookup is done. The memset clears sin_zero, and the
// port is stored in network order: port 8080 becomes the bytes 0x1F 0x90.
bool Socket_Make_Address(const char* text, int port, socket_address* out) {
    if (!text || !out || port < 0 || port > 65535) return false;
    in_addr addr;
    if (inet_pton(AF_INET, text, &addr) != 1) return false;
    sockaddr_in in;
    std::memset(&in, 0, sizeof in);
    in.sin_family = AF_INET;
    in.sin_port = htons((uint16_t)port);
    in.sin_addr = addr;
    *out = From_Sockaddr(in);
    return true;
}

void Socket_Address_Text(const socket_address& a, char* out, int cap) {
    if (!out || cap <= 0) return;
    sockaddr_in in = To_Sockaddr(a);
    char host[INET_ADDRSTRLEN] = "?";
    inet_ntop(AF_INET, &in.sin_addr, host, sizeof host);
    std::snprintf(out, (size_t)cap, "%s:%u", host, (unsigned)ntohs(in.sin_port));
}

bool Socket_Host_Name(char* out, int cap) {
    if (!out || cap <= 0) return false;
    if (gethostname(out, (size_t)cap) != 0) return false;
    // gethostname need not terminate a name it had to cut, so the last byte is forced to zero.
    out[cap - 1] = 0;
    return true;
}

int Socket_Open_Datagram(char* reason, int cap) {
    int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    // errno is saved at once, before the strerror and snprintf calls below. On success the reason
    // is left empty.
    const int error = errno;
    if (reason && cap > 0) std::snprintf(reason, (size_t)cap, "%s", s < 0 ? std::strerror(error) : "");
    return s < 0 ? SOCKET_NONE : s;
}

bool Socket_Enable_Broadcast(int s) {
    if (s < 0) return false;
    int on = 1;
    return setsockopt(s, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) == 0;
}

bool Socket_Bind(int s, const socket_address& a, bind_failure* why, char* reason, int cap) {
    // A negative socket gives bind_failure::other with EBADF's text. Errors with no kind of their
    // own also give other.
    bind_failure got = bind_failure::other;
    int error = EBADF;
    if (s >= 0) {
        sockaddr_in in = To_Sockaddr(a);
        const bool bound = bind(s, reinterpret_cast<const sockaddr*>(&in), sizeof in) == 0;
        error = errno;
        if (bound) got = bind_failure::none;
        else if (error == EADDRINUSE) got = bind_failure::port_in_use;
        else if (error == EADDRNOTAVAIL) got = bind_failure::address_missing;
        else if (error == EACCES) got = bind_failure::no_right;
    }
    if (why) *why = got;
    if (reason && cap > 0) std::snprintf(reason, (size_t)cap, "%s", got == bind_failure::none ? "" : std::strerror(error));
    return got == bind_failure::none;
}

void Socket_Close(int s) {
    if (s >= 0) close(s);
}

bool Socket_Has_Data(int s) {
    if (s < 0) return false;
    // A timeout of 0 makes poll return at once, so this only peeks.
    pollfd p{s, POLLIN, 0};
    return poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
}

int Socket_Receive(int s, void* buf, int cap, socket_address* from) {
    if (s < 0 || !buf || cap < 0) return -1;
    sockaddr_in in;
    socklen_t len = sizeof in;
    // MSG_TRUNC: the result is the datagram's real size, so a caller can
    // tell a cut-off datagram from one that fitted.
    ssize_t n = recvfrom(s, buf, (size_t)cap, MSG_DONTWAIT | MSG_TRUNC, reinterpret_cast<sockaddr*>(&in), &len);
    // A read that would block or was interrupted counts as 0 bytes, as does an empty datagram, and
    // then the sender is not stored.
    if (n < 0) return (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? 0 : -1;
    if (n > 0 && from && len == sizeof in) *from = From_Sockaddr(in);
    // With MSG_TRUNC, n can exceed cap. Cap 512 with a 1500-byte datagram returns 1500, though
    // only 512 bytes are in buf.
    return n > 0x7fffffff ? 0x7fffffff : (int)n;
}

int Socket_Send(int s, const void* data, int size, const socket_address& to) {
    if (s < 0 || !data || size < 0) return -1;
    sockaddr_in in = To_Sockaddr(to);
    // MSG_NOSIGNAL keeps a failing send from raising SIGPIPE.
    ssize_t n = sendto(s, data, (size_t)size, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&in), sizeof in);
    return n < 0 ? -1 : (int)n;
}
