// The page buttons of the paged camp screens.
#include "camp/camp_local.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_scripts.h"
#include "world/shared_rules.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"

// Page 1 is always open, page 2 from act 2 and page 3 from act 3. Any other page number is closed.
bool Camp_Page_Open(int page) {
    return page == 1 || (page == 2 && current_act >= 2) || (page == 3 && current_act >= 3);
}

// Returns true only for a click on an open page. A click on a locked page is consumed and plays
// the click sound, but returns false.
bool Camp_Page_Button(int i, int page, const char* caption) {
    if (!sprite || !Valid_Sprite(i)) return false;
    const bool over = Mouse_Over(i);
    Set_Sprite(i, over ? 1 : 0, anim_mode::ANIM_LOOP, 0, false);
    if (!over) return false;
    const bool open = Camp_Page_Open(page);
    Set_Caption(open ? caption : "Locked", open ? 1 : 0, true);
    if (!mouseleft) return false;
    click_sfx = true;
    mouseleft = false;
    return open;
}
