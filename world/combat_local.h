// Inside the effects and combat code (and its tests and benchmarks): the
// neighbouring services it calls, behind one table that tests replace with
// recorders, and the small geometric rules every part of it shares.
#pragma once

#include <cmath>

#include "world/state_ai.h"
#include "world/measure.h"
#include "world/state_camp.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_net.h"
#include "world/state_player.h"
#include "world/world.h"

// ---- Neighbouring services ----------------------------------------------------------
// The calls whose work lies in other subsystems. Defaults are the real ones;
// a test swaps an entry for a recorder and puts the table back afterwards.
#include "world/combat_calls.h"

// ---- Shared rules -------------------------------------------------------------------
// Now in whole ms.
int Combat_Now();
// A random draw 0..GAME_RAND_MAX from the one game-wide generator.
int Combat_Rand();

inline bool Finite_Point(float x, float y) { return std::isfinite(x) && std::isfinite(y); }

// The map tile under a world point, or -1 off the grid.
int Tile_At(float x, float y);
// The tile of a cell index (World_Cell_At), -1 for -1.
int Tile_Of_Cell(int cell);
bool Is_Water_Tile(int tile);

// Sends a sound event to the network peers (does nothing outside a network game).
void Net_Sound(int kind, float x, float y);
// A loud event at (x, y) that the AI hears.
void Make_Noise(int type, float x, float y);

// One record of an effect made with New_FX: the twenty arguments by name, for
// the recipes that fill most of them the same way.
struct fx_request {
    float x = 0, y = 0, w = 0, z = 0;
    int anim = 0, anim_state = anim_mode::ANIM_ONCE;
    float box_width = 0, box_height = 0, width = 0, height = 0;
    int priority = 2, type = fx_type::FX_EFFECT;
    float alpha = 1.0f;
    int i_value = 0, i_type = 0, state = fx_state::FX_STATE_PLAIN, linked_sprite = -1, tex_id = 2;
    int i_value1 = 0, i_value2 = 0;
};
bool New_FX(const fx_request& r);

// A grenade and its shadow leaving the centre of thrower's quad (owner the thrower).
void Grenade_Effects(int thrower);
// Appends a light of radius selector c4 at (x, y) for ms; false when points is full.
bool Add_Light_Point(float x, float y, int ms, int c4);

// Texture slots of the effect sheets in a scene's texture list.
constexpr int FX_TEX_EFFECTS = 2;  // effects and the item pictures
constexpr int FX_TEX_MUZZLE = 8;   // muzzle flashes and the peers' grenade shadows
constexpr int FX_TEX_SMALL = 27;   // grenades, sparkles, debris and gibs

// ---- Effect loop internals ------------------------------------------------------------
// Speed (world units per ms) of a flying effect.
float Fx_Speed(int speed_class, int state);

// ---- Damage internals ---------------------------------------------------------------
// What the first half of Man_Shot found out, handed to the second half.
struct hit_context {
    int guy_status, guy_shot, guy_shooting, bullet_type, f_rate;
    int zone = hit_zone::TARGET_BODY;
    int divisor = 1;
    bool remote = false;
    bool blocked = false;
};
void Man_Shot_Consequences(const hit_context& hit);

// Experience for killing a unit of this rank and kind.
int Kill_Experience(int rank, int kind);
// Hit chance in percent of TestSpriteToShoot's roll (before the grenade
// throw), from the attacker, the target and their Node_Distance d.
int Unit_Hit_Chance(int attacker, int target, float d);
// Whether attacker throws a grenade instead of shooting at target.
bool Wants_Grenade(int attacker, int target);
