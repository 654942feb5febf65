// Where the socket binds, its port and where the host's lobby packets go.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "net/net_local.h"
#include "scene/data_file.h"

namespace {

constexpr unsigned short DEFAULT_PORT = 25000;
constexpr const char* DEFAULT_BIND = "0.0.0.0";
constexpr const char* DEFAULT_TARGET = "255.255.255.255";

// "a.b.c.d" or "a.b.c.d:port" into an address; the port defaults to `port`.
bool Parse_Target(const char* text, int port, net_address* out) {
    // The text is split on a copy, because the colon is overwritten; text longer than the buffer
    // is cut by snprintf before parsing.
    char host[NET_ADDRESS_TEXT];
    std::snprintf(host, sizeof host, "%s", text);
    if (char* colon = std::strchr(host, ':')) {
        *colon = 0;
        char* end = nullptr;
        long p = std::strtol(colon + 1, &end, 10);
        if (end == colon + 1 || *end != 0 || p < 1 || p > 65535) return false;
        port = (int)p;
    }
    return Socket_Make_Address(host, port, out);
}

}  // namespace

unsigned short serverport = DEFAULT_PORT;
char net_bind_address[NET_ADDRESS_TEXT] = "0.0.0.0";
char net_discovery_target[NET_ADDRESS_TEXT] = "255.255.255.255";
const char* const NET_SETTINGS_FILE = "data/save/lan.cfg";
const char* net_settings_file = NET_SETTINGS_FILE;

bool Net_Bind_Address(int port, net_address* out) { return Socket_Make_Address(net_bind_address, port, out); }

// The target's own :port, when written, wins over the port passed in.
bool Net_Discovery_Address(int port, net_address* out) { return Parse_Target(net_discovery_target, port, out); }

void Default_Network_Settings() {
    serverport = DEFAULT_PORT;
    std::snprintf(net_bind_address, sizeof net_bind_address, "%s", DEFAULT_BIND);
    std::snprintf(net_discovery_target, sizeof net_discovery_target, "%s", DEFAULT_TARGET);
}

bool Load_Network_Settings(const char* path) {
    // Read again at every launch: what an earlier read set must not outlive
    // a file that now lacks it.
    Default_Network_Settings();
    std::vector<unsigned char> data;
    file_read_result got = Scene_Read_File(path, data, 4096);
    // A missing file prints no message: the defaults just set stay.
    if (got == FILE_MISSING) return false;
    text_reader r;
    Text_Reader_Init(r, data.data(), data.size());
    char bind[NET_ADDRESS_TEXT] = "", target[NET_ADDRESS_TEXT] = "";
    int port = 0;
    // Each field is read only when those before it were, so a bad bind address leaves port and
    // target at their defaults even when the file holds them; any result other than FILE_READ
    // fails all three.
    bool bind_ok = got == FILE_READ && Read_Word(r, bind, sizeof bind);
    bool port_ok = bind_ok && Read_Int_In(r, port, 1, 65535);
    bool target_ok = port_ok && Read_Word(r, target, sizeof target);
    net_address probe;
    if (bind_ok && Socket_Make_Address(bind, 0, &probe))
        std::snprintf(net_bind_address, sizeof net_bind_address, "%s", bind);
    else
        bind_ok = false;
    if (port_ok) serverport = (unsigned short)port;
    // The target is checked through Parse_Target, so a bad :port suffix rejects it whole; the text
    // is stored, and Net_Discovery_Address parses it again with the game port.
    if (target_ok && Parse_Target(target, 1, &probe))
        std::snprintf(net_discovery_target, sizeof net_discovery_target, "%s", target);
    else
        target_ok = false;
    if (!(bind_ok && port_ok && target_ok))
        std::fprintf(stderr, "%s: expected a bind address, a port and a discovery target; the rest keep their defaults\n",
                     path);
    // True only when all three fields were read and accepted.
    return bind_ok && port_ok && target_ok;
}
