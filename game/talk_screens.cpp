// Three small steps of the main tick after the front end: the scene
// countdown, the talk-screen dispatch and the scene's opening line.
#include "game/front_local.h"
#include "hud/hud.h"
#include "scene/scene.h"
#include "world/world.h"

namespace {

struct talk_pair {
    int episode, scene, type;
};

// Tested in this order: a talk screen that ends on a scene listed later gets
// that scene's first call in the same tick.
const talk_pair TALK_PAIRS[] = {
    {1, 0, 1},    {1, 122, 83}, {1, 145, 85}, {1, 147, 86}, {1, 161, 97}, {1, 162, 98}, {1, 148, 87},
    {1, 154, 89}, {1, 157, 91}, {1, 153, 88}, {1, 171, 101}, {1, 16, 35}, {1, 19, 40},  {1, 20, 41},
    {1, 13, 32},  {1, 14, 33},  {1, 15, 34},  {1, 9, 29},    {1, 72, 68}, {1, 68, 67},  {1, 91, 78},
    {1, 92, 79},  {1, 86, 77},  {1, 10, 30},  {1, 17, 36},   {1, 11, 31}, {1, 27, 46},  {1, 32, 49},
    {1, 33, 50},  {1, 42, 53},  {1, 43, 59},  {1, 41, 58},   {1, 44, 60}, {1, 45, 61},  {1, 158, 92},
    {1, 37, 54},  {1, 38, 55},  {1, 46, 63},  {1, 49, 64},   {1, 74, 69}, {1, 60, 65},  {1, 65, 66},
    {1, 83, 74},  {1, 39, 56},  {1, 76, 70},  {1, 77, 71},   {1, 78, 72}, {1, 81, 73},  {1, 93, 81},
    {1, 29, 48},  {1, 40, 57},  {1, 1, 11},   {1, 28, 47},   {1, 2, 15},  {1, 5, 17},   {1, 3, 16},
    {4, 1, 13},   {4, 3, 12},   {4, 5, 14},
};

void (*talk_runner)(int, int) = nullptr;

}  // namespace

void Talk_Set_Runner(void (*runner)(int talk_type, int f_rate)) { talk_runner = runner; }

int Talk_Type_Of(int ep, int sc) {
    for (const talk_pair& p : TALK_PAIRS)
        if (p.episode == ep && p.scene == sc) return p.type;
    return 0;
}

void Talk_Screen_Dispatch(int f_rate) {
    for (const talk_pair& p : TALK_PAIRS) {
        if (episode != p.episode || scene != p.scene) continue;
        talk_type = p.type;
        if (talk_runner) talk_runner(talk_type, f_rate);
        else Display_Front_Message(talk_type, f_rate);
    }
}

void Scene_Countdown(int) {
    if (mode != editor_mode::PLAY_MODE) return;
    if (game_time == 1 && !next_scene) {
        next_scene = true;
        if (game_mode == game_mode_code::front && episode == 3 && (scene == 0 || scene == 1)) episode = 2;
    }
    const int now = TimerNow();
    if (now > game_timer) {
        game_timer = now + 1000;
        if (game_time != 0) --game_time;
        if (game_mode == game_mode_code::game) Time_conversion();
    }
}

void Dialogue_Text(int) {
    // The opening line: said once per scene load, and only in walk mode.
    if (mode != editor_mode::PLAY_MODE || !start_text) return;
    using namespace game_mode_code;
    bool applies = game_mode == walk || game_mode == world || (game_mode == front && g_type == scene_kind::STS);
    if (!applies) return;
    if (game_mode == walk && ply_id != -1) Display_Message(ply_id, message_id::START);
    start_text = false;
}
