// The keyboard handler's first layer: typing into the front end's text
// field while it has the keyboard.
#include <initializer_list>

#include "world/state_game.h"
#include "platform/keys.h"
#include "player/player.h"
#include "scene/scene.h"
#include "world/codes.h"
#include "world/state_sound.h"

namespace {

// Most characters the field takes: the field's cap, never past the buffer.
int Cap() {
    int cap = input_cap;
    if (cap > (int)sizeof lvl_text - 1) cap = (int)sizeof lvl_text - 1;
    return cap < 0 ? 0 : cap;
}

void Type(char c) {
    if (cur_letter < 0) cur_letter = 0;
    if (cur_letter >= Cap()) return;  // a full field refuses the key
    lvl_text[cur_letter] = c;
    ++cur_letter;
    lvl_text[cur_letter] = '\0';
    if (c == '_') tink_sfx = true;
    else type_sfx = true;
}

}  // namespace

void Key_Text_Entry(bool* keys, bool caps_lock) {
    const bool play = mode == editor_mode::PLAY_MODE;
    const bool front = game_mode == game_mode_code::front;
    if (!text_selected || !play) return;
    const bool shift = keys[VK_SHIFT];
    for (int k = 'A'; k <= 'Z'; ++k) {
        if (!keys[k]) continue;
        // In play the movement keys never type; Q is left alone in walk mode.
        bool movement = k == 'W' || k == 'A' || k == 'S' || k == 'D';
        if (k == 'Q' && game_mode == game_mode_code::walk) continue;
        keys[k] = false;
        if (movement && !front) continue;
        Type(shift != caps_lock ? (char)k : (char)(k - 'A' + 'a'));
    }
    for (int k = '0'; k <= '9'; ++k) {
        if (!keys[k]) continue;
        keys[k] = false;
        Type((char)k);
    }
    if (keys[VK_SPACE] && !keys[VK_CONTROL]) {
        keys[VK_SPACE] = false;
        Type('_');
    }
    for (int k : {(int)VK_OEM_PERIOD, (int)VK_DELETE}) {
        if (!keys[k]) continue;
        keys[k] = false;
        Type('.');
    }
    if (keys[VK_BACK]) {
        keys[VK_BACK] = false;
        if (cur_letter < 0) cur_letter = 0;
        if (cur_letter > Cap()) cur_letter = Cap();
        lvl_text[cur_letter] = '\0';
        if (cur_letter > 0) --cur_letter;
        lvl_text[cur_letter] = '\0';
        backspace_sfx = true;
    }
}
