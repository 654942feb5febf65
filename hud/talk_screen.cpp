// Talk screens: two portraits slide in, the conversation steps through its
// lines (upper line: left portrait, lower line: right portrait, swapped on a
// flipped screen), may offer Accept / Decline, and leads on to its next scene.
#include <cmath>
#include <cstring>

#include <initializer_list>

#include "world/state_game.h"
#include "hud/dialogue_local.h"
#include "hud/hud.h"
#include "platform/platform.h"
#include "hud/hud_calls.h"
#include "scene/scene.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/world.h"

int hud_sequence = 0;
float hud_start_x = 0, hud_start_x1 = 0;
bool front_flipped = false;
int debriefing_timer = 0;

namespace {

constexpr float LINE_X = -0.2f, UPPER_Y = 0.56f, LOWER_Y = 0.0f;
constexpr float CELL_W = 0.016f, CELL_H = 0.048f;
constexpr int LAST_PORTRAIT_ONLY = 81;  // only the left portrait slides in

object* Talk_Sprite(int id) { return Valid_Sprite(id) ? &sprite[id] : nullptr; }

// A portrait that is missing or has no width counts as already home, so
// that the screen still opens and its lines still time out.
bool Portrait_Absent(const object* p) { return !p || !(p->width > 0); }

void Set_Speaking(int id, bool talking) {
    if (Talk_Sprite(id)) Set_Sprite(id, talking ? 1 : 0, anim_mode::ANIM_LOOP, 0, false);
}

void Set_Up(int type) {
    object* left = Talk_Sprite(TALK_LEFT);
    object* right = Talk_Sprite(TALK_RIGHT);
    if (left) {
        hud_start_x = left->x;
        left->x -= front_flipped ? left->width / 2 : left->width;
    }
    if (right) {
        hud_start_x1 = right->x;
        if (type != LAST_PORTRAIT_ONLY) right->x += front_flipped ? right->width : right->width / 2;
    }
    debriefing_timer = 0;
    cos_scroll = 0;
    hud_sequence = 1;
}

void Slide_In(int type, int f_rate) {
    cos_scroll += 0.001f;
    if (cos_scroll > 1.5f) cos_scroll = 1.5f;
    const float ease = f_rate * std::cos(cos_scroll) / 600.0f;
    object* left = Talk_Sprite(TALK_LEFT);
    object* right = Talk_Sprite(TALK_RIGHT);
    const bool right_slides = type != LAST_PORTRAIT_ONLY;
    if (!Portrait_Absent(left) && left->x < hud_start_x)
        left->x += ease * (front_flipped ? left->width / 2 : left->width);
    if (right_slides && !Portrait_Absent(right) && right->x > hud_start_x1)
        right->x -= ease * (front_flipped ? right->width : right->width / 2);
    const bool left_home = Portrait_Absent(left) || left->x >= hud_start_x;
    const bool right_home = !right_slides || Portrait_Absent(right) || right->x <= hud_start_x1;
    if (left_home && right_home) {
        if (left) left->x = hud_start_x;
        if (right) right->x = hud_start_x1;
        debriefing_timer = 0;
        hud_sequence = 2;
    }
}

// Shows a printed line and returns how long it stays (0 when empty).
int Place_Line(font& line, float y, int portrait) {
    line.x = LINE_X;
    line.y = y;
    const int len = (int)std::strlen(line.word);
    Set_Speaking(portrait, len > 0);
    if (len == 0) return 0;
    line.alpha = 1;
    return Bubble_Reading_Ms(len);
}

void Next_Step(int type, int now) {
    if (text_queue == TALK_CHOICE) return;  // the choice waits for its click
    if (text_queue != TALK_OVER) ++text_queue;
    if (text_queue <= TALK_LAST_STEP) {
        Message_Fx();
        for (int box : {TALK_UPPER_BOX, TALK_LOWER_BOX})
            if (object* b = Talk_Sprite(box)) Set_Sprite(box, b->anim, anim_mode::ANIM_ONCE, 0, true);
    }
    for (int k = 0; k < 2; ++k) {
        counter[k].word[0] = 0;
        counter[k].alpha = 0;
    }
    for (int box : {TALK_UPPER_BOX, TALK_LOWER_BOX})
        if (object* b = Talk_Sprite(box)) {
            b->alpha = 0;
            b->mouseover = false;
        }
    if (text_queue <= TALK_LAST_STEP) Talk_Step(type, text_queue);
    const int upper = front_flipped ? TALK_RIGHT : TALK_LEFT;
    const int lower = front_flipped ? TALK_LEFT : TALK_RIGHT;
    const int t0 = Place_Line(counter[0], UPPER_Y, upper);
    const int t1 = Place_Line(counter[1], LOWER_Y, lower);
    // With both lines set, the lower one's time wins.
    if (t1) debriefing_timer = now + t1;
    else if (t0) debriefing_timer = now + t0;
}

void Talk(int type) {
    const int now = TimerNow();
    if (skip_text && text_queue != TALK_CHOICE) {
        debriefing_timer = 0;
        skip_text = false;
    }
    if (now > debriefing_timer) Next_Step(type, now);
    if (text_queue == TALK_OVER) {
        const int ep = episode, sc = scene;
        Talk_Finish(type);
        // A screen that would lead back to itself sends the player to the camp
        // (episode 4 steps on by itself), so that no screen repeats forever.
        if (episode == ep && scene == sc && episode != 4 && !done) Talk_Go(2, Camp_Scene(), 4);
        text_queue = 0;
        next_scene = true;
    }
    for (int id : {TALK_ACCEPT, TALK_DECLINE})
        if (object* b = Talk_Sprite(id)) {
            b->alpha = decision == 3 ? 1.0f : 0.0f;
            if (decision == 3) b->mouseover = false;
        }
}

}  // namespace

bool Talk_Flipped(int type, int level) {
    using namespace level_id;
    if (level == LVL_SARGE || level == LVL_GLASSES || level == LVL_SHOP || level == LVL_TUNE ||
        level == LVL_SUB_PEN || level == LVL_PATCHES)
        return true;
    static const int flipped[] = {61, 64, 65, 67, 68, 69, 70, 71, 72, 73, 77, 78, 79, 81, 88, 89, 91, 92, 98, 101};
    for (int t : flipped)
        if (t == type) return true;
    return level == LVL_JACK && type != 16;
}

void Display_Front_Message(int type, int f_rate) {
    // Once a screen has asked for its next scene, no conversation runs over
    // its sprites until that scene is loaded.
    if (next_scene) return;
    if (f_rate < 1) f_rate = 1;
    if (f_rate > 100) f_rate = 10;
    front_flipped = Talk_Flipped(type, Level);
    for (int k = 0; k < 2; ++k) {
        counter[k].width = CELL_W;
        counter[k].height = CELL_H;
    }
    switch (hud_sequence) {
        case 0: Set_Up(type); break;
        case 1: Slide_In(type, f_rate); break;
        default: Talk(type); break;
    }
    object* up = Talk_Sprite(TALK_UPPER_BOX);
    object* low = Talk_Sprite(TALK_LOWER_BOX);
    if (up) up->alpha = counter[0].alpha;
    if (low) low->alpha = counter[1].alpha;
    if (msg_fx)
        for (object* b : {up, low})
            if (b && b->alpha != 0) b->alpha = 0.5f;
}

// ---- Helpers of the conversations -----------------------------------------------------

int Talk_Count(int type, int branch) {
    return Count_Rows(TALK_TEXTS, TALK_TEXT_COUNT,
                      [&](const talk_text& r) { return r.type == type && r.branch == branch; });
}

const talk_text* Talk_Row(int type, int branch, int k) {
    return Nth_Row(TALK_TEXTS, TALK_TEXT_COUNT, k,
                   [&](const talk_text& r) { return r.type == type && r.branch == branch; });
}

bool Talk_Say(int type, int branch, int k, int number) {
    const talk_text* row = Talk_Row(type, branch, k);
    if (!row) return false;
    font& out = counter[row->lower ? 1 : 0];
    Print_Line(out.word, sizeof out.word, row->line, number);
    return true;
}

bool Talk_Lines(int type, int branch, int step) {
    const int n = Talk_Count(type, branch);
    if (step >= 1 && step <= n) Talk_Say(type, branch, step - 1);
    return step == n + 1;
}

void Talk_End() { text_queue = TALK_OVER; }

void Talk_Offer_Choice() {
    text_queue = TALK_CHOICE;
    decision = 3;
}

void Talk_Go(int ep, int sc, int spawn) {
    episode = ep;
    scene = sc;
    if (spawn != KEEP_SPAWN) current_spawn = spawn;
}

void Talk_Give(int type, int value, int value1, int value2) {
    hud_calls.calculate_item(value, type, -1, value1, value2);
    cash_sfx = true;
}
