// Small operations every scene block uses.
#include "game/game.h"
#include "scripts/scripts_local.h"
#include "world/world.h"

object& Scene_Sprite(int i) {
    if (sprite && Valid_Sprite(i)) return sprite[i];
    static object scratch;
    scratch = object{};
    return scratch;
}

void Move_Sprite(int i, float dx, float dy) {
    object& o = Scene_Sprite(i);
    o.x += dx;
    o.w += dx;
    o.y += dy;
    o.z += dy;
}

void Place_Sprite_X(int i, float x) { Move_Sprite(i, x - Scene_Sprite(i).x, 0); }
void Place_Sprite_Y(int i, float y) { Move_Sprite(i, 0, y - Scene_Sprite(i).y); }

void Request_Scene(int ep, int sc) {
    episode = ep;
    scene = sc;
    next_scene = true;
}

void White_Flash() {
    red_swipe = true;
    swipe_color = 4;
    red_timer = TimerNow() + 50;
}

void Advance_Cos_Scroll(float step) {
    cos_scroll += step;
    if (cos_scroll > 1.5f) cos_scroll = 1.5f;
}
