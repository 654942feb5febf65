// The medal box (episode 1 scene 24): three pages ("layers") of twelve
// medals. Sprites by index: 1 the return button, 3..14 the medal slots, 15,
// 16 and 17 the layer buttons; 16's unlocked look is the texture two slots
// after its own.
#include <cstdio>

#include "camp/camp.h"
#include "camp/camp_local.h"
#include "world/state_game.h"
#include "world/view.h"
#include "camp/camp_calls.h"
#include "world/state_hud.h"
#include "scene/scene.h"
#include "world/state_scripts.h"
#include "world/shared_rules.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"

namespace {

using anim_mode::ANIM_LOOP;

// Sprite indices: the return button, then the first and last of the twelve medal slot sprites.
constexpr int RETURN_BUTTON = 1, FIRST_SLOT_SPRITE = 3, LAST_SLOT_SPRITE = 14;
// Layer button k opens page k + 1.
constexpr int LAYER_BUTTON[MEDAL_PAGES] = {15, 16, 17};
// Scene 24 is this screen, which is requested again to show another page. Act 4 returns to scene
// 170, other acts to scene 25.
constexpr int MEDAL_BOX_SCENE = 24, TENT_SCENE = 25, HOUSE_SCENE = 170;

bool Hovered(int i) { return sprite && Valid_Sprite(i) && Mouse_In_Box(sprite[i]); }

void Show(int i, int anim) {
    if (sprite && Valid_Sprite(i)) Set_Sprite(i, anim, ANIM_LOOP, 0, false);
}

// Fills the tooltip slot counter[5]. Its length field carries the line code, and msg_left picks
// the side.
void Caption(const char* text, int length, bool left) {
    std::snprintf(counter[5].word, sizeof counter[5].word, "%s", text);
    counter[5].length = length;
    msg_left = left;
}

// The slot a medal sprite shows, -1 for any other sprite.
int Slot_Of_Sprite(int i) {
    for (int slot = 0; slot < MEDAL_SLOTS; ++slot)
        if (Medal_Slot_Sprite(slot) == i) return slot;
    return -1;
}

// Runs once per load: it sets title_sequence to 1, which Run_Medals checks. From act 2 on, the
// layer-two button switches to the texture two ids further on, if that id exists. Each medal won
// on the current page loops its won animation.
void Set_Up() {
    if (current_act >= 2 && sprite && Valid_Sprite(LAYER_BUTTON[1])) {
        object& b = sprite[LAYER_BUTTON[1]];
        const int unlocked = b.id + 2;
        if (unlocked >= 0 && unlocked < MAX_TEXTURES) {
            b.id = unlocked;
            b.fx_id = animation_fx[unlocked];
        }
    }
    for (int slot = 0; slot < MEDAL_SLOTS; ++slot) {
        const int i = Medal_Slot_Sprite(slot);
        if (global_medals[Medal_Of(medal_page, slot)] == 1 && sprite && Valid_Sprite(i))
            Set_Sprite(i, Medal_Won_Anim(slot), ANIM_LOOP, 0, true);
    }
    title_sequence = 1;
}

// The hovered won medal shows its name with line code 1, and an unwon one shows its task with code
// 4. The selected flag plays the hover sound once per entry into the slot.
void Medal_Slots() {
    for (int i = FIRST_SLOT_SPRITE; i <= LAST_SLOT_SPRITE; ++i) {
        const int slot = Slot_Of_Sprite(i);
        if (slot < 0 || !Valid_Sprite(i)) continue;
        object& s = sprite[i];
        if (!Hovered(i)) {
            s.selected = false;
            continue;
        }
        const int medal = Medal_Of(medal_page, slot);
        if (global_medals[medal] == 1) Caption(Medal_Name(slot), 1, true);
        else Caption(Medal_Task(medal), 4, true);
        if (!s.selected) {
            radio_sfx = true;
            s.selected = true;
        }
    }
}

// Only works while grab_switch is set. A click clears it, so a single scene request is made per
// load.
void Return_Button() {
    if (!Valid_Sprite(RETURN_BUTTON) || !sprite[RETURN_BUTTON].grab_switch) return;
    if (!Hovered(RETURN_BUTTON)) {
        Show(RETURN_BUTTON, 0);
        button_snd = false;
        return;
    }
    Show(RETURN_BUTTON, 1);
    Caption(current_act == 4 ? "Return^to_House" : "Return^to_Tent", 1, false);
    if (!button_snd) {
        radio_sfx = true;
        button_snd = true;
    }
    if (mouseleft) {
        Request_Scene(1, current_act == 4 ? HOUSE_SCENE : TENT_SCENE);
        switch_n_sfx = true;
        mouseleft = false;
        sprite[RETURN_BUTTON].grab_switch = false;
    }
}

// Each button has its own sound latch. A click on a locked page still plays the click sound and is
// consumed, but changes nothing.
void Layer_Buttons() {
    bool* latch[MEDAL_PAGES] = {&button1_snd, &button2_snd, &button3_snd};
    const char* name[MEDAL_PAGES] = {"Layer^One", "Layer^Two", "Layer^Three"};
    for (int k = 0; k < MEDAL_PAGES; ++k) {
        const int i = LAYER_BUTTON[k], page = k + 1;
        if (!Valid_Sprite(i) || !sprite[i].grab_switch) continue;
        if (!Hovered(i)) {
            Show(i, 0);
            *latch[k] = false;
            continue;
        }
        Show(i, 1);
        const bool open = Camp_Page_Open(page);
        Caption(open ? name[k] : "Locked", open ? 1 : 0, true);
        if (!*latch[k]) {
            radio_sfx = true;
            *latch[k] = true;
        }
        if (!mouseleft) continue;
        click_sfx = true;
        mouseleft = false;
        if (open) {
            // The new page is stored before the scene is requested again, so the reloaded screen's
            // Set_Up marks that page's medals.
            medal_page = page;
            Request_Scene(1, MEDAL_BOX_SCENE);
        }
    }
}

}  // namespace

// Each frame clears the captions, then the hover handlers write them again. Set_Up must have run
// before any handler.
void Run_Medals(int) {
    if (!sprite) return;
    // The page picks which medals show; anything but 1..3 shows the first.
    if (medal_page < 1 || medal_page > MEDAL_PAGES) medal_page = 1;
    if (title_sequence == 0) Set_Up();
    if (title_sequence != 1) return;
    counter[5].word[0] = '\0';
    counter[0].word[0] = '\0';
    counter[0].alpha = 0;
    Medal_Slots();
    Return_Button();
    Layer_Buttons();
    camp_calls.message_limits();
}
