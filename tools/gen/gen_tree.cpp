// The folders every run directory has, even before content fills them.
#include "tools/gen/gen.h"

static bool Write_Tree(const std::string& root) {
    return Gen_Make_Dirs(root + "/data/save") && Gen_Make_Dirs(root + "/data/SFX") &&
           Gen_Make_Dirs(root + "/scene");
}

static Gen_Register reg("tree", 0, Write_Tree);
