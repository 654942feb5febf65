// Small operations every scene block uses.
#include "world/state_game.h"
#include "scripts/scripts_local.h"
#include "world/world.h"

using anim_mode::ANIM_LOOP;

// The scratch record is zeroed on every fallback, so a write through it is gone by the next call.
object& Scene_Sprite(int i) {
    if (sprite && Valid_Sprite(i)) return sprite[i];
    static object scratch;
    scratch = object{};
    return scratch;
}

// The quad corner (x, y) and the box corner (w, z) shift by the same amount, so the box keeps its
// offset from the quad.
void Move_Sprite(int i, float dx, float dy) {
    object& o = Scene_Sprite(i);
    o.x += dx;
    o.w += dx;
    o.y += dy;
    o.z += dy;
}

// Example: x at 0.3 and a target of 0.5 give dx 0.2, so w moves by 0.2 as well.
void Place_Sprite_X(int i, float x) { Move_Sprite(i, x - Scene_Sprite(i).x, 0); }
void Place_Sprite_Y(int i, float y) { Move_Sprite(i, 0, y - Scene_Sprite(i).y); }

void White_Flash() {
    red_swipe = true;
    swipe_color = 4;
    red_timer = TimerNow() + 50;
}

void Advance_Cos_Scroll(float step) {
    cos_scroll += step;
    if (cos_scroll > 1.5f) cos_scroll = 1.5f;
}

void Show(int i, int row, int state, bool reset) {
    if (Valid_Sprite(i)) Set_Sprite(i, row, state, 0, reset);
}

// Two-step button: at idle, a click on i while it shows ready_row plays active_row, raises sfx,
// consumes the click and waits ms; once now passes timer it shows ready_row again and returns to
// idle.
void Menu_Extra(int i, int ready_row, int active_row, bool reset, bool& sfx, int& sequence, int idle, int& timer,
                int ms, int now) {
    if (sequence == idle && Valid_Sprite(i) && sprite[i].anim == ready_row && mouseleft && Mouse_Over(i)) {
        Show(i, active_row, ANIM_LOOP, reset);
        sfx = true;
        timer = now + ms;
        sequence = idle + 1;
        mouseleft = false;
    }
    if (sequence == idle + 1 && now > timer) {
        Show(i, ready_row, ANIM_LOOP, false);
        sequence = idle;
    }
}

// The same two-step shape on title_sequence: row 3 waits for a click, row 4 holds for 2000 ms and
// then returns to idle.
void Menu_Figure(int i, int idle, int now) {
    if (title_sequence == idle) {
        Show(i, 3, ANIM_LOOP, false);
        if (mouseleft && Mouse_Over(i)) {
            title_timer = now + 2000;
            title_sequence = idle + 1;
            mouseleft = false;
        }
    } else if (title_sequence == idle + 1) {
        Show(i, 4, ANIM_LOOP, false);
        if (now > title_timer) title_sequence = idle;
    }
}
