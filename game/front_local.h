// Inside the front end: the hover labels, the highlight and click steps, the
// message boxes, text entry and the talk screens, each as the front-end pass
// and its tests use them.
#pragma once

#include "game/game_local.h"

struct object;

// ---- Elements and labels ---------------------------------------------------------------
// Kinds the element loop skips altogether.
bool Front_Kind_Excluded(int kind);
// The hover label of an element, decided from its fields and the globals.
struct front_label {
    bool runs;        // the label step runs for this element now
    bool has_text;    // it writes text (otherwise only the size code)
    char text[64];
    int size;         // size code: 0, 1, 2 or 4 (lines of the tooltip box)
    bool msg_left;    // the box goes right of the mouse
    bool sound;       // the hover sound plays
    bool every_pass;  // rewritten on every pass while hovered
};
front_label Front_End_Label(const object& element);
// Whether an option element (map, time, radar, weapons, kills) shows its
// value as the selected one.
bool Front_Option_Selected(const object& element);

// ---- Steps of the pass -------------------------------------------------------------------
void Slot_Button_Flags();
void Text_Entry_Pass();
void Front_End_Click();
// A slot chosen on the file-select screen opens: the name screen for an
// empty slot, the saved game otherwise.
void Open_Chosen_Slot();
// The title's load element: the fixed profile "OMG".
void Load_Fixed_Profile();
// The typed text is taken: a new player's name, or the server address.
void Confirm_Text();
enum message_box_kind {
    BOX_DELETE,
    BOX_OPTIONS,
    BOX_NETWORK,
    BOX_JOINING,
    BOX_HOST_LEFT,
    BOX_PORT_TAKEN,   // another program holds the port
    BOX_NO_ADDRESS,   // the bind address is none of this machine's
    BOX_NO_PORT,      // no socket, for a reason the box cannot tell (stderr has it)
    BOX_NO_RIGHT,     // this user may not bind the port
};
void Open_Message_Box(message_box_kind kind);
// The box a network launch shows when it finds no socket open, by why.
message_box_kind Network_Failure_Box(bind_failure why);
// The site-relative page opened in the browser.
void Open_Web_Page(const char* page);

// ---- Talk screens ------------------------------------------------------------------------
// Test seam: the talk-screen runner the dispatch calls (nullptr restores
// Display_Front_Message).
void Talk_Set_Runner(void (*runner)(int talk_type, int f_rate));
