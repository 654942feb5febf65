// The inventory: stacking, placement of two-cell guns, eating against
// storing, refusals, removal and the state derived from the slots.
#include <vector>

#include "tests/player_fixture.h"

using namespace item_kind;
using Inventory = player_fixture::Player;

namespace {

// One slot's content, used both to preset slots and to state what they must hold afterwards: the
// slot index, the item id and the amount kept in player_inv_value.
struct slot_item {
    int slot, id, value;
};

// One stacking scenario: the slots filled beforehand, whether the rest of the inventory is padded
// out, what is offered on the ground, and the expected outcome.
struct stack_case {
    const char* what;
    std::vector<slot_item> before;
    bool crowded;  // every other slot is taken, except free_slot
    // With crowded set, -1 leaves no slot open besides the preset ones, because no slot index
    // equals -1.
    int free_slot;
    // The id and amount of the ground pickup, also passed as the item and value to Calculate_Item.
    int offered_id, offered;
    // Expected return of Calculate_Item and expected turn_off of the pickup; false means at least
    // part of the offer stayed on the ground.
    bool taken;
    // Only the listed slots are checked directly; the rest are covered only by the conservation
    // sum at the end of each case.
    std::vector<slot_item> after;
    int left_on_ground;  // read when not taken
};

// Worked example, first case: 30 rifle rounds meet stacks of 45 and 40; 5 and 10 top them up to 50
// each and 15 stay behind. The grenade case tops 10 up to 12, skips the full slot 1 and puts the
// last 2 in slot 2 as ITEM_GRENADE_INV.
const stack_case STACK_CASES[] = {
    {"two rifle stacks fill up, the rest stays on the ground", {{0, ITEM_RIFLE_AMMO, 45}, {1, ITEM_RIFLE_AMMO, 40}},
     true, -1, ITEM_RIFLE_AMMO, 30, false, {{0, ITEM_RIFLE_AMMO, 50}, {1, ITEM_RIFLE_AMMO, 50}}, 15},
    {"the second rifle stack takes the rest", {{0, ITEM_RIFLE_AMMO, 45}, {1, ITEM_RIFLE_AMMO, 10}}, true, -1,
     ITEM_RIFLE_AMMO, 30, true, {{0, ITEM_RIFLE_AMMO, 50}, {1, ITEM_RIFLE_AMMO, 35}}, 0},
    {"150 pistol rounds make a full stack and one of 30", {}, false, -1, ITEM_PISTOL_AMMO, 150, true,
     {{0, ITEM_PISTOL_AMMO, 120}, {1, ITEM_PISTOL_AMMO, 30}}, 0},
    {"150 pistol rounds with one free slot leave 30 lying", {}, true, 5, ITEM_PISTOL_AMMO, 150, false,
     {{5, ITEM_PISTOL_AMMO, 120}}, 30},
    {"gold above the cap goes to a free slot", {{0, ITEM_GOLD, 999990}}, true, 7, ITEM_GOLD, 20, true,
     {{0, ITEM_GOLD, 999999}, {7, ITEM_GOLD, 11}}, 0},
    {"gold above the cap with no free slot stays on the ground", {{0, ITEM_GOLD, 999990}}, true, -1, ITEM_GOLD, 20,
     false, {{0, ITEM_GOLD, 999999}}, 11},
    {"a full grenade stack is passed over", {{0, ITEM_GRENADE_INV, 10}, {1, ITEM_GRENADE_INV, 12}}, true, 2,
     ITEM_GRENADE, 4, true, {{0, ITEM_GRENADE_INV, 12}, {1, ITEM_GRENADE_INV, 12}, {2, ITEM_GRENADE_INV, 2}}, 0},
    {"a loose grenade id in a slot is kept as a stack", {{4, ITEM_GRENADE, 3}}, false, -1, ITEM_GRENADE, 1, true,
     {{4, ITEM_GRENADE_INV, 4}}, 0},
    {"a stack at its cap is not topped up", {{0, ITEM_SHOTGUN_AMMO, 80}}, false, -1, ITEM_SHOTGUN_AMMO, 8, true,
     {{0, ITEM_SHOTGUN_AMMO, 80}, {1, ITEM_SHOTGUN_AMMO, 8}}, 0},
};

// An offered ITEM_GRENADE is stored under ITEM_GRENADE_INV, as the grenade cases expect, so the
// conservation sum must look for that id. Every other id is stored as offered.
int Kept_As(int id) { return id == ITEM_GRENADE ? ITEM_GRENADE_INV : id; }

}  // namespace

TEST_F(Inventory, StacksFillInSlotOrderAndWhatDoesNotFitStaysOnTheGround) {
    for (const stack_case& c : STACK_CASES) {
        SCOPED_TRACE(c.what);
        // Each case starts from an emptied inventory, so stacks from one case cannot carry into
        // the next.
        Empty_Inventory();
        Hero();
        // Records the preset slots so the crowding loop below does not overwrite them.
        std::vector<int> keep;
        for (const slot_item& b : c.before) {
            Give(b.slot, b.id, b.value);
            keep.push_back(b.slot);
        }
        // Crowding puts a valuable into every slot that is neither preset nor free_slot, so the
        // offer can only go onto matching stacks or into free_slot.
        if (c.crowded) {
            for (int s = 0; s < INV_SLOTS; ++s) {
                bool skip = s == c.free_slot;
                for (int k : keep) skip = skip || k == s;
                if (!skip) Give(s, ITEM_VALUABLE, valuable_kind::VALUABLE_RUG);
            }
        }
        // Pickup returns the Fx index of the ground item; the same index is handed to
        // Calculate_Item so it can switch the pickup off or shrink its value.
        const int pk = Pickup(c.offered_id, c.offered);
        EXPECT_EQ(Calculate_Item(c.offered, c.offered_id, pk, 0, 0), c.taken);
        for (const slot_item& a : c.after) {
            EXPECT_EQ(player_inv[a.slot], a.id) << "slot " << a.slot;
            EXPECT_EQ(player_inv_value[a.slot], a.value) << "slot " << a.slot;
        }
        // A fully taken pickup is switched off; a refused or partly taken one stays on the ground.
        EXPECT_EQ(Fx[pk].turn_off, c.taken);
        if (!c.taken) {
            // A partly taken pickup keeps only the remainder, e.g. 15 of the 30 rifle rounds.
            EXPECT_EQ(Fx[pk].value, c.left_on_ground);
        }
        // Nothing of the amount offered is lost: what was stored plus what lies there.
        int stored = 0, stored_before = 0;
        // The crowding filler is ITEM_VALUABLE and no case offers a valuable, so only the offered
        // kind is summed here.
        for (int s = 0; s < INV_SLOTS; ++s)
            if (player_inv[s] == Kept_As(c.offered_id)) stored += player_inv_value[s];
        for (const slot_item& b : c.before) stored_before += b.value;
        // First case: 100 stored now, minus 85 stored before, plus 15 on the ground, gives the 30
        // offered. A taken pickup's value is not counted.
        EXPECT_EQ(stored - stored_before + (c.taken ? 0 : Fx[pk].value), c.offered);
    }
}

// The expected results imply rows of four slots: 3 and 4 are neighbouring numbers in different
// rows and are refused, while 2 and 3 are accepted. Where several pairs are free, the lowest one
// wins (5 over 9).
TEST_F(Inventory, TwoCellGunsTakeTwoFreeSlotsOfOneRow) {
    struct {
        std::vector<int> free_slots;
        int left;  // -1: refused
    } cases[] = {
        {{3, 7, 11, 15}, -1}, {{2, 3}, 2}, {{3, 4}, -1}, {{1, 2}, 1}, {{14, 15}, 14}, {{5, 6, 9, 10}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.free_slots));
        Empty_Inventory();
        // With an empty exception list every slot is filled; the loop below then reopens exactly
        // the listed free slots.
        Fill_Except(std::initializer_list<int>{});
        for (int s : c.free_slots) Clear_Slot(s);
        // Pickup index -1 means nothing lies on the ground; -1 for value1 and value2 asks for
        // default digits and clip.
        EXPECT_EQ(Calculate_Item(rifle_model::RIFLE_BRACKEN, ITEM_RIFLE, -1, -1, -1), c.left != -1);
        int cells = 0;
        // Weapon_Family maps both rifle cells to ITEM_RIFLE, so a refusal must leave zero rifle
        // cells and an acceptance exactly two.
        for (int s = 0; s < INV_SLOTS; ++s) cells += Weapon_Family(player_inv[s]) == ITEM_RIFLE;
        if (c.left == -1) {
            EXPECT_EQ(cells, 0);
            continue;
        }
        EXPECT_EQ(cells, 2);
        // The left cell takes the lower slot and the right cell the slot after it.
        EXPECT_EQ(player_inv[c.left], ITEM_RIFLE_LEFT);
        EXPECT_EQ(player_inv[c.left + 1], ITEM_RIFLE_RIGHT);
        // No digits given: the second special only; no clip given: a full one.
        for (int s : {c.left, c.left + 1}) {
            // Both cells carry the same model, digits and clip. 100000 is digit 6 set to 1, the
            // same value Give_Special returns in the item tests.
            EXPECT_EQ(player_inv_value[s], rifle_model::RIFLE_BRACKEN);
            EXPECT_EQ(player_inv_value1[s], 100000);
            EXPECT_EQ(player_inv_value2[s], 6);
        }
    }
}

TEST_F(Inventory, AGunKeepsTheDigitsAndClipItIsOfferedWith) {
    // A pistol fills a single slot, stored as ITEM_PISTOL_INV, and lands in slot 0 of the empty
    // inventory.
    EXPECT_TRUE(Calculate_Item(pistol_model::PISTOL_SABLE, ITEM_PISTOL, -1, 3021, 7));
    EXPECT_EQ(player_inv[0], ITEM_PISTOL_INV);
    EXPECT_EQ(player_inv_value[0], pistol_model::PISTOL_SABLE);
    EXPECT_EQ(player_inv_value1[0], 3021);
    EXPECT_EQ(player_inv_value2[0], 7);
    // A full clip of a gun offered with digits: capacity level 3 of a Sable is 20.
    EXPECT_TRUE(Calculate_Item(pistol_model::PISTOL_SABLE, ITEM_PISTOL, -1, 3000, -1));
    EXPECT_EQ(player_inv_value2[1], 20);
}

TEST_F(Inventory, FoodIsEatenWhileThePlayerIsThereAndStoredWithout) {
    struct {
        int id, offered, heals;
        bool* sound;
    } eaten[] = {
        {ITEM_BEANS, 99, 15, &beans_sfx}, {ITEM_APPLE, 50, 10, &apple_sfx}, {ITEM_BREAD, 1, 30, &apple_sfx}};
    for (const auto& e : eaten) {
        SCOPED_TRACE(e.id);
        Empty_Inventory();
        beans_sfx = apple_sfx = false;
        // The player starts at 20, which shows up in both hero.score and player_health.
        object& hero = Hero(0, 0, 20);
        const int pk = Pickup(e.id, e.offered);
        // Pointing the pickup target at this item lets the check below see that eating clears it.
        ply_pickup_target = pk;
        // The offered amounts do not decide the healing: 99 beans heal 15 and 1 bread heals 30, so
        // the amount healed follows the food kind.
        EXPECT_TRUE(Calculate_Item(e.offered, e.id, pk, 0, 0));
        EXPECT_EQ(hero.score, 20 + e.heals);
        EXPECT_EQ(player_health, 20 + e.heals);
        EXPECT_TRUE(*e.sound);
        EXPECT_TRUE(Fx[pk].turn_off);
        EXPECT_EQ(ply_pickup_target, -1);
        EXPECT_EQ(hud_target_health, ply_id);
        // Eating points the health display at the player for 1500 ticks from Now().
        EXPECT_EQ(hud_target_health_timer, Now() + 1500);
        EXPECT_FALSE(Has_This_Item(e.id, -1));
        // no_fx is still 1, so the pickup is the only effect and no flash was added.
        EXPECT_EQ(no_fx, 1) << "eating shows no pickup flash";
    }

    // The same food bought with no player about is kept; beans and kits at their fixed values.
    struct {
        int id, offered, stored;
    } kept[] = {{ITEM_BEANS, 99, 15}, {ITEM_HEALTH_KIT, 5, 60}, {ITEM_APPLE, 10, 10}, {ITEM_BREAD, 30, 30}};
    // With no player the same foods go to the inventory instead of being eaten.
    ply_id = -1;
    for (const auto& k : kept) {
        SCOPED_TRACE(k.id);
        Empty_Inventory();
        // Beans offered as 99 are stored as 15 and a kit offered as 5 is stored as 60. Value1 and
        // value2 are both offered as 4.
        EXPECT_TRUE(Calculate_Item(k.offered, k.id, -1, 4, 4));
        EXPECT_EQ(player_inv[0], k.id);
        EXPECT_EQ(player_inv_value[0], k.stored);
    }
    // After the loop slot 0 holds the bread case, so only bread's value1 is checked.
    EXPECT_EQ(player_inv_value1[0], 4) << "only beans and kits lose their other values";
}

TEST_F(Inventory, HealingStopsAtTheMaximum) {
    object& hero = Hero(0, 0, 55);
    PLY_VITALITY = 60;
    // Bread heals 30 from 55, which would reach 85, but the result is held to PLY_VITALITY of 60.
    // There is no pickup (-1), yet it is eaten because a player is present.
    EXPECT_TRUE(Calculate_Item(30, ITEM_BREAD, -1, 0, 0));
    EXPECT_EQ(hero.score, 60);
}

TEST_F(Inventory, GunPartsAreAlwaysUsedUpAndShowNoFlash) {
    // Gun parts are checked both without a player (ply_id -1) and with one.
    for (bool with_player : {false, true}) {
        SCOPED_TRACE(with_player);
        Empty_Inventory();
        ply_id = -1;
        if (with_player) Hero();
        switch_sfx = false;
        const int pk = Pickup(ITEM_GUN_PARTS, 3);
        // Gun parts are consumed in both runs: the pickup is switched off, nothing is stored, and
        // no_fx stays at 1, so no flash is added.
        EXPECT_TRUE(Calculate_Item(3, ITEM_GUN_PARTS, pk, 0, 0));
        EXPECT_TRUE(Fx[pk].turn_off);
        EXPECT_TRUE(switch_sfx);
        EXPECT_EQ(no_fx, 1);
        for (int s = 0; s < INV_SLOTS; ++s) EXPECT_EQ(player_inv[s], ITEM_NONE);
    }
}

TEST_F(Inventory, IdsThatAreNoItemsAndGunsWithoutStatsAreRefused) {
    Hero();
    struct {
        int id, value;
    } refused[] = {{12, 1}, {24, 100}, {46, 1}, {47, 1}, {ITEM_AMMO_CRATE, 1}, {99, 1}, {-3, 1},
                   {ITEM_RIFLE_LEFT, 0}, {ITEM_PISTOL_INV, 0}, {ITEM_RIFLE, 9}, {ITEM_PISTOL, -1},
                   {ITEM_MACHINE, 1}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.id);
        Empty_Inventory();
        const int pk = Pickup(r.id, r.value);
        EXPECT_FALSE(Calculate_Item(r.value, r.id, pk, -1, -1));
        // A refused pickup stays on the ground and writes no slot.
        EXPECT_FALSE(Fx[pk].turn_off);
        for (int s = 0; s < INV_SLOTS; ++s) EXPECT_EQ(player_inv[s], ITEM_NONE);
    }
}

TEST_F(Inventory, ASecondAmmunitionCrateIsRefused) {
    Hero();
    // This flag blocks only the ammunition crate; the ruby offered next is still accepted.
    has_crate_equipped = true;
    EXPECT_FALSE(Calculate_Item(valuable_kind::VALUABLE_AMMO_CRATE, ITEM_VALUABLE, -1, 0, 0));
    // Checked before the ruby goes in, so this query sees only what the refused crate offer might
    // have left.
    EXPECT_FALSE(Has_This_Item(ITEM_VALUABLE, -1));
    EXPECT_TRUE(Calculate_Item(valuable_kind::VALUABLE_RUBY, ITEM_VALUABLE, -1, 0, 0));
    has_crate_equipped = false;
    EXPECT_TRUE(Calculate_Item(valuable_kind::VALUABLE_AMMO_CRATE, ITEM_VALUABLE, -1, 0, 0));
    // Once the flag is cleared the crate is stored and found by its value.
    EXPECT_TRUE(Has_This_Item(ITEM_VALUABLE, valuable_kind::VALUABLE_AMMO_CRATE));
}

TEST_F(Inventory, ATakenPickupFlashesAndSoundsByKind) {
    Hero();
    // The pickup is Fx[0], so the flash created when it is taken is Fx[1] and no_fx becomes 2.
    const int gold = Pickup(ITEM_GOLD, 40, 0.5f, 0.7f);
    EXPECT_TRUE(Calculate_Item(40, ITEM_GOLD, gold, 0, 0));
    EXPECT_TRUE(coins1_sfx);
    ASSERT_EQ(no_fx, 2);
    const object& flash = Fx[1];
    EXPECT_EQ(flash.type, fx_type::FX_EFFECT);
    EXPECT_EQ(flash.linked_sprite, gold);
    // The flash sits 0.1/4 = 0.025 right of and below the pickup's corner and is 0.05 wide.
    EXPECT_FLOAT_EQ(flash.x, 0.5f + 0.1f / 4);
    EXPECT_FLOAT_EQ(flash.y, 0.7f + 0.1f / 4);
    EXPECT_FLOAT_EQ(flash.width, 0.05f);
    // current_gold holds a slot index: the gold went into slot 0 of the empty inventory.
    EXPECT_EQ(current_gold, 0);

    // Outside walk mode the arrays change without feedback.
    game_mode = game_mode_code::front;
    switch_sfx = false;
    const int ammo = Pickup(ITEM_RIFLE_AMMO, 5);
    EXPECT_TRUE(Calculate_Item(5, ITEM_RIFLE_AMMO, ammo, 0, 0));
    EXPECT_FALSE(switch_sfx);
    // no_fx rose by one, for the new pickup only, so front mode adds no flash and plays no sound.
    EXPECT_EQ(no_fx, 3);
}

TEST_F(Inventory, RemovingEmptiesSlotsWholeAndLetsGoOfWhatWasWorn) {
    // The rifle fills slots 4 and 5. current_weapon points at its right cell 5, and current_helmet
    // points at slot 9.
    Give_Gun(4, ITEM_RIFLE, rifle_model::RIFLE_HUNTER, 0, 10);
    Give(8, ITEM_HELMET_INV, armour_variant::ARMOUR_GOLD, 2);
    Give(9, ITEM_HELMET_INV, armour_variant::ARMOUR_GOLD, 3);
    Give(10, ITEM_BOOK, 75, book_kind::BOOK_EXPERIENCE);
    Give(11, ITEM_BOOK, 75, book_kind::BOOK_PISTOL_MANUAL);
    Give(12, ITEM_BOOK, 90, book_kind::BOOK_EXPERIENCE);
    current_weapon = 5;
    current_helmet = 9;

    // -1 matches any value or value1, so all three books count.
    EXPECT_EQ(Get_Number_Of_Item(ITEM_BOOK, -1, -1, false), 3);
    // Books 10 and 11 have value 75.
    EXPECT_EQ(Get_Number_Of_Item(ITEM_BOOK, 75, -1, true), 2);
    // Books 10 and 12 share BOOK_EXPERIENCE in value1.
    EXPECT_EQ(Get_Number_Of_Item(ITEM_BOOK, -1, book_kind::BOOK_EXPERIENCE, false), 2);

    // By its left cell the whole rifle goes, and the weapon pointer with it.
    Remove_Item(ITEM_RIFLE_LEFT, -1, -1, false);
    for (int s : {4, 5}) {
        EXPECT_EQ(player_inv[s], ITEM_NONE);
        EXPECT_EQ(player_inv_value2[s], 0);
    }
    EXPECT_EQ(current_weapon, -1);
    EXPECT_FALSE(has_rifle);

    // value1 picks the worn helmet; the other stays, and so does the pointer's sense.
    Remove_Item(ITEM_HELMET_INV, armour_variant::ARMOUR_GOLD, 3, false);
    EXPECT_EQ(player_inv[9], ITEM_NONE);
    EXPECT_EQ(player_inv[8], ITEM_HELMET_INV);
    EXPECT_EQ(current_helmet, -1);

    // Without remove_all only the first match; with it every one.
    Remove_Item(ITEM_BOOK, -1, book_kind::BOOK_EXPERIENCE, false);
    EXPECT_EQ(player_inv[10], ITEM_NONE);
    EXPECT_EQ(player_inv[12], ITEM_BOOK);
    // Slot 10 gets its book back, so the remove_all call below has three books to clear.
    Give(10, ITEM_BOOK, 75, book_kind::BOOK_EXPERIENCE);
    Remove_Item(ITEM_BOOK, -1, -1, true);
    for (int s : {10, 11, 12}) EXPECT_EQ(player_inv[s], ITEM_NONE);
    // The second argument matches the value, so gold helmets are still found and fire helmets are
    // not.
    EXPECT_TRUE(Has_This_Item(ITEM_HELMET_INV, armour_variant::ARMOUR_GOLD));
    EXPECT_FALSE(Has_This_Item(ITEM_HELMET_INV, armour_variant::ARMOUR_FIRE));
}

TEST_F(Inventory, CountersFlagsAndSpecialsFollowTheSlots) {
    Give(0, ITEM_PISTOL_AMMO, 40);
    Give(1, ITEM_PISTOL_AMMO, 25);
    // Digits 110000 set digits 5 and 6, the two specials that the flags below read as
    // armour-piercing and unlimited.
    Give(2, ITEM_PISTOL_INV, pistol_model::PISTOL_WESTON, 110000, 9);  // both specials
    Give(3, ITEM_GOLD, 100);
    // The shotgun fills slots 4 and 5 with a clip of 4, which is left out of the counts while the
    // pistol in slot 2 is equipped.
    Give_Gun(4, ITEM_SHOTGUN, shotgun_model::SHOTGUN_FARMERS, 0, 4);
    Give(6, ITEM_SHOTGUN_AMMO, 30);
    Give(7, ITEM_GOLD, 500);
    Give(8, ITEM_GRENADE_INV, 3);
    Give(9, ITEM_HEALTH_KIT, 60);
    Give(10, ITEM_FISH, 10);
    Give(11, ITEM_GOLD_APPLE, 5);
    Give(12, ITEM_VALUABLE, valuable_kind::VALUABLE_GAS_MASK);
    Give(13, ITEM_HELMET_INV, armour_variant::ARMOUR_BARBED, 0, 1);
    current_weapon = 2;
    current_helmet = 13;
    Calculate_Inventory();

    // 40 + 25 from the stacks plus the 9 in the equipped pistol's clip gives 74.
    EXPECT_EQ(INV_PISTOL_COUNT, 40 + 25 + 9) << "stacks and the equipped clip";
    EXPECT_EQ(INV_SHOTGUN_COUNT, 30) << "a clip counts only while equipped";
    EXPECT_EQ(INV_GRENADE_COUNT, 3);
    // The health kit's 60 plus the fish's 10 gives 70; the golden apple's 5 is left out.
    EXPECT_EQ(INV_HEALTH_COUNT, 70) << "the golden apple is no food here";
    // ply_ammo_cur mirrors the equipped pistol's clip of 9.
    EXPECT_EQ(ply_ammo_cur, 9);
    EXPECT_EQ(current_gold, 7) << "the later gold slot wins";
    EXPECT_TRUE(has_pistol && has_shotgun && has_grenade && has_pistol_equipped);
    EXPECT_FALSE(has_shotgun_equipped || has_rifle || has_machine || has_grenade_equipped);
    EXPECT_TRUE(has_armour_piercing && has_unlimited);
    EXPECT_FALSE(has_wideshot || has_double_barrel);
    // The gas mask is a valuable with no worn pointer, yet it counts as equipped. Thorns come from
    // the helmet in slot 13 that current_helmet points at; the next block clears the pointer and
    // thorns go with it.
    EXPECT_TRUE(has_gasmask_equipped);
    EXPECT_FALSE(has_firevest_equipped);
    EXPECT_TRUE(has_thorns);
    // Capacity and second special are taken from the equipped Weston and its digits 110000.
    EXPECT_EQ(GUN_CAPACITY, 12);
    EXPECT_EQ(GUN_SPECIAL2, 1);

    // The farmer's shotgun equipped: its specials, not the pistol's.
    Give_Gun(4, ITEM_SHOTGUN, shotgun_model::SHOTGUN_FARMERS, 110000, 4);
    current_weapon = 5;
    current_helmet = -1;
    // No Calculate_Inventory call follows: Remove_Item alone refreshes every counter and flag
    // checked below.
    Remove_Item(ITEM_GRENADE_INV, -1, -1, false);
    // Stack 30 plus the now-equipped clip of 4 gives 34; the pistol drops to 65 because its clip
    // of 9 is no longer equipped.
    EXPECT_EQ(INV_SHOTGUN_COUNT, 34);
    EXPECT_EQ(INV_PISTOL_COUNT, 65);
    EXPECT_TRUE(has_shotgun_equipped && has_wideshot && has_double_barrel);
    EXPECT_FALSE(has_armour_piercing || has_unlimited || has_pistol_equipped || has_thorns);
    EXPECT_TRUE(has_grenade) << "once found, grenades stay known";
    EXPECT_EQ(INV_GRENADE_COUNT, 0);

    // Nothing equipped: no stats left over from the last weapon.
    current_weapon = -1;
    // With no weapon equipped, the gun stats and the current clip are cleared, not left over from
    // the shotgun.
    Calculate_Inventory();
    EXPECT_EQ(GUN_FIREPOWER, 0);
    EXPECT_EQ(ply_ammo_cur, 0);
}

TEST_F(Inventory, TheFrontCountsOnlyStacks) {
    Give(0, ITEM_PISTOL_INV, pistol_model::PISTOL_WESTON, 0, 9);
    Give(1, ITEM_PISTOL_AMMO, 40);
    Give(2, ITEM_GRENADE_INV, 5);
    Give(3, ITEM_HEALTH_KIT, 60);
    current_weapon = 0;
    INV_HEALTH_COUNT = 77;
    // The front pass counts only stacks: the equipped pistol's 9 rounds are left out. The health
    // count is reset to 0 from the preset 77 although a kit is in slot 3.
    Calculate_Inventory_Front();
    EXPECT_EQ(INV_PISTOL_COUNT, 40);
    EXPECT_EQ(INV_GRENADE_COUNT, 5);
    EXPECT_EQ(INV_HEALTH_COUNT, 0);
}

TEST_F(Inventory, SlotPicturesShowKindModelAndWhatIsEquipped) {
    struct {
        int id, value, value1;
        bool equipped;
        int row;
    } rows[] = {
        {ITEM_RIFLE_LEFT, 0, 0, false, 9},    {ITEM_RIFLE_LEFT, 2, 0, false, 24},
        {ITEM_RIFLE_RIGHT, 0, 0, true, 11},   {ITEM_RIFLE_RIGHT, 3, 0, false, 25},
        {ITEM_SHOTGUN_RIGHT, 1, 0, true, 51}, {ITEM_MACHINE_RIGHT, 0, 0, true, 57},
        {ITEM_PISTOL_INV, 4, 0, false, 71},   {ITEM_PISTOL_INV, 3, 0, true, 28},
        {ITEM_HELMET_INV, 2, 0, true, 75},    {ITEM_BOOTS_INV, 5, 0, false, 32},
        {ITEM_GRENADE_INV, 12, 0, true, 98},  {ITEM_GRENADE_INV, 11, 0, false, 40},
        {ITEM_MEDAL_INV, 3, 1, true, 22},     {ITEM_WATCH, 2, 0, false, 70},
        {ITEM_BOOK, 75, 0, false, 29},        {ITEM_BOOK, 0, 2, false, 42},
        {ITEM_VALUABLE, 2, 0, false, 43},     {ITEM_VALUABLE, 9, 0, false, 77},
        {ITEM_VALUABLE, 28, 0, false, 96},    {ITEM_VALUABLE, 31, 0, false, 99},
        {ITEM_GOLD, 249, 0, false, 1},        {ITEM_GOLD, 1000, 0, false, 3},
        {ITEM_RIFLE_AMMO, 50, 0, false, 6},   {ITEM_RIFLE_AMMO, 7, 0, false, 5},
        {ITEM_MACHINE_AMMO, 16, 0, false, 58}, {ITEM_SHOTGUN_AMMO, 80, 0, false, 54},
        {ITEM_PISTOL_AMMO, 11, 0, false, 15}, {ITEM_BEANS, 15, 0, false, 7},
        {ITEM_BREAD, 30, 0, false, 73},       {ITEM_CARD, 4, 0, false, 61},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "id " << r.id << " value " << r.value);
        EXPECT_EQ(Slot_Picture(r.id, r.value, r.value1, r.equipped), r.row);
    }
}

TEST_F(Inventory, TheSlotObjectsAndTheCarriedItemAreDrawn) {
    Give_Gun(0, ITEM_RIFLE, rifle_model::RIFLE_BRACKEN, 0, 6);
    Give(2, ITEM_PISTOL_AMMO, 120);
    current_weapon = 1;
    // Slot 5 is empty but preset visible, to check that Calculate_Inventory hides it again.
    hud[hud_index::HUD_INV_0 + 5].alpha = 1.0f;  // an emptied slot still shown
    mouse_grabbed = true;
    // A shotgun held by the mouse is drawn in two cells, HUD_CARRIED and HUD_CARRIED_RIGHT.
    mouse_inv = ITEM_SHOTGUN;
    mouse_inv_value = shotgun_model::SHOTGUN_COMBAT;
    // Calculate_Inventory also refreshes the HUD: slot pictures, alphas, the cursor and the
    // carried item.
    Calculate_Inventory();
    EXPECT_EQ(hud[hud_index::HUD_INV_0 + 0].anim, 9);
    EXPECT_EQ(hud[hud_index::HUD_INV_0 + 1].anim, 11);
    EXPECT_EQ(hud[hud_index::HUD_INV_0 + 2].anim, 16);
    EXPECT_EQ(hud[hud_index::HUD_INV_0 + 2].alpha, 1.0f);
    EXPECT_EQ(hud[hud_index::HUD_INV_0 + 5].alpha, 0.0f);
    // While an item is held the cursor is hidden.
    EXPECT_EQ(hud[hud_index::HUD_CURSOR].alpha, 0.0f);
    EXPECT_EQ(hud[hud_index::HUD_CARRIED].alpha, 1.0f);
    EXPECT_EQ(hud[hud_index::HUD_CARRIED].anim, 49);
    EXPECT_EQ(hud[hud_index::HUD_CARRIED_RIGHT].alpha, 1.0f);
    EXPECT_EQ(hud[hud_index::HUD_CARRIED_RIGHT].anim, 50);

    mouse_grabbed = false;
    // Letting go shows the cursor and hides both carried cells.
    Calculate_Inventory();
    EXPECT_EQ(hud[hud_index::HUD_CURSOR].alpha, 1.0f);
    EXPECT_EQ(hud[hud_index::HUD_CARRIED].alpha, 0.0f);
    EXPECT_EQ(hud[hud_index::HUD_CARRIED_RIGHT].alpha, 0.0f);
}

TEST_F(Inventory, CarriedPicturesDifferFromSlotsWhereTheyShould) {
    struct {
        int id, value, value1, row, right;
    } rows[] = {
        {ITEM_RIFLE, 1, 0, 9, 10},         {ITEM_RIFLE_WAS_EQUIPPED, 2, 0, 24, 25},
        {ITEM_MACHINE, 0, 0, 55, 56},      {ITEM_PISTOL_WAS_EQUIPPED, 0, 0, 12, -1},
        {ITEM_HELMET, 4, 0, 30, -1},       {ITEM_HELMET_WAS_EQUIPPED, 2, 0, 74, -1},
        {ITEM_GRENADE, 12, 0, 97, -1},     {ITEM_BOOTS, 5, 0, 32, -1},
        {ITEM_MEDAL_WAS_EQUIPPED, 9, 2, 21, -1}, {ITEM_GOLD, 499999, 0, 2, -1},
        {ITEM_GOLD, 999999, 0, 3, -1},     {ITEM_GOLD, 499998, 0, 1, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "id " << r.id << " value " << r.value);
        // right starts at 0 so the checks below show it is always written, with -1 for single-cell
        // items.
        int right = 0;
        // Gold rows step with the amount: 499998 gives 1, 499999 gives 2 and 999999 gives 3.
        EXPECT_EQ(Carried_Picture(r.id, r.value, r.value1, right), r.row);
        EXPECT_EQ(right, r.right);
    }
}

TEST_F(Inventory, TheMouseCellIsHeldToTheMap) {
    // A map at least two cells wide and high keeps the clamped cases below apart from the first
    // one.
    ASSERT_GT(MAP_WIDTH, 1);
    ASSERT_GT(MAP_HEIGHT, 1);
    map_startX = map_startY = 0;
    struct {
        float x, y;
        int column, row;
    } cases[] = {
        {0.05f, 0.15f, 0, 1},
        {MAP_WIDTH / 10.0f, 0.0f, MAP_WIDTH - 1, 0},
        {MAP_WIDTH / 10.0f + 3.0f, MAP_HEIGHT / 10.0f, MAP_WIDTH - 1, MAP_HEIGHT - 1},
        {-0.5f, -2.0f, 0, 0},
    };
    for (const auto& c : cases) {
        mouseX = c.x;
        mouseY = c.y;
        Get_Mouse_Row();
        EXPECT_EQ(mouse_row_x, c.column) << c.x;
        EXPECT_EQ(mouse_row_y, c.row) << c.y;
        // With map_startX and map_startY at 0, the flat index is row times MAP_HEIGHT plus column,
        // e.g. MAP_HEIGHT for column 0, row 1.
        EXPECT_EQ(mouse_row, c.row * MAP_HEIGHT + c.column);
    }
}
