// The player's derived numbers, experience and ranks, and healing.
#include <initializer_list>

#include "player/player_calls.h"
#include "world/state_game.h"
#include "player/player_local.h"
#include "scene/scene.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"

using namespace item_kind;

namespace {

// At this rank Calculate_Exp returns before adding experience, so ranks stop at 28.
constexpr int MAX_RANK = 28;
constexpr int PLAYER_EXP_LEVEL_MAX = 4000;
constexpr int BUDDY_EXP_LEVEL_MAX = 3000;
// Story flag of the card album's prize: 40 more health.
constexpr int CARD_PRIZE_FLAG = 90;

// Skill level 0..3 to its entry of a four-entry table.
int By_Level(const int (&table)[4], int level) { return table[level < 0 ? 0 : level > 3 ? 3 : level]; }

// Shared by the experience skill, the gold skill and the buddy's third stat; level 2 gives 15
// percent.
constexpr int PERCENT_BY_LEVEL[4] = {0, 10, 15, 25};

// Percent of value, truncated; at least 1 when value is positive.
int Bonus_At_Least_One(int value, int percent) {
    // Widened to long long so large values cannot overflow. For example, 7 at 10 percent truncates
    // to 0 and is raised to 1, while 40 at 25 percent gives 10.
    int bonus = (int)((long long)value * percent / 100);
    return bonus < 1 ? 1 : bonus;
}

// The next rank's threshold: a quarter more, held to the top.
int Next_Threshold(int level, int top) {
    // 750 gives 937 (truncated); 3500 gives 4375, which is held to a top of 4000.
    long long next = (long long)level * 5 / 4;
    return next > top ? top : (int)next;
}

// The worn item of slot pointer when the slot still holds one of ids.
int Worn(int slot, std::initializer_list<int> ids) {
    // Returns the slot, not the item; an unset (-1) or out-of-range index gives -1.
    if (!Valid_Slot(slot)) return -1;
    for (int id : ids)
        if (player_inv[slot] == id) return slot;
    return -1;
}

}  // namespace

// Levels 0..3 give 0, 10, 20 and 40; other levels are clamped, so 5 gives 40.
int Heart_Vitality(int level) { return By_Level({0, 10, 20, 40}, level); }

int Plus_Gold_Percent(int item_value) { return (int)((long long)item_value * PLY_GOLD_PERCENT / 100); }

int Plus_Life_Percent(int item_value, int life_inc) { return (int)((long long)item_value * life_inc / 100); }

int Give_Special() { return Bit_Shift_Int(0, 6, 1); }

// Clears every flag for weapons owned, weapons equipped and upgrades; a load and a new game both
// call it.
void Reset_Specials() {
    for (bool* f : {&has_pistol, &has_shotgun, &has_machine, &has_rifle, &has_pistol_equipped, &has_shotgun_equipped,
                    &has_machine_equipped, &has_rifle_equipped, &has_grenade_equipped, &has_firevest_equipped,
                    &has_gasmask_equipped, &has_armour_piercing, &has_double_barrel, &has_stock, &has_sight,
                    &has_unlimited, &has_wideshot})
        *f = false;
}

void Reset_Helmets() { has_thorns = false; }

// Recomputes every PLY_ value from the skills and the worn slots, taking GUN_FIREPOWER as it
// stands from the current weapon.
void Calculate_Stats() {
    stat_vitality = Heart_Vitality(st_heart);
    stat_defense = 0;
    const int boots = Worn(current_boot, {ITEM_BOOTS_INV, ITEM_BOOTS, ITEM_BOOTS_WAS_EQUIPPED});
    const int helmet = Worn(current_helmet, {ITEM_HELMET_INV, ITEM_HELMET, ITEM_HELMET_WAS_EQUIPPED});
    const int medal = Worn(current_medal, {ITEM_MEDAL_INV, ITEM_MEDAL, ITEM_MEDAL_WAS_EQUIPPED});
    // The boots' defence value adds to vitality, not to defence; only the helmet adds to defence.
    const int boots_health = boots >= 0 ? (int)player_calls.get_item_defense(boots) : 0;
    if (helmet >= 0) stat_defense += (int)player_calls.get_item_defense(helmet);

    // The life helmet's special, while boxers are worn too; a life medal replaces it.
    int life_percent = 0;
    // Needs boots worn and a life-variant helmet whose second value is 1.
    if (boots >= 0 && helmet >= 0 && player_inv_value[helmet] == armour_variant::ARMOUR_LIFE &&
        player_inv_value2[helmet] == 1)
        life_percent = 5;
    int regenerate = 0;
    if (medal >= 0) {
        const int amount = player_inv_value[medal];
        switch (player_inv_value1[medal]) {
            // A life medal's amount replaces the helmet's 5, whether it is larger or smaller.
            case medal_bonus::MEDAL_BONUS_LIFE: life_percent = amount; break;
            case medal_bonus::MEDAL_BONUS_REGENERATE: regenerate = amount; break;
            default: break;  // the gold and experience medals are outweighed by the skills below
        }
    }

    PLY_VITALITY = 60 + stat_vitality + boots_health;
    PLY_REGENERATE = regenerate;
    PLY_XP_PERCENT = By_Level(PERCENT_BY_LEVEL, st_exp);
    PLY_GOLD_PERCENT = By_Level(PERCENT_BY_LEVEL, st_gold);
    // The percent applies to base plus boots, and the card prize is added afterwards, unscaled.
    // Heart 1 (10) and boots 20 give 90; a 10 percent medal adds 9 to make 99; the prize makes
    // 139.
    if (life_percent != 0) PLY_VITALITY += Plus_Life_Percent(PLY_VITALITY, life_percent);
    // Any value from 35 up ends as 35.
    if (PLY_REGENERATE > 34) PLY_REGENERATE = 35;
    if (global_objects[CARD_PRIZE_FLAG] == 1) PLY_VITALITY += 40;
    PLY_FIREPOWER = GUN_FIREPOWER;
    // Ice adds at most 3, and only while the machine gun is equipped.
    if (has_machine_equipped && st_ice >= 1) PLY_FIREPOWER += st_ice > 3 ? 3 : st_ice;
    PLY_DEFENSE = stat_defense;
    BUDDY_VITALITY = 60 + Heart_Vitality(st_buddy_heart);
    ply_speed = 0.00044f;
    player_calls.calculate_lifebar();
}

// Only the player's or the buddy's index does anything; any other index, or an absent sprite,
// returns at once.
void Calculate_Exp(int index, int experience) {
    object* player = index == ply_id ? Sprite_At(ply_id) : nullptr;
    object* buddy = index == p1_buddy ? Sprite_At(p1_buddy) : nullptr;
    if (!player && !buddy) return;

    if (player) {
        if (PLY_XP_PERCENT > 0) experience += Bonus_At_Least_One(experience, PLY_XP_PERCENT);
        if (player_rank == MAX_RANK || ply_dead) return;
        player_experience += experience;
        // Experience still counts while the player's score is 0 or below; the promotion then waits
        // for a later gain made while alive.
        if (player_experience < player_exp_level || player->score <= 0) return;
        promo_sfx = true;
        player_rank += 1;
        level_up_points += 1;
        stat_vitality = Heart_Vitality(st_heart);
        Calculate_Stats();
        // Set after Calculate_Stats, so health refills to the freshly computed maximum.
        player->score = PLY_VITALITY;
        player_calls.medal_awarded(award_kind::AWARD_PROMOTION);
        player_calls.calculate_lifebar();
        // Any excess over the threshold is dropped. With no skill bonus, 740 + 30 against 750
        // promotes and starts again from 0 toward 937.
        player_experience = 0;
        player_exp_level = Next_Threshold(player_exp_level, PLAYER_EXP_LEVEL_MAX);
        return;
    }

    if (st_buddy_stat3 > 0) experience += Bonus_At_Least_One(experience, By_Level(PERCENT_BY_LEVEL, st_buddy_stat3));
    // Unlike the player, a buddy with no score gains no experience at all.
    if (buddy_rank == MAX_RANK || buddy->score <= 0 || ply_buddy_dead) return;
    buddy_experience += experience;
    if (buddy_experience < buddy_exp_level) return;
    promo_sfx = true;
    buddy_rank += 1;
    buddy_level_up_points += 1;
    Calculate_Stats();
    buddy->score = BUDDY_VITALITY;
    player_calls.medal_awarded(award_kind::AWARD_BUDDY_PROMOTION);
    player_calls.calculate_lifebar();
    buddy_experience = 0;
    buddy_exp_level = Next_Threshold(buddy_exp_level, BUDDY_EXP_LEVEL_MAX);
}

// Heals or hurts; only the upper bound is held here. The player changes only when index is the
// player. The buddy changes when share is set or index is the buddy, and then only in walk play
// and only while alive. All of this needs the player's sprite and player_type 0, and the lifebar
// is recomputed in every case.
void Calculate_Health(int amount, bool share, int index) {
    object* player = Sprite_At(ply_id);
    if (player && player_type == 0) {
        if (index == ply_id) {
            player->score += amount;
            if (player->score > PLY_VITALITY) player->score = PLY_VITALITY;
            player_health = player->score;
        }
        object* buddy = Sprite_At(p1_buddy);
        const bool in_play = mode == editor_mode::PLAY_MODE && game_mode == game_mode_code::walk;
        if (in_play && (share || index == p1_buddy) && buddy && buddy->score > 0) {
            buddy->score += amount;
            if (buddy->score > BUDDY_VITALITY) buddy->score = BUDDY_VITALITY;
        }
    }
    player_calls.calculate_lifebar();
}
