// The scene's text lines (variants A and B, a choice of both) in the dialogue
// slot, and the camera-shake request.
#include <cstdio>
#include <cstring>

#include "world/state_game.h"
#include "hud/hud_local.h"
#include "platform/platform.h"
#include "world/state_render.h"
#include "scene/scene.h"
#include "world/codes.h"

int text_id = 0, txt_cur = 0;
bool scroll_txt_active = false;
int scroll_index = 0, scroll_length = 0;

namespace {

void Write_Line(font& slot, const sString& line) {
    // The "%.*s" precision limits the read to the size of the line's array, so a line that fills
    // its array with no terminating zero still stops there; snprintf then cuts the text to the
    // slot's size and always ends it with a zero.
    std::snprintf(slot.word, sizeof slot.word, "%.*s", (int)sizeof line.s, line.s);
}

}  // namespace

void Text_end() { txt_cur = 0; }

// Looks up which line the pair (text id, step) names in multi_frames, then shows it in counter[4]
// and starts scrolling it from the first character. An out-of-range pair or line number leaves the
// text slots untouched, but text_id is stored and the HUD flags below are still set.
void DisplayText(int, int temp_text_id, int temp_txt_cur, bool overwrite, int) {
    text_id = temp_text_id;
    // Ids come from the scene's text file: anything outside the tables is no line.
    const bool known = temp_text_id >= 0 && temp_text_id < MAX_SCENE_TEXTS && temp_txt_cur >= 0 &&
                       temp_txt_cur < MAX_SCENE_TEXTS;
    const int line = known ? multi_frames[temp_text_id][temp_txt_cur] : -1;
    if (hud) hud[hud_index::HUD_TOOLTIP].alpha = hud[hud_index::HUD_AMMO_0].alpha = 1.0f;
    if (line < 0 || line >= MAX_SCENE_TEXTS) return;
    if (overwrite) {
        Text_end();
        text_active = false;
        scroll_txt_active = false;
        counter[4].word[0] = 0;
        counter[5].word[0] = 0;
        scroll_index = 0;
    }
    // A line already showing or still scrolling is never replaced unless the caller asked to
    // overwrite.
    if (text_active || scroll_txt_active) return;
    if (game_mode != game_mode_code::walk && game_mode != game_mode_code::front && game_mode != game_mode_code::world)
        return;
    // The line's code picks the text: 0 to 89 pick variant A or B at random, 90 to 96 and 200 to
    // 210 always pick A, and 97 to 99 offer a choice between both. Any other code writes nothing
    // new, but scrolling still restarts over whatever counter[4] and scroll_length already hold.
    const int code = hud_face_id[line];
    const bool choice = code >= 97 && code <= 99;
    const sString* shown = nullptr;
    if (code >= 0 && code <= 89) shown = Game_Rand() % 2 == 0 ? &hud_text_A[line] : &hud_text_B[line];
    else if ((code >= 90 && code <= 96) || (code >= 200 && code <= 210)) shown = &hud_text_A[line];
    if (shown) {
        Write_Line(counter[4], *shown);
        scroll_length = (int)std::strlen(counter[4].word);
    }
    scroll_index = 0;
    scroll_txt_active = true;
    // A choice shows A in counter[4] and B in counter[5] at once, with no scrolling, and raises
    // text_select instead.
    if (choice) {
        Write_Line(counter[4], hud_text_A[line]);
        Write_Line(counter[5], hud_text_B[line]);
        scroll_length = (int)std::strlen(counter[4].word);
        scroll_txt_active = false;
        text_select = true;
    }
}

int Camera_Shake(int type) {
    shake = type;
    // Types 1 and 2 end 200 TimerNow units from now and type 6 ends 10000 from now; any other type
    // keeps the previous end time.
    if (type == 1 || type == 2) shaking_counter = TimerNow() + 200;
    else if (type == 6) shaking_counter = TimerNow() + 10000;
    return type;
}

void Time_conversion() {}
