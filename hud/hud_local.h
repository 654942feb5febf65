// Inside the HUD code (and its tests): hover tests, the caption tables and
// the inventory stage of the HUD pass.
#pragma once

#include <cstddef>

#include "hud/hud.h"
#include "world/text_bounds.h"
#include "world/world.h"

// ---- Hover tests -------------------------------------------------------------------
// The HUD pointer: the mouse in HUD units with the camera undone.
float Hud_Pointer_X();
float Hud_Pointer_Y();
// Strictly inside (left, bottom, width, height): edges do not count.
inline bool Strictly_Inside(float px, float py, float left, float bottom, float width, float height) {
    return left < px && px < left + width && bottom < py && py < bottom + height;
}
// The HUD pointer over the hover box (w, z, box_width, box_height) or the
// drawn quad (x, y, width, height) of a HUD object.
bool Over_Hover_Box(const object& o);
bool Over_Quad(const object& o);

// Where the tooltip box (view units) goes: its writer's spot moved whole
// into bounds when that keeps clear of the pointer, of the subject (what
// the caption describes; nullptr for none) and of the obstacles (the
// screen's texts and elements, obstacle_count of them); else beside the
// pointer and the subject, first on the writer's side (right_first: right
// of the pointer), then below, then above; else the free spot nearest the
// writer's anywhere in bounds. Where the obstacles leave no room it may
// cover them; where the subject leaves none, it keeps clear of the pointer
// alone.
screen_box Tooltip_Spot(const screen_box& box, const screen_box& pointer, const screen_box* subject,
                        const screen_box* obstacles, int obstacle_count, const screen_box& bounds, bool right_first);

// ---- Captions ------------------------------------------------------------------------
// The tooltip caption is counter[5]; its length field holds the line code.
void Set_Caption(const char* text, int line_code);
// printf-style caption; the line code is left as it is.
void Write_Caption(const char* format, ...);
// The label of an exit leading to level id, or nullptr for a level without one.
// "%s" in a label stands for the player's name (seven characters at most).
const char* Exit_Label(int level);
// Caption of an item of kind with value and value1. in_level: the item lies in
// the level (loose kinds have captions there only); else it is in a slot.
// False when the kind or value has no caption here; line_code gets the
// caption's line code otherwise.
bool Item_Caption(int kind, int value, int value1, bool in_level, char* out, size_t size, int& line_code);
// The caption of an inventory slot (the kinds the level shows differently);
// false when the slot's kind has none of its own. Weapons write and place
// their caption themselves.
bool Slot_Caption(int slot, char* out, size_t size, int& line_code);
// "WATCH^..." for the game clock's hours and minutes.
void Watch_Caption(int hours_now, int minutes_now, char* out, size_t size);

// ---- The inventory stage of the HUD pass ------------------------------------------------
void Hud_Inventory();
// A stack of carried kind may take more on top of slot kind slot_kind holding
// slot_value; the cap is one below the inventory's own stack cap.
bool Stack_With_Room(int carried, int slot_kind, int slot_value);
// Lifts slot onto the mouse (right click); false when the slot cannot be lifted.
bool Lift_Slot(int slot);
// Puts the carried item down into slot (left click); false when refused.
bool Put_Down(int slot);

// ---- Bars -----------------------------------------------------------------------------
// Whether the equipped weapon's family is low on ammunition.
bool Ammunition_Low();
