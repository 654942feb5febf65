/*
 * Builds the fixed tables of unit sheets and leg sheets that the generator draws, and looks up a
 * unit sheet by name. Each table is filled once, on the first call, and then returned by
 * reference, so references into it stay valid for the rest of the run. Unit_Sheets holds seventeen
 * hand-written entries followed by twenty network-player entries made in a loop. Unit_Sheet_Named
 * scans that vector and falls back to entry 0, the plain gunner that UNIT_SHEET_GUNNER names.
 */
#include "tools/gen/gen_units.h"

#include <cstring>

namespace {
// These are shared colours. NONE is the default stripe and also the hat colour of the two
// dog-bodied sheets, and SKIN2 is used only for the monkey.
constexpr Rgb SKIN = {232, 188, 150}, SKIN2 = {190, 140, 100}, HAIR = {80, 56, 36}, NONE = {0, 0, 0};

// Builds a soldier-bodied style that always has HAIR. The trailing defaults mean no stripe, normal
// size, dry land and the common skin, so most rows only need to name a uniform, a hat and a
// weapon.
Unit_Style Soldier(Rgb uniform, Unit_Hat hat, Rgb hat_colour, Unit_Weapon w, Rgb stripe = NONE, float scale = 1.0f,
                   bool wading = false, Rgb skin = SKIN) {
    return {BODY_SOLDIER, uniform, skin, HAIR, hat_colour, stripe, hat, w, scale, wading};
}
}  // namespace

const std::vector<Unit_Sheet>& Unit_Sheets() {
    // This is a function-local static filled by a lambda, so the build runs once, on the first
    // call, and every later call gets the same vector.
    static const std::vector<Unit_Sheet> sheets = [] {
        const Rgb olive = {86, 112, 58}, helmet = {70, 92, 48}, red = {200, 40, 40};
        std::vector<Unit_Sheet> v = {
            // Enemies (their pose sheet copies the first one's look).
            {"data/chars/gunner", Soldier({120, 124, 128}, HAT_HELMET, {90, 94, 98}, WEAPON_RIFLE), false},
            {"data/chars/chief", Soldier({50, 60, 100}, HAT_CAP, {40, 46, 80}, WEAPON_PISTOL, {220, 190, 60}), false},
            {"data/chars/general", Soldier({70, 50, 50}, HAT_CAP, {150, 30, 30}, WEAPON_PISTOL, {240, 210, 80}), false},
            {"data/chars/sailor", Soldier({230, 232, 236}, HAT_SAILOR, {240, 240, 245}, WEAPON_RIFLE, {40, 60, 140}), false},
            {"data/chars/elite", Soldier({40, 42, 46}, HAT_HOOD, {30, 30, 34}, WEAPON_RIFLE, {160, 30, 30}), false},
            {"data/chars/shield", Soldier({96, 100, 120}, HAT_HELMET, {60, 64, 80}, WEAPON_SHIELD), false},
            {"data/chars/mortar", Soldier({140, 120, 90}, HAT_HELMET, {110, 96, 70}, WEAPON_MORTAR), false},
            {"data/chars/heavy", Soldier({120, 40, 36}, HAT_HELMET, {70, 30, 28}, WEAPON_MACHINE, NONE, 1.12f), false},
            {"data/chars/dog", {BODY_DOG, {150, 100, 56}, SKIN, HAIR, NONE, NONE, HAT_NONE, WEAPON_NONE, 1, false}, false},
            {"data/chars/monkey", {BODY_DOG, {110, 70, 40}, SKIN2, HAIR, NONE, NONE, HAT_NONE, WEAPON_NONE, 1, false}, false},
            // The buddy: khaki with a red scarf.
            {"data/chars/buddy", Soldier({150, 130, 80}, HAT_HELMET, {110, 100, 60}, WEAPON_RIFLE, red), false},
            {"data/chars/buddy_wading", Soldier({150, 130, 80}, HAT_HELMET, {110, 100, 60}, WEAPON_RIFLE, red, 1, true), false},
            // The player: no weapon (also grenades), rifle or shotgun, pistol,
            // in water or carrying the crate, machine gun.
            {"data/chars/player", Soldier(olive, HAT_HELMET, helmet, WEAPON_NONE), true},
            {"data/chars/player_rifle", Soldier(olive, HAT_HELMET, helmet, WEAPON_RIFLE), true},
            {"data/chars/player_pistol", Soldier(olive, HAT_HELMET, helmet, WEAPON_PISTOL), true},
            {"data/chars/player_wading", Soldier(olive, HAT_HELMET, helmet, WEAPON_NONE, NONE, 1, true), true},
            {"data/chars/player_mg", Soldier(olive, HAT_HELMET, helmet, WEAPON_MACHINE), true},
        };
        // Network players 1..4 in their colours, the same five variants.
        static const char* names[4][5] = {
            {"data/chars/net1", "data/chars/net1_rifle", "data/chars/net1_pistol", "data/chars/net1_wading", "data/chars/net1_mg"},
            {"data/chars/net2", "data/chars/net2_rifle", "data/chars/net2_pistol", "data/chars/net2_wading", "data/chars/net2_mg"},
            {"data/chars/net3", "data/chars/net3_rifle", "data/chars/net3_pistol", "data/chars/net3_wading", "data/chars/net3_mg"},
            {"data/chars/net4", "data/chars/net4_rifle", "data/chars/net4_pistol", "data/chars/net4_wading", "data/chars/net4_mg"}};
        // Network player p wears colours[p] and gets a helmet made from that colour shaded by 0.7.
        // For example, player 2's {60, 90, 170} gives a darker helmet of the same hue.
        const Rgb colours[4] = {{70, 130, 60}, {60, 90, 170}, {190, 160, 70}, {170, 50, 50}};
        // This is the weapon for each variant index k, in the same order as the name columns. The
        // wading variant k == 3 has no weapon, like the player's own wading sheet, and the loop
        // sets wading only for that k.
        const Unit_Weapon weapons[5] = {WEAPON_NONE, WEAPON_RIFLE, WEAPON_PISTOL, WEAPON_NONE, WEAPON_MACHINE};
        // These rows are appended after the 17 fixed entries, so net1 lands at index 17 and
        // net4_mg at index 36. Every one of them is marked as a player row set.
        for (int p = 0; p < 4; ++p)
            for (int k = 0; k < 5; ++k)
                v.push_back({names[p][k], Soldier(colours[p], HAT_HELMET, Shade(colours[p], 0.7f), weapons[k], NONE, 1, k == 3), true});
        return v;
    }();
    return sheets;
}

// The five leg sheets are built on the first call, like Unit_Sheets, and returned by reference.
const std::vector<Legs_Sheet>& Legs_Sheets() {
    static const std::vector<Legs_Sheet> legs = {{"data/chars/legs", {66, 88, 44}},
                                                 {"data/chars/legs1", {56, 104, 48}},
                                                 {"data/chars/legs2", {48, 72, 136}},
                                                 {"data/chars/legs3", {152, 128, 56}},
                                                 {"data/chars/legs4", {136, 40, 40}}};
    return legs;
}

// This is a linear search by exact string match. An unknown name returns the gunner sheet rather
// than failing, so a misspelt name still draws a figure.
const Unit_Sheet& Unit_Sheet_Named(const char* name) {
    for (const Unit_Sheet& u : Unit_Sheets())
        if (std::strcmp(u.name, name) == 0) return u;
    return Unit_Sheets()[0];
}
