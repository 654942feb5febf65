// What the story scenes share: destinations, steps, eased and growing
// motion, and their buttons.
#include <cstdio>

#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/shared_rules.h"
#include "platform/platform.h"
#include "world/state_player.h"
#include "world/view.h"
#include "scene/scene.h"
#include "scripts/story_local.h"
#include "world/codes.h"
#include "world/state_sound.h"
#include "world/world.h"

using anim_mode::ANIM_LOOP;

// Toggled each second by the lorry scene to flip sprite 4's sway.
bool skidding = false;
// Castle_Step's phase; scenes reset it to 0 before their first step.
int castle_sequence = 0;
// Counts the bombardment's flashes.
int front_bomb_count = 0;
int my_card_selected = 0;
// Read and cleared by Story_Back, so a kept mission return is used once.
bool mission_return_kept = false;

void Story_Go(const story_dest& d) { Request_Scene(d.episode, d.scene, d.spawn); }

// Episode 2 at whichever scene Camp_Scene gives, with the spawn passed in.
story_dest Story_Camp(int spawn) { return {2, Camp_Scene(), spawn}; }

story_dest Story_Back() {
    // Only a mission's end names the level to resume; a page or the quit
    // request leaves stats_* pointing somewhere this scene must not return to.
    if (!mission_return_kept) return Story_Camp();
    // Cleared before returning, so the next call goes to camp unless the flag is set again.
    mission_return_kept = false;
    return {stats_episode, stats_scene, STORY_KEEP_SPAWN};
}

void Story_Go_Back() {
    // Read first because Story_Back clears it.
    const bool kept = mission_return_kept;
    Story_Go(Story_Back());
    if (kept) in_stats = true;
}

bool Story_Due(int now) { return Deadline_Passed(title_timer, now); }

// Sets the deadline and advances the step together; the step tests rely on Story_Due referring to
// the deadline of the current step.
void Story_Next(int now, int ms) {
    title_timer = now + ms;
    ++title_sequence;
}

// steps holds count durations. Step 0 starts steps[0] and returns true; step k below count waits,
// then starts steps[k]; step count waits, then goes to next. Example {1000, 500}: 0 to 1, 1000 ms
// later 2, 500 ms later jump and step 3. Returns true only on the starting tick.
bool Story_Steps(const int* steps, int count, int now, const story_dest& next) {
    if (title_sequence == 0) {
        Story_Next(now, steps[0]);
        return true;
    }
    if (title_sequence >= 1 && title_sequence <= count && Story_Due(now)) {
        if (title_sequence == count) {
            Story_Go(next);
            ++title_sequence;
        } else {
            Story_Next(now, steps[title_sequence]);
        }
    }
    return false;
}

// Moving x and y by half of g while the size grows by g keeps the centre fixed. Example: g 2 moves
// x by -1 and widens by 2.
void Grow_Sprite(int i, float g) {
    object& o = Scene_Sprite(i);
    o.x -= g / 2;
    o.y -= g / 2;
    o.width += g;
    o.height += g;
}

// Walks in +x with frame 0 until past the post's right edge by two walker widths, then in -x with
// frame 1 until two widths left of the post's x.
void Walk_To_And_Fro(int walker, int post, int f_rate) {
    const float s = Rate(f_rate, 0.001f);
    const object& p = Scene_Sprite(post);
    if (!pigeon_direction) {
        Move_Sprite(walker, s, 0);
        Show(walker, 0, ANIM_LOOP, false);
        const object& w = Scene_Sprite(walker);
        if (w.x > p.x + p.width + 2 * w.width) pigeon_direction = true;
    }
    // Tested after the right-hand turn: the turning tick also steps back left.
    if (pigeon_direction) {
        Move_Sprite(walker, -s, 0);
        Show(walker, 1, ANIM_LOOP, false);
        const object& w = Scene_Sprite(walker);
        if (w.x < p.x - 2 * w.width) pigeon_direction = false;
    }
}

void Clear_Caption() { counter[5].word[0] = '\0'; }

// True while the mouse is over a valid, fully opaque sprite. latch plays the hover sound once and
// is re-armed only when the mouse leaves; an invisible sprite leaves it untouched.
bool Story_Button(int i, const char* caption, bool right, bool& latch) {
    if (!Valid_Sprite(i) || Scene_Sprite(i).alpha != 1.0f) return false;
    if (!Mouse_Over(i)) {
        Show(i, 0, ANIM_LOOP, false);
        latch = false;
        return false;
    }
    Show(i, 1, ANIM_LOOP, false);
    Set_Caption(caption, 1, right);
    if (!latch) {
        radio_sfx = true;
        latch = true;
    }
    return true;
}

// Does not clear mouseleft, so the caller sees the same press.
bool Skip_Clicked(int i, const char* caption) {
    Clear_Caption();
    return Story_Button(i, caption, false, button_snd) && mouseleft;
}

bool Guarded_Clicked(int i, const char* caption, int now) {
    Clear_Caption();
    if (!Story_Button(i, caption, false, button_snd)) return false;
    const bool click = mouseleft;
    // The press is consumed even when rejected: a click outside step 1, or before its deadline, is
    // lost.
    mouseleft = false;
    if (!click || title_sequence != 1 || !Story_Due(now)) return false;
    click_sfx = true;
    Show(i, 0, ANIM_LOOP, false);
    return true;
}

bool Save_Profile_Reported() {
    // -1 means no profile: nothing is written and success is reported.
    if (current_file == -1) return true;
    char path[64];
    std::snprintf(path, sizeof path, "data/save/fragfile%i", current_file);
    if (SaveLevel(path)) return true;
    char text[128];
    // The message names the path with .sav added, which SaveLevel was not given.
    std::snprintf(text, sizeof text, "Your game could not be saved to %s.sav.", path);
    Error_Box(text);
    return false;
}

// Phase 0 moves in -x until at start_X, phase 1 in +y until start_Y, then waits 1000 ms on
// stamp_timer; phase 2 moves back in -y with no end.
void Castle_Step(int f_rate, int now) {
    object& c = Scene_Sprite(CASTLE);
    if (castle_sequence == 0) {
        if (c.x > start_X) Move_Sprite(CASTLE, -Rate(f_rate, 0.0001f), 0);
        else castle_sequence = 1;
    } else if (castle_sequence == 1) {
        if (c.y < start_Y) {
            Move_Sprite(CASTLE, 0, Rate(f_rate, 0.00005f));
        } else {
            castle_sequence = 2;
            stamp_timer = now + 1000;
        }
    } else if (castle_sequence == 2 && now > stamp_timer) {
        Move_Sprite(CASTLE, 0, -Rate(f_rate, 0.00005f));
    }
}
