// Inside the dialogue code (and its tests): the line tables of the speech
// bubbles and the talk screens, the small printer both use, the story change
// a bubble announces, and the talk screens' conversations.
#pragma once

#include <cstddef>

// ---- Line tables ----------------------------------------------------------------------
// A bubble line: message id, a key telling which rule of the id it belongs
// to (BK_*), and the text in game conventions ("_" space, "^" new line, "&"
// apostrophe, bytes from 0x80 icon glyphs). A random set is every row with
// the same id and key, in order; a line that counts twice is listed twice.
struct bubble_text {
    short id;
    short key;
    const char* line;
};
extern const bubble_text BUBBLE_TEXTS[];
extern const int BUBBLE_TEXT_COUNT;

// Keys of the bubble table. BK_ANY is the id's one line or its random set.
enum bubble_key : short {
    BK_ANY = 0,
    BK_ALT = 1,   // the id's second state (see each id's rule)
    BK_ALT2 = 2,  // third state
    BK_ALT3 = 3,
    BK_ALT4 = 4,
    BK_ALT5 = 5,
    // Level start (id 25).
    BK_START_DIED = 10,
    BK_START_NIGHT = 11,   // slot 5 of the random set at night
    BK_START_TENT = 12,    // looking for the tent
    BK_START_BIGGS = 13,   // the basements while Biggs is missing
    BK_START_LEVEL = 100,  // + Level: the level's own line
    BK_MISSION = 300,      // + new_mission key: the line of the mission just given
    BK_MISSION5_ON = 400,  // key 5 on mission 1, by main_mission[1] (+0, +1, +2)
    BK_MISSION5_OTHER = 403,
    // Resupply (id 146): thanks per delivery scene (+0..3), then the others.
    BK_RESUPPLY_THANKS = 500,
    BK_RESUPPLY_AGAIN = 510,
    BK_RESUPPLY_WHERE = 511,
};

// How many rows of table[0..n) match, and the k-th of them (nullptr outside).
template <typename Row, typename Match>
int Count_Rows(const Row* table, int n, Match match) {
    int c = 0;
    for (int i = 0; i < n; ++i) c += match(table[i]) ? 1 : 0;
    return c;
}
template <typename Row, typename Match>
const Row* Nth_Row(const Row* table, int n, int k, Match match) {
    if (k < 0) return nullptr;
    for (int i = 0; i < n; ++i)
        if (match(table[i]) && k-- == 0) return &table[i];
    return nullptr;
}

// Rows of (id, key): how many, and row k of them (nullptr outside).
int Bubble_Count(int id, int key);
const char* Bubble_Row(int id, int key, int k);

// A talk-screen line: conversation, branch (TB_* of each conversation,
// counted from 0), whether the lower line says it (the player's side), text.
struct talk_text {
    short type;
    short branch;
    bool lower;
    const char* line;
};
extern const talk_text TALK_TEXTS[];
extern const int TALK_TEXT_COUNT;
int Talk_Count(int type, int branch);
const talk_text* Talk_Row(int type, int branch, int k);

// Prints a line into out (size bytes, always terminated): "%0.7s" becomes
// the first seven characters of the player's name and "%i" the number;
// every other byte is copied as it stands.
void Print_Line(char* out, size_t size, const char* line, int number = 0);

// ---- Speech bubbles --------------------------------------------------------------------
// What a bubble's story line changes, decided before the bubble's guards so
// that a dropped bubble never drops the change.
struct story_change {
    int delivery = -1;  // the delivery scene (0..3) whose crate arrives now
    bool pint = false;
    bool bunker_snapshot = false;
};
story_change Story_Change_Of(int message);
void Apply_Story_Change(const story_change& ch);
// The line for message said by index (index may be moved: id 62 speaks
// through the player), or nullptr: no applicable line. Draws the game's
// random generator for a random set; sets the sounds the line calls for.
const char* Bubble_Line(int message, int& index, const story_change& ch);
extern bool msg_offset;
extern int message_length;

// ---- Talk screens ----------------------------------------------------------------------
// Sprite roles of a talk scene.
constexpr int TALK_ACCEPT = 0, TALK_LEFT = 2, TALK_UPPER_BOX = 3, TALK_LOWER_BOX = 4, TALK_RIGHT = 5,
              TALK_DECLINE = 6;
constexpr int TALK_OVER = 101, TALK_CHOICE = 102, TALK_LAST_STEP = 100;
extern int hud_sequence;
extern float hud_start_x, hud_start_x1;
extern bool front_flipped;
extern int debriefing_timer;
// Whether talk screen type in the current Level swaps its portraits.
bool Talk_Flipped(int type, int level);

// One step of conversation type: prints the step's lines into counter[0] /
// counter[1], applies its effects, may end (text_queue = TALK_OVER) or offer
// the choice. False when type has no conversation.
bool Talk_Step(int type, int step);
// The finish rule of type: the next scene (and story state it sets).
void Talk_Finish(int type);
// The commanders' briefings: a step and a finish rule, or false.
bool Briefing_Step(int type, int step);
bool Briefing_Finish(int type);

// Helpers the conversations share.
// Prints row k of (type, branch) into its line; false when the branch has
// no row k.
bool Talk_Say(int type, int branch, int k, int number = 0);
// Steps 1..n say the branch's n rows; step n + 1 ends (returns true there).
// Rows are said in order; the branch's rows are its count.
bool Talk_Lines(int type, int branch, int step);
// Ends the conversation now / offers the choice now.
void Talk_End();
void Talk_Offer_Choice();
// The camp of the current act (episode 2) and a scene request (KEEP_SPAWN
// leaves current_spawn as it is).
constexpr int KEEP_SPAWN = -100;
int Camp_Scene();
void Talk_Go(int ep, int sc, int spawn = KEEP_SPAWN);
// Gifts go through the inventory; each gift line also plays the cash sound.
void Talk_Give(int type, int value, int value1 = 0, int value2 = 0);

// ---- Briefings ------------------------------------------------------------------------
// Branches of a commander's mission g: Brief_Branch(g, part). All of his
// missions closed, or the player on another commander's mission: the two
// fixed branches below.
enum brief_part { OFFER, ACCEPTED, DECLINED, REMINDER, DEBRIEF, EXTRA1, EXTRA2, EXTRA3 };
constexpr short Brief_Branch(int g, int part) { return (short)(g * 10 + part); }
constexpr short BRIEF_ALL_CLOSED = 900, BRIEF_OTHERS_MISSION = 910, BRIEF_PRELUDE = 920, BRIEF_PRELUDE2 = 921;
// The mission a commander talks about, from the story state.
int Betsy_Mission();
int Captain_Mission();
int Bald_Commander_Mission();
int Captain_Betsy_Mission();
// The camp return that follows conversations 1, 31 and 74.
void Camp_Return();
