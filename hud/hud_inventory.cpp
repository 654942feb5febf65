// The inventory stage of the HUD pass: the slot under the pointer is
// highlighted and explained; a left click uses, equips or puts down, a
// right click lifts onto the mouse; at a sell point the price is shown.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "hud/hud_calls.h"
#include "world/item_rules.h"
#include "world/state_game.h"
#include "hud/hud_local.h"
#include "platform/platform.h"
#include "scene/scene.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"

using namespace item_kind;
using hud_index::HUD_INV_0;

namespace {

// Sentinel for "no slot hovered". Hud_Inventory sets a real slot only when the pointer is over one
// and nothing is carried, and Sell_Price runs only when the value differs from this.
constexpr int NO_SLOT = -1;

// The inventory reacts only in walk game mode while the editor is in play mode.
bool Walk_Play() { return game_mode == game_mode_code::walk && mode == editor_mode::PLAY_MODE; }
// Idle means no reload is running and no weapon switch is pending (next_weapon is -1). Lifting,
// two-cell put-down and the sell price all wait for it.
bool Weapon_Idle() { return !reloading && next_weapon == -1; }
// Grenades have three ids: loose, slot and was-equipped. Stacking treats all three as one kind.
bool Is_Grenade(int id) { return id == ITEM_GRENADE || id == ITEM_GRENADE_INV || id == ITEM_GRENADE_WAS_EQUIPPED; }
// A two-cell weapon fills a left cell and the right cell beside it. This and the next test tell
// which half a slot holds.
bool Is_Left_Cell(int id) { return id == ITEM_RIFLE_LEFT || id == ITEM_SHOTGUN_LEFT || id == ITEM_MACHINE_LEFT; }
bool Is_Right_Cell(int id) { return id == ITEM_RIFLE_RIGHT || id == ITEM_SHOTGUN_RIGHT || id == ITEM_MACHINE_RIGHT; }
// These are the carried (mouse) ids of the two-cell weapons, plain or was-equipped. Put_Down sends
// them to Put_Down_Two_Cell instead of the one-cell path.
bool Is_Two_Cell_Carried(int id) {
    return id == ITEM_RIFLE || id == ITEM_RIFLE_WAS_EQUIPPED || id == ITEM_SHOTGUN || id == ITEM_SHOTGUN_WAS_EQUIPPED ||
           id == ITEM_MACHINE || id == ITEM_MACHINE_WAS_EQUIPPED;
}
// Kinds a left click eats through calculate_health. overlays.cpp keeps the same list for food
// dropped on the portrait.
bool Is_Food(int kind) {
    return kind == ITEM_HEALTH_KIT || kind == ITEM_BEANS || kind == ITEM_APPLE || kind == ITEM_FISH ||
           kind == ITEM_BREAD;
}
// Goes by Weapon_Family, so both cells of a two-cell weapon count as weapon slots and get their
// text from calculate_weapon_text.
bool Is_Weapon_Slot_Kind(int kind) {
    const int family = Weapon_Family(kind);
    return family == ITEM_RIFLE || family == ITEM_SHOTGUN || family == ITEM_MACHINE || family == ITEM_PISTOL;
}
// With INV_COLUMNS of 4, for example, slots 3, 7 and 11 are last. A two-cell weapon may not start
// in one of them, because its right cell would wrap onto the next row.
bool Last_Column(int slot) { return slot % INV_COLUMNS == INV_COLUMNS - 1; }

// Inventory slot s is HUD object HUD_INV_0 + s, so s must lie in 0..INV_SLOTS-1.
object& Slot_Object(int slot) { return hud[HUD_INV_0 + slot]; }

// HAT_NAMES is indexed by helmet value minus one (values 1..4). BOXER_NAMES is indexed by the
// boots value itself (0..4).
const char* const HAT_NAMES[] = {"TIN_HAT(G)", "TRENCH_CAP", "TIN_HAT(L)", "TIN_HAT(D)"};
const char* const BOXER_NAMES[] = {"BOXERS(F)", "BOXERS(G)", "BOXERS(B)", "BOXERS(L)", "BOXERS(D)"};

// Worn armour: a named variant shows its defence, the plain one its own bonus.
bool Armour_Caption(int slot, bool hat, char* out, size_t size, int& line_code) {
    // The slot's value picks the armour variant. value1 and value2 supply the numbers in the
    // caption.
    const int value = player_inv_value[slot];
    // The hat and boxers captions use different icon bytes.
    const char* icon = hat ? "\xCD\xF3" : "\xE1\xC9";
    // Armour captions use line code 2, except FIRE_VEST, which uses 0.
    line_code = 2;
    // Only a hat can be the fire variant. It shows its name and no numbers.
    if (hat && value == armour_variant::ARMOUR_FIRE) {
        line_code = 0;
        std::snprintf(out, size, "FIRE_VEST");
        return true;
    }
    // The plain variant shows value1 as its bonus and value2 after the second icon.
    if (value == armour_variant::ARMOUR_PLAIN) {
        std::snprintf(out, size, "%s^%s+%i^\xDA\xD3:%i", hat ? "TIN_HELMET" : "BOXERS", icon, player_inv_value1[slot],
                      player_inv_value2[slot]);
        return true;
    }
    // A value outside the named ranges returns false. Slot_Caption passes that on, and Tooltip
    // then tries Item_Caption.
    const char* name = nullptr;
    if (hat && value >= 1 && value <= 4) name = HAT_NAMES[value - 1];
    if (!hat && value >= 0 && value <= 4) name = BOXER_NAMES[value];
    if (!name) return false;
    // Named variants show the defence from get_item_defense with one decimal, then value2.
    std::snprintf(out, size, "%s^%s+%0.1f^\xDA\xD3:%i", name, icon, hud_calls.get_item_defense(slot),
                  player_inv_value2[slot]);
    return true;
}

// Put-down: the slot form of a carried id, and whether it was the equipped one.
int Slot_Form(int carried, bool& was_equipped) {
    // Turns a carried id back into its slot id. was_equipped tells Put_Down_One_Cell to point the
    // equipment back at the new slot through Equip_Again. Ids with no separate slot form come back
    // unchanged.
    was_equipped = false;
    switch (carried) {
        case ITEM_PISTOL_WAS_EQUIPPED: was_equipped = true; return ITEM_PISTOL_INV;
        case ITEM_PISTOL: return ITEM_PISTOL_INV;
        case ITEM_HELMET_WAS_EQUIPPED: was_equipped = true; return ITEM_HELMET_INV;
        case ITEM_HELMET: return ITEM_HELMET_INV;
        case ITEM_GRENADE_WAS_EQUIPPED: was_equipped = true; return ITEM_GRENADE_INV;
        case ITEM_GRENADE: case ITEM_GRENADE_INV: return ITEM_GRENADE_INV;
        case ITEM_BOOTS_WAS_EQUIPPED: was_equipped = true; return ITEM_BOOTS_INV;
        case ITEM_BOOTS: return ITEM_BOOTS_INV;
        case ITEM_MEDAL_WAS_EQUIPPED: was_equipped = true; return ITEM_MEDAL_INV;
        case ITEM_MEDAL: return ITEM_MEDAL_INV;
        default: return carried;
    }
}

// Pistols and grenades both use current_weapon. Helmet, boots and medal each have their own
// pointer. Ids that were not equipped change nothing.
void Equip_Again(int carried, int slot) {
    switch (carried) {
        case ITEM_PISTOL_WAS_EQUIPPED: case ITEM_GRENADE_WAS_EQUIPPED: current_weapon = slot; break;
        case ITEM_HELMET_WAS_EQUIPPED: current_helmet = slot; break;
        case ITEM_BOOTS_WAS_EQUIPPED: current_boot = slot; break;
        case ITEM_MEDAL_WAS_EQUIPPED: current_medal = slot; break;
        default: break;
    }
}

// The loose id a stack slot is offered as, for topping it up.
int Stack_Kind(int slot_kind) { return Is_Grenade(slot_kind) ? ITEM_GRENADE : slot_kind; }

// Amount held in stacks of that loose kind across the inventory.
long long Stacked(int loose) {
    // Sums the values of every slot whose stack kind equals loose. Grenade slots of any form count
    // as ITEM_GRENADE. Put_Down_One_Cell calls this before and after calculate_item to learn how
    // much was stored.
    long long sum = 0;
    for (int s = 0; s < INV_SLOTS; ++s)
        if (Stack_Kind(player_inv[s]) == loose) sum += player_inv_value[s];
    return sum;
}

// Resets the caption's line code to 1 and msg_left to false before any text is written.
void Tooltip(int slot) {
    counter[5].length = 1;
    msg_left = false;
    const int kind = player_inv[slot];
    // Weapons write their own text into counter 5 and skip the caption tables.
    if (Is_Weapon_Slot_Kind(kind)) {
        hud_calls.calculate_weapon_text(slot, 5);
        return;
    }
    // The buffer is as large as the caption's word, so a caption can never outgrow it.
    char text[sizeof counter[5].word];
    // Slot_Caption is tried first, then Item_Caption with in_level false. If both refuse, the
    // caption stays as it was. Message_Limits runs either way.
    int line_code = 1;
    if (Slot_Caption(slot, text, sizeof text, line_code) ||
        Item_Caption(kind, player_inv_value[slot], player_inv_value1[slot], false, text, sizeof text, line_code))
        Set_Caption(text, line_code);
    Message_Limits();
}

// Flags the hovered slot, and the other cell when it holds half of a two-cell weapon. The bounds
// checks keep slot ± 1 inside the inventory.
void Highlight(int slot) {
    Slot_Object(slot).flash_target = true;
    const int kind = player_inv[slot];
    if (Is_Left_Cell(kind) && slot + 1 < INV_SLOTS) Slot_Object(slot + 1).flash_target = true;
    if (Is_Right_Cell(kind) && slot > 0) Slot_Object(slot - 1).flash_target = true;
}

// The shared ending of an equip: sound, rebuild the inventory, recount bullets (weapons only) and
// recompute stats. Clearing mouseleft stops later slots in Hud_Inventory's loop from acting on the
// same click.
void Equipped(bool weapon) {
    spark_sfx = true;
    hud_calls.calculate_inventory();
    if (weapon) Calculate_Bullets();
    hud_calls.calculate_stats();
    mouseleft = false;
}

// A left click on a slot with nothing carried: eat, read or equip.
void Use(int slot) {
    const int kind = player_inv[slot];
    // Food, books, rifles and pistols need a valid player sprite. Other equipment can be equipped
    // without one.
    const bool player = Valid_Sprite(ply_id);
    if (Is_Food(kind)) {
        if (!player) return;
        // The slot's value is the amount healed. The slot is emptied and the inventory rebuilt
        // afterwards.
        hud_calls.calculate_health(player_inv_value[slot], true, ply_id);
        Calculate_Lifebar();
        Clear_Slot(slot);
        hud_calls.calculate_inventory();
        medikit_sfx = true;
        hud_target_health = ply_id;
        // The health target stays set until 1500 past TimerNow().
        hud_target_health_timer = TimerNow() + 1500;
        mouseleft = false;
        return;
    }
    if (kind == ITEM_BOOK) {
        if (!player) return;
        // value1 holds the book's kind. An experience book gives five times its value: a value of
        // 20 gives 100 experience. A book of any other kind is still used up.
        switch (player_inv_value1[slot]) {
            case book_kind::BOOK_EXPERIENCE: hud_calls.calculate_exp(ply_id, 5 * player_inv_value[slot]); break;
            case book_kind::BOOK_GRENADE_MANUAL:
                has_grenade = true;
                Display_Message(ply_id, message_id::MSG_GRENADE);
                break;
            case book_kind::BOOK_SWIMMING_MANUAL:
                has_water = true;
                Display_Message(ply_id, message_id::MSG_SWIM);
                break;
            case book_kind::BOOK_PISTOL_MANUAL:
                has_pistol = true;
                Display_Message(ply_id, message_id::MSG_PISTOL);
                break;
            default: break;
        }
        Clear_Slot(slot);
        hud_calls.calculate_inventory();
        chute_sfx = true;
        mouseleft = false;
        return;
    }
    // An equipped two-cell weapon points at its right cell. A left cell at slot s sets s + 1, and
    // a left cell in the last slot is refused. Rifles also need the player, while shotguns and
    // machine guns do not.
    switch (kind) {
        case ITEM_MACHINE_LEFT: case ITEM_SHOTGUN_LEFT:
            if (slot + 1 >= INV_SLOTS) return;
            current_weapon = slot + 1;
            Equipped(true);
            return;
        case ITEM_MACHINE_RIGHT: case ITEM_SHOTGUN_RIGHT:
            current_weapon = slot;
            Equipped(true);
            return;
        case ITEM_RIFLE_LEFT: case ITEM_RIFLE_RIGHT:
            if (!player || (kind == ITEM_RIFLE_LEFT && slot + 1 >= INV_SLOTS)) return;
            current_weapon = kind == ITEM_RIFLE_LEFT ? slot + 1 : slot;
            Equipped(true);
            return;
        case ITEM_PISTOL_INV:
            if (!player) return;
            // Without the pistol manual the pistol is refused with a message, and the click is
            // still used up.
            if (!has_pistol) {
                Display_Message(ply_id, message_id::MSG_NOUSE);
                mouseleft = false;
                return;
            }
            current_weapon = slot;
            Equipped(true);
            return;
        case ITEM_HELMET_INV: current_helmet = slot; Equipped(false); return;
        case ITEM_GRENADE_INV: current_weapon = slot; Equipped(true); return;
        case ITEM_BOOTS_INV: current_boot = slot; Equipped(false); return;
        case ITEM_MEDAL_INV: current_medal = slot; Equipped(false); return;
        // Any other kind does nothing and leaves the click for later slots.
        default: return;
    }
}

// The shared ending of a put-down: sound, rebuild the inventory and use up the click.
void Put_Down_Done() {
    click_off_sfx = true;
    hud_calls.calculate_inventory();
    mouseleft = false;
}

// An empty slot takes the carried item whole. An occupied slot accepts it only as a stack with
// room left (Stack_With_Room). Anything else is refused with no change.
bool Put_Down_One_Cell(int slot) {
    const int kind = player_inv[slot];
    const bool empty = kind == ITEM_NONE;
    if (!empty && !Stack_With_Room(mouse_inv, kind, player_inv_value[slot])) return false;
    int left_over = 0;
    if (empty) {
        player_inv_value[slot] = mouse_inv_value;
        player_inv_value1[slot] = mouse_inv_value1;
        player_inv_value2[slot] = mouse_inv_value2;
    } else {
        // The stacks take what they have room for; the rest stays on the mouse.
        const int loose = Stack_Kind(kind);
        // calculate_item returns no amount, so the stored amount is read as the change in Stacked.
        // Example: carrying 30 when the stacks gain 20 leaves 10 on the mouse. If the gain is 30
        // or more, nothing is left and the mouse is released.
        const long long before = Stacked(loose);
        hud_calls.calculate_item(mouse_inv_value, loose, -1, mouse_inv_value1, mouse_inv_value2);
        const long long stored = Stacked(loose) - before;
        left_over = mouse_inv_value - (int)(stored < mouse_inv_value ? stored : mouse_inv_value);
    }
    bool was_equipped = false;
    // The slot gets the slot form of the carried id, on both the empty path and the stack path.
    player_inv[slot] = Slot_Form(mouse_inv, was_equipped);
    // Equip_Again points the equipment at this slot.
    if (was_equipped) Equip_Again(mouse_inv, slot);
    if (left_over > 0) {
        mouse_inv_value = left_over;
        // The equipment went down with the stack.
        if (was_equipped) mouse_inv = ITEM_GRENADE;  // only grenade stacks are both
    } else {
        // Everything was placed, so the mouse lets go.
        mouse_grabbed = false;
    }
    Put_Down_Done();
    return true;
}

// Needs an idle weapon, an empty slot outside the last column and an empty cell to its right.
// Last_Column is tested before slot + 1 is read.
bool Put_Down_Two_Cell(int slot) {
    if (!Weapon_Idle()) return false;
    if (player_inv[slot] != ITEM_NONE || Last_Column(slot) || player_inv[slot + 1] != ITEM_NONE) return false;
    const int family = Weapon_Family(mouse_inv);
    // Both cells get the same three values. Lift_Slot later reads value1 from the right cell.
    for (int s : {slot, slot + 1}) {
        player_inv_value[s] = mouse_inv_value;
        player_inv_value1[s] = mouse_inv_value1;
        player_inv_value2[s] = mouse_inv_value2;
    }
    player_inv[slot] = Left_Cell_Of(family);
    player_inv[slot + 1] = Right_Cell_Of(family);
    // The carried id differs from its family only in the was-equipped form. The weapon is then
    // equipped again on the right cell, as Use would do.
    if (mouse_inv != family) current_weapon = slot + 1;  // it was the equipped weapon
    mouse_grabbed = false;
    Put_Down_Done();
    return true;
}

// The carried id of a lifted slot kind, clearing the equipment it leaves.
int Carried_Form(int kind, int slot) {
    // Compares the weapon's equipped cell with current_weapon. Left cells pass slot + 1 because
    // equipped two-cell weapons point at their right cell. On a match the pointer is cleared and
    // the was-equipped id is returned.
    auto weapon = [&](int equipped_cell, int was_equipped, int loose) {
        if (equipped_cell == current_weapon) {
            current_weapon = -1;
            return was_equipped;
        }
        return loose;
    };
    // The same rule for worn items, each with the pointer it clears.
    auto worn = [](int slot_, int& pointer, int was_equipped, int loose) {
        if (pointer == slot_) {
            pointer = -1;
            return was_equipped;
        }
        return loose;
    };
    switch (kind) {
        case ITEM_GRENADE_INV: return weapon(slot, ITEM_GRENADE_WAS_EQUIPPED, ITEM_GRENADE);
        case ITEM_RIFLE_LEFT: return weapon(slot + 1, ITEM_RIFLE_WAS_EQUIPPED, ITEM_RIFLE);
        case ITEM_RIFLE_RIGHT: return weapon(slot, ITEM_RIFLE_WAS_EQUIPPED, ITEM_RIFLE);
        case ITEM_SHOTGUN_LEFT: return weapon(slot + 1, ITEM_SHOTGUN_WAS_EQUIPPED, ITEM_SHOTGUN);
        case ITEM_SHOTGUN_RIGHT: return weapon(slot, ITEM_SHOTGUN_WAS_EQUIPPED, ITEM_SHOTGUN);
        case ITEM_MACHINE_LEFT: return weapon(slot + 1, ITEM_MACHINE_WAS_EQUIPPED, ITEM_MACHINE);
        case ITEM_MACHINE_RIGHT: return weapon(slot, ITEM_MACHINE_WAS_EQUIPPED, ITEM_MACHINE);
        case ITEM_PISTOL_INV: return weapon(slot, ITEM_PISTOL_WAS_EQUIPPED, ITEM_PISTOL);
        case ITEM_HELMET_INV: return worn(slot, current_helmet, ITEM_HELMET_WAS_EQUIPPED, ITEM_HELMET);
        case ITEM_BOOTS_INV: return worn(slot, current_boot, ITEM_BOOTS_WAS_EQUIPPED, ITEM_BOOTS);
        case ITEM_MEDAL_INV: return worn(slot, current_medal, ITEM_MEDAL_WAS_EQUIPPED, ITEM_MEDAL);
        // Lifting gold always clears current_gold.
        case ITEM_GOLD: current_gold = -1; return ITEM_GOLD;
        default: return kind;
    }
}

void Sell_Price(int slot) {
    const int kind = player_inv[slot];
    // Nothing is priced for an empty slot or for gold.
    if (kind == ITEM_NONE || kind == ITEM_GOLD) return;
    // The price shown is half of get_cost, rounded down: a cost of 25 shows 12.
    const int price = hud_calls.get_cost(slot, 2) / 2;
    char* word = counter[5].word;
    const size_t used = std::strlen(word);
    // The price is appended to the tooltip already in the word. snprintf is bounded by the room
    // left after strlen. Line code 2 follows.
    std::snprintf(word + used, sizeof counter[5].word - used, "^\xF4\xE2+%i", price);
    counter[5].length = 2;
    Message_Limits();
}

}  // namespace

void Watch_Caption(int hours_now, int minutes_now, char* out, size_t size) {
    // Converts a 24-hour time to a 12-hour one. 13:05 gives "WATCH^1:05PM" and 12:30 gives
    // "WATCH^12:30PM". Minutes 0..9 get a leading zero.
    const bool pm = hours_now >= 12;
    int hour = pm ? hours_now - 12 : hours_now;
    if (pm && hour == 0) hour = 12;
    std::snprintf(out, size, minutes_now <= 9 ? "WATCH^%i:0%i%s" : "WATCH^%i:%i%s", hour, minutes_now, pm ? "PM" : "AM");
}

bool Slot_Caption(int slot, char* out, size_t size, int& line_code) {
    // An invalid slot has no caption. Armour captions replace the default line code 1 with their
    // own.
    if (!Valid_Slot(slot)) return false;
    const int value = player_inv_value[slot];
    line_code = 1;
    switch (player_inv[slot]) {
        case ITEM_GOLD_APPLE: std::snprintf(out, size, "GOLD_APPLE^\xE9\xFB+%i", value); return true;
        case ITEM_FISH: std::snprintf(out, size, "FISH^\xE9\xFB+%i", value); return true;
        case ITEM_WATCH: Watch_Caption(hours, minutes, out, size); return true;
        case ITEM_GRENADE_INV: case ITEM_GRENADE_WAS_EQUIPPED:
            std::snprintf(out, size, "GRENADE^\xE8\xE0:%i", value);
            return true;
        case ITEM_HELMET_INV: case ITEM_HELMET_WAS_EQUIPPED: return Armour_Caption(slot, true, out, size, line_code);
        case ITEM_BOOTS_INV: case ITEM_BOOTS_WAS_EQUIPPED: return Armour_Caption(slot, false, out, size, line_code);
        default: return false;
    }
}

bool Stack_With_Room(int carried, int slot_kind, int slot_value) {
    // Carried grenades stack onto a grenade slot of any form. Gold and the four ammo kinds stack
    // only onto the same kind. Every other kind never stacks. With a cap of 99, a slot at 98 has
    // room and one at 99 does not.
    if (Is_Grenade(carried)) return Is_Grenade(slot_kind) && slot_value < Stack_Cap(ITEM_GRENADE);
    switch (carried) {
        case ITEM_GOLD: case ITEM_RIFLE_AMMO: case ITEM_PISTOL_AMMO: case ITEM_SHOTGUN_AMMO: case ITEM_MACHINE_AMMO:
            return slot_kind == carried && slot_value < Stack_Cap(carried);
        default: return false;
    }
}

bool Put_Down(int slot) {
    // Refused without a valid slot or a carried item. Two-cell weapons take the two-cell path.
    if (!Valid_Slot(slot) || !mouse_grabbed) return false;
    return Is_Two_Cell_Carried(mouse_inv) ? Put_Down_Two_Cell(slot) : Put_Down_One_Cell(slot);
}

bool Lift_Slot(int slot) {
    // Refused while something is carried, during a reload or switch, on an empty slot, on
    // ITEM_VALUABLE, or on a left cell in the last slot.
    if (!Valid_Slot(slot) || mouse_grabbed || !Weapon_Idle()) return false;
    const int kind = player_inv[slot];
    if (kind == ITEM_NONE || kind == ITEM_VALUABLE || (Is_Left_Cell(kind) && slot + 1 >= INV_SLOTS)) return false;
    // The item leaves the slot whole: its id and all three values.
    mouse_inv_value = player_inv_value[slot];
    // A left cell's value1 is read from its right cell, matching the cell that Use equips.
    mouse_inv_value1 = Is_Left_Cell(kind) ? player_inv_value1[slot + 1] : player_inv_value1[slot];
    mouse_inv_value2 = player_inv_value2[slot];
    // Runs before the slots are cleared, so the values above are read first. It also clears any
    // equipment pointer on the slot.
    mouse_inv = Carried_Form(kind, slot);
    if (Is_Left_Cell(kind)) Clear_Slot(slot + 1);
    if (Is_Right_Cell(kind)) Clear_Slot(slot - 1);
    Clear_Slot(slot);
    click_off_sfx = true;
    mouse_grabbed = true;
    hud_calls.calculate_inventory();
    // Clearing mouseright, with mouse_grabbed now set, stops later slots from lifting on the same
    // click.
    mouseright = false;
    return true;
}

void Hud_Inventory() {
    if (!hud) return;
    // The stage runs only in walk/play mode, with no button held and a live player.
    const bool ready = Walk_Play() && !mouseheld && !ply_dead;
    if (!ready) return;
    // Flash flags are cleared every pass before hover sets them again.
    for (int s = 0; s < INV_SLOTS; ++s) Slot_Object(s).flash_target = false;
    int hovered = NO_SLOT;
    // While the quit dialog is open, slots take no hover or clicks.
    if (!quit_active) {
        for (int slot = 0; slot < INV_SLOTS; ++slot) {
            if (!Over_Quad(Slot_Object(slot))) continue;
            Highlight(slot);
            // Tooltips and the sell price are shown only when nothing is carried.
            if (!mouse_grabbed) {
                hovered = slot;
                Tooltip(slot);
            }
            // The handlers clear mouseleft or mouseright, so one click acts on at most one slot.
            if (mouseleft && !mouse_grabbed) Use(slot);
            else if (mouseleft && mouse_grabbed) Put_Down(slot);
            if (mouseright && !mouse_grabbed) Lift_Slot(slot);
        }
    }
    if (near_sell && Weapon_Idle() && hovered != NO_SLOT && !mouse_grabbed) Sell_Price(hovered);
}
