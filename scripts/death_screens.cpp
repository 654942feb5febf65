// The death screens of episode 0 (8, 14, 15, 16, 17, 30, 31) and the grave
// screen (29) of the hard difficulty. Each counts the death, undoes the
// snapshots of some unfinished missions, plays its few seconds and sends
// the player back to camp; most can be skipped with sprite 4.
#include <cstdio>
#include <initializer_list>

#include "world/state_game.h"
#include "world/state_hud.h"
#include "platform/platform.h"
#include "world/state_player.h"
#include "scene/scene.h"
#include "scripts/scripts_local.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"

using anim_mode::ANIM_LOOP;

namespace {

// Sprite 4 of a screen is its skip button. Screens 30 and 31 never call Skip_Button, so only the
// timed steps end them.
constexpr int SKIP_BUTTON = 4;

int Now() { return TimerNow(); }
bool Due(int now) { return Deadline_Passed(title_timer, now); }
// Arms the next step by moving the deadline ms past now and advancing the step counter, so each
// branch runs once and the following branch waits for Due. For example, at now 10000, Next(now,
// 1500) sets title_timer to 11500 and moves the step from 1 to 2.
void Next(int now, int ms) {
    title_timer = now + ms;
    ++title_sequence;
}
// Loops row anim on sprite i. The call is skipped when the sprite table is null or i is not a
// valid sprite.
void Anim(int i, int anim, bool reset) {
    if (sprite && Valid_Sprite(i)) Set_Sprite(i, anim, ANIM_LOOP, 0, reset);
}

// A failed removal does not stop the screen; the error box is shown and the death screen carries
// on.
void Delete_Snapshot(int ep, int sc) {
    if (Remove_Snapshot(ep, sc)) return;
    char text[96];
    std::snprintf(text, sizeof text, "Couldn't delete the snapshot of episode %i scene %i", ep, sc);
    Error_Box(text);
}

// The skip button; true when it was clicked (the screen is over).
bool Skip_Button() {
    // A button below full alpha ignores hover and clicks.
    if (Scene_Sprite(SKIP_BUTTON).alpha != 1.0f) return false;
    // Leaving the button puts it back on row 0 and clears button_snd, so the hover sound plays
    // again on the next hover.
    if (!Mouse_Over(SKIP_BUTTON)) {
        Anim(SKIP_BUTTON, 0, false);
        button_snd = false;
        return false;
    }
    Set_Caption("Skip^scene", 1, true);
    // button_snd limits the hover sound to the first tick of each hover.
    if (!button_snd) {
        radio_sfx = true;
        button_snd = true;
    }
    Anim(SKIP_BUTTON, 1, false);
    // Clearing mouseleft consumes the click so it is not read a second time.
    if (!mouseleft) return false;
    mouseleft = false;
    // This advances the step and calls GraveStone, the same as End_Screen, so a skip ends the
    // screen the way its last step would.
    ++title_sequence;
    GraveStone();
    return true;
}

void End_Screen() {
    mouseleft = false;
    ++title_sequence;
    GraveStone();
}

// The set-up every death screen shares.
void Count_Death(const death_screen& d, int now, int first_ms) {
    // This is step 0 of every screen. It arms step 1 after first_ms, counts one death and applies
    // this screen's deletions. Because the step leaves 0 at once, it runs once per visit.
    Next(now, first_ms);
    ++player_death_count;
    Death_Deletions(d);
}

// Standard screen 0/8.
void Screen_8(int f_rate, int now) {
    static const death_screen d{8, true, false};
    if (Skip_Button()) return;
    const int step = title_sequence;
    // Sprite 3 drifts left during steps 2, 4 and 5, by 0.0014 per unit of f_rate; at f_rate 16
    // that is 0.0224 a tick.
    if (step == 2 || step == 4 || step == 5) Move_Sprite(3, -(float)f_rate * 0.0014f, 0);
    // Unskipped, the timeline is 1.5 s, then the tank sound and 1.5 s, then the cash sound and
    // duck_guy's row 1 for 3 s, then a 1 s pause, then the stolen sound and 3 s: about 10 s in
    // all.
    if (step == 0) {
        Count_Death(d, now, 1500);
    } else if (step == 1 && Due(now)) {
        tank1_sfx = true;
        Next(now, 1500);
    } else if (step == 2 && Due(now)) {
        Next(now, 3000);
        cash_sfx = true;
        Anim(duck_guy, 1, true);
    } else if (step == 3 && Due(now)) {
        Next(now, 1000);
    } else if (step == 4 && Due(now)) {
        stolen_sfx = true;
        Next(now, 3000);
    } else if (step == 5 && Due(now)) {
        End_Screen();
    }
}

// 0/14: washed up on the beach.
void Screen_14(int, int now) {
    static const death_screen d{14, true, false};
    if (Skip_Button()) return;
    const int step = title_sequence;
    if (step == 0) {
        waves_sfx = true;
        Scene_Sprite(7).alpha = 0;
        Count_Death(d, now, 4000);
    } else if (step == 1 && Due(now)) {
        Scene_Sprite(3).alpha = 0;
        Scene_Sprite(7).alpha = 1;
        Anim(2, 1, true);
        tada_sfx = true;
        Next(now, 1000);
    } else if (step >= 2 && step <= 4 && Due(now)) {
        tada_sfx = true;
        Next(now, 1000);
    } else if (step == 5 && Due(now)) {
        End_Screen();
    }
}

// 0/15: carried off in the village.
void Screen_15(int f_rate, int now) {
    static const death_screen d{15, false, true};
    // From step 2 on, sprites 11 to 14 each rise at their own rate. At f_rate 16, sprite 11 climbs
    // 0.0008 a tick.
    static const float rise[4] = {0.00005f, 0.000075f, 0.00006f, 0.00004f};
    if (Skip_Button()) return;
    const int step = title_sequence;
    if (step == 1) Move_Sprite(5, (float)f_rate * 0.001f, 0);
    if (step >= 2) {
        for (int k = 0; k < 4; ++k) {
            Scene_Sprite(11 + k).alpha = 1;
            Move_Sprite(11 + k, 0, (float)f_rate * rise[k]);
        }
        // The beam sound repeats every 750 ms on stamp_timer, so it leaves title_timer and the
        // step deadlines alone.
        if (Deadline_Passed(stamp_timer, now)) {
            beam_sfx = true;
            stamp_timer = now + 750;
        }
    }
    if (step >= 3) Move_Sprite(2, 0, (float)f_rate * 0.0001f);
    if (step == 0) {
        for (int i : {6, 7, 11, 12, 13, 14}) Scene_Sprite(i).alpha = 0;
        Count_Death(d, now, 4500);
    } else if (step == 1 && Due(now)) {
        Scene_Sprite(6).alpha = 0.8f;
        Scene_Sprite(7).alpha = 0.3f;
        Next(now, 500);
    } else if (step == 2 && Due(now)) {
        Anim(2, 1, false);
        stolen_sfx = true;
        Next(now, 1000);
    } else if (step == 3 && Due(now)) {
        // Step 3 moves on without a new deadline, so the deadline that let it run also lets step 4
        // run on a following tick.
        ++title_sequence;
    } else if (step >= 4 && step <= 6 && Due(now)) {
        Next(now, 1000);
    } else if (step == 7 && Due(now)) {
        End_Screen();
    }
}

// 0/16: lost at sea.
void Screen_16(int f_rate, int now) {
    static const death_screen d{16, true, false};
    if (Skip_Button()) return;
    const int step = title_sequence;
    if (step == 1) Move_Sprite(5, -(float)f_rate * 0.001f, 0);
    if (step == 0) {
        waves_sfx = true;
        Scene_Sprite(6).alpha = 0;
        Scene_Sprite(7).alpha = 0;
        Count_Death(d, now, 4000);
    } else if (step == 1 && Due(now)) {
        whistle_sfx = true;
        Next(now, 2000);
    } else if (step == 2 && Due(now)) {
        boss_sfx = true;
        Anim(2, 1, false);
        Scene_Sprite(6).alpha = 1;
        Scene_Sprite(7).alpha = 1;
        Next(now, 3000);
    } else if (step == 3 && Due(now)) {
        End_Screen();
    }
}

// 0/17: a long still.
void Screen_17(int, int now) {
    static const death_screen d{17, false, false};
    if (Skip_Button()) return;
    // This is a single 12 s still. Step 0 counts the death and step 1 ends the screen once the 12
    // s are up.
    if (title_sequence == 0) Count_Death(d, now, 12000);
    else if (title_sequence == 1 && Due(now)) End_Screen();
}

// 0/30: the bunker door.
void Screen_30(int f_rate, int now) {
    static const death_screen d{30, true, false};
    // Sprite 4 slides left on every tick, and step 1 waits for its x to fall below sprite 5's w
    // rather than for a deadline.
    Move_Sprite(4, -(float)f_rate * 0.001f, 0);
    const int step = title_sequence;
    if (step == 0) {
        Scene_Sprite(5).alpha = 0;
        Scene_Sprite(6).alpha = 0;
        // first_ms is 0 because step 1 is gated by positions, not by the timer.
        Count_Death(d, now, 0);
    } else if (step == 1 && Scene_Sprite(5).w > Scene_Sprite(4).x) {
        Scene_Sprite(5).alpha = 1;
        door_close_sfx = true;
        Next(now, 2000);
    } else if (step == 2 && Due(now)) {
        Scene_Sprite(5).alpha = 0;
        Scene_Sprite(6).alpha = 1;
        if (sprite && Valid_Sprite(6)) Set_Sprite(6, 0, anim_mode::ANIM_ONCE_HOLD, 0, true);
        Anim(1, 1, true);
        stolen_sfx = true;
        boss_sfx = true;
        Next(now, 500);
    } else if (step == 3 && Due(now)) {
        Scene_Sprite(6).alpha = 0;
        Next(now, 4000);
    } else if (step == 4 && Due(now)) {
        End_Screen();
    }
}

// One falling object of 0/31: true on the tick it lands.
bool Fall(int i, float rest, int f_rate) {
    // This moves sprite i down by 0.002 per unit of f_rate until its y reaches rest. After that it
    // returns true only while the sprite's anim is not 1.
    object& o = Scene_Sprite(i);
    if (o.y > rest) {
        Move_Sprite(i, 0, -(float)f_rate * 0.002f);
        return false;
    }
    return o.anim != 1;
}

// 0/31: crushed underground.
void Screen_31(int f_rate, int now) {
    static const death_screen d{31, true, false};
    const int step = title_sequence;
    if (step == 0) {
        // Each falling sprite's resting y is saved in start_Y, start_Y1 and start_Y2, and the
        // sprite is lifted ten of its own heights, so the later steps drop it back to where it
        // began.
        float* rest[3] = {&start_Y, &start_Y1, &start_Y2};
        for (int k = 0; k < 3; ++k) {
            *rest[k] = Scene_Sprite(6 + k).y;
            Move_Sprite(6 + k, 0, Scene_Sprite(6 + k).height * 10);
        }
        Count_Death(d, now, 1000);
    } else if (step == 1 && Due(now)) {
        // Each step waits first for its deadline and then for its object to land. The deadline is
        // re-armed only on landing.
        if (Fall(6, start_Y, f_rate)) {
            Anim(6, 1, false);
            Anim(1, 1, false);
            destroy_sfx = true;
            Next(now, 1000);
        }
    } else if (step == 2 && Due(now)) {
        if (Fall(7, start_Y1, f_rate)) {
            Anim(7, 1, false);
            destroy_sfx = true;
            Next(now, 1500);
        }
    } else if (step == 3 && Due(now)) {
        if (Fall(8, start_Y2, f_rate)) {
            Anim(1, 2, false);
            destroy_sfx = true;
            tada_sfx = true;
            Scene_Sprite(8).alpha = 0;
            Next(now, 2000);
        }
    } else if (step == 4 && Due(now)) {
        End_Screen();
    }
}

}  // namespace

// While a mission is only accepted and running, this undoes its progress. Main mission 6 clears
// story flag 20, clears objective 0 when the screen asks for it, and drops the snapshot of 3/23.
// Village deaths also drop the 3/43 snapshot for mission 11 or the 3/42 snapshot for mission 10.
// Remove_Temps(2) runs on every death.
void Death_Deletions(const death_screen& d) {
    if (current_main == 6 && main_mission[6] == mission_state::MISSION_ACCEPTED) {
        global_objects[20] = 0;
        if (d.clears_objective) global_objective[0] = 0;
        Delete_Snapshot(3, 23);
    }
    if (d.village) {
        if (current_main == 11 && main_mission[11] == mission_state::MISSION_ACCEPTED) Delete_Snapshot(3, 43);
        if (current_main == 10 && main_mission[10] == mission_state::MISSION_ACCEPTED) Delete_Snapshot(3, 42);
    }
    if (!Remove_Temps(2)) Error_Box("Couldn't delete the snapshot of episode 3 scene 20");
}

void Death_Screen_8(int f_rate) { Screen_8(f_rate, Now()); }
void Death_Screen_14(int f_rate) { Screen_14(f_rate, Now()); }
void Death_Screen_15(int f_rate) { Screen_15(f_rate, Now()); }
void Death_Screen_16(int f_rate) { Screen_16(f_rate, Now()); }
void Death_Screen_17(int f_rate) { Screen_17(f_rate, Now()); }
void Death_Screen_30(int f_rate) { Screen_30(f_rate, Now()); }
void Death_Screen_31(int f_rate) { Screen_31(f_rate, Now()); }

// After 8 s this asks for scene 0/0, counts a death and saves the level. The step moves to 2
// before the save, so the save runs once.
void Grave_Screen(int) {
    const int now = Now();
    if (title_sequence == 0) {
        Next(now, 8000);
        return;
    }
    if (title_sequence != 1 || !Due(now)) return;
    Request_Scene(0, 0);
    ++player_death_count;
    ++title_sequence;
    // With current_file at -1, nothing is saved.
    if (current_file == -1) return;
    char path[64];
    std::snprintf(path, sizeof path, "data/save/fragfile%i", current_file);
    if (!SaveLevel(path)) {
        char text[128];
        std::snprintf(text, sizeof text, "Your game could not be saved to %s.sav.", path);
        Error_Box(text);
    }
}
