// Button and caption operations every screen shares, scripts and camp
// screens alike.
#pragma once

// Text slot counter[slot] shown at (x, y) in glyphs w wide and h high; a slot
// outside the table changes nothing.
void Place_Text_Slot(int slot, float x, float y, float w, float h);
// The same in the screens' small letters.
void Text_Slot(int slot, float x, float y);
// The same request with a fade-out of the given speed.
void Request_Scene_Faded(int ep, int sc, int speed);
// The HUD cursor: the hint pointer over a clickable picture, else the normal one.
void Cursor_Hint(bool on);
// The message panel's OK and Cancel (HUD objects), drawn and answering
// side by side in the panel's lower strip, inside its edge and under the
// question its picture asks.
void Place_Dialog_Buttons();
// That strip in a panel panel_height units tall: the buttons' lower edge
// above the panel's foot, and their height. A panel's picture keeps its
// words above foot + height.
struct dialog_strip {
    float foot, height;
};
dialog_strip Dialog_Button_Strip(float panel_height);
