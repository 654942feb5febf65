// Story pages (a picture with one button, shown once after a talk screen or
// an object), the quit page, the card view, three timed transitions, and the
// little the scripts add to three talk and house scenes.
#include <cmath>

#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_player.h"
#include "scene/scene.h"
#include "scripts/story_local.h"
#include "world/state_sound.h"
#include "world/world.h"

using anim_mode::ANIM_LOOP;

namespace {

constexpr int PAGE_BUTTON = 1;
constexpr const char* START_FIGHT = "Start^the_fight!";
constexpr const char* SKIP_PAGE = "Skip^Page";

// A story page: the guard armed on the first tick, the button then leads to
// the destination. True when it acted.
bool Story_Page(const char* caption, const story_dest& to) {
    const int now = TimerNow();
    if (title_sequence == 0) Story_Next(now, 500);
    if (!Guarded_Clicked(PAGE_BUTTON, caption, now)) return false;
    Story_Go(to);
    title_sequence = 2;
    return true;
}

// A transition: waits 4 s (or a click on sprite 2) and goes on.
void Transition(int sc, int f_rate, void (*during)(int f_rate)) {
    const int now = TimerNow();
    const story_dest to = {1, sc, STORY_KEEP_SPAWN};
    if (Skip_Clicked(2, "Skip^Scene")) {
        Story_Go(to);
        return;
    }
    static const int steps[] = {4000};
    if (Story_Timeline(steps, now, to)) return;
    if (title_sequence == 1 && during) during(f_rate);
}

// The quit page's way to the front end.
void Leave_For_Menu() {
    Story_Go({0, 1, STORY_KEEP_SPAWN});
    fade_out = c_fade_out = 10;
    quit_active = true;
}

}  // namespace

// ---- Talk-scene additions ------------------------------------------------------------------
void Talk_Sound_93(int) {
    exhaust_sfx = true;
    title_sequence = 1;
}

void Talk_Sound_153(int) {
    tank_boss_sfx = true;
    title_sequence = 1;
}

// A pigeon (14) walks to and fro along the wall (9) behind the talk.
void Pigeon_Walk_5(int f_rate) {
    if (title_sequence == 0) {
        stop_snore_sfx = true;
        pigeon_direction = false;
        title_sequence = 1;
        return;
    }
    Walk_To_And_Fro(14, 9, f_rate);
}

// The house of act 4: the fire, the pointer over the things to click, and
// the dog (39) that barks when clicked.
void House_170(int) {
    const int now = TimerNow();
    constexpr int DOG = 39;
    if (start_sequence == 0) {
        burn_sfx = true;
        start_sequence = 1;
    }
    const bool over = Mouse_Over(7) || Mouse_Over(5) || Mouse_Over(DOG);
    const int row = over ? 4 : 0;
    if (hud && hud[hud_index::HUD_CURSOR].anim != row) Cursor_Hint(over);
    if (mouseleft && Mouse_Over(DOG) && start_sequence != 2) {
        bark_sfx = true;
        mouseleft = false;
        Show(DOG, 1, ANIM_LOOP, false);
        start_sequence = 2;
        start_timer = now + 500;
    }
    if (start_sequence == 2 && now > start_timer) {
        Show(DOG, 0, ANIM_LOOP, false);
        start_sequence = 1;
    }
}

// ---- The quit page 1/53 --------------------------------------------------------------------
// 0 quit and save, 2 return to the game; 6 and 8 change once in between.
void Quit_Page_53(int) {
    const int now = TimerNow();
    Clear_Caption();
    if (Story_Button(0, "Quit^and_save", true, button_snd) && mouseleft) {
        Leave_For_Menu();
        return;
    }
    if (Story_Button(2, "Return^to_game", true, button1_snd) && mouseleft) {
        Story_Go({stats_episode, stats_scene, STORY_KEEP_SPAWN});
        in_stats = true;
        return;
    }
    if (title_sequence == 0) {
        stop_woods_sfx = stop_waves_sfx = stop_wind_sfx = stop_airplane_sfx = true;
        Story_Next(now, 4000);
    } else if (title_sequence == 1 && Story_Due(now)) {
        Show(6, 1, ANIM_LOOP, false);
        Show(8, 1, ANIM_LOOP, false);
        Story_Next(now, 4000);
    } else if (title_sequence == 2 && Story_Due(now)) {
        Leave_For_Menu();
        Show(0, 0, ANIM_LOOP, false);
        Show(2, 0, ANIM_LOOP, false);
        ++title_sequence;
    }
}

// ---- Story pages ----------------------------------------------------------------------------
void Story_Page_118(int) { Story_Page(START_FIGHT, Story_Camp(30)); }
void Story_Page_124(int) { Story_Page(START_FIGHT, Story_Camp(4)); }
void Story_Page_142(int) { Story_Page(START_FIGHT, Story_Camp(4)); }
void Story_Page_151(int) { Story_Page(START_FIGHT, Story_Camp(4)); }

void Story_Page_121(int) {
    if (Story_Page(START_FIGHT, Story_Camp(4))) new_mission = 10;
}

void Story_Page_159(int) {
    if (Story_Page(SKIP_PAGE, Story_Camp(4))) new_mission = 2;
}

void Story_Page_119(int) { Story_Page(SKIP_PAGE, {1, 120, STORY_KEEP_SPAWN}); }

// The obstacle course's page: no guard, the first click goes.
void Story_Page_120(int) {
    Clear_Caption();
    if (!Story_Button(PAGE_BUTTON, START_FIGHT, false, button_snd) || !mouseleft) return;
    mouseleft = false;
    click_sfx = true;
    on_course = 1;
    const bool accepted = Mission_State(current_main) == mission_state::MISSION_ACCEPTED;
    Story_Go({3, 1, accepted ? 6 : 1});
}

void Story_Page_138(int) { Story_Page(SKIP_PAGE, {3, 1, 7}); }

// ---- Card view 1/54 --------------------------------------------------------------------------
// The card (3) slides in from beside its place in the album's grid, eased.
void Card_View_54(int f_rate) {
    Clear_Caption();
    if (Story_Button(1, "Back^to_album", false, button_snd) && mouseleft) {
        mouseleft = false;
        Story_Go({1, 18, STORY_KEEP_SPAWN});
        return;
    }
    object& card = Scene_Sprite(3);
    if (title_sequence == 0) {
        my_card_selected = card_selected > 12 ? card_selected - 12 : card_selected;
        script_start_x = card.x;
        const int c = my_card_selected;
        const bool from_left = c == 1 || c == 2 || c == 5 || c == 6 || c == 9 || c == 10;
        Move_Sprite(3, from_left ? -card.width : card.width, 0);
        cos_scroll = 0;
        title_sequence = 1;
    } else if (title_sequence == 1) {
        Advance_Cos_Scroll(0.001f);
        const float len = std::cos(cos_scroll) * Rate(f_rate, 0.001f);
        const bool from_left = card.x < script_start_x;
        Move_Sprite(3, from_left ? len : -len, 0);
        if (from_left ? card.x >= script_start_x : card.x <= script_start_x) {
            Place_Sprite_X(3, script_start_x);
            title_sequence = 2;
        }
    }
}

// ---- Timed transitions -----------------------------------------------------------------------
void Transition_61(int f_rate) { Transition(60, f_rate, nullptr); }

void Transition_94(int f_rate) {
    if (title_sequence == 0) stop_exhaust_sfx = true;
    Transition(95, f_rate, [](int rate) { Move_Sprite(5, 0, -Rate(rate, 0.00001f)); });
}

void Transition_123(int f_rate) { Transition(98, f_rate, nullptr); }
