// The shop screen (episode 1 scenes 7 and 30): Buy, Sell and Upgrade tabs
// over one list of rows, eight shown at a time, a scroll bar, the picture
// and information of the hovered row, the gold, and a panel that asks before
// every purchase, sale and upgrade. Sprites by index: 0 Buy, 2 Return, 3
// Sell, 4 Upgrade, 6 the tab banner, 7..14 the visible rows, 15 and 16 the
// arrows, 17 the thumb's lower stop, 18 the thumb, 19 an upgrade page's
// back button, 20 the picture, 21..24 the markers of an upgrade page.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "camp/shop_local.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/shared_rules.h"
#include "camp/camp_calls.h"
#include "world/state_player.h"
#include "world/view.h"
#include "world/state_render.h"
#include "scene/scene.h"
#include "world/camp_rules.h"
#include "world/screen_ops.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/panel_text.h"
#include "world/world.h"

// The current tab. It also serves as the banner animation index in Run_Shop.
int shop_sequence = TAB_BUY;
// Inventory slot whose upgrades are listed, or -1 while the tab shows a list.
int tune_up_page = -1;
// First visible row, clamped by Arrow to 0..SHOP_LAST_ROW. Row sprite i shows row shop_row + i -
// 7.
int shop_row = 0;
// shop holds the item per row, and 0 marks an empty row.
int shop[SHOP_ROWS], shop_s[SHOP_ROWS], shop_count = 0;
// shop_sell_id is the inventory slot behind a row, -1 when none. Rebuild_Rows refills it every
// frame.
int shop_cost[SHOP_ROWS], shop_value[SHOP_ROWS], shop_sell_id[SHOP_ROWS];
// The thumb's y at row 0, captured in Set_Up.
float base_height = 0;
// bump_timer is -1 when no payment bump is running. temp_gold is the carried gold sampled at the
// start of each frame.
int scroll_timer = 0, the_item = 0, the_index = 0, message_type = 0, bump_timer = -1, temp_gold = 0;
int shop_switch_timer = 0;
int item_value = 0;
bool success = false;

namespace {

using anim_mode::ANIM_LOOP;
using anim_mode::ANIM_ONCE;
using namespace hud_index;

constexpr int BUY_BUTTON = 0, RETURN_BUTTON = 2, SELL_BUTTON = 3, UPGRADE_BUTTON = 4, BANNER = 6;
constexpr int FIRST_ROW_SPRITE = 7, LAST_ROW_SPRITE = 14, SCROLL_DOWN = 15, SCROLL_UP = 16, THUMB_STOP = 17,
              THUMB = 18, BACK_BUTTON = 19, PICTURE = 20, FIRST_MARKER = 21, LAST_MARKER = 24;
constexpr int SCROLL_STEP_MS = 125, BUMP_MS = 200;
// Row button pictures.
constexpr int ROW_HOVERED = 0, ROW_MARKED = 1, ROW_NORMAL = 2, ROW_MARKED_HOVERED = 3;
// Panel pictures of hud[2] by question, and its buttons' pictures.
constexpr int PANEL_BUY = 0, PANEL_SELL = 6, PANEL_FULL = 7, PANEL_NO_GOLD = 8;
constexpr int OK_IDLE = 14, OK_HOVER = 15, CANCEL_IDLE = 16, CANCEL_HOVER = 17;
constexpr int SHOP_SCENE_TALK = 27, TUNE_SCENE_TALK = 29;
constexpr int SHOP_SPAWN = 12, TUNE_SPAWN = 9;

bool Hovered(int i) { return Valid_Sprite(i) && Mouse_In_Box(sprite[i]); }

// Maps the mouse into the HUD's space by adding the camera. Here w is the box's left x and z its
// top y, and the bounds are strict.
bool Hud_Hovered(int i) {
    const object& o = hud[i];
    const float x = hud_mouseX + camX, y = hud_mouseY + camY;
    return x > o.w && x < o.w + o.box_width && y > o.z && y < o.z + o.box_height;
}

void Show(int i, int anim, int state) {
    if (Valid_Sprite(i)) Set_Sprite(i, anim, state, 0, true);
}

void Alpha(int i, float a) {
    if (Valid_Sprite(i)) sprite[i].alpha = a;
}

// The question panel counts as open while its alpha is nonzero. Most handlers return early then,
// so only the panel takes clicks.
bool Panel_Open() { return hud[HUD_MESSAGE].alpha != 0.0f; }

bool Upgrade_Page() { return shop_sequence == TAB_UPGRADE && tune_up_page != -1; }
bool Upgrade_List() { return shop_sequence == TAB_UPGRADE && tune_up_page == -1; }

// The sold mark of a Buy row of this shop; nothing for a shop or row outside the table.
bool* Sold_Mark(int row) {
    if (shop_id < 0 || shop_id >= SHOPS || row < 0 || row >= SHOP_ROWS) return nullptr;
    return &shop_sold[shop_id][row];
}
bool Sold(int row) {
    const bool* mark = Sold_Mark(row);
    return mark && *mark;
}

void Write(int slot, const char* text) {
    Text_Append(counter[slot].word, sizeof counter[slot].word, "%s", text);
}

void Tooltip(const char* text, int line_code, bool left) {
    std::snprintf(counter[5].word, sizeof counter[5].word, "%s", text);
    counter[5].length = line_code;
    msg_left = left;
}

// Shows the message panel with the given picture and places its buttons. The OK and Cancel alphas
// are raised later by Panel_Buttons.
void Open_Panel(int picture) {
    hud[HUD_MESSAGE].alpha = 1;
    Set_Sprite(HUD_MESSAGE, picture, ANIM_LOOP, 1, true);
    Place_Dialog_Buttons();
}

void Close_Panel() { hud[HUD_MESSAGE].alpha = hud[HUD_OK].alpha = hud[HUD_CANCEL].alpha = 0; }

// kind 0 is the shop and anything else the tune-up. With the matching skip flag set, it goes
// straight back to the camp scene at the kind's spawn point; otherwise it goes to the talk scene.
void Leave(int kind) {
    shop_intro_type = 1;
    const bool skip = kind == 0 ? skip_level_shop == 1 : skip_level_tune == 1;
    if (skip) Request_Scene(2, Camp_Scene(), kind == 0 ? SHOP_SPAWN : TUNE_SPAWN);
    else Request_Scene(1, kind == 0 ? SHOP_SCENE_TALK : TUNE_SCENE_TALK);
}

// Runs once per load, since it advances title_sequence. kind 1 opens on the Upgrade tab, with the
// Upgrade button disabled and the other tab buttons enabled. Every setup clears all sold marks.
void Set_Up(int kind) {
    for (int i = FIRST_ROW_SPRITE; i <= LAST_ROW_SPRITE; ++i) Show(i, ROW_NORMAL, ANIM_LOOP);
    base_height = Valid_Sprite(THUMB) ? sprite[THUMB].y : 0;
    shop_sequence = TAB_BUY;
    if (kind == 1) {
        shop_sequence = TAB_UPGRADE;
        for (int i : {BUY_BUTTON, RETURN_BUTTON, SELL_BUTTON})
            if (Valid_Sprite(i)) sprite[i].grab_switch = true;
        if (Valid_Sprite(UPGRADE_BUTTON)) sprite[UPGRADE_BUTTON].grab_switch = false;
        Calculate_Shop(shop_id);
    }
    if (shop_sequence == TAB_UPGRADE) {
        Alpha(21, 0);
        Alpha(22, 0);
    }
    Alpha(23, 0);
    Alpha(24, 0);
    tune_up_page = -1;
    ++title_sequence;
    shop_row = 0;
    scroll_timer = the_item = the_index = message_type = 0;
    bump_timer = -1;
    std::memset(shop_sold, 0, sizeof shop_sold);
}

// One tab button: tooltip, hover sound through its latch, pictures; true
// when it was clicked (the click is consumed).
bool Tab_Button(int i, const char* tip, int line_code, bool left, bool& latch, bool keep_picture) {
    // keep_picture leaves an unhovered button on its last picture instead of resetting it. The
    // Upgrade button uses this.
    if (!Valid_Sprite(i)) return false;
    if (!Hovered(i)) {
        latch = false;
        if (!keep_picture) Show(i, 0, ANIM_ONCE);
        return false;
    }
    Tooltip(tip, line_code, left);
    if (!latch) {
        radio_sfx = true;
        latch = true;
    }
    Show(i, 1, ANIM_LOOP);
    if (!mouseleft) return false;
    mouseleft = false;
    return true;
}

// Ignored while the panel is open. Picking Buy clears every sold mark, so marks last only until
// the Buy tab is chosen again.
void Buttons(int kind) {
    if (Panel_Open()) return;
    if (Tab_Button(BUY_BUTTON, "Buy_Item", 0, true, button_snd, false)) {
        std::memset(shop_sold, 0, sizeof shop_sold);
        shop_sequence = TAB_BUY;
        pick_up_sfx = true;
        shop_row = 0;
        tune_up_page = -1;
    }
    if (Tab_Button(RETURN_BUTTON, "Return^to_camp", 1, false, button1_snd, false)) {
        Leave(kind);
        switch_n_sfx = true;
        shop_row = 0;
    }
    if (Tab_Button(SELL_BUTTON, "Sell_Item", 0, true, button2_snd, false)) {
        shop_sequence = TAB_SELL;
        pick_up_sfx = true;
        shop_row = 0;
        tune_up_page = -1;
    }
}

void Back_Button() {
    if (!Valid_Sprite(BACK_BUTTON)) return;
    // The back button is visible only on an upgrade page, and a click takes the page back to the
    // list.
    sprite[BACK_BUTTON].alpha = tune_up_page != -1 ? 1.0f : 0.0f;
    if (Panel_Open() || sprite[BACK_BUTTON].alpha != 1.0f || !Hovered(BACK_BUTTON) || !mouseleft) return;
    tune_up_page = -1;
    pick_up_sfx = true;
    mouseleft = false;
}

// The button's grab_switch is cleared on entry to the tab, so it cannot be clicked again while on
// it.
void Upgrade_Button() {
    if (Panel_Open() || !Valid_Sprite(UPGRADE_BUTTON) || !sprite[UPGRADE_BUTTON].grab_switch) return;
    if (!Tab_Button(UPGRADE_BUTTON, "Upgrade^Item", 1, true, button3_snd, true)) return;
    shop_sequence = TAB_UPGRADE;
    shop_row = 0;
    for (int i : {BUY_BUTTON, RETURN_BUTTON, SELL_BUTTON})
        if (Valid_Sprite(i)) sprite[i].grab_switch = true;
    sprite[UPGRADE_BUTTON].grab_switch = false;
    pick_up_sfx = true;
    tune_up_page = -1;
}

// One arrow: reacts while hovered or while the wheel turns its way; the
// held left button scrolls one row every 125 ms.
void Arrow(int i, int wheel, int step, bool& latch, int now) {
    const bool from_wheel = mousewheel == wheel;
    const bool reacting =
        !Panel_Open() && Valid_Sprite(i) && sprite[i].grab_switch && (Hovered(i) || from_wheel);
    if (!reacting) {
        latch = false;
        return;
    }
    if (!latch) {
        radio_sfx = true;
        latch = true;
    }
    // Scrolling is only on lists. From row 0, a step of -1 is clamped back to 0.
    if ((mouseleft || from_wheel) && tune_up_page == -1 && now > scroll_timer) {
        shop_row += step;
        if (shop_row < 0) shop_row = 0;
        if (shop_row > SHOP_LAST_ROW) shop_row = SHOP_LAST_ROW;
        if (!from_wheel) pick_up_sfx = true;
        scroll_timer = now + SCROLL_STEP_MS;
    }
}

// Rebuilds every row from scratch each frame for the current tab, so changes to the stock, the
// inventory or the tab show at once.
void Rebuild_Rows() {
    std::memset(shop, 0, sizeof shop);
    std::memset(shop_s, 0, sizeof shop_s);
    std::memset(shop_cost, 0, sizeof shop_cost);
    // No row keeps a slot from an earlier frame.
    for (int& slot : shop_sell_id) slot = -1;
    if (tune_up_page < -1 || tune_up_page >= INV_SLOTS) tune_up_page = -1;
    if (shop_sequence == TAB_BUY) {
        Calculate_Shop(shop_id);
        for (int r = 0; r < shop_count && r < SHOP_ROWS; ++r) shop_cost[r] = Buy_Price(shop[r]);
    } else if (Upgrade_Page()) {
        // Armour offers up to two upgrade lines and other items six. Each call that succeeds
        // leaves its result in ishop and ishop_cost, which are copied into rows packed from row 0.
        const int kind = player_inv[tune_up_page];
        const bool armour = Is_Headwear(kind) || Is_Boxers(kind);
        int n = 0;
        for (int line = 1; line <= (armour ? 2 : 6) && n < SHOP_ROWS; ++line) {
            const int got = armour ? GetUpgradesItems(tune_up_page, line, 0) : GetUpgrades(tune_up_page, line, 0);
            if (!got) continue;
            shop[n] = ishop;
            shop_cost[n] = ishop_cost;
            shop_sell_id[n] = tune_up_page;
            ++n;
        }
    } else {
        Build_Sell_List(shop_sequence == TAB_UPGRADE);
    }
}

// For 200 ms after a payment, the gold text is placed with an explicit size. After that it goes
// back to its plain slot.
void Gold_Counter(int now) {
    if (bump_timer != -1 && now > bump_timer) bump_timer = -1;
    if (bump_timer != -1) Place_Text_Slot(3, 0.6f, 0.63f, 0.018f, 0.052f);
    else Text_Slot(3, 0.6f, 0.63f);
    std::snprintf(counter[3].word, sizeof counter[3].word, "%iG", Carried_Gold());
}

// Markers 22..24 copy the animation frame of marker 21, so they stay in step. On an upgrade page,
// marker 21 stands for row 0 and markers 22..24 for rows 1..3. The inventory helmet and boots
// kinds show only the first marker.
void Markers() {
    if (shop_sequence == TAB_UPGRADE) {
        Alpha(21, 0);
        Alpha(22, 0);
    }
    Alpha(23, 0);
    Alpha(24, 0);
    if (Valid_Sprite(FIRST_MARKER))
        for (int i = FIRST_MARKER + 1; i <= LAST_MARKER; ++i)
            if (Valid_Sprite(i)) {
                sprite[i].frame = sprite[FIRST_MARKER].frame;
                sprite[i].cur = sprite[FIRST_MARKER].cur;
            }
    if (!Upgrade_Page()) return;
    if (shop_cost[0] != SHOP_NONE) Alpha(21, 1);
    const int kind = player_inv[tune_up_page];
    if (kind == item_kind::ITEM_HELMET_INV || kind == item_kind::ITEM_BOOTS_INV) return;
    for (int k = 1; k <= 3; ++k)
        if (shop_cost[k] != SHOP_NONE) Alpha(FIRST_MARKER + k, 1);
}

// Writes the names of the visible rows into counter[0], one line per row. On the upgrade list, an
// item that cannot be upgraded gets SHOP_NONE as its cost, which marks its row.
void Row_Names() {
    if (Upgrade_Page()) return;
    char* names = counter[0].word;
    const size_t size = sizeof counter[0].word;
    for (int row = shop_row; row < shop_row + SHOP_VISIBLE && row < SHOP_ROWS; ++row) {
        if (Upgrade_List()) {
            Upgrade_List_Text(names, size, row);
            if (!Is_Available(shop_sell_id[row], row)) shop_cost[row] = SHOP_NONE;
        } else {
            Row_Text(names, size, row);
        }
        // An empty row keeps its line even when the list marks it, or the
        // names below it would sit one button too high.
        if (shop[row] == 0) Write(0, "^");
    }
}

// The upgrade list shows no prices. An empty row still writes a line, so the prices line up with
// their rows.
void Prices() {
    if (Upgrade_List()) return;
    for (int row = shop_row; row < shop_row + SHOP_VISIBLE && row < SHOP_ROWS; ++row) {
        if (shop[row] == 0) Write(1, "^");
        else Price_Text(counter[1].word, sizeof counter[1].word, shop_cost[row]);
    }
}

// On a list, it writes the tab's prompt and resets the picture, then shows the idle picture once
// shop_switch_timer has passed. On an upgrade page it writes the item's details into slot 2
// instead.
void Idle_Panel(int now) {
    if (Panel_Open()) return;
    if (tune_up_page == -1) {
        static const char* const LINE[3] = {"^Hmmm_...What^should_I_buy?", "^Hmmm_...What^should_I_sell?",
                                            "^Select_a_weapon^or_item_to^upgrade."};
        static const int IDLE_PICTURE[3] = {22, 23, 24};
        const int tab = shop_sequence >= TAB_BUY && shop_sequence <= TAB_UPGRADE ? shop_sequence : TAB_BUY;
        Show(PICTURE, 0, ANIM_ONCE);
        Write(2, LINE[tab]);
        if (now > shop_switch_timer) Show(PICTURE, IDLE_PICTURE[tab], ANIM_ONCE);
        return;
    }
    const int kind = player_inv[tune_up_page];
    if (kind == item_kind::ITEM_HELMET_INV || kind == item_kind::ITEM_BOOTS_INV) Calculate_Item_Txt(tune_up_page, 2);
    else camp_calls.calculate_weapon_text(tune_up_page, 2);
}

// Empty rows ignore the mouse. A click buys or upgrades, sells, or opens an item's upgrade page,
// depending on the tab. A sold Buy row ignores clicks, and a price above temp_gold opens the
// no-gold panel.
void Row_Buttons() {
    if (Panel_Open()) return;
    for (int i = FIRST_ROW_SPRITE; i <= LAST_ROW_SPRITE; ++i) {
        if (!Valid_Sprite(i)) continue;
        const int row = shop_row + i - FIRST_ROW_SPRITE;
        if (row < 0 || row >= SHOP_ROWS) continue;
        Show(i, ROW_NORMAL, ANIM_LOOP);
        const bool buy = shop_sequence == TAB_BUY;
        const bool marked = (buy && Sold(row) && shop[row] != 0) ||
                            (shop_sequence == TAB_UPGRADE && shop_cost[row] == SHOP_NONE);
        if (Hovered(i) && shop[row] != 0) {
            Show(i, marked ? ROW_MARKED_HOVERED : ROW_HOVERED, ANIM_LOOP);
            Set_Display_Picture(shop_sell_id[row], row);
            if (!mouseleft || (buy && Sold(row))) continue;
            mouseleft = false;
            if (buy || Upgrade_Page()) {
                if (shop_cost[row] > temp_gold) {
                    Open_Panel(PANEL_NO_GOLD);
                    message_type = MSG_NO_GOLD;
                } else {
                    Open_Panel(PANEL_BUY);
                    the_item = i;
                    the_index = row;
                    message_type = MSG_BUY;
                }
            } else if (shop_sequence == TAB_SELL) {
                Open_Panel(PANEL_SELL);
                the_item = i;
                the_index = row;
                message_type = MSG_SELL;
            } else {
                tune_up_page = shop_sell_id[row];
                shop_row = 0;
            }
            continue;
        }
        if (marked) Show(i, ROW_MARKED, ANIM_LOOP);
    }
}

// Records a code for certain item ids. Other ids leave purchased unchanged.
void Set_Purchased(int id) {
    switch (id) {
        case 6: case 67: purchased = 1; break;
        case 2: case 110: purchased = 2; break;
        case 1: purchased = 3; break;
        case 3: purchased = 4; break;
        case 234: purchased = 9; break;
        case 236: purchased = 10; break;
        default: break;
    }
}

// Checks the price again against the gold carried now: a price of 120 against 100 carried opens
// the no-gold panel. Tune_Gun runs for every tab. On Buy, success comes from Buy_Grant; on Upgrade
// it starts true.
void Confirm_Purchase(int now) {
    const int row = the_index;
    if (row < 0 || row >= SHOP_ROWS) return;
    // The price is checked again against the gold now carried: a payment
    // never takes more than there is.
    const int cost = shop_cost[row];
    if (cost < 0 || cost > Carried_Gold()) {
        message_type = MSG_NO_GOLD;
        Open_Panel(PANEL_NO_GOLD);
        hud[HUD_OK].alpha = hud[HUD_CANCEL].alpha = 1;
        return;
    }
    if (Valid_Sprite(the_item)) sprite[the_item].grab_switch = false;
    success = shop_sequence == TAB_UPGRADE;
    item_value = 0;
    Tune_Gun(row);
    if (shop_sequence == TAB_BUY) success = Buy_Grant(shop[row]);
    if (!success) {
        message_type = MSG_FULL;
        Open_Panel(PANEL_FULL);
        hud[HUD_OK].alpha = hud[HUD_CANCEL].alpha = 1;
        return;
    }
    Set_Purchased(shop[row]);
    if (shop_sequence == TAB_BUY) {
        if (bool* mark = Sold_Mark(row)) *mark = true;
    }
    cash_sfx = true;
    bump_timer = now + BUMP_MS;
    // The price is taken from the gold slot only when current_gold indexes a slot that holds gold.
    if (current_gold >= 0 && current_gold < INV_SLOTS && player_inv[current_gold] == item_kind::ITEM_GOLD)
        player_inv_value[current_gold] -= cost;
}

// When Sell_Slot fails, the panel reopens with the inventory-full picture; otherwise cash sound
// and bump follow.
void Confirm_Sale(int now) {
    if (the_index < 0 || the_index >= SHOP_ROWS) return;
    if (!Sell_Slot(shop_sell_id[the_index], shop_cost[the_index])) {
        message_type = MSG_FULL;
        Open_Panel(PANEL_FULL);
        hud[HUD_OK].alpha = hud[HUD_CANCEL].alpha = 1;
        return;
    }
    cash_sfx = true;
    bump_timer = now + BUMP_MS;
}

// One of the panel's buttons: hover picture and sound; true when clicked
// (the click is consumed and the panel closed).
bool Panel_Button(int b, int idle, int hover) {
    if (!Hud_Hovered(b)) {
        Set_Sprite(b, idle, ANIM_LOOP, 1, true);
        return false;
    }
    // The hover sound plays only on the first hovered frame, while the button still shows its idle
    // picture.
    if (hud[b].anim == idle) radio_sfx = true;
    Set_Sprite(b, hover, ANIM_LOOP, 1, true);
    if (!mouseleft) return false;
    mouseleft = false;
    click_sfx = true;
    Close_Panel();
    return true;
}

// OK acts only on a buy or sell question. On the no-gold or full panel it just closes it, and
// Cancel always closes it with no action.
void Panel_Buttons(int now) {
    if (hud[HUD_MESSAGE].alpha != 1.0f) return;
    hud[HUD_OK].alpha = hud[HUD_CANCEL].alpha = 1;
    if (Panel_Button(HUD_OK, OK_IDLE, OK_HOVER)) {
        if (message_type == MSG_BUY) Confirm_Purchase(now);
        else if (message_type == MSG_SELL) Confirm_Sale(now);
        return;
    }
    Panel_Button(HUD_CANCEL, CANCEL_IDLE, CANCEL_HOVER);
}

}  // namespace

// Order matters: the buttons change tab, page and row before Rebuild_Rows, so the same frame draws
// the new state. Row_Buttons consumes the click that opens the panel, so Panel_Buttons cannot take
// that click on the same frame.
void Run_Shop(int, int kind) {
    if (game_mode != game_mode_code::front || mode != 0 || next_scene || !sprite || !hud) return;
    const int now = TimerNow();
    if (title_sequence == 0) Set_Up(kind);
    for (int slot : {0, 1, 11, 5}) counter[slot].word[0] = '\0';
    temp_gold = Carried_Gold();
    Calculate_Gold();
    Show(BANNER, shop_sequence, ANIM_ONCE);

    Buttons(kind);
    Back_Button();
    Upgrade_Button();
    Arrow(SCROLL_UP, 1, -1, button4_snd, now);
    Arrow(SCROLL_DOWN, 2, 1, button5_snd, now);
    // The thumb moves in a straight line from base_height at row 0 to the stop's y at
    // SHOP_LAST_ROW. With base 0.5, stop 0.1, last row 10 and row 5, it sits at 0.3.
    if (Valid_Sprite(THUMB) && Valid_Sprite(THUMB_STOP))
        sprite[THUMB].y = base_height - (base_height - sprite[THUMB_STOP].y) / SHOP_LAST_ROW * shop_row;

    Rebuild_Rows();
    Gold_Counter(now);
    Text_Slot(0, -0.15f, 0.55f);
    Text_Slot(11, 0.5f, 0.55f);
    if (!Upgrade_Page()) counter[0].word[0] = counter[11].word[0] = '\0';
    Markers();
    Row_Names();
    Text_Slot(1, 0.65f, 0.55f);
    Place_Text_Slot(2, -0.83f, 0.03f, 0.018f, 0.036f);
    counter[1].word[0] = '\0';
    if (!Panel_Open()) counter[2].word[0] = '\0';
    Prices();
    Idle_Panel(now);
    Row_Buttons();
    Panel_Buttons(now);
}
