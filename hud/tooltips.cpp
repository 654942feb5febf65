// The tooltip box: one caption (counter[5]) over one box (hud[6]), placed
// by whoever wrote last in the tick; the captions of items in the level and
// in the inventory.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "hud/hud_calls.h"
#include "world/page_frame.h"
#include "world/text_bounds.h"
#include "world/state_game.h"
#include "hud/hud_local.h"
#include "scene/scene.h"
#include "world/codes.h"
#include "world/world.h"
#include "world/state_render.h"
#include "world/state_player.h"
#include "world/view.h"

using namespace item_kind;
using hud_index::HUD_TOOLTIP;

// The pointer in level coordinates: the HUD pointer plus the camera offset, the frame in which
// level objects are placed.
float Hud_Pointer_X() { return hud_mouseX + camX; }
float Hud_Pointer_Y() { return hud_mouseY + camY; }

bool Over_Hover_Box(const object& o) {
    return Strictly_Inside(Hud_Pointer_X(), Hud_Pointer_Y(), o.w, o.z, o.box_width, o.box_height);
}

bool Over_Quad(const object& o) {
    return Strictly_Inside(Hud_Pointer_X(), Hud_Pointer_Y(), o.x, o.y, o.width, o.height);
}

// The length field of the caption slot carries the line code, not the text length; Message_Limits
// uses it to choose the height of the box.
void Set_Caption(const char* text, int line_code) {
    std::snprintf(counter[5].word, sizeof counter[5].word, "%s", text);
    counter[5].length = line_code;
}

// Unlike Set_Caption, this leaves the line code in counter[5].length as it was.
void Write_Caption(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(counter[5].word, sizeof counter[5].word, format, args);
    va_end(args);
}

namespace {

// Icon glyph pairs of the captions.
#define ICON_HEALTH "\xE9\xFB"
#define ICON_GOLD "\xF4\xE2"
#define ICON_AMMO "\xE8\xE0"
#define ICON_STAR "\xF9\xA1"

// Indexed by a valuable's value. Item_Caption gives names that contain '^' line code 1 and the
// others line code 0.
const char* const VALUABLES[] = {
    "SPARE^PARTS_A", "SPARE^PARTS_B", "SPARE^PARTS_C", "GOLD^CROWN", "DIRTY^MAGAZINES", "EMERALD",
    "RUBY",          "DIAMOND",       "SMELLY^SOCK",   "LANTERN",    "VODOO^DOLL",      "CHILDREN^BOOKS",
    "ASHTRAY",       "RUG",           "CHAIR",         "DIARY",      "GOLF^CLUBS",      "PAINTING",
    "PIGGY^BANK",    "BIBLE",         "FLAG",          "WARDEN&S^KEY", "BOG^ROLL",      "PLATE",
    "TEA^CUP",       "OLD^SKULL",     "SNUFF^BOX",     "TOY^PLANE",  "POSTER",          "FIRE_VEST",
    "GAS_MASK",      "AMMO_CRATE"};

// Medal captions by value1: the text before the bonus, the text after it.
struct medal_caption {
    const char* before;
    const char* after;
};
// Indexed by value1. A caption is the entry's before text, then "+" and the value, then its after
// text. For value1 6 and value 3 that is entry 6's before text, "+3", and entry 6's after text.
const medal_caption MEDAL_CAPTIONS[] = {
    {"MEDAL^\xCD\xF3", ""},  {"MEDAL^\xE1\xC9", ""}, {"MEDAL^\xDA\xD3", ""},      {"MEDAL^\xBA\xD1", ""},
    {"MEDAL^\xC8\xD6", ""},  {"MEDAL^\xEE\xE7", ""}, {"MEDAL^" ICON_GOLD, "\xC1"}, {"MEDAL^/\xC7", ""},
    {"MEDAL^" ICON_STAR, ""}, {"MEDAL^$\x8E", "\xC1"}};

const char* const BOOK_MANUALS[] = {"GRENADE^MANUAL", "SWIMMING^MANUAL", "PISTOL^MANUAL"};

// Loose kinds: captions of items lying in the level only.
const char* const WATCHES[] = {"BRASS^WATCH", "SILVER^WATCH", "GOLD^WATCH"};
const char* const HELMETS[] = {"FIRE_VEST", "TIN_HAT(G)", "TRENCH_CAP", "TIN_HAT(L)", "TIN_HAT(D)", "TIN_HELMET"};
const char* const BOXERS[] = {"BOXERS(F)", "BOXERS(G)", "BOXERS(B)", "BOXERS(L)", "BOXERS(D)", "BOOTS"};
const char* const RIFLES[] = {"BRACKEN^RIFLE", "HUNTER^RIFLE", "SORREL^RIFLE", "SORREL-K^RIFLE"};
const char* const PISTOLS[] = {"WESTON^PISTOL", "SABLE^PISTOL", "MOOR^PISTOL", "MOOR-K^PISTOL", "MOOR^PISTOL"};
const char* const SHOTGUNS[] = {"FARMERS^SHOTGUN", "COMBAT^SHOTGUN"};

// Gives nullptr for a negative index or one past the end, for example 3 on a three-name table, so
// an unknown value ends up with no caption.
template <size_t N>
const char* Named(const char* const (&names)[N], int value) {
    return value >= 0 && value < (int)N ? names[value] : nullptr;
}

// Fails on a null name and writes nothing in that case, so out keeps its old contents.
bool Named_Caption(const char* name, char* out, size_t size) {
    if (!name) return false;
    std::snprintf(out, size, "%s", name);
    return true;
}

}  // namespace

// Maps a level to the label of its exit, with several levels sharing one label. Any level not
// listed gives nullptr. The label for LVL_TENT is a format with a %s for the caller to fill in.
const char* Exit_Label(int level) {
    using namespace level_id;
    switch (level) {
        case LVL_CLOSED: return "Closed";
        case LVL_BASE: case LVL_TRANS_CAMP: case LVL_TRANS_CAMP1: case LVL_TRANS_CAMP2: return "Summer_Camp";
        case LVL_HIGHWAY: return "Missile^Silos";
        case LVL_VILLAGE: case LVL_TRANS_FRONT: case LVL_TRANS_VILLAGE: return "Village";
        case LVL_TOWN: return "Town";
        case LVL_WINDMILL: return "Palace";
        case LVL_ESCAPE: return "EscapeHatch";
        case LVL_TRAINING: case LVL_TRANS_BOOT: return "Boot_Camp";
        case LVL_CASINO: case LVL_JACK: case LVL_DOGMAN: return "Casino";
        case LVL_CONVOY: return "Outskirts";
        case LVL_SUPPLIES: case LVL_TRANS_BEACH: return "Pebble^Beach";
        case LVL_BUNKER_A: case LVL_BUNKER_B: case LVL_BUNKER_C: return "Bunker";
        case LVL_CAVE: return "Cave";
        case LVL_GALLERY: return "Lower_Decks";
        case LVL_ROADWAY: case LVL_FARMS1: case LVL_TRANS_FORK: case LVL_TRANS_FORK1: case LVL_TRANS_FORK3:
            return "Highway";
        case LVL_ACT2: return "Go_to_ActII";
        case LVL_BASEMENT_A: case LVL_BASEMENT_B: case LVL_BASEMENT_C: return "Basement";
        case LVL_ACT3: return "Go_to_ActIII";
        case LVL_CELLAR: return "Cellar";
        case LVL_PIRATE: return "Galleon";
        case LVL_TENT: return "%s&s^Tent";
        case LVL_ORCHARD: return "Orchard";
        case LVL_BAY: return "Pebble_Bay";
        case LVL_TUNNEL: case LVL_TUNNELS: return "Tunnels";
        case LVL_BOATYARD: return "Boat_Yard";
        case LVL_BATTLESHIP: return "Battleship";
        case LVL_SUB_PEN: return "Submarine^Pen";
        case LVL_CLIFFS: return "Cliffs";
        case LVL_SECRET_LAB: return "Caves";
        case LVL_BOTTOM_LAB: case LVL_BUDDY: return "???";
        case LVL_BOOT_ROAD: return "Back_Road";
        case LVL_BEACH_ROAD: return "Coastal^Road";
        case LVL_BETSY: case LVL_BETSY4: return "Head^Quarters";
        case LVL_SARGE: return "Sarge&s^Hut";
        case LVL_GLASSES: return "Harry&s^Tent";
        case LVL_TUNE: return "Armoury";
        case LVL_SHOP: return "Gun^Shop";
        case LVL_TRENCH_A: case LVL_TRENCH_B: return "Trench";
        case LVL_SH00T_TRENCH: return "Palace^Gardens";
        case LVL_FORTRESS: return "Outside^Palace";
        case LVL_CHEF: return "Hallway";
        case LVL_LIBRARY: return "Library";
        case LVL_VAULTS: return "Vaults";
        case LVL_DUNGEON: return "Keiser&s^Bedroom";
        case LVL_AIRFIELD: return "Airfield";
        case LVL_FARMS: case LVL_TRANS_FORK2: return "Farmlands";
        case LVL_CONTROL: return "Control^Bunker";
        case LVL_CONTROLROOM: return "Control^Room";
        case LVL_SILO1: case LVL_SILO2: case LVL_SILO3: case LVL_SILO4: return "Missile^Silo";
        case LVL_SUPER: case LVL_SUPER1: return "Super^Silo";
        case LVL_MISSILEL: return "Super^Missile";
        case LVL_STAIRWELL: return "Stairwell";
        case LVL_ALLEY1: case LVL_ALLEY2: case LVL_ALLEY3: case LVL_ALLEY4: case LVL_ALLEY5: return "House";
        case LVL_STATION: return "Railway^Station";
        case LVL_TANK_BOSS: return "Road^Tunnel";
        case LVL_TRANS_TANK: return "Mine^Shaft";
        case LVL_ALLEY6: return "Betsy^House";
        case LVL_HOUSE_TRAP: return "Downstairs";
        case LVL_HOUSE_TRAP1: return "Upstairs";
        case LVL_HOUSE_TRAP2: return "Secret^Room";
        case LVL_CASTLEROOF: return "Castle^Roof";
        case LVL_GRAND: return "Grand^Hall";
        case LVL_ORGAN: return "Throne^Room";
        case LVL_GASLAB: case LVL_GASLAB1: return "Castle^Dungeon";
        case LVL_CINEMA: return "Theatre";
        case LVL_SCREENING: return "Main^Stage";
        default: return nullptr;
    }
}

// The first switch handles kinds that are captioned both in the level and in the inventory; the
// second runs only for pickups lying in the level. The line code starts at 1 and is set to 0 for
// helmets, boots and valuables without '^'. On every false return nothing has been written to out.
bool Item_Caption(int kind, int value, int value1, bool in_level, char* out, size_t size, int& line_code) {
    line_code = 1;
    switch (kind) {
        case ITEM_HEALTH_KIT: std::snprintf(out, size, "HEALTH-KIT^" ICON_HEALTH "+%i", value); return true;
        case ITEM_BEANS: std::snprintf(out, size, "CAN-O-BEANS^" ICON_HEALTH "+%i", value); return true;
        case ITEM_APPLE: std::snprintf(out, size, "APPLE^" ICON_HEALTH "+%i", value); return true;
        case ITEM_BREAD: std::snprintf(out, size, "BREAD^" ICON_HEALTH "+%i", value); return true;
        case ITEM_GOLD: std::snprintf(out, size, "GOLD^" ICON_GOLD ":%iG", value); return true;
        case ITEM_GUN_PARTS: std::snprintf(out, size, "GUN_PARTS^" ICON_GOLD ":%iGP", value); return true;
        case ITEM_RIFLE_AMMO: std::snprintf(out, size, "RIFLE_AMMO^" ICON_AMMO ":%i", value); return true;
        case ITEM_PISTOL_AMMO: std::snprintf(out, size, "PISTOL_AMMO^" ICON_AMMO ":%i", value); return true;
        case ITEM_SHOTGUN_AMMO: std::snprintf(out, size, "SHELLS^" ICON_AMMO ":%i", value); return true;
        case ITEM_MACHINE_AMMO: std::snprintf(out, size, "BULLETS^" ICON_AMMO ":%i", value); return true;
        case ITEM_AMMO_CRATE: return Named_Caption("AMMO^CRATE", out, size);
        case ITEM_BOOK:
            if (value1 == book_kind::BOOK_EXPERIENCE) {
                std::snprintf(out, size, "BOOK^$\x8E+%i", value);
                return true;
            }
            // Any value1 other than the experience book picks a manual from value1 minus 1: value1
            // 1 gives GRENADE^MANUAL, and values below 1 or beyond the table give no caption.
            return Named_Caption(Named(BOOK_MANUALS, value1 - 1), out, size);
        case ITEM_MEDAL: case ITEM_MEDAL_INV: case ITEM_MEDAL_WAS_EQUIPPED: {
            // Medals lie in the level as the loose kind and sit in slots as the others.
            if ((kind == ITEM_MEDAL) != in_level || value1 < 0 || value1 >= (int)(sizeof MEDAL_CAPTIONS / sizeof MEDAL_CAPTIONS[0]))
                return false;
            std::snprintf(out, size, "%s+%i%s", MEDAL_CAPTIONS[value1].before, value, MEDAL_CAPTIONS[value1].after);
            return true;
        }
        case ITEM_VALUABLE: {
            const char* name = Named(VALUABLES, value);
            if (!name) return false;
            line_code = std::strchr(name, '^') ? 1 : 0;
            return Named_Caption(name, out, size);
        }
        case ITEM_CARD: {
            const char* name = hud_calls.card_name(value);
            if (!name) return false;
            std::snprintf(out, size, "CARD^%s", name);
            return true;
        }
        default: break;
    }
    // In the inventory, none of the kinds below gets a caption.
    if (!in_level) return false;
    switch (kind) {
        case ITEM_GOLD_APPLE: std::snprintf(out, size, "GOLD_APPLE^" ICON_STAR "+%i", value); return true;
        case ITEM_WATCH: return Named_Caption(Named(WATCHES, value), out, size);
        case ITEM_HELMET: line_code = 0; return Named_Caption(Named(HELMETS, value), out, size);
        case ITEM_BOOTS: line_code = 0; return Named_Caption(Named(BOXERS, value), out, size);
        case ITEM_GRENADE: return Named_Caption("STICK^GRENADE", out, size);
        case ITEM_RIFLE: return Named_Caption(Named(RIFLES, value), out, size);
        case ITEM_PISTOL: return Named_Caption(Named(PISTOLS, value), out, size);
        case ITEM_SHOTGUN: return Named_Caption(Named(SHOTGUNS, value), out, size);
        // Only machine gun value 0 has a name; every other value gives no caption.
        case ITEM_MACHINE: return Named_Caption(value == 0 ? "HALBERD^MACHINEGUN" : nullptr, out, size);
        default: return false;
    }
}

namespace {

// The space left between the tooltip box and the pointer, or the box's subject, when the box is
// placed beside them.
constexpr float TOOLTIP_GAP = 0.015f;
// The box keeps this far inside the window, so that its border shows whole.
constexpr float WINDOW_MARGIN = 0.01f;
// Spacing of the spots tried over the whole screen when none beside the
// pointer is free.
constexpr float SEARCH_STEP = 0.02f;

// The box grows to hold its caption.
void Grow_To_Caption(object& box, const font& caption) {
    // When the text bounds of slot 5 cannot be measured, the box stays as it was.
    text_bounds tb;
    if (!hud_calls.text_bounds(5, caption, tb)) return;
    // The box only ever grows: each edge moves out to cover the inked text plus the pad, which is
    // at least 0.01. For example, a box with x 0 around text spanning x 0.02 to 0.5 with pad 0.016
    // keeps x 0 and becomes 0.516 wide.
    const float pad = std::max(caption.width, 0.01f);
    const float top = std::max(box.y + box.height, tb.y1 + pad);
    box.x = std::min(box.x, tb.x0 - pad);
    box.y = std::min(box.y, tb.y0 - pad);
    box.width = tb.x1 + pad - box.x;
    box.height = top - box.y;
}

// What the pointer covers: the cursor's picture and its hot spot.
screen_box Pointer_Box() {
    // A 0.02-square box around the real pointer, widened to take in the cursor's picture while
    // that picture is visible and has a size.
    screen_box b{real_mouseX - 0.01f, real_mouseY - 0.01f, real_mouseX + 0.01f, real_mouseY + 0.01f};
    const object& c = hud[hud_index::HUD_CURSOR];
    if (c.alpha != 0 && c.width > 0 && c.height > 0) b = Box_Union(b, Box_Of(c.x, c.y, c.width, c.height));
    return b;
}

// The HUD objects whose captions describe them.
constexpr int CAPTIONED_HUD[] = {hud_index::HUD_PORTRAIT,       hud_index::HUD_HEALTH, hud_index::HUD_BUDDY_PORTRAIT,
                                 hud_index::HUD_BUDDY_HEALTH,   hud_index::HUD_STATS,  hud_index::HUD_QUIT};

// A screen's backdrop: at least as large as the narrowest view.
bool Backdrop(const object& o) { return o.width >= 2.0f - 1e-3f && o.height >= 1.5f - 1e-3f; }

// What a front screen's element takes up in the view: its picture while
// shown, and its hover box, where a button hidden over a sign painted on
// the backdrop answers too.
screen_box Element_Box(const object& o) {
    // The hover box is stored at w and z in view coordinates, so the camera offset is added here.
    // A backdrop's hover box is ignored. A hidden element with no hover box gives an empty box,
    // which callers skip.
    const screen_box hover = Box_Of(o.w + camX, o.z + camY, o.box_width, o.box_height);
    const bool has_hover = o.box_width > 0 && o.box_height > 0 && !Backdrop(o);
    if (o.alpha == 0) return has_hover ? hover : screen_box{0, 0, 0, 0};
    const screen_box drawn = Box_Of(o.x + camX, o.y + camY, o.width, o.height);
    return has_hover ? Box_Union(drawn, hover) : drawn;
}
bool Empty(const screen_box& b) { return !(b.x1 > b.x0 && b.y1 > b.y0); }

// Also requires the sprite array to exist, so the loops below can index sprite.
bool Front_Screen() { return game_mode == game_mode_code::front && sprite; }

// What the caption describes, as far as the pointer tells: on a front
// screen the elements under it but the backdrop, in a level the pickup
// named for the tooltip or the HUD object under it. False for none.
bool Tooltip_Subject(screen_box& out) {
    // Every sprite falls on exactly one side. Sprites under the pointer without their mouseover
    // flag count as the subject here, and all the others are treated as obstacles in
    // Screen_Obstacles.
    bool any = false;
    auto add = [&](const screen_box& b) {
        out = any ? Box_Union(out, b) : b;
        any = true;
    };
    if (Front_Screen())
        for (int i = 0; i < no_sprites && i < MAX_SPRITES; ++i) {
            const object& o = sprite[i];
            if (o.mouseover || Backdrop(o) || !Mouse_In_Box(o)) continue;
            const screen_box b = Element_Box(o);
            if (!Empty(b)) add(b);
        }
    if (game_mode == game_mode_code::walk) {
        // In a level, the pickup whose caption is showing is part of the subject; it is converted
        // to view coordinates like the front screen elements.
        if (pkp_msg_target != -1 && Fx && Valid_Fx(pkp_msg_target)) {
            const object& t = Fx[pkp_msg_target];
            add(Box_Of(t.x + camX, t.y + camY, t.width, t.height));
        }
        // HUD objects count only when fully opaque; any alpha other than exactly 1 leaves them
        // out.
        for (int h : CAPTIONED_HUD)
            if (hud[h].alpha == 1.0f && Over_Quad(hud[h])) add(Box_Of(hud[h].x, hud[h].y, hud[h].width, hud[h].height));
        for (int h = hud_index::HUD_INV_0; h <= hud_index::HUD_INV_15; ++h)
            if (hud[h].alpha == 1.0f && Over_Quad(hud[h])) add(Box_Of(hud[h].x, hud[h].y, hud[h].width, hud[h].height));
    }
    return any;
}

// What a caption must leave readable: the inked rectangles of the texts
// on the screen but the caption's own, and on a front screen its other
// elements (buttons, labels, a hidden button's hover box) but those the
// subject stands on. Their count.
int Screen_Obstacles(screen_box* out, int max, const screen_box* subject) {
    // Text slots 5 (the caption itself) and 6 are skipped, as are hidden or empty texts and texts
    // that cannot be measured. Filling stops once max boxes are written.
    int n = 0;
    for (int i = 0; i < MAX_TEXT_SLOTS && n < max; ++i) {
        const font& f = counter[i];
        text_bounds tb;
        if (i == 5 || i == 6 || f.alpha == 0 || !f.word[0] || !hud_calls.text_bounds(i, f, tb)) continue;
        out[n++] = tb.Box();
    }
    if (!Front_Screen()) return n;
    for (int i = 0; i < no_sprites && i < MAX_SPRITES && n < max; ++i) {
        const object& o = sprite[i];
        // The reverse of the test in Tooltip_Subject, so no element is both subject and obstacle.
        if (Backdrop(o) || (!o.mouseover && Mouse_In_Box(o))) continue;
        const screen_box b = Element_Box(o);
        // An element that fully contains the subject, such as a panel the subject sits on, is
        // dropped; otherwise no spot beside the subject could avoid it.
        if (Empty(b) || (subject && Box_Inside(*subject, b, 0.0f))) continue;
        out[n++] = b;
    }
    return n;
}

// The page a front screen shows: its backdrop (a 5:4 window shows more
// above and below), inside a camp page's frame. False off the front
// screens and for a screen without a backdrop.
bool Page(screen_box& out) {
    // The union of the visible backdrops, cut down to the camp page's frame when the scene is
    // framed, or the frame alone when there is no backdrop.
    if (!Front_Screen()) return false;
    bool any = false;
    for (int i = 0; i < no_sprites && i < MAX_SPRITES; ++i) {
        const object& o = sprite[i];
        if (o.alpha == 0 || !Backdrop(o)) continue;
        const screen_box b = Box_Of(o.x + camX, o.y + camY, o.width, o.height);
        out = any ? Box_Union(out, b) : b;
        any = true;
    }
    if (page_frame::Framed(episode, scene)) {
        const screen_box& f = page_frame::INSIDE;
        const screen_box inside{f.x0 + camX, f.y0 + camY, f.x1 + camX, f.y1 + camY};
        out = any ? Box_Meet(out, inside) : inside;
        any = true;
    }
    return any;
}

}  // namespace

// Tries up to three passes, each with fewer constraints than the last. Pass 0 avoids the pointer,
// the subject and every obstacle, and is skipped when there are no obstacles. Pass 1 avoids the
// pointer and the subject. Pass 2 avoids only the pointer, and is skipped without a subject
// because it would repeat pass 1. When no pass finds a spot, the writer's spot is returned,
// clamped into the bounds.
screen_box Tooltip_Spot(const screen_box& box, const screen_box& pointer, const screen_box* subject,
                        const screen_box* obstacles, int obstacle_count, const screen_box& bounds, bool right_first) {
    const float w = box.x1 - box.x0, h = box.y1 - box.y0;
    auto into_bounds = [&](float x0, float y0) {
        // The upper limit is applied before the lower one, so a box wider or taller than the
        // bounds ends up against the lower or left edge and overhangs the other side; clear then
        // rejects it.
        if (x0 + w > bounds.x1) x0 = bounds.x1 - w;
        if (x0 < bounds.x0) x0 = bounds.x0;
        if (y0 + h > bounds.y1) y0 = bounds.y1 - h;
        if (y0 < bounds.y0) y0 = bounds.y0;
        return screen_box{x0, y0, x0 + w, y0 + h};
    };
    // Clear of everything where it can be, else of the subject and the
    // pointer, else of the pointer alone.
    for (int pass = 0; pass < 3; ++pass) {
        if ((pass == 0 && obstacle_count <= 0) || (pass == 2 && !subject)) continue;
        const screen_box* kept = pass < 2 ? subject : nullptr;
        const int obstacles_kept = pass == 0 ? obstacle_count : 0;
        const screen_box all = kept ? Box_Union(pointer, *kept) : pointer;
        auto clear = [&](const screen_box& b) {
            if (!Box_Inside(b, bounds) || Box_Overlap(b, pointer) || (kept && Box_Overlap(b, *kept))) return false;
            for (int k = 0; k < obstacles_kept; ++k)
                if (Box_Overlap(b, obstacles[k])) return false;
            return true;
        };
        // Where its writer put it; else beside the pointer and the subject,
        // first on the writer's side, level with the writer's spot or with
        // either edge of the subject; else below or above it.
        const float right = all.x1 + TOOLTIP_GAP, left = all.x0 - TOOLTIP_GAP - w;
        // y grows upward here: below puts the box's top a gap under the bottom of all.
        const float below = all.y0 - TOOLTIP_GAP - h, above = all.y1 + TOOLTIP_GAP;
        // For example, with the pointer and subject ending at x 0.2, a box 0.3 wide and
        // right_first set, the first side starts at 0.215 and the second at 0.2 minus 0.315 from
        // all's left edge.
        const float first = right_first ? right : left, second = right_first ? left : right;
        const screen_box spots[] = {
            into_bounds(box.x0, box.y0),
            into_bounds(first, box.y0),       into_bounds(first, all.y1 - h),  into_bounds(first, all.y0),
            into_bounds(second, box.y0),      into_bounds(second, all.y1 - h), into_bounds(second, all.y0),
            into_bounds(box.x0, below),       into_bounds(all.x0, below),      into_bounds(all.x1 - w, below),
            into_bounds(box.x0, above),       into_bounds(all.x0, above),      into_bounds(all.x1 - w, above)};
        for (const screen_box& b : spots)
            if (clear(b)) return b;
        // None: the free spot nearest the writer's over the whole screen.
        bool found = false;
        screen_box best{};
        float best_d = 0;
        // A grid search with a step of 0.02. The last row and column are clamped to the far edge
        // of the bounds, so the box is tried flush against it, and the loop ends there. The spot
        // nearest the writer's spot by squared distance wins, and with the strict comparison the
        // first one found keeps any tie.
        for (float y = bounds.y0;; y += SEARCH_STEP) {
            const float y0 = std::min(y, bounds.y1 - h);
            for (float x = bounds.x0;; x += SEARCH_STEP) {
                const float x0 = std::min(x, bounds.x1 - w);
                const float d = (x0 - box.x0) * (x0 - box.x0) + (y0 - box.y0) * (y0 - box.y0);
                const screen_box b{x0, y0, x0 + w, y0 + h};
                if ((!found || d < best_d) && clear(b)) {
                    found = true;
                    best = b;
                    best_d = d;
                }
                if (x0 >= bounds.x1 - w) break;
            }
            if (y0 >= bounds.y1 - h) break;
        }
        if (found) return best;
    }
    return into_bounds(box.x0, box.y0);
}

void Message_Limits() {
    if (!hud) return;
    font& caption = counter[5];
    // With msg_left set, the start spot ends up 0.15 to the right of the pointer after the 0.3
    // subtracted below; otherwise it sits 0.3 to the left.
    float x = real_mouseX + (msg_left ? 0.45f : 0.0f);
    float y = real_mouseY;
    if (pkp_msg_target != -1 && Fx && Valid_Fx(pkp_msg_target)) {
        const object& t = Fx[pkp_msg_target];
        // Over a pickup, the start spot is set near the pickup's middle and 2.2 of its heights up,
        // in view coordinates.
        x = t.x + t.width / 2 + camX - 0.1f;
        y = t.y + 2.2f * t.height + camY;
    } else {
        x -= 0.3f;
    }
    object& box = hud[HUD_TOOLTIP];
    box.x = x - 0.04f;
    box.y = y - 0.12f;
    box.height = 6 * caption.height;
    // The line code sets the height of the box in caption heights: 0 gives 3 and raises the box by
    // 0.075, 2 gives 8 and lowers it by 0.06, 4 gives 13 and moves the box and caption 0.1 apart,
    // and any other code keeps 6.
    switch (caption.length) {
        case 0:
            box.y += 0.075f;
            box.height = 3 * caption.height;
            break;
        case 2:
            box.y -= 0.06f;
            box.height = 8 * caption.height;
            break;
        case 4:
            y += 0.1f;
            box.y -= 0.1f;
            box.height = 13 * caption.height;
            break;
        default: break;
    }
    caption.x = x;
    caption.y = y;
    Grow_To_Caption(box, caption);
    // The box keeps clear of the pointer and of what it describes, and of
    // the screen's texts and other elements where it can; whole in the
    // window and inside a camp page's frame. The caption moves with it. An
    // empty caption shows no box to place.
    if (caption.word[0]) {
        // Static, so the large array is not placed on the stack each tick. It is sized for every
        // text slot plus every sprite, the most Screen_Obstacles can write.
        static screen_box obstacles[MAX_TEXT_SLOTS + MAX_SPRITES];
        screen_box subject;
        const bool has_subject = Tooltip_Subject(subject);
        const int count =
            Screen_Obstacles(obstacles, MAX_TEXT_SLOTS + MAX_SPRITES, has_subject ? &subject : nullptr);
        // The visible window scales with zoom_factor horizontally and with zoom_factor times
        // sc_ratio vertically, inset by the margin.
        screen_box bounds{-zoom_factor + WINDOW_MARGIN, -zoom_factor * sc_ratio + WINDOW_MARGIN,
                          zoom_factor - WINDOW_MARGIN, zoom_factor * sc_ratio - WINDOW_MARGIN};
        screen_box page;
        if (Page(page)) bounds = Box_Meet(bounds, page);
        const screen_box spot = Tooltip_Spot(Box_Of(box.x, box.y, box.width, box.height), Pointer_Box(),
                                             has_subject ? &subject : nullptr, obstacles, count, bounds, msg_left);
        // The caption moves by the same amount as the box, so its place inside the box is kept.
        caption.x += spot.x0 - box.x;
        caption.y += spot.y0 - box.y;
        box.x = spot.x0;
        box.y = spot.y0;
    }
    box.alpha = caption.word[0] ? 1.0f : 0.0f;
    if (Level == level_id::LVL_SHOP || Level == level_id::LVL_FILE_SELECT)
        Set_Sprite(HUD_TOOLTIP, TOOLTIP_SECOND_LOOK_ROW, anim_mode::ANIM_LOOP, 1, false);
}

// Every item effect counts as hovered over its middle half, widened by the offset on each side.
// Each hovered item overwrites the caption, so the last one in array order wins. Message_Limits
// runs even when nothing is hovered.
void Hud_Check() {
    if (!Fx || !hud) return;
    for (int i = 0; i < no_fx && i < MAX_FX; ++i) {
        const object& e = Fx[i];
        if (e.type != fx_type::FX_ITEM) continue;
        const float m = hud_calls.calculate_offset(false);
        const bool hovered = Strictly_Inside(mouseX, mouseY, e.x + e.width / 4 - m, e.y + e.height / 4 - m,
                                             e.width / 2 + 2 * m, e.height / 2 + 2 * m);
        if (!hovered) continue;
        counter[5].length = 1;
        if (sprite && Valid_Sprite(ply_id)) {
            const object& p = sprite[ply_id];
            // The caption sits on the left when the item lies right of the middle of the player's
            // hover box.
            msg_left = e.x > p.w + p.box_width / 2;
        }
        char text[sizeof counter[5].word];
        int line_code = 1;
        // When the item has no caption, counter[5].word is not written here, but its line code has
        // already been set to 1.
        if (Item_Caption(e.item_type, e.value, e.value1, true, text, sizeof text, line_code)) {
            Set_Caption(text, line_code);
        }
    }
    Message_Limits();
}

void Reset_Hud_Stat() {}
