#include "world/codes.h"

#include <cstring>

const char* Code_Name(const code_table& table, int value) {
    for (int i = 0; i < table.count; ++i)
        if (table.entries[i].value == value) return table.entries[i].name;
    return nullptr;
}

int Code_Value(const code_table& table, const char* name, int fallback) {
    if (!name) return fallback;
    for (int i = 0; i < table.count; ++i)
        if (std::strcmp(table.entries[i].name, name) == 0) return table.entries[i].value;
    return fallback;
}

KS_CODE_TABLE(object_kind, OBJECT_KIND_LIST)
KS_CODE_TABLE(unit_type, UNIT_TYPE_LIST)
KS_CODE_TABLE(ai_type, AI_TYPE_LIST)
KS_CODE_TABLE(unit_status, UNIT_STATUS_LIST)
KS_CODE_TABLE(death_kind, DEATH_KIND_LIST)
KS_CODE_TABLE(anim_mode, ANIM_MODE_LIST)
KS_CODE_TABLE(brain_mode, BRAIN_MODE_LIST)
KS_CODE_TABLE(idle_kind, IDLE_KIND_LIST)
