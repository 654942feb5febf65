// Weapons: stats by model and upgrade digits, reloading, the wheel and the
// grenade key, and taking a pickup within reach.
#include "tests/player_fixture.h"

using namespace item_kind;
using Weapons = player_fixture::Player;

namespace {

// Puts a gun of family into slot (a two-cell one with its right cell there).
void Gun_In(int slot, int family, int model, int digits, int clip = 0) {
    // Pistols and grenades take one cell; the other families take two, so the gun is given at slot
    // - 1 and its right cell lands on slot.
    if (family == ITEM_PISTOL || family == ITEM_GRENADE) {
        Weapons::Give(slot, family == ITEM_PISTOL ? ITEM_PISTOL_INV : ITEM_GRENADE_INV, model, digits, clip);
    } else {
        Weapons::Give_Gun(slot - 1, family, model, digits, clip);
    }
}

}  // namespace

TEST_F(Weapons, StatsComeFromTheModelsRowAtItsDigits) {
    // Type n takes its level from the n-th decimal digit of digits, counted from the right: 5000
    // with type 4 reads 5; 4005 reads 5 for type 1 and 4 for type 4.
    struct {
        int family, model, digits, type, expected;
    } cases[] = {
        {ITEM_RIFLE, rifle_model::RIFLE_BRACKEN, 3, 1, 80},
        {ITEM_RIFLE, rifle_model::RIFLE_BRACKEN, 5000, 4, 16},
        {ITEM_RIFLE, rifle_model::RIFLE_HUNTER, 10, 2, 1030},
        {ITEM_RIFLE, rifle_model::RIFLE_HUNTER, 200, 3, 1330},
        {ITEM_MACHINE, machine_model::MACHINE_HALBERD, 200, 3, 1570},
        {ITEM_MACHINE, machine_model::MACHINE_HALBERD, 4000, 4, 120},
        {ITEM_SHOTGUN, shotgun_model::SHOTGUN_COMBAT, 0, 1, 50},
        {ITEM_SHOTGUN, shotgun_model::SHOTGUN_COMBAT, 0, 3, 3030},
        {ITEM_SHOTGUN, shotgun_model::SHOTGUN_FARMERS, 5005, 4, 18},
        {ITEM_SHOTGUN, shotgun_model::SHOTGUN_FARMERS, 10000, 5, 1},
        {ITEM_SHOTGUN, shotgun_model::SHOTGUN_FARMERS, 10000, 6, 0},
        {ITEM_PISTOL, pistol_model::PISTOL_MOOR, 20, 2, 270},
        {ITEM_PISTOL, pistol_model::PISTOL_SABLE, 4005, 1, 35},
        {ITEM_PISTOL, pistol_model::PISTOL_SABLE, 4005, 4, 24},
        {ITEM_PISTOL, pistol_model::PISTOL_MOOR_K, 5, 1, 19},
        {ITEM_PISTOL, pistol_model::PISTOL_MOOR_TRAINING, 5000, 4, 36},
        {ITEM_PISTOL, pistol_model::PISTOL_WESTON, 100000, 6, 1},
        // Digits beyond a row's levels read as its top level.
        {ITEM_MACHINE, machine_model::MACHINE_HALBERD, 99, 2, 120},
        {ITEM_MACHINE, machine_model::MACHINE_HALBERD, 99, 1, 12},
        {ITEM_RIFLE, rifle_model::RIFLE_BRACKEN, 700, 3, 1500},
        {ITEM_PISTOL, pistol_model::PISTOL_WESTON, 9000, 4, 24},
        {ITEM_PISTOL, pistol_model::PISTOL_WESTON, 900000, 6, 1},
        // Every grenade stack throws by the grenade row.
        {ITEM_GRENADE, 5, 3, 1, 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "family " << c.family << " model " << c.model << " digits " << c.digits
                                        << " type " << c.type);
        // Emptied for each case so slot 7 holds only this gun.
        Empty_Inventory();
        Gun_In(7, c.family, c.model, c.digits);
        // For two-cell families slot 7 is the gun's right cell, and the stats are read from it.
        EXPECT_EQ(Get_Weapon_Stats(7, c.type), (float)c.expected);
    }
}

TEST_F(Weapons, TypeZeroWritesTheStatGlobals) {
    // 111111 puts all six types at level 1; type 0 returns 0 and fills the six GUN_ globals
    // instead.
    Gun_In(1, ITEM_SHOTGUN, shotgun_model::SHOTGUN_FARMERS, 111111);
    EXPECT_EQ(Get_Weapon_Stats(1, 0), 0.0f);
    EXPECT_EQ(GUN_FIREPOWER, 45);
    EXPECT_EQ(GUN_FIRERATE, 630);
    EXPECT_EQ(GUN_RELOAD, 2330);
    EXPECT_EQ(GUN_CAPACITY, 8);
    EXPECT_EQ(GUN_SPECIAL, 1);
    EXPECT_EQ(GUN_SPECIAL2, 1);
}

TEST_F(Weapons, NoRowMeansNoStatsNeverTheLastWeaponsOnes) {
    Gun_In(1, ITEM_MACHINE, machine_model::MACHINE_HALBERD, 5);
    // Fills the globals from a real row first (firepower 12), so the zeroes later show they are
    // cleared rather than kept.
    Get_Weapon_Stats(1, 0);
    ASSERT_EQ(GUN_FIREPOWER, 12);
    // A shotgun model without a row, a slot with no weapon, a slot off the inventory.
    Give(4, ITEM_SHOTGUN_RIGHT, 7);
    // -1 and 16 lie outside the inventory's slots.
    for (int slot : {4, 9, -1, 16}) {
        SCOPED_TRACE(slot);
        for (int type = 1; type <= 6; ++type) EXPECT_EQ(Get_Weapon_Stats(slot, type), 0.0f);
    }
    Get_Weapon_Stats(4, 0);
    EXPECT_EQ(GUN_FIREPOWER, 0);
    EXPECT_EQ(GUN_CAPACITY, 0);
}

namespace {

// The hero with a Weston pistol in slot 2 holding clip rounds (capacity 12)
// and pistol rounds in slot 5, equipped.
object& Armed_Hero(int clip, int rounds, int digits = 0) {
    object& hero = Weapons::Hero(0.5f, 0.5f);
    Gun_In(2, ITEM_PISTOL, pistol_model::PISTOL_WESTON, digits, clip);
    if (rounds > 0) Weapons::Give(5, ITEM_PISTOL_AMMO, rounds);
    // Slot 2 becomes the equipped weapon.
    current_weapon = 2;
    Calculate_Inventory();
    return hero;
}

}  // namespace

TEST_F(Weapons, AReloadTakesTheGunsTimeOrAMomentWithAFullClip) {
    struct {
        int clip, lasts;
    } cases[] = {{12, 200}, {20, 200}, {3, 1730}, {0, 1730}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        Empty_Inventory();
        reloading = false;
        next_weapon = -1;
        // Set beforehand to see the reload clear it.
        switched_weapon = true;
        object& hero = Armed_Hero(c.clip, 40);
        // A firing target and a looping animation that the reload must cancel.
        hero.fire_target = 5;
        hero.anim_state = anim_mode::ANIM_LOOP;
        Reload_Gun();
        EXPECT_TRUE(reloading);
        EXPECT_TRUE(reload_go_ahead);
        EXPECT_EQ(weapon_type, ITEM_PISTOL);
        // 101 marks the pending change as a reload, which the upkeep runs through the same panel
        // slide as a switch.
        EXPECT_EQ(next_weapon, 101);
        EXPECT_FALSE(switched_weapon);
        EXPECT_EQ(ply_reload_timer, Now() + c.lasts);
        EXPECT_EQ(next_weapon_timer, ply_reload_timer);
        EXPECT_EQ(hero.fire_target, -1);
        EXPECT_EQ(hero.anim_state, anim_mode::ANIM_STOP);
        EXPECT_TRUE(hero.update);
    }
    // Asked again while it runs: nothing changes.
    const int ends = ply_reload_timer;
    // 300 ms in, the 1730 ms reload is still running.
    Clock_Fake_Advance(300);
    Reload_Gun();
    EXPECT_EQ(ply_reload_timer, ends);
}

TEST_F(Weapons, NoReloadOverTheHudWhenLockedOrUnarmed) {
    struct {
        const char* what;
        void (*arrange)();
    } cases[] = {
        {"pointer over a HUD panel", [] { hud_corner = false; }},
        {"player locked", [] { lock_player = true; }},
        {"no weapon equipped", [] { current_weapon = -1; }},
        {"player dead", [] { sprite[ply_id].score = 0; }},
        {"not walking", [] { game_mode = game_mode_code::front; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Empty_Inventory();
        // Resets each condition the cases break, so only the one set by arrange blocks the reload.
        hud_corner = true;
        lock_player = false;
        game_mode = game_mode_code::walk;
        Armed_Hero(3, 40);
        c.arrange();
        Reload_Gun();
        EXPECT_FALSE(reloading);
        EXPECT_EQ(next_weapon, -1);
    }
}

TEST_F(Weapons, WithoutAmmunitionTheGunClicksAndTheClickIsUsedUp) {
    Armed_Hero(0, 0);
    // Both left-button flags are set; the failed reload consumes them.
    mouseleft = mouseheld = true;
    Reload_Gun();
    EXPECT_FALSE(reloading);
    EXPECT_FALSE(reload_go_ahead);
    EXPECT_TRUE(click_sfx);
    EXPECT_FALSE(mouseleft);
    EXPECT_FALSE(mouseheld);

    // By the right button the left click is left alone.
    mouseleft = mouseright = true;
    Reload_Gun();
    EXPECT_TRUE(mouseleft);

    // Another family's rounds do not count; the unlimited pistol needs none.
    Give(6, ITEM_RIFLE_AMMO, 50);
    Reload_Gun();
    EXPECT_FALSE(reloading);
    // After Bit_Shift(2, 6, 1) on the gun's slot, the reload starts with no pistol rounds, as for
    // the unlimited pistol.
    Bit_Shift(2, 6, 1);
    Reload_Gun();
    EXPECT_TRUE(reloading);
}

TEST_F(Weapons, TheClipIsFilledFromStacksInSlotOrder) {
    Hero();
    Give(0, ITEM_RIFLE_AMMO, 3);
    // A rifle in cells 1 and 2 holding 1 round; capacity 6, so 5 more are needed.
    Gun_In(2, ITEM_RIFLE, rifle_model::RIFLE_BRACKEN, 0, 1);  // capacity 6
    Give(3, ITEM_RIFLE_AMMO, 10);
    Give(4, ITEM_PISTOL_AMMO, 10);
    current_weapon = 2;
    // 3 come from slot 0, then 2 from slot 3 (10 → 8); the pistol rounds in slot 4 are never
    // taken.
    EXPECT_EQ(Reload_Clip(), 5);
    EXPECT_EQ(player_inv[0], ITEM_NONE) << "an emptied stack is removed";
    EXPECT_EQ(player_inv_value1[0], 0);
    EXPECT_EQ(player_inv_value[3], 8);
    EXPECT_EQ(player_inv_value[4], 10);
    EXPECT_EQ(player_inv_value2[1], 6) << "both cells carry the clip";
    EXPECT_EQ(player_inv_value2[2], 6);
    EXPECT_EQ(weapon_type, ITEM_RIFLE);

    // Too few rounds: all of them go in.
    Empty_Inventory();
    // A Sable with 4 in the clip and only 2 rounds carried: both go in, the clip reaches 6 and the
    // stack is removed.
    Gun_In(9, ITEM_PISTOL, pistol_model::PISTOL_SABLE, 0, 4);
    Give(12, ITEM_PISTOL_AMMO, 2);
    current_weapon = 9;
    EXPECT_EQ(Reload_Clip(), 2);
    EXPECT_EQ(player_inv_value2[9], 6);
    EXPECT_EQ(player_inv[12], ITEM_NONE);
}

TEST_F(Weapons, TheUnlimitedPistolReloadsToItsOwnCapacityWithoutRounds) {
    for (int model : {pistol_model::PISTOL_WESTON, pistol_model::PISTOL_MOOR_TRAINING}) {
        SCOPED_TRACE(model);
        Empty_Inventory();
        // 102000: digit 4 is 2 (capacity level 2) and digit 6 is 1.
        Gun_In(0, ITEM_PISTOL, model, 102000, 3);  // capacity level 2
        // Rounds are carried to show the fill does not take them.
        Give(1, ITEM_PISTOL_AMMO, 50);
        current_weapon = 0;
        const int capacity = (int)Get_Weapon_Stats(0, 4);
        ASSERT_NE(capacity, 24);
        // The clip goes from 3 up to capacity, so capacity - 3 rounds count as loaded.
        EXPECT_EQ(Reload_Clip(), capacity - 3);
        EXPECT_EQ(player_inv_value2[0], capacity);
        EXPECT_EQ(player_inv_value[1], 50);
    }
    // The second special on another model is no unlimited pistol.
    Empty_Inventory();
    // A Sable with digit 6 set and no rounds carried loads nothing.
    Gun_In(0, ITEM_PISTOL, pistol_model::PISTOL_SABLE, 100000, 3);
    current_weapon = 0;
    EXPECT_EQ(Reload_Clip(), 0);
}

namespace {

// Pistol in 0, grenades in 3, a rifle in 5-6, rounds in 9, a pistol in 12.
void Wheel_Inventory() {
    Weapons::Give(0, ITEM_PISTOL_INV, 0);
    Weapons::Give(3, ITEM_GRENADE_INV, 2);
    Weapons::Give_Gun(5, ITEM_RIFLE, 0, 0, 0);
    Weapons::Give(9, ITEM_PISTOL_AMMO, 30);
    Weapons::Give(12, ITEM_PISTOL_WAS_EQUIPPED, 1);
}

}  // namespace

TEST_F(Weapons, TheWheelPicksTheNextWeaponEachWay) {
    struct {
        int current, direction, next;
    } cases[] = {
        {-1, 0, -1},  // nothing equipped, wheel up: slot 0 is never looked at
        {-1, 1, 0},   // wheel down from slot 0
        {6, 0, 3},    // the rifle's left cell is not a stop
        {3, 0, -1},   // the pistol in slot 0 is never chosen by wheel up
        {6, 1, 12},
        {12, 1, -1},
        {0, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.current << " direction " << c.direction);
        Empty_Inventory();
        Hero();
        Wheel_Inventory();
        current_weapon = c.current;
        next_weapon = -1;
        // Timer 0 and switched_weapon true, so a chosen weapon can be seen resetting both.
        next_weapon_timer = 0;
        switched_weapon = true;
        Scroll_Next_Weapon(c.direction);
        EXPECT_EQ(next_weapon, c.next);
        if (c.next != -1) {
            // The switch is due 50 ms from now, the same delay the upkeep's panel test waits out.
            EXPECT_EQ(next_weapon_timer, Now() + 50);
            EXPECT_FALSE(switched_weapon);
        }
    }
}

TEST_F(Weapons, TheWheelWaitsForAPendingSwitchAReloadAndOpenBoxes) {
    struct {
        const char* what;
        void (*arrange)();
    } cases[] = {
        {"switch pending", [] { next_weapon = 3; }},
        {"reloading", [] { reloading = true; }},
        {"message box open", [] { quit_active = true; }},
        {"player locked", [] { lock_player = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Empty_Inventory();
        Hero();
        Wheel_Inventory();
        next_weapon = -1;
        // Each case starts unblocked; arrange adds exactly one block.
        reloading = quit_active = lock_player = false;
        current_weapon = 6;
        c.arrange();
        // Compared with the value after arrange, since the switch-pending case sets next_weapon
        // itself.
        const int before = next_weapon;
        Scroll_Next_Weapon(1);
        EXPECT_EQ(next_weapon, before);
    }
}

TEST_F(Weapons, TheGrenadeKeyChoosesTheHighestStack) {
    Hero();
    // With no grenades carried, nothing is chosen.
    Check_For_Grenade();
    EXPECT_EQ(next_weapon, -1);
    Give(3, ITEM_GRENADE_INV, 4);
    Give(10, ITEM_GRENADE_INV, 1);
    Give(14, ITEM_GRENADE_WAS_EQUIPPED, 1);
    Check_For_Grenade();
    // Slot 10 wins over slot 3 although slot 3 holds more, and slot 14's was-equipped item is not
    // chosen.
    EXPECT_EQ(next_weapon, 10);
    EXPECT_EQ(next_weapon_timer, Now() + 50);
}

TEST_F(Weapons, APickupWithinReachIsTaken) {
    struct {
        float dx;
        bool taken;
    } cases[] = {{0.0f, true}, {0.15f, true}, {0.2f, true}, {0.21f, false}, {-0.3f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        Empty_Inventory();
        object& hero = Hero();
        hero.w = hero.z = 0.25f;
        hero.box_width = hero.box_height = 0.5f;  // box centre (0.5, 0.5)
        // Only the horizontal offset dx differs between cases.
        const int pk = Pickup(ITEM_RIFLE_AMMO, 5, 0.5f + c.dx - 0.05f, 0.45f);
        ply_pickup_target = pk;
        // flash_on points at the pickup, so a taken pickup shows as flash_on -1.
        flash_on = Combined_From_Fx(pk);
        mouseleft = true;
        bump_player = false;
        Pickup_Check(ply_id, pk, 0);
        EXPECT_EQ(Has_This_Item(ITEM_RIFLE_AMMO, 5), c.taken);
        EXPECT_EQ(ply_pickup_target, c.taken ? -1 : pk);
        EXPECT_EQ(flash_on, c.taken ? -1 : Combined_From_Fx(pk));
        EXPECT_EQ(bump_player, c.taken);
        // A taken pickup consumes the left click; a missed one leaves it set.
        EXPECT_EQ(mouseleft, !c.taken);
    }
}

TEST_F(Weapons, APickupAlreadyTakenOrNotThereIsLeftAlone) {
    Hero(0.5f, 0.5f);
    const int pk = Pickup(ITEM_RIFLE_AMMO, 5, 0.45f, 0.45f);
    // Already turned off, so it must not be taken.
    Fx[pk].turn_off = true;
    Pickup_Check(ply_id, pk, 0);
    Pickup_Check(ply_id, -1, 0);
    // -1 and MAX_FX + 3 fall outside the effect array.
    Pickup_Check(ply_id, MAX_FX + 3, 0);
    EXPECT_FALSE(Has_This_Item(ITEM_RIFLE_AMMO, -1));
}

TEST_F(Weapons, OutOfAmmoTellsWhetherTheFamilysRoundsAreCarried) {
    Gun_In(1, ITEM_SHOTGUN, shotgun_model::SHOTGUN_COMBAT, 0);
    current_weapon = 1;
    // No shotgun rounds carried, so the result is false.
    EXPECT_FALSE(Out_Of_Ammo());
    EXPECT_EQ(weapon_type, ITEM_SHOTGUN);
    Give(8, ITEM_SHOTGUN_AMMO, 1);
    // Once a shotgun stack is carried, the result is true.
    EXPECT_TRUE(Out_Of_Ammo());
}
