// Inside the camp screens: what the paged screens share.
#pragma once

// Page 1..3 of the medal box, the album or the tunnel board is open in the
// current act: the first always, the second from act 2, the third from act 3.
bool Camp_Page_Open(int page);
// A page button: under the pointer it shows animation 1 and the caption
// (or "Locked" for a page not open yet), else animation 0. A click on it
// sounds and is used up; true when that click chose an open page.
bool Camp_Page_Button(int sprite, int page, const char* caption);

// A life bar sprite sized from old_health: full_width at PLY_VITALITY, the
// warning look below a third, hidden at 0 or below.
void Size_Life_Bar(int bar, float full_width);
