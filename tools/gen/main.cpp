// kestrove_gen ROOT: writes the whole data tree the game reads under ROOT.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "tools/gen/gen.h"

namespace {
// One registered writer holds a name for the failure message, an order used as the sort key, and
// the function that gets the root path.
struct entry {
    const char* name;
    int order;
    gen_writer writer;
};
// The list is a function-local static, so Gen_Register objects in other files can append to it
// during static initialisation whatever order those files are initialised in.
std::vector<entry>& Writers() {
    static std::vector<entry> list;
    return list;
}
}  // namespace

// Each global Gen_Register appends itself here before main runs.
Gen_Register::Gen_Register(const char* name, int order, gen_writer writer) {
    Writers().push_back({name, order, writer});
}

// Creates each prefix of dir in turn, ending at every '/' and at the end of the string. For
// example, "a/b/c" makes "a", then "a/b", then "a/b/c". A folder that already exists counts as
// success, and the empty prefix before a leading '/' is skipped.
bool Gen_Make_Dirs(const std::string& dir) {
    std::string path;
    for (size_t i = 0; i <= dir.size(); ++i) {
        if (i == dir.size() || dir[i] == '/') {
            if (!path.empty() && mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
        if (i < dir.size()) path += dir[i];
    }
    return true;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ROOT\n", argv[0]);
        return 2;
    }
    std::string root = argv[1];
    if (!Gen_Make_Dirs(root)) {
        std::fprintf(stderr, "cannot create %s\n", root.c_str());
        return 1;
    }
    // A copy is sorted. stable_sort keeps registration order among writers with equal order, and
    // the first writer that fails stops the run with exit code 1.
    auto list = Writers();
    std::stable_sort(list.begin(), list.end(), [](const entry& a, const entry& b) { return a.order < b.order; });
    for (const entry& e : list) {
        if (!e.writer(root)) {
            std::fprintf(stderr, "kestrove_gen: %s failed\n", e.name);
            return 1;
        }
    }
    std::printf("kestrove_gen: %zu writers, tree in %s\n", list.size(), root.c_str());
    return 0;
}
