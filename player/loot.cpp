// Loot: what falls from killed enemies, broken crates, doors and bosses,
// chosen by what the player carries and what already lies about.
#include <initializer_list>

#include "world/state_game.h"
#include "player/player_calls.h"
#include "player/player_local.h"
#include "scene/scene.h"
#include "world/codes.h"
#include "world/world.h"

using namespace item_kind;

namespace {

// Totals at or below these count as running low.
constexpr int PISTOL_LOW = 25, MACHINE_LOW = 30, SHOTGUN_LOW = 10, RIFLE_LOW = 6, GRENADE_LOW = 4;

// n must be above zero.
int Rand(int n) { return Game_Rand() % n; }

// Ammunition carried, on visible pickups and lying anywhere in the scene.
struct needs {
    // Per ammo type, the rounds the player could still get. Grenades count only what is carried.
    int pistol, rifle, shotgun, machine, grenade;
};

needs Current_Needs() {
    // Each sum adds rounds seen on visible pickups this pass (the INV_*_ADD totals that
    // Count_On_Ground builds in the hover pass), rounds carried, and rounds in scene effects.
    return {INV_PISTOL_ADD + INV_PISTOL_COUNT + FX_PISTOL_COUNT, INV_RIFLE_ADD + INV_RIFLE_COUNT + FX_RIFLE_COUNT,
            INV_SHOTGUN_ADD + INV_SHOTGUN_COUNT + FX_SHOTGUN_COUNT,
            INV_MACHINE_ADD + INV_MACHINE_COUNT + FX_MACHINE_COUNT, INV_GRENADE_COUNT};
}

// The bonus is added only when a gold percent is set.
int With_Gold_Bonus(int amount) { return PLY_GOLD_PERCENT != 0 ? amount + Plus_Gold_Percent(amount) : amount; }

bool Level_In(std::initializer_list<int> levels) {
    for (int l : levels)
        if (Level == l) return true;
    return false;
}

// One drop at a point: the pickups made, the last one's id for the sound.
struct dropper {
    float x, y;
    int linked;
    // Item id of the last pickup that was really made; it stays ITEM_NONE when every New_FX call
    // failed, and then no sound plays.
    int last = ITEM_NONE;
    // value goes to New_FX as the item's value and id as its item type, the same order
    // Drop_Carried_Item uses.
    void Drop(int id, int value, int value1 = 0, int value2 = 0) {
        if (New_FX(x, y, x, y, 13, anim_mode::ANIM_LOOP, 0.1f, 0.1f, 0.1f, 0.1f, 3, fx_type::FX_ITEM, 1.0f, value, id,
                   fx_state::FX_STATE_PLAIN, linked, 2, value1, value2))
            last = id;
    }
};

// Two kills in three drop nothing. Of the rest, r from 0 to 86 gives gold or ammo, 87 to 89 an
// apple, 90 to 94 a grenade, 95 to 97 a watch, and 98 to 99 a valuable.
void Enemy_Loot(dropper& d, const object& o, const needs& n) {
    if (Rand(3) != 0) return;
    const bool undead = o.sector == unit_type::UNIT_SKELETON || o.sector == unit_type::UNIT_DEAD_CHIEF;
    const int r = Rand(100);
    if (r <= 86) {
        // Each low ammo type whose gun the player owns adds 6. Shotgun shells also count against
        // undead even without the shotgun.
        const int pistol = n.pistol <= PISTOL_LOW && has_pistol ? 6 : 0;
        const int machine = n.machine <= MACHINE_LOW && has_machine ? 6 : 0;
        const int shotgun = n.shotgun <= SHOTGUN_LOW && (has_shotgun || undead) ? 6 : 0;
        const int rifle = n.rifle <= RIFLE_LOW && has_rifle ? 6 : 0;
        const int sum = pistol + machine + shotgun + rifle;
        // The chance of the gold branch over ammo: nothing low gives 100, so always gold; one low
        // type gives 60, two give 30, three or more give 0.
        const int threshold = sum == 0 ? 100 : sum == 6 ? 60 : sum == 12 ? 30 : 0;
        if (Rand(100) < threshold) {
            // Undead never give gold, others do half the time. Example: rank 2 gives base 50, so
            // 50 to 124 before the bonus; rank 5 and up start at 100.
            if (undead || Rand(2) == 0) return;
            const int base = o.rank <= 4 ? o.rank * 25 : 100;
            d.Drop(ITEM_GOLD, With_Gold_Bonus(Rand(75) + base));
            return;
        }
        // The gold branch is always taken when nothing is low, so at least one type is low here.
        // Pistol wins ties. Another type wins only when it alone is highest, so a tie between two
        // of the others keeps the random pick: 0 bread, 1 pistol, 2 shells, 3 machine, 4 rifle.
        int k = Rand(5);
        if (pistol >= machine && pistol >= shotgun && pistol >= rifle) k = 1;
        else if (shotgun > pistol && shotgun > machine && shotgun > rifle) k = 2;
        else if (machine > pistol && machine > shotgun && machine > rifle) k = 3;
        else if (rifle > pistol && rifle > shotgun && rifle > machine) k = 4;
        switch (k) {
            case 0: d.Drop(ITEM_BREAD, 30); break;
            case 1: d.Drop(ITEM_PISTOL_AMMO, 150); break;
            case 2: d.Drop(ITEM_SHOTGUN_AMMO, 60); break;
            case 3: d.Drop(ITEM_MACHINE_AMMO, 200); break;
            default: d.Drop(ITEM_RIFLE_AMMO, 32); break;
        }
    } else if (r <= 89) {
        d.Drop(ITEM_APPLE, 10);
    } else if (r <= 94) {
        d.Drop(ITEM_GRENADE, 1, 0, 1);
    } else if (r <= 97) {
        if (!undead) d.Drop(ITEM_WATCH, watch_kind::WATCH_SILVER);
    } else {
        using namespace level_id;
        using namespace valuable_kind;
        // Valuables come only on the listed levels; any other level drops nothing from this roll.
        const int k = Rand(5);
        if (Level_In({LVL_SUPPLIES, LVL_BUNKER_A, LVL_BUNKER_B, LVL_BUNKER_C, LVL_CAVE, LVL_PIRATE, LVL_BAY,
                      LVL_BOATYARD, LVL_SUB_PEN, LVL_CLIFFS, LVL_SECRET_LAB, LVL_BOTTOM_LAB})) {
            static const int HOUSEHOLD[5] = {VALUABLE_PLATE, VALUABLE_TEA_CUP, VALUABLE_PIGGY_BANK, VALUABLE_FLAG,
                                             VALUABLE_BOG_ROLL};
            d.Drop(ITEM_VALUABLE, HOUSEHOLD[k]);
        } else if (Level_In({LVL_VILLAGE, LVL_CELLAR, LVL_DUNGEON, LVL_TOWN, LVL_TANK_BOSS, LVL_HOUSE_TRAP,
                             LVL_HOUSE_TRAP1, LVL_HOUSE_TRAP2, LVL_UNDERGROUND, LVL_CINEMA, LVL_SCREENING})) {
            static const int PARLOUR[5] = {VALUABLE_POSTER, VALUABLE_PAINTING, VALUABLE_SNUFF_BOX,
                                           VALUABLE_GOLF_CLUBS, VALUABLE_BIBLE};
            d.Drop(ITEM_VALUABLE, PARLOUR[k]);
        }
    }
}

// A roll of 0 gives gold, 1 an apple, 2 ammo or food, and 3 a booby trap; rolls 4 to 12 give
// nothing.
void Crate_Loot(dropper& d, const needs& n) {
    const object* player = Sprite_At(ply_id);
    // Without a hero sprite, the stored player_health stands in for the health test.
    const int health = player ? player->score : player_health;
    const bool low_pistol = has_pistol && n.pistol <= PISTOL_LOW;
    int k = Rand(13);
    // An apple becomes gold at full health, or while the training mission is not closed.
    if (k == 1 && health == PLY_VITALITY) k = 0;
    if (k == 1 && main_mission[mission_id::MISSION_TRAINING] != mission_state::MISSION_CLOSED) k = 0;
    // Low pistol ammo overrides the roll, and the inner pick below is forced to pistol rounds.
    if (low_pistol) k = 2;
    switch (k) {
        case 0: d.Drop(ITEM_GOLD, With_Gold_Bonus(Rand(25) + 1)); break;
        case 1: d.Drop(ITEM_APPLE, 10); break;
        case 2: {
            // Each ammo type drops only if it is low; otherwise, and for j of 6 or 7, nothing
            // drops. j of 5 gives an apple or beans.
            int j = Rand(8);
            if (low_pistol) j = 1;
            if (j == 0 && n.machine <= MACHINE_LOW) d.Drop(ITEM_MACHINE_AMMO, 200);
            else if (j == 1 && n.pistol <= PISTOL_LOW) d.Drop(ITEM_PISTOL_AMMO, 150);
            else if (j == 2 && n.rifle <= RIFLE_LOW) d.Drop(ITEM_RIFLE_AMMO, 24);
            else if (j == 3 && n.shotgun <= SHOTGUN_LOW) d.Drop(ITEM_SHOTGUN_AMMO, 60);
            else if (j == 4 && n.grenade <= GRENADE_LOW) d.Drop(ITEM_GRENADE, 1, 0, 1);
            else if (j == 5) Rand(2) == 0 ? d.Drop(ITEM_APPLE, 10) : d.Drop(ITEM_BEANS, 15);
            break;
        }
        case 3:
            // No trap without a hero, nor on these levels.
            if (!player || Level_In({level_id::LVL_BASE, level_id::LVL_TRAINING, level_id::LVL_SUPPLIES,
                                     level_id::LVL_AIRFIELD}))
                break;
            // Two traps in three go off as a grenade blast at the crate, with a message to the
            // hero.
            if (Rand(3) != 0) {
                Shell_Landed(d.x, d.y, ply_id, 1, blast_kind::BLAST_GRENADE);
                player_calls.display_message(ply_id, message_id::MSG_BOOBY);
            }
            break;
        default: break;
    }
}

}  // namespace

// Makes the drop of the given kind for sprite index; an index with no sprite drops nothing.
void Spawn_Pickup(int index, int type) {
    const object* o = Sprite_At(index);
    if (!o) return;
    const needs n = Current_Needs();
    // Items fall at the centre of the sprite's collision box. Only enemy drops pass the sprite
    // index as the link; all others pass -1.
    dropper d{o->w + o->box_width / 2, o->z + o->box_height / 2, type == drop_kind::DROP_ENEMY ? index : -1};
    using namespace drop_kind;
    using namespace valuable_kind;
    switch (type) {
        case DROP_ENEMY: Enemy_Loot(d, *o, n); break;
        case DROP_GOLD_CROWN: d.Drop(ITEM_VALUABLE, VALUABLE_GOLD_CROWN); break;
        case DROP_AMMO:
            // One third shells, one third pistol rounds, one third nothing.
            switch (Rand(3)) {
                case 0: d.Drop(ITEM_SHOTGUN_AMMO, 40); break;
                case 1: d.Drop(ITEM_PISTOL_AMMO, 150); break;
                default: break;
            }
            break;
        case DROP_SHELLS: d.Drop(ITEM_SHOTGUN_AMMO, 6); break;
        case DROP_HEALTH_KIT: d.Drop(ITEM_HEALTH_KIT, 60); break;
        case DROP_CRATE: Crate_Loot(d, n); break;
        case DROP_SPARE_PARTS_A: d.Drop(ITEM_VALUABLE, VALUABLE_SPARE_PARTS_A); break;
        case DROP_SPARE_PARTS_B: d.Drop(ITEM_VALUABLE, VALUABLE_SPARE_PARTS_B); break;
        case DROP_SPARE_PARTS_C: d.Drop(ITEM_VALUABLE, VALUABLE_SPARE_PARTS_C); break;
        case DROP_APPLE:
            if (Rand(2) == 0) d.Drop(ITEM_APPLE, 10);
            break;
        case DROP_GOLD_TREE: d.Drop(ITEM_GOLD_APPLE, 10); break;
        case DROP_GOLD_SHOWER:
            // Half the time, four separate gold piles fall at one point.
            if (Rand(2) == 0)
                for (int i = 0; i < 4; ++i) d.Drop(ITEM_GOLD, With_Gold_Bonus(Rand(25) + 1));
            break;
        // The sprite's linked_sprite field is used as the valuable kind.
        case DROP_LINKED_VALUABLE: d.Drop(ITEM_VALUABLE, o->linked_sprite); break;
        case DROP_FOOD:
            if (Rand(2) == 0) d.Drop(ITEM_APPLE, 10);
            if (Rand(2) == 0) d.Drop(ITEM_BEANS, 15);
            break;
        case DROP_BOSS_AMMO:
            d.Drop(ITEM_PISTOL_AMMO, 60);
            d.Drop(ITEM_PISTOL_AMMO, 60);
            d.Drop(ITEM_SHOTGUN_AMMO, 40);
            break;
        case DROP_GRENADE: d.Drop(ITEM_GRENADE, 1); break;
        case DROP_PISTOL_AMMO: d.Drop(ITEM_PISTOL_AMMO, 50); break;
        default: break;
    }
    // One pickup sound for the whole drop, chosen by the last item made.
    if (d.last != ITEM_NONE) PickUp_Sfx(d.last);
}
