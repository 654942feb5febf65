// Globals of the front end: the menus, save slots, options, text entry, the
// scene countdown and the talk screens.
#include "game/game.h"

int fe_weapons_selected = 0;
int menu_item = 1;
int m_check = -1;
int file_selected = -1;
bool create_file = false, delete_file = false;
int file_to_delete = -1;
int character_selected = -1;
bool create_option = false, changed_video = false, in_options = false;
int new_game_timer = 0, flash_timer = 0;
bool text_selected = false;
int input_cap = ADDRESS_CAP;
int text_cursor_timer = 0;
bool text_cursor_flash = false;
bool is_blank = true;
bool create_char = false;
const char* const MAKER_SITE = "https://www.kestrove.example";
int game_timer = 0;
int talk_type = 0;
