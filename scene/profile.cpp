// Save profiles: one text file per slot, 938 lines in groups, each group
// closed by a check line. A profile is read whole into a scratch record and
// applied only when every line is in bounds and every check matches, so a
// damaged or hand-edited file is never half played.
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "world/state_camp.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "scene/data_file.h"
#include "scene/scene_local.h"
#include "world/state_player.h"
#include "world/state_scripts.h"
#include "world/world.h"

namespace {

// The reader compares the file's version against this value exactly, so a file with any other
// version number is rejected as a whole.
constexpr float PROFILE_VERSION = 1.0f;
// This is passed to Scene_Read_File as its size limit, which is 1,048,576 bytes.
constexpr size_t PROFILE_MAX_BYTES = 1u << 20;
// These are the bounds for the objective, object and tent flag arrays. The reader rejects any
// value outside -128..127.
constexpr int SIGNED_BYTE_LO = -128, SIGNED_BYTE_HI = 127;
constexpr int SKILL_MAX = 3;
constexpr int RANK_MAX = 28;
constexpr int CARD_CONDITION_MAX = 10;
constexpr int NO_CHECK = 0;                    // a value outside every check
constexpr int COMBINED = PROFILE_CHECKS + 1;  // the combined check's accumulator
// Only checks 1 to 14 fold into the combined check. Groups 15 and 16 come after the combined line,
// so changing them leaves the combined value as it was.
constexpr int LAST_COMBINED_GROUP = 14;

// A byte a name may hold: anything but white space and control bytes, which
// would break the name's line.
bool Is_Name_Byte(char c) { return (unsigned char)c > ' ' && c != 0x7F; }

// One accumulator per check: a position-sensitive fold of the values the
// check covers, so a changed, swapped or shifted value shows.
struct check_sums {
    // There are COMBINED + 1 = 18 slots. Slot 0 (NO_CHECK) is never folded, slots 1..16 belong to
    // the groups, and slot 17 is the combined accumulator.
    unsigned long long h[COMBINED + 1];
    check_sums() {
        // Seeding slot n with n + 7 starts every accumulator at a different value. For example,
        // h[1] starts at 8 and h[17] at 24.
        for (int n = 0; n <= COMBINED; ++n) h[n] = (unsigned long long)n + 7;
    }
    void Add(int n, int v) {
        // The fold is h = (h * 1000003 + v) mod 2147483647. Because h stays below 2^31 - 1, the
        // product stays below about 2.2e15, which fits in 64 bits. Negative values enter as their
        // unsigned pattern. Worked example: h[1] = 8 and v = 5 give 8000029.
        if (n > NO_CHECK && n <= COMBINED) h[n] = (h[n] * 1000003ull + (unsigned)v) % 2147483647ull;
    }
    // After any Add, the value is below 2147483647, so it fits in an int. Only the seeds are
    // returned without a fold.
    int Value(int n) const { return (int)h[n]; }
    // After group n's check line: checks 1 to 14 feed the combined check.
    void Close_Group(int n) {
        // The combined check takes the check values of groups 1 to 14 in the order their check
        // lines appear. Closing group 15 or 16 adds nothing.
        if (n <= LAST_COMBINED_GROUP) Add(COMBINED, Value(n));
    }
};

// Walks the file's lines in order. The writer and the reader are the two
// visitors; one walk keeps their line order and check coverage identical.
template <class V>
void Walk(profile_record& r, V& v) {
    // Walk visits every line in file order. Each bound and check number is passed to both
    // visitors, so the writer folds exactly what the reader will verify.
    v.Version(r.version);
    // The episode and the scene are unbounded and belong to no check. Exchange never copies them,
    // so applying a profile ignores them.
    v.Int(r.episode, INT_MIN, INT_MAX, NO_CHECK);
    v.Int(r.scene, INT_MIN, INT_MAX, NO_CHECK);
    for (int k = 0; k < INV_SLOTS; ++k) {
        // The writer emits the plain integer, while the reader also requires that item_kind's
        // table names it.
        v.Code(r.inv[k], item_kind::table, 1);
        v.Int(r.inv_value[k], INT_MIN, INT_MAX, 1);
        v.Int(r.inv_value1[k], INT_MIN, INT_MAX, 1);
        v.Int(r.inv_value2[k], INT_MIN, INT_MAX, 1);
    }
    // The second half repeats the values; its fourth integer carries nothing.
    for (int k = 0; k < INV_SLOTS; ++k) {
        v.Int(r.inv_copy[k][0], INT_MIN, INT_MAX, 1);
        v.Int(r.inv_copy[k][1], INT_MIN, INT_MAX, 1);
        v.Int(r.inv_copy[k][2], INT_MIN, INT_MAX, 1);
        v.Int(r.inv_copy[k][3], INT_MIN, INT_MAX, 1);
    }
    // Check 1 covers all four values of each slot in both halves.
    v.Check(1);
    v.Int(r.player_experience, INT_MIN, INT_MAX, 2);
    v.Int(r.player_exp_level, INT_MIN, INT_MAX, 2);
    v.Int(r.player_max_health, INT_MIN, INT_MAX, 2);
    v.Int(r.level_up_points, INT_MIN, INT_MAX, 2);
    v.Int(r.player_rank, 1, RANK_MAX, 2);
    v.Check(2);
    v.Int(r.buddy_rank, 0, RANK_MAX, 3);
    v.Int(r.buddy_experience, INT_MIN, INT_MAX, 3);
    v.Int(r.buddy_exp_level, INT_MIN, INT_MAX, 3);
    v.Int(r.buddy_level_up_points, INT_MIN, INT_MAX, 3);
    v.Check(3);
    for (int& s : r.buddy_skills_a) v.Int(s, 0, SKILL_MAX, 4);
    v.Check(4);
    // Equipment indices may be -1 or a valid inventory index.
    v.Int(r.current_weapon, -1, INV_SLOTS - 1, 5);
    v.Int(r.current_helmet, -1, INV_SLOTS - 1, 5);
    v.Int(r.current_boot, -1, INV_SLOTS - 1, 5);
    v.Int(r.current_medal, -1, INV_SLOTS - 1, 5);
    v.Int(r.has_buddy, 0, 2, 5);
    v.Int(r.current_gold, -1, INV_SLOTS - 1, 5);
    v.Code(r.mission_objective, mission_outcome::table, 5);
    v.Check(5);
    v.Int(r.hours, 0, 23, 6);
    v.Int(r.minutes, 0, 59, 6);
    v.Int(r.current_main, -1, MAIN_MISSIONS - 1, 6);
    // The name belongs to no check, so a changed name is caught only by the reader's byte test.
    v.Name(r.name);
    v.Int(r.current_difficulty, INT_MIN, INT_MAX, 6);  // limited to 0..2 once read
    v.Check(6);
    for (int& m : r.main_mission) v.Code(m, mission_state::table, 7);
    v.Check(7);
    // This value is bounded but unchecked, so altering it within -1..INV_SLOTS-1 passes.
    v.Int(r.current_grenade, -1, INV_SLOTS - 1, NO_CHECK);
    for (int& o : r.global_objective) v.Int(o, SIGNED_BYTE_LO, SIGNED_BYTE_HI, 8);
    v.Check(8);
    v.Int(r.has_water, 0, 1, NO_CHECK);
    v.Int(r.has_grenade, 0, 1, NO_CHECK);
    v.Int(r.has_pistol, 0, 1, NO_CHECK);
    for (int& o : r.global_side_objective) v.Int(o, SIGNED_BYTE_LO, SIGNED_BYTE_HI, 9);
    v.Check(9);
    v.Int(r.music, INT_MIN, INT_MAX, NO_CHECK);
    // Each shop's sold flags must be 0 or 1 and belong to no check.
    for (auto& shop : r.shop_sold)
        for (int& row : shop) v.Int(row, 0, 1, NO_CHECK);
    for (int& f : r.global_objects) v.Int(f, SIGNED_BYTE_LO, SIGNED_BYTE_HI, 10);
    v.Check(10);
    // The act and kill count are folded into check 12 before check 11's line. Each accumulator is
    // independent, so only the order within a check matters.
    v.Int(r.current_act, 1, 4, 12);
    v.Int(r.player_kill_count, INT_MIN, INT_MAX, 12);
    for (int& m : r.global_medals) v.Int(m, 0, 1, 11);
    v.Check(11);
    // The play statistics here carry no check, although the file-select preview shows the death
    // count.
    v.Int(r.player_death_count, INT_MIN, INT_MAX, NO_CHECK);
    v.Int(r.player_seconds, INT_MIN, INT_MAX, NO_CHECK);
    v.Int(r.player_minutes, INT_MIN, INT_MAX, NO_CHECK);
    v.Int(r.player_hours, INT_MIN, INT_MAX, NO_CHECK);
    v.Int(r.player_crate_count, INT_MIN, INT_MAX, 12);
    v.Int(r.player_knife_count, INT_MIN, INT_MAX, 12);
    v.Int(r.player_walked, INT_MIN, INT_MAX, 12);
    v.Int(r.player_miles, INT_MIN, INT_MAX, 12);
    v.Int(r.current_healthkit, INT_MIN, INT_MAX, 12);
    v.Int(r.shop_id, 0, SHOPS - 1, 12);
    v.Int(r.current_char, INT_MIN, INT_MAX, 12);
    // The per-kind kill counts are unbounded and belong to no check.
    for (int& k : r.kind_kills) v.Int(k, INT_MIN, INT_MAX, NO_CHECK);
    v.Int(r.casino_won, INT_MIN, INT_MAX, 12);
    v.Check(12);
    for (int& t : r.tent_objects) v.Int(t, SIGNED_BYTE_LO, SIGNED_BYTE_HI, 13);
    v.Check(13);
    for (int& c : r.global_cards) v.Int(c, 0, CARD_CONDITION_MAX, 14);
    v.Check(14);
    // This line holds the combined value of checks 1 to 14. It closes no group of its own.
    v.Combined();
    v.Int(r.control_scheme, INT_MIN, INT_MAX, NO_CHECK);  // replaced by 2 once read
    // These skills, like buddy_skills_b below, must lie in 0..SKILL_MAX.
    for (int& s : r.player_skills) v.Int(s, 0, SKILL_MAX, 15);
    v.Check(15);
    for (int& s : r.buddy_skills_b) v.Int(s, 0, SKILL_MAX, 16);
    v.Check(16);
}

// The writer appends each value through the data-file put helpers and folds it into sums exactly
// as the reader refolds it on load.
struct writer {
    std::string out;
    check_sums sums;
    void Version(float& f) { Put_Float(out, f); }
    void Int(int& x, int, int, int check) {
        Put_Int(out, x);
        sums.Add(check, x);
    }
    // The code table and bounds are ignored, so the code is written as a plain checked integer.
    void Code(int& x, const code_table&, int check) { Int(x, 0, 0, check); }
    void Name(char* name) {
        // One word on its own line, always: white space and control bytes
        // become the game's drawn space, so nothing can shift the lines after.
        char word[PLAYER_NAME_MAX + 1];
        size_t n = 0;
        // The name is cut at PLAYER_NAME_MAX bytes. For example, "Al B" is written as "Al_B".
        for (; n < PLAYER_NAME_MAX && name[n]; ++n) word[n] = Is_Name_Byte(name[n]) ? name[n] : '_';
        word[n] = 0;
        Put_Word(out, word);
    }
    void Check(int n) {
        // The check value is written before the group is closed, which is the same order the
        // reader uses.
        Put_Int(out, sums.Value(n));
        sums.Close_Group(n);
    }
    void Combined() { Put_Int(out, sums.Value(COMBINED)); }
};

// Fail sets both the visitor's flag and the text reader's flag, and Profile_Parse tests both. The
// walk still runs to its end after a failure.
struct reader {
    text_reader r;
    check_sums sums;
    bool ok = true;
    bool Fail() {
        ok = false;
        r.failed = true;
        return false;
    }
    void Version(float& f) {
        // 1.0f is exactly representable, so the exact float comparison is well defined.
        if (!Read_Float(r, f) || f != PROFILE_VERSION) Fail();
    }
    void Int(int& x, int lo, int hi, int check) {
        // A value that is out of range or unreadable fails the whole read. It is not folded into
        // the sums.
        if (!Read_Int_In(r, x, lo, hi)) {
            Fail();
            return;
        }
        sums.Add(check, x);
    }
    // A value of a code family: one the family names.
    void Code(int& x, const code_table& family, int check) {
        // The table lookup is skipped once any earlier step has failed, so a bad read is not
        // looked up.
        Int(x, INT_MIN, INT_MAX, check);
        if (ok && !Code_Name(family, x)) Fail();
    }
    void Name(char* name) {
        // Read as a whole line: an empty name still holds its line.
        if (!Read_Next_Line(r, name, PLAYER_NAME_MAX + 1)) {
            Fail();
            return;
        }
        // A space or control byte anywhere in the name fails the read, because the writer never
        // emits one.
        for (const char* p = name; *p; ++p)
            if (!Is_Name_Byte(*p)) Fail();
    }
    void Check(int n) {
        int v;
        // The group is closed even on a mismatch, so the sums stay in step with the writer's. The
        // read fails either way.
        if (!Read_Int(r, v) || v != sums.Value(n)) Fail();
        sums.Close_Group(n);
    }
    void Combined() {
        int v;
        // A mismatch here rejects the file even when all fourteen group checks matched.
        if (!Read_Int(r, v) || v != sums.Value(COMBINED)) Fail();
    }
};

// Copies between the record and the globals, one direction per call.
struct exchange {
    // When apply is false, the globals are copied into the record.
    bool apply;  // record to globals
    template <class G>
    void X(int& rec, G& global) {
        if (apply)
            global = (G)rec;
        else
            rec = (int)global;
    }
    template <class G, size_t N>
    void A(int (&rec)[N], G (&global)[N]) {
        // N must be the same for both arrays at compile time, so a record array and a global of
        // different lengths do not build.
        for (size_t k = 0; k < N; ++k) X(rec[k], global[k]);
    }
};

void Exchange(profile_record& r, bool apply) {
    exchange e{apply};
    e.A(r.inv, player_inv);
    e.A(r.inv_value, player_inv_value);
    e.A(r.inv_value1, player_inv_value1);
    e.A(r.inv_value2, player_inv_value2);
    e.X(r.player_experience, player_experience);
    e.X(r.player_exp_level, player_exp_level);
    e.X(r.player_max_health, player_max_health);
    e.X(r.level_up_points, level_up_points);
    e.X(r.player_rank, player_rank);
    e.X(r.buddy_rank, buddy_rank);
    e.X(r.buddy_experience, buddy_experience);
    e.X(r.buddy_exp_level, buddy_exp_level);
    e.X(r.buddy_level_up_points, buddy_level_up_points);
    // This pointer table maps the record's fixed-order entries onto separate globals. Its order
    // must match the record's field comment and the file.
    int* buddy_a[4] = {&st_footshot, &st_headshot, &st_buddy_regen, &st_buddy_heart};
    for (int k = 0; k < 4; ++k) e.X(r.buddy_skills_a[k], *buddy_a[k]);
    e.X(r.current_weapon, current_weapon);
    e.X(r.current_helmet, current_helmet);
    e.X(r.current_boot, current_boot);
    e.X(r.current_medal, current_medal);
    e.X(r.has_buddy, has_buddy);
    e.X(r.current_gold, current_gold);
    e.X(r.mission_objective, mission_objective);
    e.X(r.hours, hours);
    e.X(r.minutes, minutes);
    e.X(r.current_main, current_main);
    // snprintf cuts the name to the destination buffer and always terminates it.
    if (apply)
        std::snprintf(player_name, sizeof player_name, "%s", r.name);
    else
        std::snprintf(r.name, sizeof r.name, "%s", player_name);
    e.X(r.current_difficulty, current_difficulty);
    e.A(r.main_mission, main_mission);
    e.X(r.current_grenade, current_grenade);
    e.A(r.global_objective, global_objective);
    e.X(r.has_water, has_water);
    e.X(r.has_grenade, has_grenade);
    e.X(r.has_pistol, has_pistol);
    e.A(r.global_side_objective, global_side_objective);
    for (int s = 0; s < SHOPS; ++s) e.A(r.shop_sold[s], shop_sold[s]);
    e.A(r.global_objects, global_objects);
    e.X(r.current_act, current_act);
    e.X(r.player_kill_count, player_kill_count);
    e.A(r.global_medals, global_medals);
    e.X(r.player_death_count, player_death_count);
    e.X(r.player_seconds, player_seconds);
    e.X(r.player_minutes, player_minutes);
    e.X(r.player_hours, player_hours);
    e.X(r.player_crate_count, player_crate_count);
    e.X(r.player_knife_count, player_knife_count);
    e.X(r.player_walked, player_walked);
    e.X(r.player_miles, player_miles);
    e.X(r.current_healthkit, current_healthkit);
    e.X(r.shop_id, shop_id);
    e.X(r.current_char, current_char);
    // The order of this table follows the soldier, chief, mortar, dog, scout, ss order of
    // kind_kills.
    int* kinds[6] = {&player_soldier_kill_count, &player_chief_kill_count, &player_mortar_kill_count,
                     &player_dog_kill_count,     &player_scout_kill_count, &player_ss_kill_count};
    for (int k = 0; k < 6; ++k) e.X(r.kind_kills[k], *kinds[k]);
    e.X(r.casino_won, casino_won);
    e.A(r.tent_objects, tent_objects);
    e.A(r.global_cards, global_cards);
    e.X(r.control_scheme, CONTROL_SCHEME);
    int* player_skills[9] = {&st_heart, &st_fire_rounds, &st_gallery, &st_regen, &st_gas,
                             &st_gold,  &st_exp,         &st_kill,    &st_ice};
    for (int k = 0; k < 9; ++k) e.X(r.player_skills[k], *player_skills[k]);
    int* buddy_b[5] = {&st_buddy_critical, &st_buddy_kills, &st_buddy_stat1, &st_buddy_stat2, &st_buddy_stat3};
    for (int k = 0; k < 5; ++k) e.X(r.buddy_skills_b[k], *buddy_b[k]);
}

// A false result means the name is unusable. A result of n > 4 rules out an empty path, since
// ".sav" alone is 4. The check n < size rules out truncation, and the path must also fit an
// sString. For example, "slot1" gives "slot1.sav" with n = 9.
bool Profile_File_Name(char* out, size_t size, const char* path) {
    if (!path) return false;
    int n = std::snprintf(out, size, "%s.sav", path);
    return n > 4 && (size_t)n < size && std::strlen(path) < sizeof(sString::s);
}

}  // namespace

// Values below easy become easy, values above hard become hard, and anything between is kept.
int Limit_Difficulty(int d) {
    if (d < difficulty::DIFFICULTY_EASY) return difficulty::DIFFICULTY_EASY;
    return d > difficulty::DIFFICULTY_HARD ? difficulty::DIFFICULTY_HARD : d;
}

void Profile_Gather(profile_record& r) {
    // The record is reset first, so any field that Exchange does not fill starts at zero.
    r = profile_record{};
    r.version = PROFILE_VERSION;
    r.episode = episode;
    r.scene = scene;
    Exchange(r, false);
    // The second inventory half is rebuilt from the first, and its fourth integer is set to 0.
    for (int k = 0; k < INV_SLOTS; ++k) {
        r.inv_copy[k][0] = r.inv_value[k];
        r.inv_copy[k][1] = r.inv_value1[k];
        r.inv_copy[k][2] = r.inv_value2[k];
        r.inv_copy[k][3] = 0;
    }
    r.music = 0;
}

std::string Profile_Text(const profile_record& record) {
    // The record is copied because Walk takes a non-const reference.
    profile_record r = record;
    writer w;
    Walk(r, w);
    return w.out;
}

bool Profile_Parse(const void* data, size_t size, profile_record& out) {
    // The file is parsed into a scratch record, and out is assigned only when both failure flags
    // are clear.
    profile_record r{};
    reader rd;
    Text_Reader_Init(rd.r, data, size);
    Walk(r, rd);
    if (!rd.ok || rd.r.failed) return false;
    out = r;
    return true;
}

bool Profile_Read(const char* path, profile_record& out) {
    char file[300];
    if (!Profile_File_Name(file, sizeof file, path)) return false;
    std::vector<unsigned char> bytes;
    // The file is read up to PROFILE_MAX_BYTES. Any result other than FILE_READ fails before
    // parsing.
    if (Scene_Read_File(file, bytes, PROFILE_MAX_BYTES) != FILE_READ) return false;
    return Profile_Parse(bytes.data(), bytes.size(), out);
}

void Profile_Apply(const profile_record& record) {
    // The record is copied because Exchange takes a non-const record.
    profile_record r = record;
    Exchange(r, true);
}

// A missing file or an unusable name counts as not damaged. Only a file that opens but does not
// parse counts as damaged.
bool Profile_Damaged(const char* path) {
    char file[300];
    if (!Profile_File_Name(file, sizeof file, path)) return false;
    FILE* f = std::fopen(file, "rb");
    if (!f) return false;
    std::fclose(f);
    profile_record r;
    return !Profile_Read(path, r);
}

bool SaveLevel(const char* path) {
    char file[300];
    if (!Profile_File_Name(file, sizeof file, path)) return false;
    // A damaged profile is never written over: it goes aside first, and
    // where it cannot, nothing is saved.
    std::string kept;
    // Keep_Aside fills kept only when the damaged file is moved. When the file is not damaged,
    // kept stays empty.
    if (Profile_Damaged(path) && !Keep_Aside(file, &kept)) {
        std::fprintf(stderr, "%s is damaged and could not be kept aside; nothing is saved over it\n", file);
        return false;
    }
    profile_record r;
    Profile_Gather(r);
    const bool saved = Write_File_Atomic(file, Profile_Text(r));
    // An empty kept means no damaged file was moved, so the save result is returned as it is.
    if (kept.empty()) return saved;
    if (saved) {
        std::fprintf(stderr, "%s was damaged; kept as %s\n", file, kept.c_str());
        Tell_Kept_Aside(kept.c_str());
    } else {
        std::rename(kept.c_str(), file);  // no save took its place: it stays where it was
    }
    return saved;
}

// Progress is kept only when a slot is in use (current_file is not -1) and the episode is not 0.
bool Quit_Keeps_Progress() { return current_file != -1 && episode != 0; }

bool Preview_Profile(const char* path, profile_preview* out) {
    profile_record r;
    // A null out is rejected before the file is read, and out is reset only after a whole profile
    // has been parsed.
    if (!out || !Profile_Read(path, r)) return false;
    *out = profile_preview{};
    std::snprintf(out->name, sizeof out->name, "%s", r.name);
    out->rank = r.player_rank;
    // The stored difficulty is unbounded in the file, so it is clamped here for display.
    out->difficulty = Limit_Difficulty(r.current_difficulty);
    out->act = r.current_act;
    out->death_count = r.player_death_count;
    return true;
}

// Example: act 2 with global_objects[32] at 0 gives ep 1 and sc 48.
void Resume_Scene_Of_Act(int act, int difficulty, int deaths, int& ep, int& sc) {
    switch (act) {
        case 1:
            ep = 1;
            // Any flag value other than 1 is reset to 0 before act 1 resumes at scene 57.
            if (global_objects[60] == 1) {
                sc = 51;
            } else {
                global_objects[60] = 0;
                sc = 57;
            }
            break;
        case 2:
            ep = 1;
            sc = global_objects[32] == 0 ? 48 : 64;
            break;
        case 3:
            ep = 1;
            sc = global_objects[88] == 0 ? 79 : 82;
            break;
        case 4:
            ep = 1;
            sc = 117;
            break;
        // For an act outside 1..4, ep and sc are left as they were, unless the hard-mode rule
        // below overrides them.
        default: break;
    }
    // Hard mode: a profile that has died goes to its grave.
    if (difficulty == difficulty::DIFFICULTY_HARD && deaths > 0) {
        ep = 0;
        sc = 29;
    }
}
