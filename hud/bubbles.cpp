// Speech bubbles: one line of text in hud[2] over its speaker, chosen by
// message id (fixed, random or by the story), timed by its length, kept over
// the speaker every tick, closed by the main loop at its deadline.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "world/state_game.h"
#include "hud/dialogue_local.h"
#include "hud/hud.h"
#include "platform/platform.h"
#include "world/state_player.h"
#include "world/view.h"
#include "hud/hud_calls.h"
#include "world/text_bounds.h"
#include "scene/scene.h"
#include "world/state_scripts.h"
#include "world/codes.h"
#include "world/state_sound.h"
#include "world/world.h"
#include "world/state_render.h"

using namespace message_id;
using hud_index::HUD_MESSAGE;

// Set for MSG_SHITTER1 and MSG_HELPME; Help_Limits then shifts the bubble right by its width /
// 3.5. Display_Message clears it for every new bubble.
bool msg_offset = false;
// Length of counter[4]'s text when the bubble opened; it chooses the bubble's row, width, height
// and reading time.
int message_length = 0;

namespace {

// A scene's position in this list (0..3) is its delivery slot in time_objective.
constexpr int DELIVERY_SCENES[4] = {19, 38, 39, 40};
// Ids outside 1..MESSAGE_ID_MAX get no line from Bubble_Line.
constexpr int MESSAGE_ID_MAX = 180;

// The first row of (id, key), or nullptr.
const char* Fixed(int id, int key = BK_ANY) { return Bubble_Row(id, key, 0); }

// One row of (id, key) at random: one draw of the game's generator.
const char* Pick(int id, int key = BK_ANY) {
    const int n = Bubble_Count(id, key);
    // An empty set returns nullptr without a draw, so the generator only advances when there is
    // something to pick.
    if (n <= 0) return nullptr;
    return Bubble_Row(id, key, Game_Rand() % n);
}

bool Hint(int id) {
    // Each id here is a fixed hint line that also plays the pick-up sound; this test comes before
    // the switch in Bubble_Line, so listed ids never reach it.
    static const int hints[] = {1, 2, 3, 4, 5, 6, 7, 15, 34, 39, 42, 43, 44, 45, 46, 47, 50, 52, 53, 55, 58,
                                73, 77, 78, 84, 92, 96, 101, 104, 109, 113, 118, 119, 122, 125, 129, 130};
    for (int h : hints)
        if (h == id) return true;
    return false;
}

int Delivery_Of_Scene() {
    // Scene 38, for example, gives 1.
    for (int k = 0; k < 4; ++k)
        if (scene == DELIVERY_SCENES[k]) return k;
    return -1;
}

// Id 25: the player's line as a walk level starts.
const char* Level_Start_Line() {
    // A death consumes the flag and returns the died line at once, skipping every other rule;
    // new_mission stays pending for a later start.
    if (ply_had_died) {
        ply_had_died = false;
        return Fixed(START, BK_START_DIED);
    }
    const char* line = nullptr;
    // The windmill gets no random line. Elsewhere one draw picks slot k, and slot 5 is swapped for
    // the BK_START_NIGHT row when daytime is set.
    if (Level != level_id::LVL_WINDMILL) {
        const int n = Bubble_Count(START, BK_ANY);
        const int k = n > 0 ? Game_Rand() % n : 0;
        line = (k == 5 && daytime) ? Fixed(START, BK_START_NIGHT) : Bubble_Row(START, BK_ANY, k);
    }
    using namespace level_id;
    const bool biggs_missing = main_mission[14] == 2;
    // In the two basements the line becomes a random Biggs line only while main_mission[14] is 2;
    // other levels take their own row at BK_START_LEVEL + Level when one exists.
    if (Level == LVL_BASEMENT_B || Level == LVL_BASEMENT_C) {
        if (biggs_missing) line = Pick(START, BK_START_BIGGS);
    } else if (const char* own = Fixed(START, BK_START_LEVEL + Level)) {
        line = own;
    }
    // The tent line replaces whatever was chosen above.
    if (global_objects[60] == 2) line = Pick(START, BK_START_TENT);
    // A mission given on this start overrides everything when it has a row, while a missing row
    // keeps the earlier line; new_mission is cleared so the line is said only once.
    if (new_mission != -1) {
        const char* given = nullptr;
        if (new_mission == 5) {
            if (current_main == 1) {
                const int st = main_mission[1];
                // On mission 1, state 2 maps to BK_MISSION5_ON + 0, state 0 to + 1 and state 1 to
                // + 2; any other state keeps the earlier line.
                given = st == 2 ? Fixed(START, BK_MISSION5_ON) : st == 0 ? Fixed(START, BK_MISSION5_ON + 1)
                      : st == 1 ? Fixed(START, BK_MISSION5_ON + 2) : nullptr;
            } else {
                given = Fixed(START, BK_MISSION5_OTHER);
            }
        } else if (new_mission >= 0) {
            given = Fixed(START, BK_MISSION + new_mission);
        }
        if (given) line = given;
        new_mission = -1;
    }
    return line;
}

}  // namespace

story_change Story_Change_Of(int message) {
    // Only decides; nothing changes until Apply_Story_Change.
    story_change ch;
    if (message == MSG_DANCER1) ch.pint = true;
    if (message == MSG_CAPTURED) ch.bunker_snapshot = true;
    if (message == MSG_RESUPPLY && has_crate_equipped) {
        const int k = Delivery_Of_Scene();
        // A delivery counts once: only with a crate equipped, in a delivery scene whose slot is
        // still 0.
        if (k != -1 && time_objective[k] == 0) ch.delivery = k;
    }
    return ch;
}

void Apply_Story_Change(const story_change& ch) {
    if (ch.pint) ++no_of_pints;
    // The recaptured bunker starts afresh on the next visit.
    if (ch.bunker_snapshot) Remove_Temps(2);
    // The range test rejects the default of -1.
    if (ch.delivery >= 0 && ch.delivery < 4) {
        // The mission script counts the deliveries by these entries.
        time_objective[ch.delivery] = 1;
        cash_sfx = true;
    }
}

const char* Bubble_Line(int message, int& index, const story_change& ch) {
    if (message < 1 || message > MESSAGE_ID_MAX) return nullptr;
    if (Hint(message)) {
        pick_up_sfx = true;
        if (message == KNIFE) return Fixed(KNIFE, CONTROL_SCHEME == 1 ? BK_ALT : BK_ANY);
        return Fixed(message);
    }
    switch (message) {
        case HELLO: return Fixed(HELLO, ply_had_died ? BK_ALT : BK_ANY);
        case HELPER: return Fixed(HELPER, player_rank <= 4 ? BK_ANY : BK_ALT);
        case MEDIC: return player_rank == 1 ? Fixed(MEDIC, BK_ALT) : Pick(MEDIC);
        case TOILET: return Fixed(TOILET, current_act == 2 ? BK_ALT : current_act == 4 ? BK_ALT2 : BK_ANY);
        case RANK:
            if (current_act == 1) return Fixed(RANK, current_main == 1 ? BK_ALT : BK_ANY);
            return Fixed(RANK, current_act == 2 ? BK_ALT2 : current_act == 3 ? BK_ALT3 : BK_ALT4);
        case SIGHT:
            // Only the exact counts 15, 10 and 5 have a line; any other count says nothing.
            return enemy_count == 15 ? Fixed(SIGHT) : enemy_count == 10 ? Fixed(SIGHT, BK_ALT)
                 : enemy_count == 5 ? Fixed(SIGHT, BK_ALT2) : nullptr;
        case START: return Level_Start_Line();
        case RESCUE:
        case MSG_MULTIKILL: return Pick(RESCUE);
        case TOOMANY:
            if (current_act != 1) return Fixed(TOOMANY);
            if (global_side_objective[0] != 1) return nullptr;
            return Fixed(TOOMANY, global_side_objective[1] == 1 ? BK_ALT : BK_ALT2);
        case SUCCESS:
            if (current_main == 11) return Fixed(SUCCESS, BK_ALT);
            if (current_main == 5 || current_main == 6) return Fixed(SUCCESS, BK_ALT2);
            return Fixed(SUCCESS);
        case 41:
            switch (current_main) {
                case 0: return Fixed(41);
                // Mission 1 also plays the door sound.
                case 1: door_open_sfx = true; return Fixed(41, BK_ALT);
                case 2: case 3: case 4: case 6: case 10: case 11: case 14: case 15: return Fixed(41, BK_ALT2);
                case 5: return Fixed(41, BK_ALT3);
                case 12: return Fixed(41, BK_ALT4);
                case 16: return Fixed(41, BK_ALT5);
                default: return nullptr;
            }
        case MSG_DOG:
            if (ply_id == -1) return nullptr;
            // The barking unit, when it is a sprite, gets all_timer 400 ms ahead, and the line
            // moves onto the player through index, so Display_Message opens the bubble over
            // ply_id.
            if (Combined_Is_Sprite(index)) sprite[index].all_timer = TimerNow() + 400;
            bark_sfx = true;
            index = ply_id;
            return Fixed(MSG_DOG);
        case MSG_GONE:
            return current_act == 1 ? Fixed(MSG_GONE) : current_act == 2 ? Fixed(MSG_GONE, BK_ALT) : nullptr;
        case MSG_SCOTS: return current_main == 1 ? Fixed(MSG_SCOTS, BK_ALT) : Pick(MSG_SCOTS);
        case MSG_GUARD:
            if (current_main == 1) return Pick(MSG_GUARD, BK_ALT);
            return Fixed(MSG_GUARD, current_act == 4 ? BK_ALT2 : BK_ANY);
        case MSG_DUDE: return Fixed(MSG_DUDE, current_main == 1 ? BK_ALT : BK_ANY);
        case MSG_GATEGUY:
            if (current_main != 1) return Fixed(MSG_GATEGUY);
            switch (main_mission[1]) {
                case 2: return Fixed(MSG_GATEGUY, BK_ALT);
                case 0: return Fixed(MSG_GATEGUY, BK_ALT2);
                case 1: return Fixed(MSG_GATEGUY, BK_ALT3);
                default: return nullptr;
            }
        case MSG_GUY1:
        case MSG_GUY2:
            if (current_main == 1) return Fixed(message, BK_ALT);
            return Fixed(message, current_act == 4 ? BK_ALT2 : BK_ANY);
        case MSG_OLDDEAD: return current_act == 1 ? Fixed(MSG_OLDDEAD) : nullptr;
        case MSG_SHITTER1:
        // Both ids shift the bubble sideways; MSG_SHITTER1 draws from its random set.
        case MSG_HELPME: msg_offset = true; return message == MSG_HELPME ? Fixed(MSG_HELPME) : Pick(MSG_SHITTER1);
        case MSG_RESUPPLY: {
            // A delivery from this same call comes first: Apply_Story_Change has already set its
            // slot to 1, so without this test the again line below would be chosen.
            if (ch.delivery >= 0) return Fixed(MSG_RESUPPLY, BK_RESUPPLY_THANKS + ch.delivery);
            const int k = Delivery_Of_Scene();
            // A crate still held means no delivery happened here, either outside a delivery scene
            // or in a slot already done.
            if (has_crate_equipped) return Fixed(MSG_RESUPPLY, BK_RESUPPLY_AGAIN);
            if (k != -1 && time_objective[k] == 1) return Fixed(MSG_RESUPPLY, BK_RESUPPLY_AGAIN);
            return Fixed(MSG_RESUPPLY, BK_RESUPPLY_WHERE);
        }
        case MSG_LOCKED: return global_objective[3] == 0 ? Fixed(MSG_LOCKED) : nullptr;
        default:
            // A fixed line, a random set, or (ids without lines) nothing.
            return Bubble_Count(message, BK_ANY) > 1 ? Pick(message) : Fixed(message);
    }
}

int Display_Message(int index, int message) {
    const int now = TimerNow();
    // The story a line announces changes even when the bubble is dropped.
    const story_change ch = Story_Change_Of(message);
    Apply_Story_Change(ch);

    // Only 0..749 are sprites: 750 and above (effects) and -1 have no speaker.
    int speaker = Combined_Is_Sprite(index) ? index : -1;
    // A unit other than the player does not replace a bubble the player is currently speaking.
    const bool unit_cuts_in = speaker != -1 && sprite[speaker].type == object_kind::UNT && speaker != ply_id &&
                              ply_id != -1 && displaying_message == ply_id;
    // The same message asked again before its bubble's deadline is not restarted.
    const bool repeat = message == old_message && now <= dialog_timer;
    if (!unit_cuts_in && !repeat) {
        displaying_message = speaker;
        msg_offset = false;
        Message_Fx();
        // With the player dead or the quit box up, the speaker and the flash are still recorded,
        // but no bubble opens.
        if (!ply_dead && !quit_active) {
            // speaker is passed by reference, so MSG_DOG can move the bubble onto the player.
            if (const char* line = Bubble_Line(message, speaker, ch))
                Print_Line(counter[4].word, sizeof counter[4].word, line);
            Open_Bubble(speaker);
        }
    }
    // Recorded even when the bubble was dropped, so the repeat test compares against the latest
    // request.
    old_message = message;
    return message;
}

// 30 characters give 3000 ms; 12 characters give 1200, raised to the 2000 minimum.
int Bubble_Reading_Ms(int length) { return 100 * length > 2000 ? 100 * length : 2000; }

void Open_Bubble(int speaker) {
    object& b = hud[HUD_MESSAGE];
    // With no sprite speaker, dialog_active is -1, so Help_Limits returns at once and the bubble
    // stays at the home box set below.
    dialog_active = Combined_Is_Sprite(speaker) ? speaker : -1;
    b.alpha = 0.99f;
    b.height = message_height / 2;
    b.y = message_y;
    b.x = message_x;
    b.width = message_width;
    // Measured before the timer, the sprite row and Help_Limits, which all use it.
    message_length = (int)std::strlen(counter[4].word);
    dialog_timer = TimerNow() + Bubble_Reading_Ms(message_length);
    // Over 24 characters uses row 1, otherwise row 2; 11 or fewer characters also halve the width.
    Set_Sprite(HUD_MESSAGE, message_length > 24 ? 1 : 2, anim_mode::ANIM_ONCE, 1, true);
    if (message_length <= 11) b.width = message_width / 2;
    Help_Limits();
}

// The bubble picture's text area, as fractions of its quad: the box above
// the tail.
constexpr float BUBBLE_TEXT_LEFT = 0.04f, BUBBLE_TEXT_RIGHT = 0.96f, BUBBLE_TEXT_BOTTOM = 0.28f,
                BUBBLE_TEXT_TOP = 0.96f;

// Grows the bubble (about its middle) until its text area holds the text,
// keeps it on the screen and centres the text in it.
void Fit_Bubble_To_Text(object& b, font& t) {
    text_bounds tb;
    // When the text can't be measured, the placement from Help_Limits stands.
    if (!hud_calls.text_bounds(4, t, tb)) return;
    const float pad = t.width;
    // The text area spans 0.92 of the width and 0.68 of the height, so text 0.46 wide with no
    // padding needs a bubble 0.5 wide.
    const float need_w = (tb.x1 - tb.x0 + 2 * pad) / (BUBBLE_TEXT_RIGHT - BUBBLE_TEXT_LEFT);
    const float need_h = (tb.y1 - tb.y0 + 2 * pad) / (BUBBLE_TEXT_TOP - BUBBLE_TEXT_BOTTOM);
    const float old_w = b.width;
    // Only grows, never shrinks.
    b.width = std::max(b.width, need_w);
    b.height = std::max(b.height, need_h);
    // Shifts left by half the growth to keep it centred; extra height extends from the unchanged
    // y.
    b.x += (old_w - b.width) / 2;
    // Whole on the screen, however near its edge the speaker stands.
    const float half_w = zoom_factor, half_h = zoom_factor * sc_ratio;
    // A bubble wider than the screen ends with its right edge on the screen edge, since min is
    // applied last.
    b.x = std::min(std::max(b.x, -half_w), half_w - b.width);
    b.y = std::min(std::max(b.y, -half_h), half_h - b.height);
    // The text block in the middle of the text area.
    const float cx = b.x + b.width * (BUBBLE_TEXT_LEFT + BUBBLE_TEXT_RIGHT) / 2;
    const float cy = b.y + b.height * (BUBBLE_TEXT_BOTTOM + BUBBLE_TEXT_TOP) / 2;
    t.x += cx - (tb.x0 + tb.x1) / 2;
    t.y += cy - (tb.y0 + tb.y1) / 2;
}

void Help_Limits() {
    if (!Combined_Is_Sprite(dialog_active)) return;
    const object& s = sprite[dialog_active];
    object& b = hud[HUD_MESSAGE];
    font& t = counter[4];
    const int len = message_length;
    // Texts of 24..48 characters sit 1.2 speaker heights up instead of 1.0.
    const float k = (len >= 24 && len <= 48) ? 1.2f : 1.0f;
    b.y = camY + s.y + s.height * k;
    // Centred horizontally over the speaker and moved to screen space by the camera offset.
    b.x = camX + s.x + s.width / 2 - b.width / 2;
    if (msg_offset) b.x += b.width / 3.5f;
    // Texts over 48 characters get the taller box of message_height / 1.5.
    b.height = len > 48 ? message_height / 1.5f : message_height / 2;
    t.y = len > 48 ? b.y + b.height / 1.5f + t.height : b.y + b.height / 2 + t.height;
    // A first text position, which Fit_Bubble_To_Text then recentres.
    t.x = b.x + 4 * t.width;
    Fit_Bubble_To_Text(b, t);
    // A dying speaker closes the bubble now: the deadline becomes now, the bubble and text are
    // cleared, and dialog_active -1 makes later ticks return early.
    if (s.type == object_kind::UNT && s.status == unit_status::STATUS_DYING) {
        dialog_timer = TimerNow();
        b.alpha = 0;
        t.word[0] = 0;
        dialog_active = -1;
    }
}

// ---- Tables and the printer ------------------------------------------------------------

int Bubble_Count(int id, int key) {
    // Scans the whole table on every call.
    return Count_Rows(BUBBLE_TEXTS, BUBBLE_TEXT_COUNT, [&](const bubble_text& r) { return r.id == id && r.key == key; });
}

const char* Bubble_Row(int id, int key, int k) {
    const bubble_text* row = Nth_Row(BUBBLE_TEXTS, BUBBLE_TEXT_COUNT, k,
                                     [&](const bubble_text& r) { return r.id == id && r.key == key; });
    return row ? row->line : nullptr;
}

void Print_Line(char* out, size_t size, const char* line, int number) {
    if (!out || size == 0) return;
    size_t n = 0;
    auto put = [&](char c) {
        // Writes only while a byte remains for the terminator: with size 8, at most 7 characters
        // land.
        if (n + 1 < size) out[n++] = c;
    };
    for (const char* p = line ? line : ""; *p; ++p) {
        // The five-byte token becomes up to seven characters of player_name, stopping early at its
        // end; p moves 4 here and 1 more in the loop.
        if (std::strncmp(p, "%0.7s", 5) == 0) {
            for (int i = 0; i < 7 && player_name[i]; ++i) put(player_name[i]);
            p += 4;
        } else if (std::strncmp(p, "%i", 2) == 0) {
            char digits[16];
            std::snprintf(digits, sizeof digits, "%d", number);
            for (const char* d = digits; *d; ++d) put(*d);
            // Steps past the "%"; the loop step skips the "i".
            p += 1;
        } else {
            put(*p);
        }
    }
    // n always stays below size, so the terminator fits even when the text was cut.
    out[n] = 0;
}
