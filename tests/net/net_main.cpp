// The socket tests run only where nothing can leave the machine: inside a
// network namespace whose only interface is the loopback one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

static bool Only_Loopback() {
    std::ifstream dev("/proc/net/dev");
    std::string line;
    int interfaces = 0;
    bool lo = false;
    while (std::getline(dev, line)) {
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        name.erase(0, name.find_first_not_of(' '));
        ++interfaces;
        lo = lo || name == "lo";
    }
    return lo && interfaces == 1;
}

int main(int argc, char** argv) {
    if (!Only_Loopback()) {
        std::fprintf(stderr, "kestrove_net_tests: run me in a private network namespace (tests/net/in_netns.sh)\n");
        return 2;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
