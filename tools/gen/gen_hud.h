// HUD pictures: names and the animation rows the HUD code selects.
#pragma once

// Shared by every scene (texture slot 1): cursor pictures in rows 0..9,
// tooltip box, volume-slider fill and the HUD buttons.
constexpr const char* HUD_COMMON = "data/hud/common";
namespace common_row {
constexpr int CURSOR = 0, TOOLTIP = 10, SLIDER = 11, STATS = 12, STATS_HOVER = 13, OK = 14, OK_HOVER = 15,
              CANCEL = 16, CANCEL_HOVER = 17, QUIT = 18, QUIT_HOVER = 19, STATS_OFF = 23, ROWS = 24;
}
// Play HUD sheets.
constexpr const char* HUD_PANELS = "data/hud/panels";
namespace panel_row {
constexpr int LEFT = 0, RIGHT = 1, BOTTOM = 2, RADAR = 3, TOP = 4, BUDDY = 5, INVENTORY = 6, ALARM = 7,
              ALARM_ON = 8, CLOCK = 9, DIM = 10, ARROW = 11, DIM2 = 12, CLIP = 13, DECOR = 14, BAG = 16, DIM3 = 20,
              ROWS = 21;
}
constexpr const char* HUD_AMMO = "data/hud/ammo";      // rows 0..19 by weapon family
constexpr const char* HUD_ITEMS = "data/hud/items";    // rows 0..99, the inventory pictures
constexpr const char* HUD_PORTRAITS = "data/hud/portraits";  // rows 0..25
// The same rows under the names the loader picks by story flag and, in a
// network game, by player number (HUD_NET_FACES + 1..4, his colours).
constexpr const char* HUD_FACES = "Data/hud/faces";
constexpr const char* HUD_FACES_OTHER = "Data/hud/faces4";
constexpr const char* HUD_NET_FACES = "Data/hud/multi";
constexpr const char* HUD_DIGITS = "data/hud/digits";  // rows 0..19, clip count
constexpr const char* HUD_BARS = "data/hud/bars";      // 0 frame, 14 fill, 15 alarm fill
constexpr const char* HUD_BUBBLE = "data/hud/bubble";  // 1, 2 speech bubbles, 9 delete question
// The message panel of the HUD layout (speech bubbles, questions).
constexpr float MESSAGE_X = -0.35f, MESSAGE_Y = -0.1f, MESSAGE_W = 0.7f, MESSAGE_H = 0.3f;
// The boxes the front end opens, twice the panel's height, a row each: a
// title and up to three lines. A network launch without its port shows
// PORT_TAKEN, NO_ADDRESS, NO_RIGHT or, for any other failure, NO_PORT,
// which leaves the reason to the line on stderr.
constexpr const char* HUD_BOXES = "data/hud/boxes";
constexpr float BOX_HEIGHT = 2 * MESSAGE_H;
namespace box_row {
constexpr int OPTIONS = 0, NETWORK = 1, JOINING = 2, HOST_LEFT = 3, PORT_TAKEN = 4, NO_ADDRESS = 5, NO_PORT = 6,
              NO_RIGHT = 7, ROWS = 8;
}
struct box_text {
    const char* title;
    const char* lines[3];
};
constexpr box_text BOX_TEXTS[box_row::ROWS] = {
    {"Options", {"Effects and music volume"}},
    {"LAN game", {"Every player needs the same version."}},
    {"Joining...", {"No game found on the network yet.", "Ask the host to open a lobby."}},
    {"Host left", {"The host has left the game."}},
    {"Port in use", {"Another copy of the game or another", "program is using the network port.",
                     "Close it and try again."}},
    {"No such address", {"lan.cfg names an address that this", "machine does not have.",
                         "Change it and try again."}},
    {"No network port", {"The game could not open its network", "port. Its error output says why."}},
    {"Port not allowed", {"This user may not open the network", "port. Ports below 1024 need rights:",
                          "set a higher port in lan.cfg."}},
};
constexpr const char* HUD_RAIN = "data/hud/rain";
constexpr const char* HUD_CLOUDS = "data/hud/clouds";
constexpr int ITEM_ROWS = 100, PORTRAIT_ROWS = 26;

// Texture slots the HUD layout names. Every scene has 0..3 (see
// Base_Textures); play scenes also put the play HUD sheets here.
constexpr int SLOT_PANELS = 4, SLOT_AMMO = 5, SLOT_ITEMS = 6, SLOT_PORTRAITS = 7, SLOT_BARS = 9, SLOT_DIGITS = 12,
              SLOT_TILES = 10, SLOT_RAIN = 21, SLOT_CLOUDS = 32;
