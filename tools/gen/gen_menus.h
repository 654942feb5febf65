// Pictures of the menu screens beyond the main menu: file select, new game,
// video options, the network screens, the transition, the timed and the
// scrolling screens.
#pragma once

namespace menus {
// Captioned buttons: rows 0 idle, 1 hovered, 2 selected.
constexpr const char* BTN_GO = "data/menu/btn_go";
constexpr const char* BTN_DELETE = "data/menu/btn_delete";
constexpr const char* BTN_BACK = "data/menu/btn_back";
constexpr const char* BTN_SAVE = "data/menu/btn_save";
constexpr const char* BTN_HOST = "data/menu/btn_host";
constexpr const char* BTN_JOIN = "data/menu/btn_join";
constexpr const char* BTN_LAUNCH = "data/menu/btn_launch";
constexpr const char* BTN_ADDRESS = "data/menu/btn_address";
constexpr const char* BTN_RIFLEMAN = "data/menu/btn_rifleman";
constexpr const char* BTN_SOON = "data/menu/btn_soon";
constexpr const char* BTN_PRESS = "data/menu/btn_press";
constexpr const char* BTN_RATE = "data/menu/btn_rate";
constexpr const char* BTN_UPDATES = "data/menu/btn_updates";
constexpr const char* BTN_NEXT = "data/menu/btn_next";
constexpr const char* BTN_MENU = "data/menu/btn_menu";
constexpr const char* BTN_PAGES = "data/menu/btn_pages";
constexpr const char* BTN_FAREWELL = "data/menu/btn_farewell";
constexpr const char* MOUSE_ONLY = "data/menu/scheme_mouse";
constexpr const char* MOUSE_KEYS = "data/menu/scheme_keys";
// Difficulty: rows 0/1 easy, 2/3 normal, 4/5 hard (idle, chosen).
constexpr const char* DIFFICULTY = "data/menu/difficulty";
// Video options: rows 0 idle, 1 chosen.
constexpr int VIDEO_OPTIONS = 9;
constexpr const char* VIDEO[VIDEO_OPTIONS] = {"data/menu/opt_16bit", "data/menu/opt_32bit",  "data/menu/opt_1024",
                                              "data/menu/opt_1280x800", "data/menu/opt_1280x768",
                                              "data/menu/opt_window", "data/menu/opt_full", "data/menu/opt_blur_on",
                                              "data/menu/opt_blur_off"};
constexpr const char* VIDEO_CAPTIONS[VIDEO_OPTIONS] = {"16 bit", "32 bit", "1024x768", "1280x800", "1280x768",
                                                       "Window", "Full screen", "Smooth", "Sharp"};
// Save slot folders, one sheet geometry for all (rows 0 idle, 1 hovered,
// 2 selected): the loader swaps the picture by what the slot holds.
constexpr int SLOT_PICTURES = 8;
constexpr const char* SLOTS[SLOT_PICTURES] = {"data/menu/slot_empty",       "data/menu/slot_easy",
                                              "data/menu/slot_normal",      "data/menu/slot_hard",
                                              "data/menu/slot_act4_easy",   "data/menu/slot_act4_normal",
                                              "data/menu/slot_act4_hard",   "data/menu/slot_grave"};
enum slot_picture { SLOT_EMPTY, SLOT_EASY, SLOT_NORMAL, SLOT_HARD, SLOT_ACT4_EASY, SLOT_ACT4_NORMAL, SLOT_ACT4_HARD, SLOT_GRAVE };
constexpr const char* FIELD = "data/menu/field";          // the text field: 0 idle, 1 hovered
constexpr const char* SLIDER_FILL = "data/menu/slider_fill";
constexpr const char* SLIDER_TRACK = "data/menu/slider_track";
constexpr const char* LAMP_SWITCH = "data/menu/lamp_switch";  // 0 on, 1 off
constexpr const char* LAMP = "data/menu/lamp";                // 0 lit, 1 dark
constexpr const char* CLOCK = "data/menu/clock";              // 0 ticking
constexpr const char* RADIO = "data/menu/radio";              // 0 blinking
constexpr const char* PHOTO = "data/menu/photo";              // rows 0..2: three photographs
constexpr const char* POSTCARD = "data/menu/postcard";        // rows 0..7: eight postcards
constexpr const char* BOAT = "data/menu/boat";
constexpr const char* WAVES = "data/menu/waves";              // 0 calm, 1 rough
constexpr const char* BG_DESK = "data/menu/bg_desk";
constexpr const char* BG_BOARD = "data/menu/bg_board";
constexpr const char* BG_BEACH = "data/menu/bg_beach";
constexpr const char* BG_NIGHT = "data/menu/bg_night";
constexpr const char* BG_SKY = "data/menu/bg_sky";
constexpr const char* ADDRESS_BOX = "data/menu/address_box";
// One caption per row.
constexpr const char* CAPTIONS = "data/menu/captions";
namespace caption {
enum : int {
    CHOOSE_FILE, NEW_RECRUIT, NAME, CONTROLS, DIFFICULTY, CHARACTER, VIDEO, DEPTH, SCREEN, RESOLUTION, SMOOTHING,
    MUSIC, EFFECTS, NETWORK, ADDRESS, LANDING, DISMISSED, ACT_FOUR, CREDITS, CREDITS_ART, CREDITS_CODE, THANKS,
    HOST_OR_JOIN, COUNT
};
}
constexpr const char* CAPTION_TEXTS[caption::COUNT] = {
    "Choose a file",       "New recruit",       "Name:",          "Controls",      "Difficulty",
    "Soldier",             "Video",             "Colour depth",   "Screen",        "Resolution",
    "Smoothing",           "Music",             "Effects",        "LAN game",      "Server address",
    "The landing",         "Dismissed!",        "Act four",       "Credits",       "Art: the generator",
    "Code: the team",      "Thanks for playing", "Host or join",
};
}  // namespace menus
