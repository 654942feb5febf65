// The card album (episode 1 scene 18): 36 picture cards on three pages of
// twelve. Sprites by index: 1 return, 3..14 the card slots, 15 a panel kept
// hidden, 16..18 the page buttons, 19 shown with them. The card sprites
// draw from texture slot card_page + 7, one sheet per page.
#include <cstdio>
#include <initializer_list>

#include "camp/camp.h"
#include "camp/camp_local.h"
#include "world/state_game.h"
#include "camp/camp_calls.h"
#include "world/state_hud.h"
#include "world/state_player.h"
#include "world/view.h"
#include "world/shared_rules.h"
#include "scene/scene.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"

namespace {

using anim_mode::ANIM_LOOP;

constexpr int RETURN_BUTTON = 1, PANEL = 15, PAGE_BUTTON = 16, BUTTON_SHADE = 19;
constexpr int ALBUM_SCENE = 18, FULL_VIEW_SCENE = 54, COSTUME_BUTTON = 17;
// Maps album slot to sprite index, so slot 0 is sprite 6 and slot 1 is sprite 3; Card_Slot_Sprite,
// the sheet set-up and the hover test all read it.
constexpr int SLOT_SPRITE[CARD_SLOTS] = {6, 3, 9, 10, 7, 4, 11, 12, 8, 5, 13, 14};
// The condition value that earns the perfect caption instead of the numbered one.
constexpr int PERFECT = 10;

// The one card-name table: the album, the shop rows and the item captions all read it.
const char* const CARD_NAMES[CARDS] = {
    "KESTREL", "HERON",   "WREN",   "FINCH",   "LARK",     "PLOVER", "CURLEW",  "DUNLIN",   "OSPREY",
    "PUFFIN",  "GANNET",  "AVOCET", "BITTERN", "DIPPER",   "EGRET",  "FULMAR",  "GODWIT",   "HOBBY",
    "IBIS",    "JACKDAW", "KITE",   "LINNET",  "MAGPIE",   "NIGHTJAR", "ORIOLE", "PIPIT",   "QUAIL",
    "RAVEN",   "SISKIN",  "TEAL",   "TERN",    "STARLING", "SWIFT",  "WARBLER", "WHIMBREL", "YELLOWHAMMER",
};
// The two perfect captions that were stored without their opening bracket.
bool Bracket_Lost(int card) { return card == 11 || card == 23; }

// Bit k is set when any carried card lies on page k + 1: card 13 gives 13 / 12 = 1, so bit 1 and
// page 2.
int Carried_Pages() {
    int pages = 0;
    for (int card = 0; card < CARDS; ++card)
        if (Has_This_Item(item_kind::ITEM_CARD, card)) pages |= 1 << (card / CARD_SLOTS);
    return pages;
}

void Show(int i, int anim) {
    if (Valid_Sprite(i)) Set_Sprite(i, anim, ANIM_LOOP, 0, false);
}

// Called on every frame as well as in set-up, so the slots always draw from the sheet of the page
// now shown.
void Card_Sheets() {
    for (int slot = 0; slot < CARD_SLOTS; ++slot) Set_Texture(SLOT_SPRITE[slot], card_page + CARD_SHEET_SLOT);
}

// The new page is stored before the album scene is asked for again, so the reloaded scene sets up
// on that page.
void Reload(int page) {
    card_page = page;
    Request_Scene(1, ALBUM_SCENE);
}

// Settles the page first so the owned cards shown match the sheet chosen; setting title_sequence
// to 1 marks the set-up done and Run_Cards skips it on later frames.
void Set_Up(int carried) {
    card_page = Card_Page_For(carried, card_page);
    for (int i = 0; i < no_sprites && i < MAX_SPRITES; ++i) sprite[i].flash_timer = 0;
    if (current_act >= 2 && current_act <= 4 && Valid_Sprite(COSTUME_BUTTON))
        Set_Texture(COSTUME_BUTTON, sprite[COSTUME_BUTTON].id + 2);
    if (Valid_Sprite(PANEL)) sprite[PANEL].alpha = 0;
    Card_Sheets();
    // The card index is (page - 1) * 12 + slot, so page 2 slot 3 is card 15; a nonzero condition
    // means it is owned.
    for (int slot = 0; slot < CARD_SLOTS; ++slot)
        if (global_cards[(card_page - 1) * CARD_SLOTS + slot] != 0 && Valid_Sprite(SLOT_SPRITE[slot]))
            Set_Sprite(SLOT_SPRITE[slot], Card_Owned_Anim(slot), ANIM_LOOP, 0, true);
    title_sequence = 1;
}

void Card_Slots() {
    for (int slot = 0; slot < CARD_SLOTS; ++slot) {
        const int i = SLOT_SPRITE[slot];
        if (!Valid_Sprite(i)) continue;
        if (!Mouse_Over(i)) {
            sprite[i].selected = false;
            continue;
        }
        // card_selected is one more than the card index.
        const int card = (card_page - 1) * CARD_SLOTS + slot;
        if (mouseleft) Request_Scene(1, FULL_VIEW_SCENE);
        card_selected = card + 1;
        int length = 1;
        // The caption is bounded by the word's size, and length becomes 2 for a perfect card, else
        // 1.
        Card_Caption(card, global_cards[card], counter[5].word, (int)sizeof counter[5].word, &length);
        counter[5].length = length;
        msg_left = true;
        // The selected flag makes the radio sound play once, on the first frame the pointer rests
        // on a slot, not on every frame.
        if (!sprite[i].selected) {
            radio_sfx = true;
            sprite[i].selected = true;
        }
        camp_calls.message_limits();
    }
}

void Return_Button() {
    if (!Mouse_Over(RETURN_BUTTON)) {
        Show(RETURN_BUTTON, 0);
        return;
    }
    Show(RETURN_BUTTON, 1);
    Set_Caption(current_act == 4 ? "Return^to_House" : "Return^to_Tent", 1, false);
    // The click is cleared only after it is acted on, so the scene below does not take it again.
    if (!mouseleft) return;
    Request_Scene(1, current_act == 4 ? HOUSE_SCENE : TENT_SCENE);
    shop_intro_type = 1;
    switch_n_sfx = true;
    mouseleft = false;
}

void Page_Buttons() {
    static const char* const captions[CARD_PAGES] = {"Swimsuit^Album", "Costume^Album", "Underwear^Album"};
    for (int k = 0; k < CARD_PAGES; ++k)
        if (Camp_Page_Button(PAGE_BUTTON + k, k + 1, captions[k])) Reload(k + 1);
}

}  // namespace

const char* Card_Name(int card) { return card >= 0 && card < CARDS ? CARD_NAMES[card] : nullptr; }

int Card_Slot_Sprite(int slot) { return slot >= 0 && slot < CARD_SLOTS ? SLOT_SPRITE[slot] : -1; }
int Card_Owned_Anim(int slot) { return slot >= 0 && slot < CARD_SLOTS ? slot + 2 : -1; }

// With size 0 or less nothing is written; a card outside 0..35 leaves an empty string and length
// untouched. Card 0 at condition 3 gives "CARD^KESTREL_(3)" with length 1, and card 11 at 10 gives
// "CARD^AVOCET^PERFECT)" with length 2.
void Card_Caption(int card, int condition, char* out, int size, int* length) {
    if (size <= 0) return;
    out[0] = '\0';
    if (card < 0 || card >= CARDS) return;
    if (condition == PERFECT) {
        std::snprintf(out, (size_t)size, Bracket_Lost(card) ? "CARD^%s^PERFECT)" : "CARD^%s^(PERFECT)",
                      CARD_NAMES[card]);
        if (length) *length = 2;
    } else {
        std::snprintf(out, (size_t)size, "CARD^%s_(%i)", CARD_NAMES[card], condition);
        if (length) *length = 1;
    }
}

int Card_Page_For(int carried_pages, int page) {
    // The set-up and every later frame settle on the same page, so that a
    // player carrying cards of two pages does not reload the album for ever.
    for (int p = 1; p <= CARD_PAGES; ++p)
        if (carried_pages & (1 << (p - 1))) return p;
    return page >= 1 && page <= CARD_PAGES ? page : 1;
}

void Run_Cards(int) {
    if (!sprite) return;
    // A page a profile hands the album outside 1..3 shows the first.
    if (card_page < 1 || card_page > CARD_PAGES) card_page = 1;
    // Computed once per frame so the set-up and the settle check below see the same carried set.
    const int carried = Carried_Pages();
    Card_Sheets();
    if (title_sequence == 0) Set_Up(carried);
    if (title_sequence != 1) return;
    counter[5].word[0] = '\0';
    counter[0].word[0] = '\0';
    counter[0].alpha = 0;
    // 16..18 are the page buttons.
    for (int i : {RETURN_BUTTON, 16, 17, 18, BUTTON_SHADE})
        if (Valid_Sprite(i)) sprite[i].alpha = 1;
    // When the cards carried change while the album is open, the album reloads on the settled page
    // and skips input this frame.
    const int settled = Card_Page_For(carried, card_page);
    if (settled != card_page) {
        Reload(settled);
        return;
    }
    Card_Slots();
    Return_Button();
    Page_Buttons();
}
