// Per-scene state of the loop and the front end: back to its starting values
// on every scene load.
#include "game/game_local.h"

void Reset_Game_Scene() {
    quitting = false;
    mouseleft = false;
    mouse_held_state = 0;
    mouseheld = false;
    mouseheld_timer = 0;
    selection = 0;
    pt_selection = 0;
    nde_selection = 0;
    new_game = false;
    cutscene = false;
    inventory_timer = 0;
    text_line_timer = 0;
    text_lines_done = false;
    text_line_bubble = 0;
    arrow_flash = false;
    update_title = false;
    // The front end's selections and enable flags.
    menu_item = 1;
    file_selected = -1;
    file_to_delete = -1;
    character_selected = -1;
    create_file = delete_file = false;
    create_option = changed_video = in_options = false;
    create_char = false;
    text_selected = false;
    text_cursor_flash = false;
    text_cursor_timer = 0;
}
