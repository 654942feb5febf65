// The level-up page (episode 1 scene 141): skill points buy levels of nine
// skills of the hero or of the buddy. Sprites by index: 1 return, 6..14 the
// skill icons, 15 the unspent points, 16 and 17 the hero and buddy page
// buttons, 18 the rank badge, 19 the experience bar.
#include <cstdio>
#include <initializer_list>

#include "world/state_camp.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "scripts/script_calls.h"
#include "world/state_player.h"
#include "scene/scene.h"
#include "scripts/levelup_local.h"
#include "scripts/scripts_local.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"

using anim_mode::ANIM_LOOP;

namespace {

// Scene sprite indices and scene numbers for this page. LEVELUP_SCENE is this page itself, which
// the page buttons request again to switch between hero and buddy.
constexpr int RETURN_BUTTON = 1, POINTS = 15, HERO_BUTTON = 16, BUDDY_BUTTON = 17, BADGE = 18, BAR = 19;
constexpr int STATS_BUTTON = 20;
constexpr int LEVELUP_SCENE = 141, STATS_SCENE = 52;
// Amount added to a hovered icon's width and height; moving x and y back by half of it keeps the
// icon centred as it grows.
constexpr float GROW = 0.04f;

#define PCT "\xC0"

// Tooltip texts at levels 0, 1, 2 for the hero (page 0) and the buddy.
const char* const TIPS[9][2][3] = {
    // 6 life
    {{"Increase^max_life_by^10HP!", "Increase^max_life_by^10HP!", "Increase^max_life_by^20HP!"},
     {"Increase^max_life_by^10HP!", "Increase^max_life_by^10HP!", "Increase^max_life_by^20HP!"}},
    // 7
    {{"Fire_Pistols^Adds_fire^rounds_to^all_pistols!", "Increases^Damage_and^duration_by^2.0_damage",
      "Increases^Damage_and^duration_by^4.0_damage"},
     {"Increase^buddie&s^firepower^for_all^guns!", "Increases^firepower^by_6.0^damage!",
      "Increases^firepower^by_8.0^damage!"}},
    // 8
    {{"Upgrade^Gallery_gun^Increase^Damage_and^capacity!", "Increases^Gallery_gun^Damage_and^capacity^by_+2.0!",
      "Increases^Gallery_gun^Damage_and^capacity^by_+4.0!"},
     {"Increase^buddie&s^firerate^for_all^guns!", "Increases^firerate^by_0.30^seconds!",
      "Increases^firerate^by_0.45^seconds!"}},
    // 9
    {{"Regenerate^health._1HP^every^1.5_Seconds!", "Regenerate^health._1HP^every^1.0_Seconds!",
      "Regenerate^health._1HP^every^0.5_Seconds!"},
     {"Regenerate^health._1HP^every^1.5_Seconds!", "Regenerate^health._1HP^every^1.0_Seconds!",
      "Regenerate^health._1HP^every^0.5_Seconds!"}},
    // 10
    {{"Enemies_give^1HP_for^every_kill!", "Enemies_give^2HP_for^every_kill!", "Enemies_give^3HP_for^every_kill!"},
     {"Enemies_give^1HP_for^every_kill!", "Enemies_give^2HP_for^every_kill!", "Enemies_give^3HP_for^every_kill!"}},
    // 11
    {{"Gas_Shotgun^Adds_gas^rounds_to^all^shotguns!", "Increases^Damage_and^duration_by^2.0_damage",
      "Increases^Damage_and^duration_by^4.0_damage"},
     {"Allows_buddy^to_perform^Footshots!", "Increases^chance_to^perform_a^footshot^by_30" PCT "!",
      "Increases^chance_to^perform_a^footshot^by_45" PCT "!"}},
    // 12
    {{"Dum_Rounds^Adds_DumDum^rounds_to^all^machineguns!", "Increases^Damage_and^duration_by^2.0_damage",
      "Increases^Damage_and^duration_by^4.0_damage"},
     {"Allows_buddy^to_perform^Headshots!", "Increases^chance_to^perform_a^Headshot^by_25" PCT "!",
      "Increases^chance_to^perform_a^Headshot^by_35" PCT "!"}},
    // 13: the third gold level gives 25 percent, as the stats reckon it.
    {{"Enemies_drop^10" PCT "_more^gold!", "Enemies_drop^15" PCT "_more^gold!", "Enemies_drop^25" PCT "_more^gold!"},
     {"Increase^buddie&s^accuracy_by^10" PCT "!", "Increase^buddie&s^accuracy_by^20" PCT "!",
      "Increase^buddie&s^accuracy_by^30" PCT "!"}},
    // 14
    {{"Enemies_give^10" PCT "_more^experience!", "Enemies_give^15" PCT "_more^experience!",
      "Enemies_give^25" PCT "_more^experience!"},
     {"Enemies_give^10" PCT "_more^experience!", "Enemies_give^15" PCT "_more^experience!",
      "Enemies_give^25" PCT "_more^experience!"}},
};

#undef PCT

// Any levelup_page value other than 1 reads as the hero page 0.
int Page() { return levelup_page == 1 ? 1 : 0; }
// Returns a reference to the current page's pool, so Icon's decrement spends the hero's or the
// buddy's points.
int& Points() { return Page() == 0 ? level_up_points : buddy_level_up_points; }

// Returns whether the mouse is over. The latch makes the radio sound play once on entering, and
// leaving clears it so the next entry plays it again. Each hover target has its own latch.
bool Latched(bool over, bool& latch) {
    if (!over) {
        latch = false;
        return false;
    }
    if (!latch) {
        radio_sfx = true;
        latch = true;
    }
    return true;
}

// Runs once per visit, since title_sequence becomes 1. start_X keeps the bar's full width before
// it is cut to the experience fraction. Without a buddy the buddy button gets alpha 0, so the
// passes below skip it, and the page is forced to the hero's.
void Set_Up() {
    stop_woods_sfx = stop_waves_sfx = stop_wind_sfx = stop_airplane_sfx = 1;
    title_sequence = 1;
    start_X = Scene_Sprite(BAR).width;
    if (has_buddy == 0) {
        Scene_Sprite(BUDDY_BUTTON).alpha = 0;
        levelup_page = 0;
    }
    if (levelup_page != 0 && levelup_page != 1) levelup_page = 0;
    const bool hero = Page() == 0;
    Scene_Sprite(BAR).width = Experience_Bar_Width(hero ? player_experience : buddy_experience,
                                                   hero ? player_exp_level : buddy_exp_level, start_X);
}

// Each icon with a prerequisite takes the locked texture and then, if the prerequisite's skill on
// this page is above 0, its open texture. Example: sprite 9 opens once entry 0's skill (sprite 6)
// reaches 1. Sprites 6, 7 and 8 have no prerequisite and are left alone.
void Lock_Pass() {
    for (const levelup_icon& c : LEVELUP_ICONS) {
        if (c.prerequisite < 0) continue;
        Set_Texture(c.sprite, LEVELUP_LOCKED_SLOT);
        if (*LEVELUP_ICONS[c.prerequisite].skill[Page()] > 0) Set_Texture(c.sprite, c.open_texture);
    }
}

// The points sprite shows the pool clamped to its rows, and each icon's frame is its skill level.
// Page textures go only to icons whose id is not the locked slot, so this pass comes after
// Lock_Pass. A page button shows frame 1 while its pool has points.
void Display_Pass() {
    Set_Sprite(POINTS, Points_Row(Points()), ANIM_LOOP, 0, true);
    for (const levelup_icon& c : LEVELUP_ICONS) {
        Set_Sprite(c.sprite, *c.skill[Page()], ANIM_LOOP, 0, true);
        if (c.page_texture[Page()] >= 0 && Scene_Sprite(c.sprite).id != LEVELUP_LOCKED_SLOT)
            Set_Texture(c.sprite, c.page_texture[Page()]);
    }
    Set_Sprite(HERO_BUTTON, level_up_points > 0 ? 1 : 0, ANIM_LOOP, 0, false);
    if (Scene_Sprite(BUDDY_BUTTON).alpha == 1.0f)
        Set_Sprite(BUDDY_BUTTON, buddy_level_up_points > 0 ? 1 : 0, ANIM_LOOP, 0, false);
    Set_Sprite(BADGE, Page(), ANIM_LOOP, 0, false);
}

// Only an icon at full alpha reacts. Off the mouse it returns to its resting rectangle (w, z,
// box_width, box_height) and drops selected.
void Icon(const levelup_icon& c) {
    object& o = Scene_Sprite(c.sprite);
    if (o.alpha != 1.0f) return;
    if (!Mouse_Over(c.sprite)) {
        o.x = o.w;
        o.y = o.z;
        o.width = o.box_width;
        o.height = o.box_height;
        o.selected = false;
        return;
    }
    int& level = *c.skill[Page()];
    // An icon without a prerequisite is never locked, whatever its texture id.
    const bool locked = c.prerequisite >= 0 && o.id == LEVELUP_LOCKED_SLOT;
    // A negative level shows the level 0 tip; level 3 and above has no tip row, and the maximum
    // caption follows instead.
    const int shown = level < 0 ? 0 : level;
    if (shown <= 2) Set_Caption(TIPS[c.tip][Page()][shown], c.sprite == 6 ? 2 : 4, true);
    if (locked) Set_Caption("Locked.", 1, true);
    o.width = o.box_width + GROW;
    o.height = o.box_height + GROW;
    o.x = o.w - GROW / 2;
    o.y = o.z - GROW / 2;
    if (level >= 3) Set_Caption("MAXIMUM^REACHED", 1, true);
    msg_left = true;
    // selected acts as this icon's hover latch: the sound plays once per entry.
    if (!o.selected) {
        radio_sfx = true;
        o.selected = true;
    }
    int& points = Points();
    // A purchase needs points, a click, a level of 2 or less and no lock, so a skill stops at 3.
    // Clearing mouseleft keeps icons later in the same frame's loop from reading the click, and
    // stats are recalculated right away.
    if (points > 0 && mouseleft && level <= 2 && !locked) {
        ++level;
        --points;
        place_sfx = true;
        mouseleft = false;
        script_calls.calculate_stats();
    }
}

// Hovering a visible page button captions it with up to 7 characters of the hero's name, or BUDDY.
// A click reloads this scene with levelup_page set to that page.
void Page_Buttons() {
    char text[64];
    const int buttons[2] = {HERO_BUTTON, BUDDY_BUTTON};
    bool* latch[2] = {&button1_snd, &button2_snd};
    for (int k = 0; k < 2; ++k) {
        const int i = buttons[k];
        if (Scene_Sprite(i).alpha != 1.0f) continue;
        if (!Latched(Mouse_Over(i), *latch[k])) continue;
        if (k == 0) std::snprintf(text, sizeof text, "Level-Up^%.7s", player_name);
        else std::snprintf(text, sizeof text, "Level-Up^BUDDY");
        Set_Caption(text, 1, true);
        if (!mouseleft) continue;
        Request_Scene(1, LEVELUP_SCENE);
        in_stats = true;
        levelup_page = k;
    }
}

// Captions for the current page: the bar shows experience and its threshold, the badge the name
// and rank. Each has its own latch.
void Bar_And_Badge() {
    char text[64];
    const bool hero = Page() == 0;
    if (Scene_Sprite(BAR).alpha == 1.0f && Latched(Mouse_Over(BAR), button3_snd)) {
        std::snprintf(text, sizeof text, "EXPERIENCE^%i-%i", hero ? player_experience : buddy_experience,
                      hero ? player_exp_level : buddy_exp_level);
        Set_Caption(text, 1, true);
    }
    if (Scene_Sprite(BADGE).alpha == 1.0f && Latched(Mouse_Over(BADGE), button4_snd)) {
        if (hero) std::snprintf(text, sizeof text, "%.7s^Rank_%i", player_name, player_rank);
        else std::snprintf(text, sizeof text, "BUDDY^Rank_%i", buddy_rank);
        Set_Caption(text, 1, true);
    }
}

// Goes to the scene kept in stats_episode and stats_scene, which Mission_Accomplished stores
// before handing over to a mission-complete scene.
void Return_Button() {
    if (Scene_Sprite(RETURN_BUTTON).alpha != 1.0f) return;
    const bool over = Mouse_Over(RETURN_BUTTON);
    Set_Sprite(RETURN_BUTTON, over ? 1 : 0, ANIM_LOOP, 0, false);
    if (!Latched(over, button_snd)) return;
    Set_Caption("Return^to_game", 1, false);
    if (!mouseleft) return;
    Request_Scene(stats_episode, stats_scene);
    in_stats = true;
}

// The way to the statistics screen: the remembered scene stays, so its own
// button returns to the game.
bool stats_snd = false;
void Stats_Button() {
    if (Scene_Sprite(STATS_BUTTON).alpha != 1.0f) return;
    const bool over = Mouse_Over(STATS_BUTTON);
    Set_Sprite(STATS_BUTTON, over ? 1 : 0, ANIM_LOOP, 0, false);
    if (!Latched(over, stats_snd)) return;
    Set_Caption("Statistics", 0, false);
    if (!mouseleft) return;
    mouseleft = false;
    Request_Scene(1, STATS_SCENE);
}

}  // namespace

// prerequisite indexes this table, not sprite numbers: entry 6 (sprite 14) waits on entry 5
// (sprite 13). The tip row is the sprite number minus 6, and this order is the order Icon runs in.
const levelup_icon LEVELUP_ICONS[LEVELUP_ICON_COUNT] = {
    // sprite, hero and buddy skill, prerequisite (index here), usable texture, page textures, tip row
    {6, {&st_heart, &st_buddy_heart}, -1, -1, {-1, -1}, 0},
    {7, {&st_fire_rounds, &st_buddy_critical}, -1, -1, {17, 29}, 1},
    {8, {&st_gallery, &st_buddy_stat1}, -1, -1, {18, 30}, 2},
    {9, {&st_regen, &st_buddy_regen}, 0, 19, {-1, -1}, 3},
    {11, {&st_gas, &st_footshot}, 1, 20, {20, 27}, 5},
    {13, {&st_gold, &st_buddy_stat2}, 2, 21, {21, 18}, 7},
    {14, {&st_exp, &st_buddy_stat3}, 5, 22, {-1, -1}, 8},
    {10, {&st_kill, &st_buddy_kills}, 3, 23, {-1, -1}, 4},
    {12, {&st_ice, &st_headshot}, 4, 24, {24, 28}, 6},
};

// A negative pool shows row 0, and a pool past the last row stays on it, e.g. LEVELUP_POINT_ROWS +
// 3 shows row LEVELUP_POINT_ROWS - 1.
int Points_Row(int points) {
    if (points < 0) return 0;
    return points < LEVELUP_POINT_ROWS ? points : LEVELUP_POINT_ROWS - 1;
}

// Example: 50 experience against a threshold of 200 on a full width of 0.4 gives 50 × 0.002 = 0.1;
// 250 gives 0.4 and 0 or less gives 0.
float Experience_Bar_Width(int experience, int threshold, float full) {
    if (threshold <= 0) return experience > 0 ? full : 0.0f;
    if (experience <= 0) return 0;
    if (experience >= threshold) return full;
    return (float)experience * (full / (float)threshold);
}

// Called every frame. Setup runs once, lock textures are set before the display pass that reads
// them, and hovering and clicks are handled last. counter 5's text is emptied on every frame.
void Level_Up_Page(int) {
    if (!sprite) return;
    if (title_sequence == 0) Set_Up();
    Lock_Pass();
    Display_Pass();
    counter[5].word[0] = '\0';
    for (const levelup_icon& c : LEVELUP_ICONS) Icon(c);
    Page_Buttons();
    Bar_And_Badge();
    Return_Button();
    Stats_Button();
}
