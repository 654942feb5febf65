// The sixteen-slot inventory: the one way items come in, the look-ups and
// removal other folders use, and the state derived from the slots.
#include <cmath>
#include <initializer_list>

#include "world/state_game.h"
#include "player/player_calls.h"
#include "player/player_local.h"
#include "scene/scene.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"
#include "world/state_hud.h"

using namespace item_kind;

namespace {

// Keeps the player's items in parallel slot arrays: player_inv holds each slot's id,
// player_inv_value its amount or model, and value1 and value2 a gun's upgrades and clip.
// Calculate_Item is the way in: it eats food on the spot, tops up existing stacks, opens new
// capped stacks, or places an item in a free slot, with long guns taking two neighbouring cells.
// Remove_Item and Get_Number_Of_Item search the slots by id and optional values.
// Calculate_Inventory rebuilds the counters, the carried and equipped flags, the equipped gun's
// effects and the HUD pictures from the slots.
bool Is_Grenade_Id(int id) { return id == ITEM_GRENADE || id == ITEM_GRENADE_INV || id == ITEM_GRENADE_WAS_EQUIPPED; }

// Whether slot s holds a stack the offered loose id tops up.
bool Same_Stack(int s, int item_type) {
    // All three grenade ids stack together, whichever one is offered.
    if (Is_Grenade_Id(item_type)) return Is_Grenade_Id(player_inv[s]);
    return player_inv[s] == item_type;
}

// Tops up the stacks of item_type in slot order; remaining keeps what is
// left over. True when all of it went in.
bool Top_Up_Stacks(int item_type, int& remaining, bool& partial) {
    // Example with a cap of 50: stacks of 45 and 30 and an offer of 20. The first stack fills to
    // 50 and leaves 15, then the second takes the 15 and the call returns true. Full stacks are
    // skipped, and the sum is taken in long long so a large offer cannot overflow.
    const int cap = Stack_Cap(item_type);
    for (int s = 0; s < INV_SLOTS; ++s) {
        if (!Same_Stack(s, item_type) || player_inv_value[s] >= cap) continue;
        // A grenade stack being topped up is rewritten as ITEM_GRENADE_INV.
        if (Is_Grenade_Id(item_type)) player_inv[s] = ITEM_GRENADE_INV;
        const long long sum = (long long)player_inv_value[s] + remaining;
        if (sum <= cap) {
            player_inv_value[s] = (int)sum;
            remaining = 0;
            return true;
        }
        remaining = (int)(sum - cap);
        player_inv_value[s] = cap;
        partial = true;
    }
    return false;
}

// The id an item is kept under in a slot, or ITEM_NONE for ids that are not
// kept (two-cell weapons have their own placement).
int Stored_Id(int loose) {
    // Long guns get ITEM_NONE here because Place_Item handles them before asking, and Storable
    // refuses any unlisted id.
    switch (loose) {
        case ITEM_PISTOL: return ITEM_PISTOL_INV;
        case ITEM_HELMET: return ITEM_HELMET_INV;
        case ITEM_BOOTS: return ITEM_BOOTS_INV;
        case ITEM_MEDAL: return ITEM_MEDAL_INV;
        case ITEM_GRENADE: return ITEM_GRENADE_INV;
        case ITEM_GOLD: case ITEM_RIFLE_AMMO: case ITEM_PISTOL_AMMO: case ITEM_SHOTGUN_AMMO: case ITEM_MACHINE_AMMO:
        case ITEM_APPLE: case ITEM_BOOK: case ITEM_FISH: case ITEM_WATCH: case ITEM_VALUABLE: case ITEM_CARD:
        case ITEM_GOLD_APPLE: case ITEM_BREAD: case ITEM_BEANS: case ITEM_HEALTH_KIT:
            return loose;
        default: return ITEM_NONE;
    }
}

// Upgrade digits and clip of a gun stored in slot (both asked for by -1).
void Gun_Defaults(int slot, int item_value1, int item_value2) {
    // Reads stats for the slot, so player_inv[slot] must already hold the gun. Place_Item makes
    // sure of this by writing the id first.
    player_inv_value1[slot] = item_value1 == -1 ? Give_Special() : item_value1;
    player_inv_value2[slot] = item_value2 == -1 ? (int)Get_Weapon_Stats(slot, 4) : item_value2;
}

// Puts the item into the first slot that fits; false when none does.
bool Place_Item(int item_type, int remaining, int item_value1, int item_value2) {
    const int family = Weapon_Family(item_type);
    // A long gun needs two empty neighbouring slots in one row. A slot in the last column is
    // skipped so that its partner never lies in the next row. Both cells get remaining, and the
    // right cell copies the left cell's value1 and value2.
    if (family == ITEM_RIFLE || family == ITEM_SHOTGUN || family == ITEM_MACHINE) {
        for (int s = 0; s < INV_SLOTS; ++s) {
            if (s % INV_COLUMNS == INV_COLUMNS - 1 || player_inv[s] != ITEM_NONE || player_inv[s + 1] != ITEM_NONE)
                continue;
            player_inv[s] = Left_Cell_Of(family);
            player_inv[s + 1] = Right_Cell_Of(family);
            player_inv_value[s] = player_inv_value[s + 1] = remaining;
            Gun_Defaults(s, item_value1, item_value2);
            player_inv_value1[s + 1] = player_inv_value1[s];
            player_inv_value2[s + 1] = player_inv_value2[s];
            return true;
        }
        return false;
    }
    const int id = Stored_Id(item_type);
    for (int s = 0; s < INV_SLOTS; ++s) {
        if (player_inv[s] != ITEM_NONE) continue;
        player_inv[s] = id;
        player_inv_value[s] = remaining;
        if (item_type == ITEM_PISTOL) {
            Gun_Defaults(s, item_value1, item_value2);
        } else if (item_type == ITEM_BEANS || item_type == ITEM_HEALTH_KIT) {
            // Beans and health kits store Generate_Item's value instead of the amount offered,
            // with both extra values 0.
            player_inv_value[s] = Generate_Item(item_type, 0);
            player_inv_value1[s] = player_inv_value2[s] = 0;
        } else {
            player_inv_value1[s] = item_value1;
            player_inv_value2[s] = item_value2;
        }
        if (item_type == ITEM_GOLD) current_gold = s;
        return true;
    }
    return false;
}

// Places a stackable amount in free slots, no stack above its cap; what
// finds no slot stays in remaining.
bool Place_Stacks(int item_type, int& remaining, int item_value1, int item_value2, bool& partial) {
    const int cap = Stack_Cap(item_type);
    // Example with a cap of 50: 120 goes in as 50, 50 and then 20. If the slots run out, the
    // stacks already placed stay, and remaining keeps only what found no slot.
    while (remaining > cap) {
        if (!Place_Item(item_type, cap, item_value1, item_value2)) return false;
        remaining -= cap;
        partial = true;
    }
    if (!Place_Item(item_type, remaining, item_value1, item_value2)) return false;
    remaining = 0;
    return true;
}

// Whether the inventory keeps items of this loose id at all; guns only of
// models that have stats.
bool Storable(int item_type, int model) {
    // A gun counts only under its family's own loose id (not a cell id), and only for a model that
    // Weapon_Stats_Of knows; the model is the offered value. Grenades go by Stored_Id.
    const int family = Weapon_Family(item_type);
    if (family != ITEM_NONE && family != ITEM_GRENADE) {
        weapon_stats unused;
        return item_type == family && Weapon_Stats_Of(family, model, 0, unused);
    }
    return Stored_Id(item_type) != ITEM_NONE;
}

// Food eaten on the spot: the health it gives, or 0 for other items.
int Eaten_Health(int item_type) {
    switch (item_type) {
        case ITEM_BEANS: return 15;
        case ITEM_APPLE: return 10;
        case ITEM_BREAD: return 30;
        default: return 0;
    }
}

void Eat(int item_type) {
    // The gold apple gives no health here; it shows its message and recomputes the stats.
    if (item_type == ITEM_GOLD_APPLE) {
        player_calls.display_message(ply_id, message_id::MSG_GOLDAPPLE);
        Calculate_Stats();
        apple_sfx = true;
        player_calls.calculate_lifebar();
        return;
    }
    Calculate_Health(Eaten_Health(item_type), true, ply_id);
    if (item_type == ITEM_BEANS) beans_sfx = true;
    else apple_sfx = true;
    player_calls.calculate_lifebar();
    // After eating, the HUD shows the hero's health for 1500 ms.
    hud_target_health = ply_id;
    hud_target_health_timer = TimerNow() + 1500;
}

// The small flash over a pickup that was taken.
void Pickup_Flash(int the_item) {
    // Works on a copy of the pickup. The flash sits a quarter of the way in and is half the
    // pickup's size.
    const object pk = Fx[the_item];
    New_FX(pk.x + pk.width / 4, pk.y + pk.height / 4, pk.w, pk.z, 3, anim_mode::ANIM_ONCE, pk.box_width, pk.box_height,
           pk.width / 2, pk.height / 2, 3, fx_type::FX_EFFECT, 1.0f, 0, 0, fx_state::FX_STATE_PLAIN, the_item, 27, 0,
           0);
}

}  // namespace

bool Calculate_Item(int item_value, int item_type, int the_item, int item_value1, int item_value2) {
    // pk is set only when the effect array exists and the_item is a valid index. Without it, all
    // ground-pickup handling below is skipped.
    object* pk = Fx && Valid_Fx(the_item) ? &Fx[the_item] : nullptr;
    const bool walk = game_mode == game_mode_code::walk;
    bool taken = false, consumed = false, partial = false;
    int remaining = item_value;

    // A second ammo crate is refused while one is equipped. Any item Storable does not know is
    // refused too, except gun parts.
    const bool second_crate =
        has_crate_equipped && item_type == ITEM_VALUABLE && item_value == valuable_kind::VALUABLE_AMMO_CRATE;
    const bool known = Storable(item_type, item_value) || item_type == ITEM_GUN_PARTS;

    if (!second_crate && known) {
        // Food is eaten rather than stored only when a local player exists; without one it goes to
        // storage like any other item. Gun parts are used up with a sound and take no slot.
        if (Has_Local_Player() && (Eaten_Health(item_type) > 0 || item_type == ITEM_GOLD_APPLE)) {
            Eat(item_type);
            taken = consumed = true;
        } else if (item_type == ITEM_GUN_PARTS) {
            switch_sfx = true;
            taken = consumed = true;
        }
        // Items with a stack cap top up old stacks first and only then open new ones; other items
        // take one slot.
        if (!taken && Stack_Cap(item_type) > 0) {
            taken = Top_Up_Stacks(item_type, remaining, partial) ||
                    Place_Stacks(item_type, remaining, item_value1, item_value2, partial);
        } else if (!taken) {
            taken = Place_Item(item_type, remaining, item_value1, item_value2);
        }
    }

    // A taken pickup is switched off. In walk mode, only items kept in a slot give the pickup
    // sound and flash.
    if (pk && taken) {
        pk->turn_off = true;
        ply_pickup_target = -1;
        if (walk && !consumed) {
            if (item_type == ITEM_GOLD) coins1_sfx = true;
            else switch_sfx = true;
            Pickup_Flash(the_item);  // a full effect array only loses the flash
        }
    } else if (pk) {
        // What went into stacks is not on the ground any more.
        if (partial) {
            // Example: an offer of 20 with room for 15 leaves the pickup holding 5.
            pk->value = remaining;
            if (walk) switch_sfx = true;
        }
        // The inventory-full message is shown only for known items, in walk mode, with a local
        // player.
        if (walk && known && Has_Local_Player()) player_calls.display_message(ply_id, message_id::INVFULL);
    }

    // Episode 1 and modes other than walk skip the recount.
    if (episode != 1 && walk) Calculate_Inventory();
    return taken;
}

// A value or value1 of -1 matches anything. Only the first match is removed unless remove_all is
// set, and a long gun's partner cell goes with it. Any equipped index pointing at a cleared slot
// drops to -1. item_type must be the stored id, which for long guns is a cell id.
void Remove_Item(int item_type, int value, int value1, bool remove_all) {
    for (int k = 0; k < INV_SLOTS; ++k) {
        if (player_inv[k] != item_type) continue;
        if (value != -1 && player_inv_value[k] != value) continue;
        if (value1 != -1 && player_inv_value1[k] != value1) continue;
        // A two-cell weapon goes whole.
        const int family = Weapon_Family(item_type);
        int other = -1;
        if (item_type == Left_Cell_Of(family) && k + 1 < INV_SLOTS && player_inv[k + 1] == Right_Cell_Of(family))
            other = k + 1;
        if (item_type == Right_Cell_Of(family) && k > 0 && player_inv[k - 1] == Left_Cell_Of(family)) other = k - 1;
        for (int s : {k, other}) {
            if (s < 0) continue;
            Clear_Slot(s);
            for (int* pointer : {&current_weapon, &current_helmet, &current_boot, &current_medal, &current_gold})
                if (*pointer == s) *pointer = -1;
        }
        if (!remove_all) break;
    }
    if (game_mode == game_mode_code::walk) Calculate_Inventory();
}

// Counts slots, so a long gun asked for by one cell id counts once; values of -1 match anything.
int Get_Number_Of_Item(int item_type, int value, int value1, bool) {
    int n = 0;
    for (int k = 0; k < INV_SLOTS; ++k)
        if (player_inv[k] == item_type && (value == -1 || player_inv_value[k] == value) &&
            (value1 == -1 || player_inv_value1[k] == value1))
            ++n;
    return n;
}

namespace {

// Only the four ammo ids have counters; Count_Stack adds grenades up separately.
int* Ammunition_Counter(int id) {
    switch (id) {
        case ITEM_RIFLE_AMMO: return &INV_RIFLE_COUNT;
        case ITEM_MACHINE_AMMO: return &INV_MACHINE_COUNT;
        case ITEM_SHOTGUN_AMMO: return &INV_SHOTGUN_COUNT;
        case ITEM_PISTOL_AMMO: return &INV_PISTOL_COUNT;
        default: return nullptr;
    }
}

void Zero_Counters() {
    INV_PISTOL_COUNT = INV_RIFLE_COUNT = INV_SHOTGUN_COUNT = INV_MACHINE_COUNT = 0;
    INV_GRENADE_COUNT = INV_HEALTH_COUNT = 0;
}

// The stack counters every recomputation shares.
void Count_Stack(int s) {
    const int id = player_inv[s];
    if (Is_Grenade_Id(id)) INV_GRENADE_COUNT += player_inv_value[s];
    if (int* c = Ammunition_Counter(id)) *c += player_inv_value[s];
}

// The equipped gun's clip and specials.
void Equipped_Weapon(int s) {
    // The slot's value is the model and value2 the loaded clip. The clip is added to the family
    // count, so rounds in the gun count as carried. The GUN_SPECIAL flags are read after
    // Get_Weapon_Stats, and Calculate_Inventory zeroes them beforehand.
    const int family = Weapon_Family(player_inv[s]);
    const int model = player_inv_value[s];
    const int clip = player_inv_value2[s];
    Get_Weapon_Stats(s, 0);
    switch (family) {
        case ITEM_RIFLE:
            has_rifle_equipped = true;
            INV_RIFLE_COUNT += clip;
            ply_ammo_cur = clip;
            // A rifle is always armour-piercing; a pistol only when it is one of two models and
            // has the special.
            has_armour_piercing = true;
            break;
        case ITEM_SHOTGUN:
            has_shotgun_equipped = true;
            INV_SHOTGUN_COUNT += clip;
            ply_ammo_cur = clip;
            if (model == shotgun_model::SHOTGUN_FARMERS && GUN_SPECIAL) has_wideshot = true;
            if (model == shotgun_model::SHOTGUN_FARMERS && GUN_SPECIAL2) has_double_barrel = true;
            break;
        case ITEM_MACHINE:
            has_machine_equipped = true;
            INV_MACHINE_COUNT += clip;
            ply_ammo_cur = clip;
            if (model == machine_model::MACHINE_HALBERD && GUN_SPECIAL) has_stock = true;
            if (model == machine_model::MACHINE_HALBERD && GUN_SPECIAL2) has_sight = true;
            break;
        case ITEM_PISTOL: {
            has_pistol_equipped = true;
            INV_PISTOL_COUNT += clip;
            ply_ammo_cur = clip;
            const bool special_model =
                model == pistol_model::PISTOL_WESTON || model == pistol_model::PISTOL_MOOR_TRAINING;
            if (special_model && GUN_SPECIAL) has_armour_piercing = true;
            if (special_model && GUN_SPECIAL2) has_unlimited = true;
            break;
        }
        case ITEM_GRENADE: has_grenade_equipped = true; break;
        default: break;
    }
}

bool Barbed_With_Special(int s) {
    return player_inv_value[s] == armour_variant::ARMOUR_BARBED && player_inv_value2[s] == 1;
}

void Draw_Slot(int s, int id) {
    if (!hud) return;
    object& o = hud[hud_index::HUD_INV_0 + s];
    // An empty slot's picture is hidden.
    if (id == ITEM_NONE) {
        o.alpha = 0;
        Set_Sprite(hud_index::HUD_INV_0 + s, 0, anim_mode::ANIM_ONCE, 1, false);
        return;
    }
    o.alpha = 1.0f;
    // Equipped items use their own picture, and a negative row leaves the current picture in
    // place.
    const bool equipped = s == current_weapon || s == current_helmet || s == current_boot || s == current_medal;
    const int row = Slot_Picture(id, player_inv_value[s], player_inv_value1[s], equipped);
    if (row >= 0) Set_Sprite(hud_index::HUD_INV_0 + s, row, anim_mode::ANIM_LOOP, 1, false);
}

void Draw_Carried() {
    if (!hud) return;
    object& cursor = hud[hud_index::HUD_CURSOR];
    object& left = hud[hud_index::HUD_CARRIED];
    object& right = hud[hud_index::HUD_CARRIED_RIGHT];
    // The carried item replaces the cursor, and its right half shows only for items whose picture
    // has one.
    if (!mouse_grabbed) {
        left.alpha = right.alpha = 0;
        cursor.alpha = 1.0f;
        return;
    }
    cursor.alpha = 0;
    left.alpha = 1.0f;
    int right_row = -1;
    const int row = Carried_Picture(mouse_inv, mouse_inv_value, mouse_inv_value1, right_row);
    if (row >= 0) Set_Sprite(hud_index::HUD_CARRIED, row, anim_mode::ANIM_LOOP, 1, false);
    if (right_row >= 0) {
        right.alpha = 1.0f;
        Set_Sprite(hud_index::HUD_CARRIED_RIGHT, right_row, anim_mode::ANIM_LOOP, 1, false);
    }
}

}  // namespace

void Calculate_Inventory() {
    // Everything derived is zeroed first, so the scan below only adds to it.
    Zero_Counters();
    GUN_FIREPOWER = GUN_FIRERATE = GUN_RELOAD = GUN_CAPACITY = GUN_SPECIAL = GUN_SPECIAL2 = 0;
    ply_ammo_cur = 0;
    current_gold = -1;
    Reset_Specials();
    Reset_Helmets();

    // The fire vest and the gas mask count as equipped just by being carried.
    has_firevest_equipped = Has_This_Item(ITEM_VALUABLE, valuable_kind::VALUABLE_FIRE_VEST);
    has_gasmask_equipped = Has_This_Item(ITEM_VALUABLE, valuable_kind::VALUABLE_GAS_MASK);

    for (int s = 0; s < INV_SLOTS; ++s) {
        const int id = player_inv[s];
        switch (Weapon_Family(id)) {
            case ITEM_RIFLE: has_rifle = true; break;
            case ITEM_SHOTGUN: has_shotgun = true; break;
            case ITEM_MACHINE: has_machine = true; break;
            case ITEM_PISTOL: has_pistol = true; break;
            case ITEM_GRENADE: has_grenade = true; break;
            default: break;
        }
        // Only the current_weapon slot gives gun stats and specials.
        if (s == current_weapon && Weapon_Family(id) != ITEM_NONE) Equipped_Weapon(s);
        const bool worn_helmet = s == current_helmet && (id == ITEM_HELMET || id == ITEM_HELMET_INV ||
                                                         id == ITEM_HELMET_WAS_EQUIPPED);
        const bool worn_boots =
            s == current_boot && (id == ITEM_BOOTS || id == ITEM_BOOTS_INV || id == ITEM_BOOTS_WAS_EQUIPPED);
        if ((worn_helmet || worn_boots) && Barbed_With_Special(s)) has_thorns = true;
        Draw_Slot(s, id);
        Count_Stack(s);
        switch (id) {
            // The health count adds up the amounts of food and kits, fish included.
            case ITEM_HEALTH_KIT: case ITEM_BEANS: case ITEM_APPLE: case ITEM_BREAD: case ITEM_FISH:
                INV_HEALTH_COUNT += player_inv_value[s];
                break;
            case ITEM_GOLD: current_gold = s; break;
            default: break;
        }
    }
    Draw_Carried();
}

// Updates the counters only: no flags, stats or HUD pictures change.
void Calculate_Inventory_Front() {
    Zero_Counters();
    for (int s = 0; s < INV_SLOTS; ++s) Count_Stack(s);
}

void Move_Sprite(int loop, int f_rate, bool direction) {
    object* o = Sprite_At(loop);
    if (!o) return;
    // Speed is linked_sprite / 10000, or 0.00018 when that is -1, along an angle of 0.6 rad, with
    // y scaled by sc_ratio; direction true moves up. Example: f_rate 16 at the default speed moves
    // x by about 0.0024 and y by about 0.0016 times sc_ratio.
    const float speed = o->linked_sprite == -1 ? 0.00018f : o->linked_sprite / 10000.0f;
    const float dx = f_rate * speed * std::cos(0.6f);
    const float dy = f_rate * speed * sc_ratio * std::sin(0.6f) * (direction ? -1 : 1);
    // x and w, and y and z, move together so the box follows the sprite.
    o->x += dx;
    o->w += dx;
    o->y += dy;
    o->z += dy;
}
