// Enumerated codes of the object record. Each family is one table of
// (value, name); the constants and the name lookups come from that table.
#pragma once

struct code_entry {
    int value;
    const char* name;
};

struct code_table {
    const char* family;
    const code_entry* entries;
    int count;
};

// Name of value in the table, or nullptr when the value has no name.
const char* Code_Name(const code_table& table, int value);
// Value of a name, or fallback when the table has no such name.
int Code_Value(const code_table& table, const char* name, int fallback);

#define KS_CODE_ENUM(value, name) name = value,
#define KS_CODE_ENTRY(value, name) {value, #name},

// Declares namespace `family` with one constant per entry and its table.
#define KS_CODE_FAMILY(family, LIST)                          \
    namespace family {                                        \
    enum : int { LIST(KS_CODE_ENUM) };                        \
    extern const code_table table;                            \
    }

// Defines the table of a family declared with KS_CODE_FAMILY (one .cpp only).
#define KS_CODE_TABLE(family, LIST)                                          \
    namespace family {                                                       \
    static const code_entry entries_[] = {LIST(KS_CODE_ENTRY)};              \
    const code_table table = {#family, entries_,                             \
                              (int)(sizeof(entries_) / sizeof(entries_[0]))}; \
    }

#define OBJECT_KIND_LIST(X)                                                          \
    X(0, NON) X(1, COL) X(2, PLY) X(3, OBJ) X(4, DOR) X(5, BOD) X(6, SFE) X(7, TRI) \
    X(8, BAR) X(9, SWI) X(10, PKU) X(11, LAD) X(12, BIN) X(13, RCM) X(14, LVL)       \
    X(15, GFX) X(16, ZAP) X(17, LFT) X(18, NDR) X(19, GPU) X(20, ALM) X(21, CUT)     \
    X(22, WIN) X(23, QUE) X(24, FLY) X(25, WTR) X(26, SAV) X(27, TEL) X(28, MOV)     \
    X(29, SCR) X(30, JBK) X(31, PNO) X(32, RCK) X(33, PSE) X(34, OVR) X(35, BUD)     \
    X(36, FLM) X(37, STA) X(38, RKT) X(39, MNE) X(40, HLP) X(41, DWN) X(42, JMP)     \
    X(43, BAG) X(44, BOX) X(45, BUT) X(46, UNT)
KS_CODE_FAMILY(object_kind, OBJECT_KIND_LIST)

#define UNIT_TYPE_LIST(X)                                                             \
    X(0, GUNNER) X(1, BOMBER) X(2, CHIEF) X(3, MOUNTED) X(4, UNIT_B_COMMAND)          \
    X(5, UNIT_SHELL) X(6, UNIT_RESCUE) X(7, WORKER) X(8, UNIT_B_BARRACKS)             \
    X(9, UNIT_B_RANGE) X(10, UNIT_B_TENT) X(11, UNIT_B_POST) X(12, UNIT_SNIPER)       \
    X(13, UNIT_B_CAMP) X(14, UNIT_MORTAR) X(15, UNIT_TANK) X(16, UNIT_B_FACTORY)      \
    X(17, UNIT_PLANE) X(18, UNIT_B_AIRFIELD) X(19, UNIT_GENERAL) X(20, UNIT_BIRD)     \
    X(21, UNIT_SKELETON) X(22, UNIT_DEAD_CHIEF) X(23, UNIT_DUMMY)                     \
    X(24, UNIT_ARMOUR_HEAD) X(25, UNIT_ARMOUR_FULL) X(26, UNIT_VEHICLE) X(27, DUCK)   \
    X(28, UNIT_BARREL) X(29, UNIT_SHARK) X(30, SAILOR) X(31, UNIT_ARMOUR_TURRET)      \
    X(32, UNIT_ARMOUR_TANK) X(33, SHIELD) X(34, MONKEY) X(35, SEAGULL)                \
    X(36, SEAGULL2) X(37, SIGNPOST) X(38, TUNNEL) X(39, UNIT_SHOTGUN) X(40, UNIT_BOSS) \
    X(41, DOG) X(42, COW) X(43, UNIT_MORTAR1) X(44, UNIT_BUDDY)                       \
    X(45, UNIT_BOSS_SHELL) X(46, GRUNT) X(47, UNIT_MACHINE) X(48, BOX)                \
    X(49, UNIT_GUARD) X(50, UNIT_LEGS1) X(51, UNIT_LEGS2) X(52, UNIT_LEGS3)           \
    X(53, UNIT_LEGS4) X(101, UNIT_UPG_SCOPE) X(102, UNIT_SQUASHED)
KS_CODE_FAMILY(unit_type, UNIT_TYPE_LIST)

#define AI_TYPE_LIST(X)                                                          \
    X(0, AI_NONE) X(1, AI_ATTACK) X(2, AI_DEFEND) X(3, AI_BUDDY) X(4, AI_DOOR) \
    X(5, AI_STAND) X(6, AI_HUNT) X(7, AI_BIG_BOSS)
KS_CODE_FAMILY(ai_type, AI_TYPE_LIST)

#define UNIT_STATUS_LIST(X)                                                         \
    X(0, STATUS_NONE) X(3, STATUS_IDLE) X(15, STATUS_HIDDEN) X(21, STATUS_HIT)      \
    X(27, STATUS_WALK) X(29, STATUS_FIRE) X(30, STATUS_DYING) X(31, STATUS_FALLEN)  \
    X(37, STATUS_POSED) X(42, STATUS_CORPSE) X(44, STATUS_REMOVED)                  \
    X(51, STATUS_ALERT) X(53, STATUS_FOOTSHOT) X(54, STATUS_KNIFE)                  \
    X(56, STATUS_MERCY) X(59, STATUS_FALLING) X(60, STATUS_SELLING)                 \
    X(64, STATUS_RISING) X(65, STATUS_SUCCESS) X(66, STATUS_FAILED)                 \
    X(67, STATUS_THROW) X(68, STATUS_IDLE_SPECIAL) X(69, STATUS_ACCOMPLISHED)       \
    X(70, STATUS_STARTLED) X(71, STATUS_STILL) X(72, STATUS_KNOCKED_DOWN)
KS_CODE_FAMILY(unit_status, UNIT_STATUS_LIST)

#define DEATH_KIND_LIST(X) X(0, DEATH_NONE) X(1, DEATH_SHOT) X(2, DEATH_BLAST)
KS_CODE_FAMILY(death_kind, DEATH_KIND_LIST)

#define ANIM_MODE_LIST(X) \
    X(0, ANIM_STOP) X(1, ANIM_ONCE) X(2, ANIM_LOOP) X(3, ANIM_HOLD) X(4, ANIM_ONCE_HOLD)
KS_CODE_FAMILY(anim_mode, ANIM_MODE_LIST)

#define BRAIN_MODE_LIST(X) X(0, BRAIN_NORMAL) X(1, BRAIN_ALERTED) X(2, BRAIN_MEDIC)
KS_CODE_FAMILY(brain_mode, BRAIN_MODE_LIST)

#define IDLE_KIND_LIST(X) X(0, IDLE_NORMAL) X(3, IDLE_KNEEL)
KS_CODE_FAMILY(idle_kind, IDLE_KIND_LIST)
