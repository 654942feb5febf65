// The front end's text field: the player's name on the name screen (0/5) and
// the server address on the address screen (0/22). The keys themselves are
// typed by the keyboard handler into lvl_text.
#include <cstdio>
#include <cstring>

#include "game/front_local.h"
#include "player/player.h"
#include "scene/scene.h"
#include "sound/sound.h"
#include "world/world.h"

namespace {

constexpr int NAME_SCENE = 5, ADDRESS_SCENE = 22;

void Place_Line(bool name_screen) {
    font& line = counter[8];
    if (name_screen) {
        line.x = -0.09f;
        line.y = 0.28f;
        line.width = 0.024f;
    } else {
        // The line sits on scene sprite 13, the address box.
        float bx = 0, by = 0;
        if (sprite && Valid_Sprite(13)) {
            bx = sprite[13].x;
            by = sprite[13].y;
        }
        line.x = bx + 0.14f;
        line.y = by + 0.07f;
        line.width = 0.02f;
    }
    line.height = 0.048f;
    line.alpha = 1;
}

int Typed() {
    if (cur_letter < 0) return 0;
    return cur_letter > ADDRESS_CAP ? ADDRESS_CAP : cur_letter;
}

}  // namespace

void Text_Entry_Pass() {
    if (episode != 0) return;
    const bool name_screen = scene == NAME_SCENE, address_screen = scene == ADDRESS_SCENE;
    if (name_screen) {
        text_selected = true;
        input_cap = NAME_CAP;
    } else if (address_screen) {
        input_cap = ADDRESS_CAP;
    }
    font& line = counter[8];
    if (text_selected && (name_screen || address_screen)) {
        std::snprintf(line.word, sizeof line.word, name_screen ? "%.7s" : "%.16s", lvl_text);
        const int now = TimerNow();
        if (now > text_cursor_timer) {
            text_cursor_timer = now + 150;
            text_cursor_flash = !text_cursor_flash;
        }
        // "@" draws as the cursor mark; a full field shows none.
        if (text_cursor_flash && cur_letter < input_cap) std::strncat(line.word, "@", sizeof line.word - 1 - std::strlen(line.word));
        Place_Line(name_screen);
    }
    if (!text_selected) {
        if (name_screen) std::snprintf(line.word, sizeof line.word, "%.7s", lvl_text);
        if (address_screen) {
            // The stored address prefills the field until it takes the keyboard.
            std::snprintf(line.word, sizeof line.word, "%.16s", display_server);
            std::snprintf(lvl_text, sizeof lvl_text, "%.16s", display_server);
            cur_letter = (int)std::strlen(lvl_text);
            Place_Line(false);
        }
        text_cursor_flash = false;
        text_cursor_timer = 0;
    }
    is_blank = true;
    for (int k = 0; k < Typed(); ++k)
        if (lvl_text[k] != '_') is_blank = false;
    if (name_screen || address_screen) create_char = cur_letter >= 1 && lvl_text[0] != '@' && !is_blank;
}

void Confirm_Text() {
    if (episode == 0 && scene == NAME_SCENE) {
        // The name is set before the player is set up, so the slot's first
        // profile already carries it.
        std::snprintf(player_name, sizeof player_name, "%.7s", lvl_text);
        episode = 1;
        scene = 102;  // the start of the story
        current_new_game = 1;
        Start_Game();
        Init_Player();
        next_scene = true;
        fade_out = 10;
        c_fade_out = 10;
        medikit_sfx = true;
        current_char = 0;
        cur_letter = 0;
        std::memset(lvl_text, 0, sizeof lvl_text);
    } else if (episode == 0 && scene == ADDRESS_SCENE) {
        text_selected = false;
        std::snprintf(display_server, sizeof display_server, "%s", lvl_text);
        SaveIP();
        cash_sfx = true;
    }
}
