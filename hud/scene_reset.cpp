// Per-scene HUD and dialogue state back to its start.
#include "hud/dialogue_local.h"
#include "hud/hud.h"

void Reset_Hud_Scene() {
    // Ending a two-way choice here is the only way one ends on a scene change;
    // the AI waits while it is set.
    text_select = false;
    text_active = false;
    start_text = false;
    msg_fx = false;
    msg_fx_timer = 0;
    dialog_active = -1;
    displaying_message = -1;
    old_message = -1;
    hud_target_health = 0;
    hud_target_health_timer = 0;
    decision = 0;
    text_queue = 0;
    skip_text = false;
    // Every visit to a talk screen starts afresh.
    hud_sequence = 0;
    debriefing_timer = 0;
    bullet_alpha = 1.0f;
    flash_bullets = false;
    bullet_flash = false;
    bullet_flash_timer = 0;
    txt_cur = 0;
    text_id = 0;
    scroll_index = 0;
    scroll_txt_active = false;
}
