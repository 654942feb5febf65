// The gallery's wave scripts: which sprite rises when, how it behaves, and
// the pause marks that hold the script until the player has dealt with what
// is already up. The scripts are kept as short texts, read into the bounded
// arrays when a stage opens.
#include <cstdlib>
#include <cstring>

#include "camp/gallery_local.h"
#include "world/state_game.h"
#include "scene/scene.h"
#include "world/state_scripts.h"
#include "world/shared_rules.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"

using namespace unit_status;

// Sprite index of each parsed entry, the first field of "sprite/delay/kind". This and the next
// four arrays are parallel: each is indexed by entry number k, and Init_Gallery fills them through
// Read_Entry.
int gallery_sequence[GALLERY_ENTRIES];
// Wait in ms from the rise of entry k-1 to the rise of entry k. A "-" in the text stores 0. In
// "2/-/1; 6/3000/0", entry 1 rises 3000 ms after entry 0.
int gallery_sequence_times[GALLERY_ENTRIES];
// The third field, the kind, which Rise passes to Wave_Kind to look up a row of KINDS.
int gallery_innocent[GALLERY_ENTRIES];
// Texture from an optional "tex N". Init_Gallery stores -1 first, and Rise then leaves the
// sprite's texture alone.
int gallery_id[GALLERY_ENTRIES];
// 3 after "left", 4 after "right", otherwise the 0 set by Init_Gallery. Rise copies it into the
// sprite's sector.
int gallery_direction[GALLERY_ENTRIES];
int gallery_count = 0;
// Entry indices at which launching holds until the kill count catches up. Read_Marks writes only
// the slots it fills, so the rest keep whatever Clear_Gallery_Pauses or an earlier stage left
// there.
int gallery_pause[GALLERY_PAUSES];
// gallery_index is the next entry to launch. gallery_pause_count is the position in gallery_pause
// of the mark now being waited on.
int gallery_index = 0, gallery_pause_count = 0;
bool gallery_paused = false;
// Deadline for the next launch, set from the next entry's delay each time an entry is launched.
int gallery_timer = 0;

namespace {

using namespace gallery_behaviour;

// One row per kind, looked up by Wave_Kind. Rise takes the behaviour, stay time and score of a
// risen sprite from the row.
constexpr wave_kind_row KINDS[wave_kind::KINDS] = {
    {GALLERY_ENEMY, 3000, 10}, {GALLERY_QUICK, 1500, 10},   {GALLERY_RUNNER, 6000, 40},
    {GALLERY_BOSS, 2000, 30},  {GALLERY_INNOCENT, 3000, 10},
};

// Per-level scripts: the entries are separated by ";", and the marks are a comma list in which
// "a-b" expands to every index from a to b. "3,6,10,11" gives four marks, and "1-21" gives 21 if
// there is room.
constexpr wave_script_text SCRIPTS[] = {
    {0, "2/-/1; 6/3000/0; 8/1000/1; 7/2000/1; 4/500/4; 6/4000/0; 13/1000/1", "3,6"},
    {1,
     "7/-/1; 6/500/0; 4/2000/0; 13/1000/1; 12/1000/2 right; 5/6000/0 tex 17; 8/3000/1; 5/400/4 tex 25; "
     "6/2000/0; 4/2000/0; 9/2000/2 left; 4/6000/0; 6/100/0",
     "3,6,10,11"},
    {2,
     "6/-/0; 2/1000/1; 4/1000/0; 8/2000/1; 9/4000/2 left; 4/6000/0; 7/1000/4 tex 25; 12/2000/2 right; "
     "2/6000/1; 13/500/1; 6/3000/0; 8/500/1; 2/100/1",
     "3,5,8,10,12"},
    {3,
     "6/-/3; 2/2000/3; 4/2000/3; 9/2000/3; 8/2000/3; 7/2000/3; 4/2000/3; 8/6000/3; 13/1000/3; 5/1000/3; "
     "9/1000/3; 12/1000/3; 6/1000/3; 5/6000/3; 12/10/3; 4/10/3; 13/10/3; 2/10/3; 6/10/3; 9/10/3; 7/10/3; "
     "4/10/3",
     "1-21"},
    {4,
     "7/-/1; 6/3000/0; 8/1000/1; 2/2000/1; 5/3000/0; 6/1500/0; 13/3000/1; 8/3000/0; 13/1000/0; 34/1000/1; "
     "35/4000/0; 36/1000/4; 46/3000/0; 34/4000/1; 38/2000/0; 47/1500/0; 48/1500/0; 46/1500/0; 47/1000/0; "
     "37/3000/1; 48/2000/0; 58/2000/0; 44/1000/0; 51/3000/0; 58/2000/0; 60/2000/4; 59/200/0; 50/3000/0; "
     "51/2000/0; 61/100/0; 53/100/4; 50/2000/0; 59/2000/0; 50/2000/0; 52/1000/0",
     "34"},
    {5,
     "7/-/1; 6/2000/0; 4/2000/0; 13/1000/1; 12/1000/2 right; 5/6000/0; 8/3000/1; 5/400/0; 6/2000/0; "
     "4/2000/0; 9/2000/2 left; 4/6000/0; 6/100/0",
     "1,3,6,7,10,11"},
    {6,
     "6/-/0; 2/1000/1; 4/1000/0; 8/2000/1; 4/3000/0; 13/2000/1; 7/1000/1; 5/2000/0; 2/1000/1; 13/500/1; "
     "6/3000/0; 8/500/1; 2/100/1",
     "3,5,8,10,12"},
    {7,
     "6/-/3; 8/2000/3; 4/2000/3; 4/2000/3; 8/2000/3; 6/2000/3; 41/2000/3; 8/6000/3; 4/1000/3; 6/1000/3; "
     "4/1000/3; 8/1000/3; 6/1000/3; 6/6000/3; 43/10/4; 4/10/3; 8/10/3; 4/10/3; 6/10/3; 42/10/4; 8/10/3; "
     "4/10/3",
     "1-21"},
    {8, "6/-/3; 8/2000/3; 4/2000/3; 4/2000/3; 8/2000/3; 6/2000/3; 8/2000/3", "1-7"},
    {9, "6/-/3; 8/2000/3; 5/2000/3; 4/2000/3; 2/2000/3; 6/2000/3; 8/2000/3", "1-7"},
    {10, "6/-/3; 8/2000/3; 4/2000/3; 4/2000/3; 8/2000/3; 6/2000/3; 8/2000/3", "1-7"},
    {11, "6/-/3; 8/1000/3; 4/1000/3; 4/1000/3; 8/1000/3; 6/1000/3; 8/8000/3", "1-7"},
    {16, "2/-/1; 6/3000/0; 8/1000/1; 7/2000/1; 5/500/0; 6/4000/0; 13/1000/1", "3,4,6"},
};

// Scene 98 draws its pop-ups from these.
constexpr int RANDOM_98[7] = {5, 4, 7, 6, 8, 2, 13};
// Length of the rising phase: Rise sets all_timer to now + 500.
constexpr int RISE_MS = 500;

// Clamps to 0..GALLERY_ENTRIES-1. After the last entry launches, the next-delay lookup in
// Gallery_Launch then reads the last slot instead of running past the array.
int Entry_Index(int k) { return k < 0 ? 0 : k >= GALLERY_ENTRIES ? GALLERY_ENTRIES - 1 : k; }

// Reads one entry "sprite/delay/kind [left|right] [tex N]" at p; false on a
// malformed entry.
bool Read_Entry(const char*& p, int k) {
    char* end = nullptr;
    gallery_sequence[k] = (int)std::strtol(p, &end, 10);
    // The sprite number must be followed directly by '/'. Otherwise the entry is malformed and
    // parsing of the script stops there.
    if (end == p || *end != '/') return false;
    p = end + 1;
    // "-" stands for no wait. It is meant for the first entry, which rises as soon as launching
    // begins.
    if (*p == '-') {
        gallery_sequence_times[k] = 0;
        ++p;
    } else {
        gallery_sequence_times[k] = (int)std::strtol(p, &end, 10);
        if (end == p) return false;
        p = end;
    }
    if (*p != '/') return false;
    ++p;
    // The kind field. Anything after it is optional and skipped over when absent.
    gallery_innocent[k] = (int)std::strtol(p, &end, 10);
    if (end == p) return false;
    p = end;
    while (*p == ' ') ++p;
    // Only the exact words "left" and "right" set a direction. Any other word stops the optional
    // fields, and parsing goes on at the separator check.
    if (std::strncmp(p, "left", 4) == 0) gallery_direction[k] = 3, p += 4;
    else if (std::strncmp(p, "right", 5) == 0) gallery_direction[k] = 4, p += 5;
    while (*p == ' ') ++p;
    // strtol skips the space in "tex 17", so the stored id is 17.
    if (std::strncmp(p, "tex", 3) == 0) {
        gallery_id[k] = (int)std::strtol(p + 3, &end, 10);
        p = end;
    }
    while (*p == ' ') ++p;
    // Consumes the ";" and any spaces, so the caller's loop either finds the next entry or reaches
    // the terminating '\0'.
    if (*p == ';') ++p;
    while (*p == ' ') ++p;
    return true;
}

// Parses the marks text into gallery_pause from slot 0. It stops at the first non-number and never
// fills the last slot, so Gallery_Pause_Step always has that slot as a resting place.
void Read_Marks(const char* p) {
    int mark = 0;
    char* end = nullptr;
    while (*p && mark < GALLERY_PAUSES - 1) {
        const int a = (int)std::strtol(p, &end, 10);
        if (end == p) return;
        p = end;
        int b = a;
        if (*p == '-') {
            b = (int)std::strtol(p + 1, &end, 10);
            p = end;
        }
        // A single number gives a == b, and the loop stores it once. "1-21" stores 1 through 21
        // unless the array fills first.
        for (int m = a; m <= b && mark < GALLERY_PAUSES - 1; ++m) gallery_pause[mark++] = m;
        if (*p == ',') ++p;
    }
}

// Raises the sprite chosen in the_sprite, using entry k for kind, direction and texture. It does
// nothing when no object sits at that index.
void Rise(int k, int now) {
    object* t = Sprite_At(the_sprite);
    if (!t) return;
    const int kind = gallery_innocent[k];
    const wave_kind_row row = Wave_Kind(kind);
    t->grab_switch = true;
    t->sector = gallery_direction[k];
    // Runners take their start x from mov_x and their w from end_x before rising.
    if (kind == wave_kind::RUNNER) {
        t->x = t->mov_x;
        t->w = t->end_x;
    }
    t->alpha = 1;
    t->flash_timer = 0;
    t->status = STATUS_RISING;
    t->rank = 0;
    t->all_timer = now + RISE_MS;
    if (gallery_id[k] != -1) Set_Texture(the_sprite, gallery_id[k]);
    t->sector_action = row.behaviour;
    // bomb_timer marks when the sprite's stay ends, as the kind's stay time after the rise begins.
    t->bomb_timer = now + row.stay_ms;
    Set_Sprite(the_sprite, 0, kind == wave_kind::RUNNER ? anim_mode::ANIM_LOOP : anim_mode::ANIM_ONCE, 0, true);
    // A boss in scene 98 scores 10, whatever its row says.
    t->score = kind == wave_kind::BOSS && scene == 98 ? 10 : row.score;
    if (kind == wave_kind::BOSS) laugh_sfx = true;
}

}  // namespace

// A kind out of range yields an all-zero row rather than reading past KINDS.
wave_kind_row Wave_Kind(int kind) { return kind >= 0 && kind < wave_kind::KINDS ? KINDS[kind] : wave_kind_row{0, 0, 0}; }

// Linear search by level. It gives nullptr for a level with no script, such as 12 to 15.
const wave_script_text* Wave_Script_Text(int level) {
    for (const wave_script_text& s : SCRIPTS)
        if (s.level == level) return &s;
    return nullptr;
}

void Clear_Gallery_Pauses() {
    for (int& m : gallery_pause) m = GALLERY_NO_MARK;
}

// Direction and texture are reset for every level. The sequence arrays, gallery_count and the
// marks change only when the level has a script.
void Init_Gallery(int level) {
    gallery_index = 0;
    for (int k = 0; k < GALLERY_ENTRIES; ++k) {
        gallery_direction[k] = 0;
        gallery_id[k] = -1;
    }
    const wave_script_text* script = Wave_Script_Text(level);
    if (!script) return;
    for (int k = 0; k < GALLERY_ENTRIES; ++k) gallery_sequence[k] = gallery_sequence_times[k] = gallery_innocent[k] = 0;
    int count = 0;
    const char* p = script->entries;
    while (*p && count < GALLERY_ENTRIES && Read_Entry(p, count)) ++count;
    gallery_count = count;
    Read_Marks(script->marks);
    // In levels 3 and 7, boss health and the boss total are 30 per boss entry, so five boss
    // entries give 150.
    if (level == 3 || level == 7) {
        int bosses = 0;
        for (int k = 0; k < count; ++k)
            if (gallery_innocent[k] == wave_kind::BOSS) ++bosses;
        boss_total_score = boss_gallery_health = 30 * bosses;
    } else if (level == 11) {
        // Level 11 uses a fixed total: 600 at difficulty 0 and 800 otherwise.
        boss_total_score = boss_gallery_health = current_difficulty == 0 ? 600 : 800;
    }
}

// Launches at most one entry per call, and only once the deadline has passed and no pause, finish
// or pigeon mode holds it.
void Gallery_Launch(int now) {
    if (pigeon_mode || gallery_index >= gallery_count || gallery_finished || gallery_paused ||
        !Deadline_Passed(gallery_timer, now))
        return;
    const int k = Entry_Index(gallery_index);
    // Scene 98 replaces the scripted sprite with a random pick from RANDOM_98. The delay and kind
    // still come from entry k.
    the_sprite = scene == 98 ? RANDOM_98[Game_Rand() % 7] : gallery_sequence[k];
    // A sprite number of 0 or -1 launches nothing, but the index still advances, so that entry
    // works as a pure delay.
    if (the_sprite != 0 && the_sprite != -1) Rise(k, now);
    ++gallery_index;
    gallery_timer = now + gallery_sequence_times[Entry_Index(gallery_index)];
}

// Compares the current mark with the kill count and with the launch index. With marks 3,6: at
// index 3 with 2 kills the gallery pauses; at the third kill the mark moves to 6 and launching
// resumes.
void Gallery_Pause_Step() {
    // An out-of-range position is pulled onto the last slot.
    if (gallery_pause_count < 0 || gallery_pause_count >= GALLERY_PAUSES) gallery_pause_count = GALLERY_PAUSES - 1;
    // The last slot is never passed, so the position stays inside the array.
    if (gallery_pause[gallery_pause_count] == targets_killed && gallery_pause_count < GALLERY_PAUSES - 1)
        ++gallery_pause_count;
    gallery_paused = gallery_pause[gallery_pause_count] == gallery_index;
}
