// The front-end pass: the element under the mouse, its hover label and
// sound, the idle and hover rows of the elements, then the click.
#include <cstdio>

#include "game/front_local.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "world/camp_rules.h"
#include "world/world.h"

using namespace frontend_kind;
using anim_mode::ANIM_LOOP;
using anim_mode::ANIM_ONCE;

namespace {

// The network slot kinds are the range FE_NET_P1 to FE_NET_P4. Net_Slot_Label relies on that range
// to turn a kind into a player number from 1 to 4.
bool Net_Slot_Kind(int kind) { return kind >= FE_NET_P1 && kind <= FE_NET_P4; }

// Every label built here runs and plays the hover sound. A null text leaves has_text false, so the
// label step writes only the size code and leaves the earlier tooltip text in place. snprintf cuts
// any text longer than the 64-byte buffer.
front_label Label(const char* text, int size, bool left = true) {
    front_label l{};
    l.runs = true;
    l.has_text = text != nullptr;
    if (text) std::snprintf(l.text, sizeof l.text, "%s", text);
    l.size = size;
    l.msg_left = left;
    l.sound = true;
    return l;
}

// An option value's text and size code; a value outside the table gives no
// text, only the kind's first size code.
struct option_text {
    const char* text;
    int size;
};
// The value indexes the table directly. For example, TIME value 1 gives "Daytime" with size 0.
// Values such as -1 or 6 give a label with no text, sized by first_size.
front_label Option_Label(const option_text (&table)[6], int value, int first_size) {
    if (value < 0 || value > 5) return Label(nullptr, first_size);
    return Label(table[value].text, table[value].size);
}

const option_text MAP_TEXTS[6] = {{"Map^Beach", 1}, {"Map^Bunker", 1},   {"Map^Camp", 1},
                                  {"Map^Trench", 1}, {"Map^House", 1}, {"Map^Rooftops", 1}};
const option_text TIME_TEXTS[6] = {{"Day_and^Night", 1}, {"Daytime", 0}, {"Nighttime", 0},
                                   {"Raining", 0},       {"Cloudy", 0},  {"Random", 0}};
const option_text RADAR_TEXTS[6] = {{"Radar_never^shows^players!", 2},
                                    {"Radar_shows^nearby^players!", 2},
                                    {"Radar_shows^all_players!", 1},
                                    {"Radar_only^shows^items!", 2},
                                    {"Radar_shows^items_and^nearby^players!", 4},
                                    {"Radar_shows^items_and^all_players!", 2}};
const option_text WEAPON_TEXTS[6] = {{"Standard^weapons", 1}, {"Knives^only!", 1}, {"Shotguns^only!", 1},
                                     {"Rifles^only!", 1},     {"Pistols^only!", 1}, {"Machine-guns^only!", 1}};
// This table is indexed by the kills option value 0..5. Value 3, for example, is shown as
// "25_Kills".
const int KILL_LIMITS[6] = {5, 10, 15, 25, 50, 100};

// The start element's onDeath_action chooses which button it labels as. Any target not listed here
// falls through to "Start_Game".
front_label Start_Label(int target) {
    using namespace button_target;
    switch (target) {
        case TYPE_BACK: return Label("Back", 0);
        case TYPE_OPTIONS: return Label("Options", 0);
        case TYPE_CREDITS: return Label("Credits", 0);
        case TYPE_MULTI: return Label("LAN^Multiplayer", 1);
        case TYPE_MAP: return Label("Select_map", 0);
        case TYPE_SETTINGS: return Label("Edit^Settings", 1);
        case TYPE_RADAR: return Label("Edit^Radar", 1);
        case TYPE_WEAPONS: return Label("Edit^Kills", 1);
        default: return Label("Start_Game", 0);
    }
}

// sector_action is taken as the save slot, 0..15. The damaged check comes first but applies only
// to an empty slot. An empty or out-of-range slot reads New_Game. A full slot shows at most seven
// characters of its file name and then its rank, so "Soldier1" with rank 3 gives "Soldier^Rank:3".
front_label Slot_Label(const object& o) {
    int slot = o.sector_action;
    if (slot >= 0 && slot < 16 && !o.file_full && slot_damaged[slot]) return Label("Damaged_save^New_Game", 1);
    if (!o.file_full || slot < 0 || slot >= 16) return Label("New_Game", 0);
    front_label l = Label(nullptr, 1);
    l.has_text = true;
    std::snprintf(l.text, sizeof l.text, "%.7s^Rank:%i", file_names[slot], o.rank);
    return l;
}

// The player number is n = kind - FE_NET_P1 + 1, so FE_NET_P3 gives 3. These labels play no sound.
// They are rewritten on every pass while hovered, so the shown ping age stays current.
front_label Net_Slot_Label(int kind) {
    int n = kind - FE_NET_P1 + 1;
    front_label l = Label(nullptr, 1);
    l.has_text = true;
    l.sound = false;
    l.every_pass = true;
    if (!Player_Active(n)) {
        // Written as it stands: no formatter sees a stray conversion.
        std::snprintf(l.text, sizeof l.text, "%s", "NONE^?Ms");
    } else {
        // The local player's own slot always shows 0 instead of a ping age.
        int silence = NET_PLAYER == n ? 0 : Player_Ping_Age(n);
        std::snprintf(l.text, sizeof l.text, "PLAYER%i^%iMs", n, silence);
    }
    return l;
}

}  // namespace

// Element_Loop skips these kinds entirely: they get no hover label and no idle rows.
bool Front_Kind_Excluded(int kind) {
    switch (kind) {
        case NON: case SCROLL: case FE_MOVE: case FE_GFX: case FE_DUCK: case FE_BULLETHOLE: case FE_LOGO:
        case FE_TARGET: case FE_SHOOTABLE: case FE_FLIP:
            return true;
        default: return false;
    }
}

// v is the element's onDeath_action, used here as an option value or a start target. The
// zero-initialised `none` has runs false, so the label step writes nothing for it.
front_label Front_End_Label(const object& o) {
    const int v = o.onDeath_action;
    front_label none{};
    switch (o.type) {
        case QUIT_GAME: return Label("Quit_Game", 0);
        case frontend_kind::FILE: return Slot_Label(o);
        case BACK1: return Label("Go Back", 0, false);
        case SINGLE: return Label("Single^Player", 1, false);
        case MULTI: return Label("Multi^Player", 1);
        case FE_DELETE: return Label("Delete_File", 0);
        case FE_OPTIONS: return Label("Options", 0);
        case FE_START: return Start_Label(v);
        // Accept and Decline are labelled only while decision is 3. Skip, below, is labelled only
        // when decision is not 3.
        case FE_ACCEPT: return decision == 3 ? Label("Accept", 0) : none;
        case FE_DECLINE: return decision == 3 ? Label("Decline", 0) : none;
        case FE_RIFLE: case FE_MGUN: return Label("Coming_Soon!", 0);
        case FE_FLAME: return Label("Infantry^Rifle-man", 1);
        case FE_TEXT: return scene == 22 ? Label("Enter_Ip^Address", 1) : Label("Enter_Name", 0);
        case FE_CREATE:
            if (scene == 5) return Label(create_char ? "Go!" : "Enter_Data", 0);
            if (scene == 22) return Label(create_char ? "Save_IP^Address" : "Enter_IP^Address", 1);
            // Outside scenes 5 and 22 the create element still runs its label step, writing size 0
            // and no text.
            return Label(nullptr, 0);
        case FE_FILE_CREATE: return Label(create_file ? "Go!" : "Enter_Data", 0);
        case FE_FILE_DELETE: return Label("Delete_File", 0);
        case FE_BACK: return Label("Back", 0);
        case FE_MUSIC: return Label("Music^Volume", 1);
        case FE_SFX: return Label("SFX_Volume", 0);
        case FE_OPTION_CREATE: return Label(create_option ? "Save^Changes" : "Make^Changes", 1);
        case FE_HIT: {
            front_label l = Label("Take_a_card", 0);
            // When the hit element's id is 5, its text depends on whether Gold_Covers accepts the
            // current bet_size. The card buttons never play the hover sound.
            if (o.id == 5) {
                bool broke = !Gold_Covers(bet_size);
                l = Label(broke ? "Out_Of_Gold!" : "Deal_cards!", 0);
            }
            l.sound = false;
            return l;
        }
        case FE_STICK: {
            front_label l = Label(o.id == 7 ? "Quit" : "Stay", 0);
            l.sound = false;
            return l;
        }
        case FE_INCREASE: return Label("Increase^Bet", 1);
        case FE_DECREASE: return Label("Decrease^Bet", 1);
        case FE_CREDITS: return Label("Credits", 0);
        case FE_VERSION: return Label("Kestrove^Version_0.1", 1);
        case FE_SKIP: return decision != 3 ? Label("Skip_Text", 0, false) : none;
        case FE_MKEYBOARD: return Label("Mouse_and^Keyboard^TYPE-A", 2);
        case FE_MKEYBOARD1: return Label("Mouse_and^Keyboard^TYPE-B", 2);
        case FE_MONLY: return Label("Mouse_Only", 0);
        case FE_VERSION1: return Label("Get_our^Press^Pack!", 2);
        case FE_EASY: return Label("Easy_mode", 0);
        case FE_NORMAL: return Label("Normal_mode", 0);
        case FE_HARD: return HAS_HARD_MODE ? Label("Hard_mode^Permadeath!", 1) : Label("Locked", 0);
        case FE_GREENLIGHT: return Label("Rate_us_on^Greenlight!", 1);
        case FE_KICKSTARTER: return Label("Get_updates^on_Twitter!", 1);
        case FE_HOST: return go_ahead == 0 ? Label("Host^game", 1) : none;
        case FE_JOIN: return go_ahead == 0 ? Label("Join^game", 1) : none;
        case FE_LAUNCH: return Label("Start^Deathmatch", 1);
        case FE_LAUNCH_GAME:
            // With dm_game 1 the text depends on whether clientnum is nonzero. With dm_game 2 it
            // waits for the server. Any other value gives a size-1 label with no text.
            if (dm_game == 1) return Label(clientnum != 0 ? "Start^Deathmatch" : "Waiting_for^Clients", 1);
            if (dm_game == 2) return Label("Waiting_for^Server", 1);
            return Label(nullptr, 1);
        case FE_MAP: return Option_Label(MAP_TEXTS, v, 1);
        case FE_TIME: return Option_Label(TIME_TEXTS, v, 1);
        case FE_RADAR: return Option_Label(RADAR_TEXTS, v, 1);
        case FE_WEAPONS: return Option_Label(WEAPON_TEXTS, v, 1);
        // A value outside 0..5 still runs the step but writes only size code 0.
        case FE_KILLS: {
            front_label l = Label(nullptr, 0);
            if (v >= 0 && v <= 5) {
                l.has_text = true;
                std::snprintf(l.text, sizeof l.text, "%i_Kills", KILL_LIMITS[v]);
            }
            return l;
        }
        case FE_NET_P1: case FE_NET_P2: case FE_NET_P3: case FE_NET_P4: return Net_Slot_Label(o.type);
        default: return none;  // generic elements and those without a label
    }
}

// The accepted value ranges differ by kind: map 0..7, time, radar and kills 0..5, weapons 0..2.
// The element is selected only when its value equals the matching global.
bool Front_Option_Selected(const object& o) {
    const int v = o.onDeath_action;
    switch (o.type) {
        case FE_MAP: return v >= 0 && v <= 7 && v == map_selected;
        case FE_TIME: return v >= 0 && v <= 5 && v == fe_time_selected;
        case FE_RADAR: return v >= 0 && v <= 5 && v == fe_radar_selected;
        case FE_WEAPONS: return v >= 0 && v <= 2 && v == fe_weapons_selected;
        case FE_KILLS: return v >= 0 && v <= 5 && v == fe_kills_selected;
        default: return false;
    }
}

namespace {

void Row(int i, int row, int state) { Set_Sprite(i, row, state, 0, false); }

// This is called when the mouse enters element i. The label is skipped if m_check already names i,
// unless the label has every_pass set. The text and size go to counter[5], and radio_sfx requests
// the hover sound.
void Label_Step(int i) {
    object& o = sprite[i];
    front_label l = Front_End_Label(o);
    if (l.runs && (l.every_pass || m_check != i)) {
        if (l.has_text) std::snprintf(counter[5].word, sizeof counter[5].word, "%s", l.text);
        counter[5].length = l.size;
        msg_left = l.msg_left;
        if (l.sound) radio_sfx = true;
    }
    // The skip button acts in the hover step, whatever was labelled last.
    if (o.type == FE_SKIP && decision != 3 && mouseleft) {
        // mouseleft is cleared so Front_End_Click, later in the same pass, does not act on this
        // click a second time.
        radio_sfx = true;
        skip_text = true;
        mouseleft = false;
    }
}

// Both highlight steps leave these kinds' animation rows untouched, including the four network
// slots.
bool Keeps_Own_Rows(int kind) {
    switch (kind) {
        case FE_MUSIC: case FE_SFX: case FE_CARD: case FE_MKEYBOARD: case FE_MKEYBOARD1: case FE_MONLY:
        case FE_EASY: case FE_NORMAL: case FE_HARD: case FE_VERSION1:
            return true;
        default: return Net_Slot_Kind(kind);
    }
}

// Row 0 is set first; any later matching condition then sets its row. A selected file therefore
// gets row 0 and then row 2. FE_TEXT never gets row 0 here.
void Idle_Highlight(int i) {
    const object& o = sprite[i];
    const int k = o.type;
    if (Keeps_Own_Rows(k)) return;
    if (k != FE_TEXT) Row(i, 0, ANIM_LOOP);
    if (k == frontend_kind::FILE && file_selected == i) Row(i, 2, ANIM_LOOP);
    if (k == FE_FLAME && character_selected == 20) Row(i, 2, ANIM_LOOP);
    if (k == FE_CREATE && create_char) Row(i, 1, ANIM_ONCE);
    if (k == FE_LAUNCH && network_selected != 0) Row(i, 1, ANIM_ONCE);
    if (k == FE_LAUNCH_GAME && clientnum != 0 && others_status == 4) Row(i, 1, ANIM_ONCE);
    if (k == FE_OPTION_CREATE && create_option) Row(i, 1, ANIM_LOOP);
    if ((k == FE_FILE_CREATE && create_file) || (k == FE_FILE_DELETE && delete_file)) Row(i, 1, ANIM_LOOP);
    if ((k == FE_JOIN && network_selected == 2) || (k == FE_HOST && network_selected == 1)) Row(i, 2, ANIM_LOOP);
    if (Front_Option_Selected(o)) Row(i, 2, ANIM_LOOP);
}

// This acts on the menu_item chosen by Element_Loop in this pass and does nothing while new_game
// is set. Row 1 marks hover, except for rifle and mgun. Selected items then get row 2. The create
// and launch kinds get row 1 or 0 according to their flags.
void Hover_Highlight() {
    if (new_game || menu_item == MENU_ITEM_NONE || !Valid_Sprite(menu_item)) return;
    const int i = menu_item;
    const object& o = sprite[i];
    const int k = o.type;
    if (k == NON || k == FE_FLIP || k == FE_TARGET || k == FE_SHOOTABLE || Keeps_Own_Rows(k)) return;
    if (k != FE_RIFLE && k != FE_MGUN) Row(i, 1, ANIM_LOOP);
    if ((k == FE_FLAME && character_selected == 20) || (k == frontend_kind::FILE && file_selected == i) ||
        (k == FE_JOIN && network_selected == 2) || (k == FE_HOST && network_selected == 1))
        Row(i, 2, ANIM_LOOP);
    if (Front_Option_Selected(o)) Row(i, 2, ANIM_LOOP);
    if (k == FE_CREATE) Row(i, create_char ? 1 : 0, ANIM_ONCE);
    if (k == FE_LAUNCH) Row(i, network_selected != 0 ? 1 : 0, ANIM_ONCE);
    if (k == FE_LAUNCH_GAME && clientnum != 0 && others_status == 4) Row(i, 1, ANIM_ONCE);
    if (k == FE_OPTION_CREATE) Row(i, create_option ? 1 : 0, ANIM_LOOP);
    if (k == FE_FILE_CREATE) Row(i, create_file ? 1 : 0, ANIM_LOOP);
    if (k == FE_FILE_DELETE) Row(i, delete_file ? 1 : 0, ANIM_LOOP);
}

// The loop runs only when fade is at least 0.7, which also rules out NaN, and never on the
// gallery, cards or shop levels. An element is entered when it is visible, not already marked
// mouseover, and under the mouse. The last element entered in index order becomes menu_item. An
// element earlier in the order is tested against menu_item as it stood at that point.
void Element_Loop() {
    using namespace level_id;
    if (!(fade >= 0.7f) || Level == LVL_GALLERY || Level == LVL_CARDS || Level == LVL_SHOP) return;
    for (int i = 0; i < no_sprites && i < MAX_SPRITES; ++i) {
        object& o = sprite[i];
        if (Front_Kind_Excluded(o.type)) continue;
        // While decision is 3 the skip element is hidden (alpha 0), so it cannot be entered below.
        if (o.type == FE_SKIP) o.alpha = decision == 3 ? 0.0f : 1.0f;
        if (o.alpha != 0 && !o.mouseover && Mouse_In_Box(o)) {
            Label_Step(i);
            Message_Limits();
            m_check = i;
            menu_item = i;
        }
        if (i != menu_item) Idle_Highlight(i);
    }
}

// The HUD cursor is left alone on the listed levels and while a network slot is hovered. Otherwise
// it is set to row 0, looping.
void Cursor_Step() {
    using namespace level_id;
    if (Level == LVL_GALLERY || Level == LVL_CARDS || Level == LVL_FILE_SELECT || Level == LVL_MENU ||
        Level == LVL_SHOP)
        return;
    if (menu_item != MENU_ITEM_NONE && Valid_Sprite(menu_item) && Net_Slot_Kind(sprite[menu_item].type)) return;
    Set_Sprite(hud_index::HUD_CURSOR, 0, ANIM_LOOP, 1, false);
}

void Tooltip_Clearing() {
    using namespace level_id;
    if (Level == LVL_CARDS || Level == LVL_SHOP) return;
    // When nothing is hovered, m_check is reset to -1 so that re-entering the same element labels
    // it again. The tooltip text is emptied at the same time.
    if (!new_game && menu_item == MENU_ITEM_NONE && !on_some_text) {
        m_check = -1;
        counter[5].word[0] = '\0';
    }
}

}  // namespace

// The frame-rate argument is unused. The host-left notice is consumed once. In episode 0, scene
// 22, its box replaces the rest of this pass. menu_item is reset on every pass so Element_Loop can
// rebuild it. The tooltip clearing and the hover highlight read menu_item only after the loop has
// run.
void Front_End_Pass(int) {
    if (!sprite) return;
    // A client whose host left lands on the network menu: say why there.
    if (host_left_notice) {
        host_left_notice = false;
        if (episode == 0 && scene == 22) {
            Open_Message_Box(BOX_HOST_LEFT);
            return;
        }
    }
    menu_item = MENU_ITEM_NONE;
    Text_Entry_Pass();
    Slot_Button_Flags();
    Element_Loop();
    Cursor_Step();
    Tooltip_Clearing();
    Hover_Highlight();
    Front_End_Click();
}
