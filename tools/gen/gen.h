// The content generator: each part of the data tree registers one writer.
#pragma once

#include <string>

using gen_writer = bool (*)(const std::string& root);

struct Gen_Register {
    // order: writers run from low to high (fonts and sheets before scenes).
    Gen_Register(const char* name, int order, gen_writer writer);
};

// Creates every missing directory of path (a file path's parent included
// when path ends in a file name is not wanted: pass directories only).
bool Gen_Make_Dirs(const std::string& dir);
