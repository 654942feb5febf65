// HUD and dialogue: the overlays, the message and speech boxes, the life and
// weapon panels, the tooltips and the HUD inventory.
#pragma once

#include "world/state_hud.h"
#include "world/shared_rules.h"
#include "world/unit_rules.h"

// ---- Overlays and panels ----------------------------------------------------------
// One pass of the HUD's reaction to the mouse (once per main tick): exit
// labels, quit and stats buttons, the confirmation box and its volume
// sliders, bar and portrait tooltips, food dropped on the portrait, item
// tooltips, then the inventory (highlight, use, equip, drag and drop).
void Hud_Overlays();
// Player and buddy health bars (hud[5], hud[38]) from their health; a
// player above PLY_VITALITY is cut down to it.
void Calculate_Lifebar();
// The portrait of slot 0 (player), 1 (buddy) or 2 (second network player)
// follows unit sprite_id's status.
void Hud_Face_Unit(int sprite_id, int slot);
// The ammunition display hud[7..10] of the equipped weapon's clip.
void Calculate_Bullets();
// The low-ammunition blink (bullet_alpha); every walk-mode tick.
void Calculate_Bullet_Flash();
// The arrow hud[56] toward arrow_point on a circle around the view centre.
void Calculate_Target_Arrow();
void Reset_Hud_Stat();  // does nothing
void Time_conversion();  // does nothing
// Full health of unit index over its health now; 0 when none is left. Sets
// the row of the target bar's fill hud[45].
float Calculate_Emybar(int index);
// Tooltips of the items lying in the level under the pointer, then places
// the tooltip box.
void Hud_Check();

// ---- Messages and dialogue ------------------------------------------------------------
// Places the speech bubble and its text over its speaker (dialog_active);
// closes it at once when the speaking unit is dying.
void Help_Limits();
// Places the tooltip caption counter[5] (at the mouse, msg_left: further
// right, or over the pickup pkp_msg_target) and sizes the box hud[6] by the
// caption's line code; an empty caption hides the box.
void Message_Limits();
// Shows speech message `message` (a message_id; any other value shows no
// line) over sprite index (0..749; any other value: no speaker); returns
// message. The same message is not restarted while its bubble is up, and a
// unit does not cut into the player's own remark.
int Display_Message(int index, int message);
// Opens the speech bubble with what counter[4] holds over speaker (no
// speaker: at its home box), up for the time its length takes to read.
void Open_Bubble(int speaker);
// How long a bubble of length characters stays up: 100 ms a character, at
// least 2 s.
int Bubble_Reading_Ms(int length);
// Starts the 50 ms flash of a new message.
void Message_Fx();

// ---- Scene text lines -------------------------------------------------------------------
// Starts step temp_txt_cur of the scene's multi-line text temp_text_id in
// counter[4] (a choice line fills counter[4] and counter[5] and sets
// text_select). overwrite cuts off a line on screen. time and text_type are
// not used.
void DisplayText(int time, int temp_text_id, int temp_txt_cur, bool overwrite, int text_type);
// The multi-line text starts at its first step next time.
void Text_end();

// ---- Talk screens -------------------------------------------------------------------
// One tick of talk screen talk_type (1..101): the portraits slide in, the
// conversation steps through its lines and choice, then the next scene is
// requested. f_rate: ms since the last tick.
void Display_Front_Message(int talk_type, int f_rate);

// ---- The camera shake the combat code starts --------------------------------------
// Records a camera shake of kind type (1, 2: 200 ms; 6: 10 s, never timed
// out); returns type.
int Camera_Shake(int type);

// ---- Scene change -------------------------------------------------------------------
// Per-scene HUD and dialogue state back to its start.
void Reset_Hud_Scene();
