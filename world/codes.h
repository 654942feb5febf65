// Enumerated codes kept in object fields, waypoints and scene headers. Each
// family is one list of (value, identifier[, display text]); the constants,
// the (value, name) table and the lookups all come from that one list.
//
// A list entry is X(value, IDENT) when the name shown to the user is the
// identifier itself, or X(value, IDENT, "display text") when the shown name is
// not a C++ identifier ("NEW GAME", "ANIM+1"), or X(value, IDENT, KS_UNLABELLED)
// for a constant the user is never shown a name for (Code_Name gives nullptr).
// Where one value has two names, the first one listed is the one Code_Name
// gives; both constants exist.
#pragma once

struct code_entry {
    int value;
    const char* name;   // the shown name; nullptr for an unlabelled constant
    const char* ident;  // the constant's identifier (equal to name when it is one)
};

#define KS_UNLABELLED ""

constexpr code_entry Code_Entry(int value, const char* ident, const char* display = nullptr) {
    return {value, !display ? ident : (display[0] ? display : nullptr), ident};
}

struct code_table {
    const char* family;
    const code_entry* entries;
    int count;
};

// Shown name of value in the table, or nullptr when the value has no name.
const char* Code_Name(const code_table& table, int value);
// Value of a shown name (or of a constant's identifier), or fallback when
// the table has no such name. Names differing only in case are distinct.
int Code_Value(const code_table& table, const char* name, int fallback);

#define KS_CODE_ENUM(value, ident, ...) ident = value,
#define KS_CODE_ENTRY(value, ident, ...) Code_Entry(value, #ident, ##__VA_ARGS__),

// Declares namespace `family` with one constant per entry and its table.
#define KS_CODE_FAMILY(family, LIST)                          \
    namespace family {                                        \
    enum : int { LIST(KS_CODE_ENUM) };                        \
    extern const code_table table;                            \
    }

// Defines the table of a family declared with KS_CODE_FAMILY (one .cpp only).
#define KS_CODE_TABLE_NAMED(family, shown, LIST)                              \
    namespace family {                                                        \
    static const code_entry entries_[] = {LIST(KS_CODE_ENTRY)};               \
    const code_table table = {shown, entries_,                                \
                              (int)(sizeof(entries_) / sizeof(entries_[0]))}; \
    }
#define KS_CODE_TABLE(family, LIST) KS_CODE_TABLE_NAMED(family, #family, LIST)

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

// ---- Scene header, play state and editor --------------------------------------
// The `game_mode` global shares its name with this set, hence the suffix.
#define GAME_MODE_LIST(X) \
    X(0, norm) X(1, game) X(2, cine) X(3, walk) X(4, front) X(5, world)
KS_CODE_FAMILY(game_mode_code, GAME_MODE_LIST)

#define SCENE_KIND_LIST(X)                                                         \
    X(0, NON) X(1, ACT) X(2, FGT) X(3, WLK) X(4, BLK) X(5, SHT) X(6, SGN) X(7, STS) \
    X(8, ZIN) X(9, ZOT) X(10, SLI) X(11, FLL) X(12, FLY) X(13, OLD)
KS_CODE_FAMILY(scene_kind, SCENE_KIND_LIST)

#define MUSIC_TRACK_LIST(X) \
    X(0, NON) X(1, TITLE) X(2, DUNGEON) X(3, BOOT) X(4, FRONT) X(5, BEACH) X(6, BOSS) \
    X(7, CAMP) X(8, SAD) X(9, DGNB) X(10, FINAL) X(11, DANGERS) X(12, INTRO) \
    X(13, FANFARE) X(14, URGENCY) X(15, GROOVE) X(16, FANFARE2) X(17, DEATH) \
    X(18, SIEGE) X(19, THEATRE) X(21, CREDITS)
KS_CODE_FAMILY(music_track, MUSIC_TRACK_LIST)

// Per-track request and answer of the music step.
#define MUSIC_STATE_LIST(X)                                                    \
    X(0, MUSIC_IDLE) X(1, MUSIC_START) X(2, MUSIC_PLAYING) X(3, MUSIC_STOP)    \
    X(4, MUSIC_RESTART) X(5, MUSIC_FADE_IN) X(6, MUSIC_FADE_OUT)               \
    X(7, MUSIC_STOP_REWIND)
KS_CODE_FAMILY(music_state, MUSIC_STATE_LIST)

// Play (0) and waypoint editing (5) have no label.
#define EDITOR_MODE_LIST(X)                                                         \
    X(0, PLAY_MODE, KS_UNLABELLED)                                                  \
    X(1, PLACEMENT_MODE, "Placement Mode") X(2, TEXTURE_MODE, "Texture Mode")       \
    X(3, COLLISION_MODE, "Collision Mode") X(4, CAMERA_MODE, "Camera Mode")         \
    X(5, WAYPOINT_MODE, KS_UNLABELLED)                                              \
    X(6, NODES_MODE, "Nodes Mode") X(7, TILING_MODE, "Tiling Mode")
KS_CODE_FAMILY(editor_mode, EDITOR_MODE_LIST)

#define BRUSH_SIZE_LIST(X) \
    X(0, SIZE_1X1, "1X1") X(1, SIZE_2X2, "2X2") X(2, SIZE_4X4, "4X4") X(3, SIZE_8X8, "8X8")
KS_CODE_FAMILY(brush_size, BRUSH_SIZE_LIST)

// The tiling editor's copy switch (`mouse_copy`).
#define COPY_SWITCH_LIST(X) X(0, OFF) X(1, ON)
KS_CODE_FAMILY(copy_switch, COPY_SWITCH_LIST)

// ---- Object kinds of the front end (`type` while game_mode is 4) -----------
#define FRONTEND_KIND_LIST(X) \
    X(0, NON) X(1, NEW_GAME, "NEW GAME") X(2, OPTIONS) X(3, SECRET) \
    X(4, QUIT_GAME, "QUIT GAME") X(5, LOAD_GAME, "LOAD GAME") X(6, SCROLL) X(7, FILE) \
    X(8, BACK1) X(9, SINGLE) X(10, MULTI) X(11, FE_MOVE) X(13, FE_DELETE) \
    X(14, FE_OPTIONS) X(15, FE_GFX) X(16, FE_START) X(17, FE_ACCEPT) X(18, FE_DECLINE) \
    X(19, FE_RIFLE) X(20, FE_FLAME) X(21, FE_MGUN) X(22, FE_TEXT) X(23, FE_CREATE) \
    X(24, FE_FILE_CREATE) X(25, FE_FILE_DELETE) X(26, FE_BACK) X(27, FE_DUCK) \
    X(28, FE_BULLETHOLE) X(29, FE_LOGO) X(30, FE_MUSIC) X(31, FE_SFX) \
    X(32, FE_OPTION_CREATE) X(33, FE_CARD) X(34, FE_HIT) X(35, FE_STICK) \
    X(36, FE_INCREASE) X(37, FE_DECREASE) X(38, FE_CREDITS) X(39, FE_TARGET) \
    X(40, FE_SHOOTABLE) X(41, FE_VERSION) X(42, FE_FLIP) X(43, FE_SKIP) \
    X(44, FE_MKEYBOARD) X(45, FE_MONLY) X(47, FE_VERSION1) X(48, FE_EASY) \
    X(49, FE_NORMAL) X(50, FE_HARD) X(51, FE_GREENLIGHT) X(52, FE_KICKSTARTER) \
    X(53, FE_HOST) X(54, FE_JOIN) X(55, FE_LAUNCH) X(57, FE_LAUNCH_GAME) X(58, FE_MAP) \
    X(59, FE_TIME) X(60, FE_KILLS) X(61, FE_NET_P1) X(62, FE_NET_P2) X(63, FE_NET_P3) \
    X(64, FE_NET_P4) X(65, FE_RADAR) X(66, FE_WEAPONS) X(67, FE_MKEYBOARD1)
KS_CODE_FAMILY(frontend_kind, FRONTEND_KIND_LIST)

// ---- Per-kind fields of level objects -------------------------------------------
#define OBJ_KIND_LIST(X) \
    X(0, OBJ_NONE) X(1, OBJ_BETSY) X(2, OBJ_MEDIC) X(3, OBJ_SHOP) X(4, OBJ_TALK1) \
    X(5, OBJ_TALK2) X(6, OBJ_SELL) X(7, OBJ_LADDER) X(8, OBJ_INFO) X(10, OBJ_NOCOL) \
    X(11, OBJ_DRILL) X(12, OBJ_HELMUTT) X(13, OBJ_BABE) X(14, OBJ_KING) X(15, OBJ_WAGES) \
    X(16, OBJ_CASINO) X(17, OBJ_STARTUP) X(18, OBJ_VAN) X(19, OBJ_VAN_SHADOW) \
    X(20, OBJ_LETTERS) X(21, OBJ_LETTERS1) X(22, OBJ_NEWSHOP) X(23, OBJ_SHOPMAIN) \
    X(24, OBJ_SEAGULL) X(25, OBJ_SEAGULL2) X(26, OBJ_DANCER) X(27, OBJ_DANCER1) \
    X(28, OBJ_GALLERY) X(29, OBJ_SCORING) X(30, OBJ_GALLERY_START) \
    X(31, OBJ_CAMP_BUSTED) X(32, OBJ_ARTY) X(33, OBJ_FATMAN) X(34, OBJ_GENERAL) \
    X(35, OBJ_BETSY_TIED) X(36, OBJ_CARD_START) X(37, OBJ_LIGHT) X(38, OBJ_LIGHT1) \
    X(40, OBJ_PATCHES) X(41, OBJ_DOGMATE) X(42, OBJ_EVENT) X(43, OBJ_SCARE) \
    X(44, OBJ_MUSICBOX) X(45, OBJ_MEDALBOX) X(46, OBJ_DODGYDAN) X(47, OBJ_SPY) \
    X(48, OBJ_UPGRADE) X(49, OBJ_BOATGIRL) X(50, OBJ_BATTLESHIP) X(51, OBJ_SUB_INTRO) \
    X(52, OBJ_MAP) X(53, OBJ_SPY_RESCUE) X(54, OBJ_SPY_CAMP) X(55, OBJ_MADMAN) \
    X(56, OBJ_SPLASH) X(57, OBJ_ADMIRAL) X(58, OBJ_ADMIRAL_D) X(59, OBJ_ADMIRAL_SUB) \
    X(60, OBJ_DINGHY) X(61, OBJ_TELESCOPE) X(62, OBJ_SWITCH) X(63, OBJ_MONK) \
    X(64, OBJ_VOSSEL) X(65, OBJ_KEISER) X(66, OBJ_HQ_FATMAN) X(67, OBJ_NUN) \
    X(68, OBJ_BOSS_M) X(69, OBJ_BOSS_M1) X(70, OBJ_CHEF) X(71, OBJ_PRISON) \
    X(72, OBJ_RESCUE) X(73, OBJ_PROF_KEISER) X(74, OBJ_HQ_BETSY) X(75, OBJ_AIRPLANE) \
    X(76, OBJ_AIRPLANE1) X(77, OBJ_SCARECROW) X(78, OBJ_NUN1) X(79, OBJ_COMMAND) \
    X(80, OBJ_SWITCH1) X(81, OBJ_MISSILEL) X(82, OBJ_CLAY) X(83, OBJ_BETSY4) \
    X(84, OBJ_KNIFE) X(85, OBJ_BUDDY) X(86, OBJ_STRAY) X(87, OBJ_MONKEY) \
    X(88, OBJ_SHAFT) X(89, OBJ_DUMMY) X(90, OBJ_RAILCAR) X(91, OBJ_DUMMY1) \
    X(92, OBJ_STATIONCT) X(93, OBJ_SHOTGUN) X(94, OBJ_PISTOL) X(95, OBJ_MACHINE) \
    X(96, OBJ_RIFLE) X(97, OBJ_SAW) X(98, OBJ_SAW_VOSSEL) X(99, OBJ_HEALTH) \
    X(100, OBJ_GRENADE) X(101, OBJ_FANYMEISTER)
KS_CODE_FAMILY(obj_kind, OBJ_KIND_LIST)

#define DOOR_TYPE_LIST(X)                                                             \
    X(0, SINGLE) X(1, DOUBLE) X(2, DOUBLE_BACK, "DOUBLE-BACK") X(3, BARREL) X(4, CHEST) \
    X(5, DOCK) X(6, HEALTH) X(7, TYPE_AMMO) X(8, TYPE_AMMO_RIFLE) X(9, TYPE_SPARE_A)  \
    X(10, TYPE_SPARE_B) X(11, TYPE_SPARE_C) X(12, TYPE_TREE) X(13, TYPE_GOLDTREE)     \
    X(14, TYPE_APPLE) X(15, TYPE_GRENADE) X(16, TYPE_SINGLE_DOOR) X(17, TYPE_SUBMARINE)
KS_CODE_FAMILY(door_type, DOOR_TYPE_LIST)

// 34 has two names; the shown one is ONMISSION1.
#define MESSAGE_ID_LIST(X) \
    X(1, BUY) X(2, SELL) X(3, TUNNEL) X(4, RELOAD) X(5, ATTACK) X(6, COLLECT) \
    X(7, EQUIP) X(8, HELLO) X(9, BETSY1) X(10, WOUND) X(11, BASE) X(12, HELPER) \
    X(13, STATUE) X(14, MEDIC) X(15, DANGER) X(16, PURCHASE) X(17, NEED) X(18, TOILET) \
    X(19, RANK) X(20, SIGHT) X(21, GENERAL) X(22, RETURN) X(23, GENERAL2) X(24, INVFULL) \
    X(25, START) X(26, MERCY) X(27, LEVEL) X(28, BATH) X(29, MERCY_BIRD) X(30, DAYTIME) \
    X(31, NIGHTTIME) X(32, RESCUE) X(33, TOOMANY) X(34, ONMISSION1) X(34, HATCH) \
    X(36, MSG_MISSIONR) X(37, FAILED) X(38, SUCCESS) X(39, LEAD) X(42, TARGETS) \
    X(43, TARGETS_HEAD) X(44, TARGETS_FULL) X(45, HEADSHOT) X(46, KNIFE) X(47, FOOTSHOT) \
    X(48, MSG_VANMAN) X(49, MSG_OUTAMMO) X(50, MSG_BUNKER) X(51, MSG_CAPTURED) \
    X(52, MSG_GRENADE) X(53, MSG_SWIM) X(54, MSG_NOUSE) X(55, MSG_PISTOL) \
    X(56, MSG_LETTERS) X(57, MSG_DELIVER) X(58, MSG_LEVELUP) X(59, MSG_TRAINTIRED) \
    X(60, MSG_DANCER) X(61, MSG_DANCER1) X(62, MSG_DOG) X(63, MSG_GONE) \
    X(64, MSG_ACCOMPLISHED) X(65, MSG_INJURY1) X(66, MSG_INJURY2) X(67, MSG_INJURY3) \
    X(68, MSG_INJURY4) X(69, MSG_ARTY1) X(70, MSG_ARTY2) X(71, MSG_BUDDY) \
    X(72, MSG_TANK) X(73, MSG_TANK_INFO) X(74, MSG_SHITTER) X(75, MSG_MEDAL) \
    X(76, MSG_GOLDAPPLE) X(77, MSG_SLEEP) X(78, MSG_SCRAP) X(79, MSG_NOPISTOL) \
    X(80, MSG_NOSHOTGUN) X(81, MSG_NOMACHINE) X(82, MSG_NORIFLE) X(83, MSG_NOGRENADE) \
    X(84, MSG_SWITCH) X(85, MSG_SCOTS) X(86, MSG_GUARD) X(87, MSG_DUDE) \
    X(88, MSG_GATEGUY) X(89, MSG_GUY1) X(90, MSG_GUY2) X(91, MSG_OLDDEAD) \
    X(92, MSG_ROCKS) X(93, MSG_INCOMING) X(94, MSG_SHITTER1) X(95, MSG_TUNNEL1) \
    X(96, MSG_ARMOUR) X(101, MSG_TARGETTING) X(102, MSG_HEALING) X(103, MSG_LOST) \
    X(104, MSG_COVER) X(105, MSG_ANTENNA) X(106, MSG_MERCY_MONKEY) X(107, MSG_HUMAN) \
    X(108, MSG_HUMAN1) X(109, MSG_SLEEP1) X(110, MSG_PARTY) X(111, MSG_BOOBY) \
    X(112, MSG_TRIGGER) X(113, MSG_SHUTTER) X(114, MSG_FRONT1) X(115, MSG_FRONT2) \
    X(116, MSG_FRONT3) X(117, MSG_FRONT4) X(118, MSG_D_FOOD) X(119, MSG_D_AMMO) \
    X(120, MSG_TRENCHWAR) X(121, MSG_EXPLODE) X(122, MSG_ALARM) X(123, MSG_PRISON) \
    X(124, MSG_HELPME) X(125, MSG_MISSILE) X(126, MSG_BROKEN) X(127, MSG_WELCOME) \
    X(128, MSG_CELLAR) X(129, MSG_CELLAR1) X(130, MSG_MORTARS) X(131, MSG_HOTDATE) \
    X(132, MSG_HOTDATE1) X(134, MSG_FIXED1) X(135, MSG_FIXED2) X(136, MSG_FIXED3) \
    X(137, MSG_FIXED4) X(138, MSG_FIXED5) X(139, MSG_FIXED6) X(140, MSG_FIXED7) \
    X(141, MSG_EMBARASS) X(142, MSG_LEVEL_BUDDY) X(143, MSG_CONVOY1) X(144, MSG_CONVOY2) \
    X(145, MSG_CONVOY3) X(146, MSG_RESUPPLY) X(147, MSG_AMBUSH, KS_UNLABELLED) X(148, MSG_VILLAGE1) X(149, MSG_VILLAGE2) \
    X(150, MSG_VILLAGE3) X(151, MSG_VILLAGE4) X(152, MSG_INCOMING1) \
    X(153, MSG_BUDDYGONE) X(154, MSG_MAID) X(155, MSG_LOCKED) X(156, MSG_BATHTUB) \
    X(157, MSG_NOHEALTH) X(158, MSG_MULTIKILL) X(159, MSG_MULTIDEATH) X(160, MSG_CHARGE) \
    X(161, MSG_CHARGE_BUNKER) X(162, MSG_CHARGE_MONKEY) X(163, MSG_CHARGE_DOG) \
    X(164, MSG_KILLMONKEY) X(165, MSG_SWEARING) X(166, MSG_CHARGE_TOWN) \
    X(168, MSG_ALIEN) X(169, MSG_PLANE1) X(170, MSG_PLANE2) X(171, MSG_PLANE3) \
    X(172, MSG_PLANE4) X(173, MSG_CHARGE_GUARD) X(174, MSG_CHARGE_DUNGEON) \
    X(175, MSG_SPIDER) X(176, MSG_CHARGE_CINEMA) X(177, MSG_CHARGE_STATION) \
    X(178, MSG_CHARGE_TANK) X(179, MSG_BLANKET) \
    X(180, MSG_WAY_SHUT)
KS_CODE_FAMILY(message_id, MESSAGE_ID_LIST)

#define MISSION_ID_LIST(X)                                                           \
    X(-3, MISSION_T_START) X(-2, MISSION_T_COMPLETE) X(-1, MISSION_GIVER)            \
    X(0, MISSION_NONE) X(1, MISSION_TRAINING) X(3, MISSION_SUPPLIES)                 \
    X(6, MISSION_HIGHLANDERS) X(7, MISSION_CONVOY) X(8, MISSION_NUN)                 \
    X(10, MISSION_REVENGE) X(11, MISSION_TRENCH) X(12, MISSION_FORTRESS)             \
    X(14, MISSION_WINDMILL) X(15, MISSION_RADAR) X(16, MISSION_SILO)
KS_CODE_FAMILY(mission_id, MISSION_ID_LIST)

// State of a mission in `main_mission`.
#define MISSION_STATE_LIST(X) \
    X(0, MISSION_NOT_OFFERED) X(1, MISSION_DONE) X(2, MISSION_ACCEPTED) X(3, MISSION_CLOSED)
KS_CODE_FAMILY(mission_state, MISSION_STATE_LIST)

// Outcome of the running mission (`mission_objective`).
#define MISSION_OUTCOME_LIST(X) X(-1, OUTCOME_NONE) X(101, OUTCOME_FAILED) X(102, OUTCOME_SUCCEEDED)
KS_CODE_FAMILY(mission_outcome, MISSION_OUTCOME_LIST)

// What an award's announcement and fireworks are for (`fireworks_type`).
#define AWARD_KIND_LIST(X) X(1, AWARD_MEDAL) X(2, AWARD_PROMOTION) X(3, AWARD_BUDDY_PROMOTION)
KS_CODE_FAMILY(award_kind, AWARD_KIND_LIST)

// `current_difficulty`.
#define DIFFICULTY_LIST(X) X(0, DIFFICULTY_EASY) X(1, DIFFICULTY_NORMAL) X(2, DIFFICULTY_HARD)
KS_CODE_FAMILY(difficulty, DIFFICULTY_LIST)

#define LEVEL_ID_LIST(X) \
    X(0, LVL_BASE) X(1, LVL_HIGHWAY) X(2, LVL_VILLAGE) X(4, LVL_WINDMILL) \
    X(5, LVL_ESCAPE) X(6, LVL_TRAINING) X(7, LVL_CASINO) X(8, LVL_CONVOY) \
    X(9, LVL_SUPPLIES) X(10, LVL_BUNKER_A) X(11, LVL_BUNKER_B) X(12, LVL_BUNKER_C) \
    X(13, LVL_TEST) X(15, LVL_CAVE) X(16, LVL_GALLERY) X(17, LVL_ROADWAY) \
    X(18, LVL_ACT2) X(19, LVL_BASEMENT_A) X(20, LVL_BASEMENT_B) X(21, LVL_BASEMENT_C) \
    X(22, LVL_ACT3) X(23, LVL_CELLAR) X(24, LVL_CARDS) X(25, LVL_PIRATE) \
    X(26, LVL_FILE_SELECT) X(27, LVL_MENU) X(28, LVL_TENT) X(29, LVL_ORCHARD) \
    X(30, LVL_BAY) X(31, LVL_TUNNEL) X(32, LVL_BOATYARD) X(33, LVL_BATTLESHIP) \
    X(34, LVL_SUB_PEN) X(35, LVL_CLIFFS) X(36, LVL_SECRET_LAB) X(37, LVL_BOTTOM_LAB) \
    X(38, LVL_BOOT_ROAD) X(39, LVL_BEACH_ROAD) X(40, LVL_BETSY) X(41, LVL_SARGE) \
    X(42, LVL_GLASSES) X(43, LVL_TUNE) X(44, LVL_JACK) X(45, LVL_SHOP) X(46, LVL_DOGMAN) \
    X(47, LVL_GLASSES_START) X(48, LVL_PATCHES) X(49, LVL_CLOSED) X(50, LVL_TRANS_BEACH) \
    X(51, LVL_TRANS_CAMP) X(52, LVL_TRANS_CAMP1) X(53, LVL_TRANS_BOOT) \
    X(54, LVL_TRANS_FRONT) X(55, LVL_TRANS_CAMP2) X(56, LVL_TRENCH_A) \
    X(57, LVL_TRENCH_B) X(58, LVL_SH00T_TRENCH) X(59, LVL_FORTRESS) X(60, LVL_CHEF) \
    X(61, LVL_LIBRARY) X(62, LVL_VAULTS) X(63, LVL_DUNGEON) X(64, LVL_AIRFIELD) \
    X(65, LVL_FARMS) X(66, LVL_FARMS1) X(67, LVL_TRANS_FORK) X(68, LVL_TRANS_FORK1) \
    X(69, LVL_TRANS_FORK2) X(70, LVL_TRANS_FORK3) X(71, LVL_TRANS_VILLAGE) \
    X(72, LVL_CONTROL) X(73, LVL_CONTROLROOM) X(74, LVL_SILO1) X(75, LVL_SILO2) \
    X(76, LVL_SILO3) X(77, LVL_SILO4) X(78, LVL_SUPER) X(79, LVL_SUPER1) \
    X(80, LVL_MISSILEL) X(81, LVL_TUNNELS) X(82, LVL_BETSY4) X(83, LVL_BUDDY) \
    X(84, LVL_INTRO) X(85, LVL_VICTORY) X(86, LVL_TOWN) X(87, LVL_STAIRWELL) \
    X(88, LVL_ALLEY1) X(89, LVL_ALLEY2) X(90, LVL_ALLEY3) X(91, LVL_ALLEY4) \
    X(92, LVL_STATION) X(93, LVL_TANK_BOSS) X(94, LVL_TRANS_TANK) X(95, LVL_ALLEY5) \
    X(96, LVL_ALLEY6) X(97, LVL_HOUSE_TRAP) X(98, LVL_HOUSE_TRAP1) \
    X(99, LVL_HOUSE_TRAP2) X(100, LVL_UNDERGROUND) X(101, LVL_CASTLEROOF) \
    X(102, LVL_GRAND) X(103, LVL_ORGAN) X(104, LVL_GASLAB) X(105, LVL_GASLAB1) \
    X(106, LVL_MULTI1) X(107, LVL_MULTI2) X(108, LVL_MULTI3) X(109, LVL_MULTI4) \
    X(110, LVL_MULTI5) X(111, LVL_LOBBY) X(112, LVL_HOSTING) X(113, LVL_JOINING) \
    X(114, LVL_CINEMA) X(115, LVL_SCREENING) X(116, LVL_MULTI6) X(117, LVL_MULTI7) \
    X(118, LVL_MULTI8)
KS_CODE_FAMILY(level_id, LEVEL_ID_LIST)

#define HIT_TYPE_LIST(X) X(0, HIT_PLAYER) X(1, HIT_VEHICLE) X(2, HIT_BUDDY)
KS_CODE_FAMILY(hit_type, HIT_TYPE_LIST)

// COMPUTER (4) is named for front-end objects only.
#define PLAYER_SLOT_LIST(X) \
    X(0, SERVER) X(1, CLIENT1) X(2, CLIENT2) X(3, CLIENT3) X(4, COMPUTER)
KS_CODE_FAMILY(player_slot, PLAYER_SLOT_LIST)

#define LINKED_KIND_LIST(X)                                                    \
    X(0, LINKED_NONE) X(1, LINKED_SEAGULL) X(2, LINKED_SEAGULL2) X(3, LINKED_DOG) \
    X(4, LINKED_BUOY) X(5, LINKED_DRIP) X(6, LINKED_SNIPER)
KS_CODE_FAMILY(linked_kind, LINKED_KIND_LIST)

#define LIGHT_STATE_LIST(X) X(0, LIGHT_OFF) X(1, LIGHT_ON)
KS_CODE_FAMILY(light_state, LIGHT_STATE_LIST)

#define LIGHT_KIND_LIST(X) X(0, LIGHT_TORCH) X(1, LIGHT_ELECTRIC)
KS_CODE_FAMILY(light_kind, LIGHT_KIND_LIST)

#define PICKUP_KIND_LIST(X)                                                             \
    X(0, Health) X(1, Bannana) X(2, Key) X(3, Tube) X(4, Tube_sml) X(5, Tube_lrg)        \
    X(6, Radio) X(7, Spring) X(8, Coat) X(9, Laser) X(10, Gear) X(11, Tape) X(13, Crowbar) \
    X(14, Hostage) X(20, Shotgun) X(21, Rocket) X(22, Clip) X(23, red_key, "red key")   \
    X(24, blue_key, "blue key") X(25, yellow_key, "yellow key") X(26, Flame) X(27, Mine) \
    X(28, Pistol)
KS_CODE_FAMILY(pickup_kind, PICKUP_KIND_LIST)

#define BIN_TYPE_LIST(X) X(0, WASTEBIN) X(1, DRAWER)
KS_CODE_FAMILY(bin_type, BIN_TYPE_LIST)

#define SWITCH_REQUIREMENT_LIST(X)                                                  \
    X(-1, NON) X(0, KEY) X(1, BANNANA) X(2, PASSWORD) X(3, ORDER) X(4, GEAR) X(5, TAPE) \
    X(6, CROWBAR)
KS_CODE_FAMILY(switch_requirement, SWITCH_REQUIREMENT_LIST)

#define BOX_CONTENT_LIST(X) X(0, BOX_AMMO) X(1, BOX_NON) X(3, BOX_RND) X(10, BOX_HEALTH)
KS_CODE_FAMILY(box_content, BOX_CONTENT_LIST)

#define SLEEP_KIND_LIST(X) \
    X(0, NO) X(1, ANIM_PLUS1, "ANIM+1") X(2, ANIM_PLUS2, "ANIM+2") X(3, DAY_ONLY) X(4, NIGHT_ONLY)
KS_CODE_FAMILY(sleep_kind, SLEEP_KIND_LIST)

#define MOVABLE_KIND_LIST(X) X(0, MOVABLE) X(1, UNMOVABLE) X(2, TURRET) X(3, TANK_TOP)
KS_CODE_FAMILY(movable_kind, MOVABLE_KIND_LIST)

#define DIRECTION_CODE_LIST(X)                                                   \
    X(0, RESET) X(1, UP) X(2, DOWN) X(3, LEFT) X(4, RIGHT) X(5, UP_RIGHT) X(6, UP_LEFT) \
    X(7, DOWN_RIGHT) X(8, DOWN_LEFT)
KS_CODE_FAMILY(direction_code, DIRECTION_CODE_LIST)

#define ZAP_TYPE_LIST(X) X(0, TYPE_ZAPPER) X(1, TYPE_GRABBER)
KS_CODE_FAMILY(zap_type, ZAP_TYPE_LIST)

// 0 (no cover) has no name.
#define COVER_KIND_LIST(X) X(1, DUCKABLE) X(2, SHOOTTHRU)
KS_CODE_FAMILY(cover_kind, COVER_KIND_LIST)

#define SHARK_SPEED_LIST(X)                                                      \
    X(0, SHARK_FAST) X(1, SHARK_MEDIUM) X(2, SHARK_SLOW) X(3, SHARK_BACK_FAST)   \
    X(4, SHARK_BACK_MEDIUM) X(5, SHARK_BACK_SLOW)
KS_CODE_FAMILY(shark_speed, SHARK_SPEED_LIST)

#define SECTOR_COMMAND_LIST(X)                                                      \
    X(0, RESET) X(1, SEC_PLAY_ANIM0) X(2, SEC_PLAY_ANIM1) X(3, SEC_PLAY_ANIM2)       \
    X(4, SEC_PLAY_ANIM3) X(5, SEC_AI_NONE) X(6, SEC_AI_ATTACK) X(7, SEC_AI_DEFEND)   \
    X(8, SEC_COL) X(9, SEC_NOCOL)
KS_CODE_FAMILY(sector_command, SECTOR_COMMAND_LIST)

#define KEY_COLOUR_LIST(X) X(0, NO) X(1, RED) X(2, BLUE) X(3, YELLOW)
KS_CODE_FAMILY(key_colour, KEY_COLOUR_LIST)

// 0 is ON and 1 is OFF here.
#define DEATH_FX_KIND_LIST(X) \
    X(0, ON) X(1, OFF) X(2, VEHICLE) X(3, TYPE_EMY, "TYPE-EMY") X(4, ELEVATOR)
KS_CODE_FAMILY(death_fx_kind, DEATH_FX_KIND_LIST)

// ---- Two-valued labels of single kinds ------------------------------------------
// `score` of PLY.
#define PLY_HEALTH_LIST(X) X(1, FULLHEALTH) X(2, LOWHEALTH)
KS_CODE_FAMILY(ply_health, PLY_HEALTH_LIST)

// `score` of JBK, the bouncy switch.
#define BOUNCY_SWITCH_LIST(X) X(0, OFF) X(1, ON)
KS_CODE_FAMILY(bouncy_switch, BOUNCY_SWITCH_LIST)

// `rank` of DOR, the spawn switch: 0 is ON.
#define SPAWN_SWITCH_LIST(X) X(0, ON) X(1, OFF)
KS_CODE_FAMILY(spawn_switch, SPAWN_SWITCH_LIST)

// `rank` of TRI (IS_A_TALL).
#define TALL_FLAG_LIST(X) X(0, NO) X(1, YES)
KS_CODE_FAMILY(tall_flag, TALL_FLAG_LIST)

// `rank` of LAD: only -1 has a name; other values show as numbers.
#define LADDER_VISIBILITY_LIST(X) X(-1, NO)
KS_CODE_FAMILY(ladder_visibility, LADDER_VISIBILITY_LIST)

// `mouseover` of TRI and LAD.
#define PORTAL_FLAG_LIST(X) X(0, IS_A_PORTAL) X(1, NOT_A_PORTAL)
KS_CODE_FAMILY(portal_flag, PORTAL_FLAG_LIST)

// `mouseover` of CUT and LVL.
#define BUTTON_SWITCH_LIST(X) X(0, BUTTON_OFF, "BUTTON-OFF") X(1, BUTTON_ON, "BUTTON-ON")
KS_CODE_FAMILY(button_switch, BUTTON_SWITCH_LIST)

// `mouseover` of ZAP.
#define MOVE_SWITCH_LIST(X) X(0, MOVE_OFF, "MOVE-OFF") X(1, MOVE_ON, "MOVE-ON")
KS_CODE_FAMILY(move_switch, MOVE_SWITCH_LIST)

// `mouseover` of SWI.
#define RESET_SWITCH_LIST(X) X(0, RESET_OFF, "RESET-OFF") X(1, RESET_ON, "RESET-ON")
KS_CODE_FAMILY(reset_switch, RESET_SWITCH_LIST)

// `onCreate` of LVL, the start point.
#define DSPAWN_POINT_LIST(X)                                                        \
    X(1, DSPAWN_POINT_1) X(2, DSPAWN_POINT_2) X(3, DSPAWN_POINT_3) X(4, DSPAWN_POINT_4) \
    X(5, DSPAWN_POINT_5) X(6, DSPAWN_POINT_6)
KS_CODE_FAMILY(dspawn_point, DSPAWN_POINT_LIST)

// `onCreate_action` of LVL, the hallway value.
#define HALLWAY_LIST(X) X(0, RESET)
KS_CODE_FAMILY(hallway, HALLWAY_LIST)

// `global_flag` of every kind.
#define GLOBAL_FLAG_LIST(X) X(0, NONE)
KS_CODE_FAMILY(global_flag_label, GLOBAL_FLAG_LIST)

// ---- Front-end object fields -----------------------------------------------------
#define BUTTON_TARGET_LIST(X)                                                        \
    X(0, TYPE_BACK) X(1, TYPE_START) X(2, TYPE_OPTIONS) X(3, TYPE_CREDITS) X(4, TYPE_SHOP) \
    X(5, TYPE_ACTIVATE) X(6, TYPE_MULTI) X(7, TYPE_MAP) X(8, TYPE_SETTINGS)          \
    X(9, TYPE_RADAR) X(10, TYPE_WEAPONS)
KS_CODE_FAMILY(button_target, BUTTON_TARGET_LIST)

#define MP_MAP_LIST(X)                                                          \
    X(0, MAP_MULTI1) X(1, MAP_MULTI2) X(2, MAP_MULTI3) X(3, MAP_MULTI4) X(4, MAP_MULTI5) \
    X(5, MAP_MULTI6)
KS_CODE_FAMILY(mp_map, MP_MAP_LIST)

#define MP_TIME_LIST(X)                                                        \
    X(0, TIME_BOTH) X(1, TIME_DAY) X(2, TIME_NIGHT) X(3, TIME_RAIN) X(4, TIME_CLOUDS) \
    X(5, TIME_RANDOM)
KS_CODE_FAMILY(mp_time, MP_TIME_LIST)

// `onDeath_action` of FE_KILLS.
#define KILL_LIMIT_LIST(X) X(0, KILLS1) X(1, KILLS2) X(2, KILLS3)
KS_CODE_FAMILY(kill_limit, KILL_LIMIT_LIST)

// ---- Waypoints and nodes ---------------------------------------------------------
#define POINT_TYPE_LIST(X)                                                             \
    X(0, NON) X(1, CAM_P1) X(2, CAM_SPAWN) X(3, CAM_P3) X(4, CAM_P4) X(5, DEFEND_PNT)   \
    X(6, PICKUP_PNT) X(7, ROOM_PNT) X(8, PATROL_PNT) X(9, NPC_PNT) X(10, WOOD_PNT)       \
    X(11, GONE_PNT) X(12, RALLY_PNT) X(13, LAUNCH_PNT) X(14, ATTACK_PNT)               \
    X(15, GENERAL_PNT) X(16, ROOM1_PNT) X(17, BARREL_PNT) X(18, MAP_HQ_PNT)            \
    X(19, MAP_M1_PNT) X(20, MAP_M2_PNT) X(21, MAP_M3_PNT) X(22, MAP_M4_PNT)            \
    X(23, MAP_M5_PNT) X(24, MAP_M6_PNT) X(25, MAP_M7_PNT) X(26, MAP_M8_PNT)            \
    X(27, MAP_M9_PNT) X(28, MAP_M10_PNT) X(29, TITLE_PNT) X(30, GLOBAL_BASE_PNT)       \
    X(31, GLOBAL_MAP_PNT) X(32, GLOBAL_SIDE_PNT) X(33, DEAD_PNT) X(34, LIGHT_PNT)      \
    X(35, SPECIAL_PNT)
KS_CODE_FAMILY(point_type, POINT_TYPE_LIST)

#define SALE_KIND_LIST(X)                                                          \
    X(0, SALE_CLOTHES) X(1, SALE_WEAPON) X(2, SALE_SPECIAL) X(3, SALE_BASIC)        \
    X(4, SALE_MANUAL) X(5, SALE_SUPERMANUAL) X(6, SALE_HEALTH) X(7, SALE_BOOTS)
KS_CODE_FAMILY(sale_kind, SALE_KIND_LIST)

#define MAP_COLOUR_LIST(X) X(0, COLOR_GREY) X(1, COLOR_RED) X(2, COLOR_YELLOW) X(3, COLOR_GREEN)
KS_CODE_FAMILY(map_colour, MAP_COLOUR_LIST)

// ---- Units made at run time --------------------------------------------------------
// The role a caller gives New_Sprite (`p_type`); any value not listed is an
// ordinary unit.
#define SPRITE_ROLE_LIST(X)                                                           \
    X(-1, ROLE_UNIT) X(0, ROLE_PLAYER1) X(1, ROLE_PLAYER2) X(2, ROLE_BUDDY)           \
    X(13, ROLE_NO_DEFAULTS) X(14, ROLE_RANK4) X(15, ROLE_PLACED) X(18, ROLE_RANK_UP)  \
    X(19, ROLE_HUNTER) X(21, ROLE_HUNTER_PLACED) X(22, ROLE_PLAYER3) X(23, ROLE_PLAYER4)
KS_CODE_FAMILY(sprite_role, SPRITE_ROLE_LIST)

// ---- Effects (`type` and `sector` of Fx records) ------------------------------------
#define FX_TYPE_LIST(X) X(10, FX_ITEM) X(15, FX_EFFECT) X(47, FX_SALE_ITEM)
KS_CODE_FAMILY(fx_type, FX_TYPE_LIST)

#define FX_STATE_LIST(X)                                                                    \
    X(0, FX_STATE_PLAIN) X(1, FX_STATE_PROJECTILE) X(21, FX_STATE_MUD)                     \
    X(22, FX_STATE_ATTACHED) X(23, FX_STATE_FLOAT) X(24, FX_STATE_MUZZLE) X(25, FX_STATE_AIMED) X(26, FX_STATE_HIT) \
    X(27, FX_STATE_GRENADE) X(28, FX_STATE_GRENADE_SHADOW) X(29, FX_STATE_SHELL)            \
    X(30, FX_STATE_DEBRIS) X(31, FX_STATE_DEBRIS_SHADOW) X(32, FX_STATE_FIRE)               \
    X(33, FX_STATE_STAR) X(34, FX_STATE_MORTAR) X(35, FX_STATE_PUFF)                        \
    X(36, FX_STATE_FIRE_ROUND) X(37, FX_STATE_GAS)
KS_CODE_FAMILY(fx_state, FX_STATE_LIST)

// ---- Items --------------------------------------------------------------------------
// Inventory and pickup item ids. Equippable families have a loose id, the
// id(s) stored in a slot and a was-equipped id carried on the mouse.
#define ITEM_KIND_LIST(X)                                                                  \
    X(0, ITEM_NONE) X(1, ITEM_GOLD) X(2, ITEM_RIFLE_AMMO) X(3, ITEM_HEALTH_KIT)            \
    X(4, ITEM_BEANS) X(5, ITEM_RIFLE) X(6, ITEM_RIFLE_LEFT) X(7, ITEM_RIFLE_RIGHT)         \
    X(8, ITEM_RIFLE_WAS_EQUIPPED) X(9, ITEM_PISTOL) X(10, ITEM_PISTOL_INV)                 \
    X(11, ITEM_PISTOL_WAS_EQUIPPED) X(13, ITEM_PISTOL_AMMO) X(14, ITEM_HELMET)             \
    X(15, ITEM_HELMET_INV) X(16, ITEM_HELMET_WAS_EQUIPPED) X(17, ITEM_BOOTS)               \
    X(18, ITEM_BOOTS_INV) X(19, ITEM_BOOTS_WAS_EQUIPPED) X(20, ITEM_MEDAL)                 \
    X(21, ITEM_MEDAL_INV) X(22, ITEM_MEDAL_WAS_EQUIPPED) X(23, ITEM_APPLE) X(25, ITEM_BOOK) \
    X(26, ITEM_FISH) X(27, ITEM_WATCH) X(28, ITEM_GRENADE) X(29, ITEM_GRENADE_INV)         \
    X(30, ITEM_GRENADE_WAS_EQUIPPED) X(31, ITEM_VALUABLE) X(32, ITEM_SHOTGUN)              \
    X(33, ITEM_SHOTGUN_LEFT) X(34, ITEM_SHOTGUN_RIGHT) X(35, ITEM_SHOTGUN_WAS_EQUIPPED)    \
    X(36, ITEM_SHOTGUN_AMMO) X(37, ITEM_MACHINE) X(38, ITEM_MACHINE_LEFT)                  \
    X(39, ITEM_MACHINE_RIGHT) X(40, ITEM_MACHINE_WAS_EQUIPPED) X(41, ITEM_MACHINE_AMMO)    \
    X(42, ITEM_CARD) X(43, ITEM_GOLD_APPLE) X(44, ITEM_GUN_PARTS) X(45, ITEM_BREAD)        \
    X(48, ITEM_AMMO_CRATE)
KS_CODE_FAMILY(item_kind, ITEM_KIND_LIST)

// `value` of an ITEM_VALUABLE.
#define VALUABLE_KIND_LIST(X)                                                              \
    X(0, VALUABLE_SPARE_PARTS_A) X(1, VALUABLE_SPARE_PARTS_B) X(2, VALUABLE_SPARE_PARTS_C) \
    X(3, VALUABLE_GOLD_CROWN) X(4, VALUABLE_DIRTY_MAGAZINES) X(5, VALUABLE_EMERALD)        \
    X(6, VALUABLE_RUBY) X(7, VALUABLE_DIAMOND) X(8, VALUABLE_SMELLY_SOCK)                  \
    X(9, VALUABLE_LANTERN) X(10, VALUABLE_VODOO_DOLL) X(11, VALUABLE_CHILDREN_BOOKS)       \
    X(12, VALUABLE_ASHTRAY) X(13, VALUABLE_RUG) X(14, VALUABLE_CHAIR) X(15, VALUABLE_DIARY) \
    X(16, VALUABLE_GOLF_CLUBS) X(17, VALUABLE_PAINTING) X(18, VALUABLE_PIGGY_BANK)         \
    X(19, VALUABLE_BIBLE) X(20, VALUABLE_FLAG) X(21, VALUABLE_WARDENS_KEY)                 \
    X(22, VALUABLE_BOG_ROLL) X(23, VALUABLE_PLATE) X(24, VALUABLE_TEA_CUP)                 \
    X(25, VALUABLE_OLD_SKULL) X(26, VALUABLE_SNUFF_BOX) X(27, VALUABLE_TOY_PLANE)          \
    X(28, VALUABLE_POSTER) X(29, VALUABLE_FIRE_VEST) X(30, VALUABLE_GAS_MASK)              \
    X(31, VALUABLE_AMMO_CRATE)
KS_CODE_FAMILY(valuable_kind, VALUABLE_KIND_LIST)

// `value1` of an ITEM_BOOK.
#define BOOK_KIND_LIST(X) \
    X(0, BOOK_EXPERIENCE) X(1, BOOK_GRENADE_MANUAL) X(2, BOOK_SWIMMING_MANUAL) X(3, BOOK_PISTOL_MANUAL)
KS_CODE_FAMILY(book_kind, BOOK_KIND_LIST)

// `value` of a weapon: its model, one list per weapon family.
#define RIFLE_MODEL_LIST(X) X(0, RIFLE_BRACKEN) X(1, RIFLE_HUNTER) X(2, RIFLE_SORREL) X(3, RIFLE_SORREL_K)
KS_CODE_FAMILY(rifle_model, RIFLE_MODEL_LIST)
#define PISTOL_MODEL_LIST(X)                                                            \
    X(0, PISTOL_WESTON) X(1, PISTOL_SABLE) X(2, PISTOL_MOOR) X(3, PISTOL_MOOR_K)        \
    X(4, PISTOL_MOOR_TRAINING)
KS_CODE_FAMILY(pistol_model, PISTOL_MODEL_LIST)
#define SHOTGUN_MODEL_LIST(X) X(0, SHOTGUN_FARMERS) X(1, SHOTGUN_COMBAT)
KS_CODE_FAMILY(shotgun_model, SHOTGUN_MODEL_LIST)
#define MACHINE_MODEL_LIST(X) X(0, MACHINE_HALBERD)
KS_CODE_FAMILY(machine_model, MACHINE_MODEL_LIST)

// `value` of a helmet or boxers.
#define ARMOUR_VARIANT_LIST(X)                                                          \
    X(0, ARMOUR_FIRE) X(1, ARMOUR_GOLD) X(2, ARMOUR_BARBED) X(3, ARMOUR_LIFE)           \
    X(4, ARMOUR_DEFENSE) X(5, ARMOUR_PLAIN)
KS_CODE_FAMILY(armour_variant, ARMOUR_VARIANT_LIST)

// `value1` of a medal: what its value adds to. 2 and 7 are pictures only.
#define MEDAL_BONUS_LIST(X)                                                             \
    X(0, MEDAL_BONUS_DEFENSE) X(1, MEDAL_BONUS_LIFE) X(3, MEDAL_BONUS_FIRERATE)         \
    X(4, MEDAL_BONUS_RELOAD) X(5, MEDAL_BONUS_FIREPOWER) X(6, MEDAL_BONUS_GOLD)         \
    X(8, MEDAL_BONUS_REGENERATE) X(9, MEDAL_BONUS_XP)
KS_CODE_FAMILY(medal_bonus, MEDAL_BONUS_LIST)

// `value` of a watch.
#define WATCH_KIND_LIST(X) X(0, WATCH_BRASS) X(1, WATCH_SILVER) X(2, WATCH_GOLD)
KS_CODE_FAMILY(watch_kind, WATCH_KIND_LIST)

// ---- Pictures -----------------------------------------------------------------------
// Drawing kind of a texture list entry (`texture_fx`). 2, 3 and 4 are sheets
// with a layout file; 1, 3, 4 and 5 are loaded colour-keyed; the HUD draws a
// kind-4 sheet as a plain picture; 5 is drawn with the special blend. Any
// other value is a plain picture.
#define TEXTURE_KIND_LIST(X)                                                            \
    X(0, TEX_PLAIN) X(1, TEX_SPRITE) X(2, TEX_OPAQUE_SHEET) X(3, TEX_SHEET)             \
    X(4, TEX_WORLD_SHEET) X(5, TEX_BLENDED)
KS_CODE_FAMILY(texture_kind, TEXTURE_KIND_LIST)

// HUD objects by their fixed index in `hud`. 60..74 are spare records.
#define HUD_INDEX_LIST(X)                                                                    \
    X(0, HUD_PANEL_RADAR) X(1, HUD_CURSOR) X(2, HUD_MESSAGE) X(3, HUD_RADAR)                 \
    X(4, HUD_PORTRAIT) X(5, HUD_HEALTH) X(6, HUD_TOOLTIP) X(7, HUD_AMMO_0) X(8, HUD_AMMO_1)  \
    X(9, HUD_AMMO_2) X(10, HUD_AMMO_3) X(11, HUD_INV_0) X(12, HUD_INV_1) X(13, HUD_INV_2)    \
    X(14, HUD_INV_3) X(15, HUD_INV_4) X(16, HUD_INV_5) X(17, HUD_INV_6) X(18, HUD_INV_7)     \
    X(19, HUD_INV_8) X(20, HUD_INV_9) X(21, HUD_INV_10) X(22, HUD_INV_11) X(23, HUD_INV_12)  \
    X(24, HUD_INV_13) X(25, HUD_INV_14) X(26, HUD_INV_15) X(27, HUD_CARRIED)                 \
    X(28, HUD_CARRIED_RIGHT) X(29, HUD_PANEL_RADAR_FOOT) X(30, HUD_PANEL_BUDDY)              \
    X(31, HUD_DECOR_A) X(32, HUD_BUDDY_PORTRAIT) X(33, HUD_STATS) X(34, HUD_DECOR_B)         \
    X(35, HUD_DECOR_C) X(36, HUD_PANEL_PLAYER) X(37, HUD_ALARM_A) X(38, HUD_BUDDY_HEALTH)    \
    X(39, HUD_RAIN) X(40, HUD_OK) X(41, HUD_CANCEL) X(42, HUD_SFX_SLIDER)                    \
    X(43, HUD_MUSIC_SLIDER) X(44, HUD_TARGET_FRAME) X(45, HUD_TARGET_FILL) X(46, HUD_QUIT)   \
    X(47, HUD_PALETTE) X(48, HUD_DECOR_D) X(49, HUD_PANEL_INVENTORY) X(50, HUD_PANEL_BAG)    \
    X(51, HUD_RAIN2) X(52, HUD_ALARM_B) X(53, HUD_ALARM_C) X(54, HUD_PANEL_CLOCK)            \
    X(55, HUD_PANEL_DIM) X(56, HUD_ARROW) X(57, HUD_CLOUDS) X(58, HUD_CLIP) X(59, HUD_CLIP_DIGIT)
KS_CODE_FAMILY(hud_index, HUD_INDEX_LIST)

// Tile pictures (`tiles`, 0..511) the game gives a meaning. A _FIRST/_LAST
// pair bounds a range. Bottles and panes are intact glass, broken into the
// next tile number by a shot, as a mine is spent into 15; only the two
// bottles count as bottles. Mud is the base 16 and its tracks 29..31; its
// edge pieces 17..28 are shallow water. TILE_HOLE is a dug hole; the wood
// blocks cannot be slashed; walking on 389..392 adds no spawning distance.
#define TILE_ID_LIST(X)                                                                      \
    X(0, TILE_BLANK) X(14, TILE_MINE) X(15, TILE_MINE_SPENT) X(16, TILE_MUD_FIRST)           \
    X(17, TILE_SHALLOW_FIRST) X(28, TILE_SHALLOW_LAST) X(29, TILE_MUD_TRACKS)                \
    X(31, TILE_MUD_LAST) X(32, TILE_OBSTACLE_FIRST) X(32, TILE_HOLE)                         \
    X(48, TILE_WOOD_FIRST) X(63, TILE_WOOD_LAST) X(78, TILE_MINE2)                           \
    X(79, TILE_MINE2_SPENT) X(192, TILE_WOOD2_FIRST) X(207, TILE_WOOD2_LAST)                 \
    X(287, TILE_OBSTACLE_LAST) X(389, TILE_NO_SPAWN_FIRST) X(392, TILE_NO_SPAWN_LAST)        \
    X(390, TILE_BURNING_FIRST) X(395, TILE_BURNING_LAST) X(406, TILE_UNLIT_FIRST)            \
    X(411, TILE_UNLIT_LAST) X(416, TILE_SPAWN_GROUND_FIRST) X(431, TILE_SPAWN_GROUND_LAST)   \
    X(438, TILE_BURNING2_FIRST) X(443, TILE_BURNING2_LAST) X(454, TILE_UNLIT2_FIRST)         \
    X(459, TILE_UNLIT2_LAST) X(480, TILE_WATER_FIRST) X(483, TILE_WATER_LAST)                \
    X(496, TILE_SOLID_FIRST) X(501, TILE_SOLID_LAST) X(502, TILE_BOTTLE) X(504, TILE_BOTTLE2) \
    X(506, TILE_PANE) X(508, TILE_PANE2) X(510, TILE_LADDER) X(511, TILE_LADDER_TOP)
KS_CODE_FAMILY(tile_id, TILE_ID_LIST)

// ---- Collision grid (`map_col`) ------------------------------------------------------
// 2, 3, 4, 5 and 8 occur only during a path search.
#define CELL_CODE_LIST(X)                                                                \
    X(0, CELL_FREE) X(1, CELL_WALL) X(2, CELL_START) X(3, CELL_GOAL) X(4, CELL_WALKED)    \
    X(5, CELL_TRACED) X(6, CELL_OCCUPIED) X(7, CELL_OBSTACLE) X(8, CELL_JUNCTION)         \
    X(9, CELL_WATER)
KS_CODE_FAMILY(cell_code, CELL_CODE_LIST)

// ---- Combat: attacks, bullets, blasts, hit zones, drops -------------------------
// The attack code Man_Shot receives: the attacker's status (unit_status), or
// one of these for hits no unit's action explains. SHOT_NONE: pellets and
// area effects that carry no attack of their own.
#define ATTACK_CODE_LIST(X) \
    X(-1, SHOT_NONE) X(1, SHOT_BLAST_VEHICLE) X(5, SHOT_BLAST) X(102, SHOT_SQUASH)
KS_CODE_FAMILY(attack_code, ATTACK_CODE_LIST)

// What struck. A projectile effect passes its own speed class, which no rule names.
#define BULLET_KIND_LIST(X)                                                                 \
    X(-1, BULLET_NORMAL) X(5, BULLET_KILL) X(6, BULLET_SHOTGUN_NEAR) X(7, BULLET_SHOTGUN_FAR) \
    X(8, BULLET_GRENADE) X(9, BULLET_BITE_BACK) X(10, BULLET_SHELL_INNER) X(11, BULLET_BURN)  \
    X(12, BULLET_FIRE_ROUND) X(13, BULLET_GAS) X(14, BULLET_SHELL_OUTER) X(15, BULLET_BARREL)
KS_CODE_FAMILY(bullet_kind, BULLET_KIND_LIST)

// Kinds of Shell_Landed; any value not listed is a standard blast.
#define BLAST_KIND_LIST(X)                                                                 \
    X(-1, BLAST_STANDARD) X(28, BLAST_GRENADE) X(32, BLAST_SHOTGUN) X(46, BLAST_SHELL_INNER) \
    X(47, BLAST_SHELL_OUTER) X(49, BLAST_BARREL)
KS_CODE_FAMILY(blast_kind, BLAST_KIND_LIST)

// `targeted`: where the player's next shot lands.
#define HIT_ZONE_LIST(X) X(0, TARGET_HEAD) X(1, TARGET_BODY) X(2, TARGET_FOOT)
KS_CODE_FAMILY(hit_zone, HIT_ZONE_LIST)

// What Spawn_Pickup drops.
#define DROP_KIND_LIST(X)                                                                   \
    X(0, DROP_ENEMY) X(2, DROP_GOLD_CROWN) X(4, DROP_AMMO) X(5, DROP_SHELLS)                  \
    X(6, DROP_HEALTH_KIT) X(7, DROP_CRATE) X(8, DROP_SPARE_PARTS_A) X(9, DROP_SPARE_PARTS_B) \
    X(10, DROP_SPARE_PARTS_C) X(11, DROP_APPLE) X(12, DROP_GOLD_TREE) X(14, DROP_GOLD_SHOWER) \
    X(15, DROP_LINKED_VALUABLE) X(16, DROP_FOOD) X(17, DROP_BOSS_AMMO) X(18, DROP_GRENADE) \
    X(19, DROP_PISTOL_AMMO)
KS_CODE_FAMILY(drop_kind, DROP_KIND_LIST)

// `onDeath_action` of a UNIT_BARREL: the big barrel's blast reaches twice as far.
#define BARREL_KIND_LIST(X) X(4, BARREL_BIG)
KS_CODE_FAMILY(barrel_kind, BARREL_KIND_LIST)

// `game_condition`: how the running game stands.
#define GAME_CONDITION_LIST(X) X(0, GAME_RUNNING) X(2, GAME_PLAYER_DEAD) X(3, GAME_RESTARTING)
KS_CODE_FAMILY(game_condition_code, GAME_CONDITION_LIST)

// Spawn_A_Guy's counts with a meaning of their own.
#define SPAWN_COUNT_LIST(X) X(101, SPAWN_GENERAL_SQUAD)
KS_CODE_FAMILY(spawn_count, SPAWN_COUNT_LIST)

// ---- Editor tile painting and autotiling ---------------------------------------------
// Bases of the autotiled blocks, in the order the whole-map pass takes them.
#define AUTOTILE_BASE_LIST(X)                                                        \
    X(16, AUTOTILE_BASE_1) X(32, AUTOTILE_BASE_2) X(48, AUTOTILE_BASE_3)               \
    X(64, AUTOTILE_BASE_4) X(80, AUTOTILE_BASE_5)
KS_CODE_FAMILY(autotile_base, AUTOTILE_BASE_LIST)

// Edge and corner pieces of an autotiled block: base + piece. "Next row" is
// the cell index + MAP_WIDTH, "previous row" index - MAP_WIDTH.
#define AUTOTILE_PIECE_LIST(X)                                                               \
    X(0, PIECE_NONE) X(1, PIECE_RIGHT) X(2, PIECE_LEFT) X(3, PIECE_PREV_ROW)                   \
    X(4, PIECE_NEXT_ROW) X(5, PIECE_PREV_RIGHT_CORNER) X(6, PIECE_PREV_LEFT_CORNER)            \
    X(7, PIECE_NEXT_RIGHT_CORNER) X(8, PIECE_NEXT_LEFT_CORNER) X(9, PIECE_RIGHT_PREV)          \
    X(10, PIECE_LEFT_PREV) X(11, PIECE_LEFT_NEXT) X(12, PIECE_RIGHT_NEXT)
KS_CODE_FAMILY(autotile_piece, AUTOTILE_PIECE_LIST)

// Blocks of 16 tile pictures that are the upper halves of pictures two cells
// high; their lower halves are the next block (id + 16).
#define TALL_TILE_BLOCK_LIST(X)                                                       \
    X(48, TALL_BLOCK_48) X(80, TALL_BLOCK_80) X(112, TALL_BLOCK_112) X(144, TALL_BLOCK_144) \
    X(176, TALL_BLOCK_176) X(208, TALL_BLOCK_208) X(240, TALL_BLOCK_240)                 \
    X(304, TALL_BLOCK_304) X(336, TALL_BLOCK_336)
KS_CODE_FAMILY(tall_tile_block, TALL_TILE_BLOCK_LIST)

// ---- Network play ---------------------------------------------------------------------
// `dm_game`: this copy's part in a network game.
#define NET_ROLE_LIST(X) X(0, NET_SINGLE) X(1, NET_HOST) X(2, NET_CLIENT)
KS_CODE_FAMILY(net_role, NET_ROLE_LIST)

// `go_ahead`: packets go out while it is not TRAFFIC_OFF.
#define NET_TRAFFIC_LIST(X) \
    X(0, TRAFFIC_OFF) X(1, TRAFFIC_HOSTING) X(3, TRAFFIC_JOINING) X(4, TRAFFIC_HEARD)
KS_CODE_FAMILY(net_traffic, NET_TRAFFIC_LIST)

// The screen a copy reports it is on (`ping_my_status`, `others1_status` ..).
#define NET_STATUS_LIST(X)                                                             \
    X(0, NET_STATUS_NONE) X(2, NET_STATUS_PLAYING) X(3, NET_STATUS_RESULTS)             \
    X(4, NET_STATUS_LOBBY) X(5, NET_STATUS_MENU) X(6, NET_STATUS_ADDRESS) X(7, NET_STATUS_MAP_INTRO)
KS_CODE_FAMILY(net_status, NET_STATUS_LIST)

// The host's orders (`ping_this_order`).
#define NET_ORDER_LIST(X) \
    X(1, NET_ORDER_LOBBY) X(2, NET_ORDER_RESULTS) X(3, NET_ORDER_START) X(4, NET_ORDER_GAME_OVER)
KS_CODE_FAMILY(net_order, NET_ORDER_LIST)

// Message kinds of the LAN packet, in the order a packet carries them. The
// event kinds double as Ping_This's and GetUIDRange's type argument.
#define NET_MSG_LIST(X)                                                                       \
    X(-135, NET_MSG_SERVER_ID) X(-136, NET_MSG_JOIN) X(-137, NET_MSG_ASSIGN_SLOT)             \
    X(-134, NET_MSG_SENDER) X(-102, NET_MSG_PLAYER_STATE) X(-119, NET_MSG_RESPAWN)           \
    X(-139, NET_MSG_PING_TIMES) X(-108, NET_MSG_KILLS) X(-107, NET_MSG_SHOT) X(-122, NET_MSG_TILE) \
    X(-125, NET_MSG_TURN_ON) X(-126, NET_MSG_TURN_OFF) X(-131, NET_MSG_TORCH) X(-127, NET_MSG_MAP) \
    X(-132, NET_MSG_TIME) X(-141, NET_MSG_RADAR) X(-133, NET_MSG_KILL_LIMIT) X(-105, NET_MSG_QUIT) \
    X(-128, NET_MSG_ORDER) X(-123, NET_MSG_STATUS) X(-129, NET_MSG_FILLER) X(-130, NET_MSG_MOTION) \
    X(-140, NET_MSG_POSITION) X(-124, NET_MSG_SOUND) X(-120, NET_MSG_END)
KS_CODE_FAMILY(net_msg, NET_MSG_LIST)

// What a sound event plays on the other copies.
#define NET_SOUND_LIST(X)                                                                   \
    X(1, NET_SOUND_PISTOL) X(2, NET_SOUND_SHOTGUN) X(3, NET_SOUND_RIFLE) X(4, NET_SOUND_MACHINE_GUN) \
    X(5, NET_SOUND_KNIFE) X(6, NET_SOUND_WOUND) X(7, NET_SOUND_GARGLE) X(8, NET_SOUND_SPLATTER)  \
    X(9, NET_SOUND_RICOCHET) X(10, NET_SOUND_GLASS) X(11, NET_SOUND_GRENADE)
KS_CODE_FAMILY(net_sound, NET_SOUND_LIST)

// The respawn class of a supply taken on a deathmatch map (a turn-off event).
#define SUPPLY_CLASS_LIST(X)                                                        \
    X(0, SUPPLY_PISTOL) X(1, SUPPLY_SHOTGUN) X(2, SUPPLY_MACHINE) X(3, SUPPLY_RIFLE) \
    X(4, SUPPLY_HEALTH) X(5, SUPPLY_GRENADE)
KS_CODE_FAMILY(supply_class, SUPPLY_CLASS_LIST)

// ---- Player control: what the pointer is over, the cursor, the control scheme ----------
// `on_selected_man`: the pointer's hover kind.
#define HOVER_KIND_LIST(X) \
    X(0, HOVER_NONE) X(2, HOVER_UNIT) X(6, HOVER_OBJECT) X(7, HOVER_USABLE) X(8, HOVER_LADDER)
KS_CODE_FAMILY(hover_kind, HOVER_KIND_LIST)

// Rows of the cursor sheet (hud[1]) by what a click would do.
#define CURSOR_ROW_LIST(X)                                                                  \
    X(0, CURSOR_POINTER) X(1, CURSOR_FIRE) X(2, CURSOR_TARGET) X(4, CURSOR_USE)             \
    X(6, CURSOR_PICKUP) X(7, CURSOR_AIM) X(8, CURSOR_RELOAD) X(9, CURSOR_TARGET_ZONE)
KS_CODE_FAMILY(cursor_row, CURSOR_ROW_LIST)

// `CONTROL_SCHEME`.
#define CONTROL_SCHEME_LIST(X) X(0, SCHEME_MOUSE) X(1, SCHEME_MOUSE_KNIFE) X(2, SCHEME_KEYBOARD)
KS_CODE_FAMILY(control_scheme, CONTROL_SCHEME_LIST)

// ---- The shooting gallery -------------------------------------------------------------
// A gallery target's behaviour (`sector_action` of an FE_TARGET sprite).
#define GALLERY_BEHAVIOUR_LIST(X)                                                        \
    X(0, GALLERY_ENEMY) X(2, GALLERY_QUICK) X(19, GALLERY_BOSS) X(23, GALLERY_BONUS)     \
    X(30, GALLERY_RUNNER) X(44, GALLERY_INNOCENT)
KS_CODE_FAMILY(gallery_behaviour, GALLERY_BEHAVIOUR_LIST)

// What a gallery shootable does when hit (`rank` of an FE_SHOOTABLE sprite).
#define SHOOT_KIND_LIST(X)                                                               \
    X(0, SHOOT_BREAKABLE) X(1, SHOOT_GLASS) X(2, SHOOT_LAMP) X(3, SHOOT_STURDY)          \
    X(4, SHOOT_EXPLOSIVE) X(5, SHOOT_CLAY) X(6, SHOOT_WEAK_SPOT) X(7, SHOOT_ANIMAL)
KS_CODE_FAMILY(shoot_kind, SHOOT_KIND_LIST)

// ---- Scene scripts ------------------------------------------------------------------------
// The `trap` argument of Spawn_A_Guy: hunters of one fixed kind.
#define HUNTER_KIND_LIST(X) X(1, HUNT_GUNNER) X(2, HUNT_CHIEF) X(3, HUNT_MORTAR) X(4, HUNT_MACHINE)
KS_CODE_FAMILY(hunter_kind, HUNTER_KIND_LIST)
