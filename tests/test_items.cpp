// Items: upgrade digits, defaults of new items, pictures on the ground,
// prices, sounds, the weapon texts and the loot that falls.
#include <cstring>
#include <string>
#include <vector>

#include "tests/player_fixture.h"

using namespace item_kind;
using Items = player_fixture::Player;

TEST_F(Items, UpgradeDigitsAreReadAndReplacedOneAtATime) {
    struct {
        // n is the number, digit the place counted from the right starting at 1, value the new
        // digit, result what comes back.
        int n, digit, value, result;
    } sets[] = {
        {456, 2, 9, 496},   {0, 6, 1, 100000}, {123456, 1, 0, 123450}, {123456, 6, 0, 23456},
        {456, 2, 12, 496},  // never carried into the hundreds
        {456, 1, -3, 450},  {456, 0, 7, 456}, {456, 7, 7, 456},
    };
    for (const auto& s : sets) {
        SCOPED_TRACE(testing::Message() << s.n << " digit " << s.digit << " = " << s.value);
        EXPECT_EQ(Bit_Shift_Int(s.n, s.digit, s.value), s.result);
    }
    struct {
        int n, digit, value;
    } gets[] = {{496, 2, 9}, {123456, 6, 1}, {123456, 1, 6}, {123456, 4, 3}, {123456, 0, 0}, {123456, 7, 0}};
    for (const auto& g : gets) EXPECT_EQ(Get_Bit_Shift_Int(g.n, g.digit), g.value) << g.n << " digit " << g.digit;

    Give(4, ITEM_PISTOL_INV, 0, 1021);
    // Digit 3 of slot 4's value1 goes from 0 to 2: 1021 becomes 1221.
    Bit_Shift(4, 3, 2);
    EXPECT_EQ(player_inv_value1[4], 1221);
    EXPECT_EQ(Get_Bit_Shift(4, 4), 1);
    Bit_Shift(16, 1, 5);  // no such slot: nothing written
    Bit_Shift(-1, 1, 5);
    // An out-of-range slot reads as 0.
    EXPECT_EQ(Get_Bit_Shift(16, 1), 0);
    // Give_Special yields digit 6 alone set to 1.
    EXPECT_EQ(Give_Special(), 100000);
}

TEST_F(Items, NewItemsGetTheirDefaultValue) {
    // Gold is raised by PLY_GOLD_PERCENT: 250 plus 10 percent is 275, and 250 with the bonus at 0.
    PLY_GOLD_PERCENT = 10;
    struct {
        int id, rank, value;
    } cases[] = {
        {ITEM_GOLD, 1, 275},        {ITEM_GUN_PARTS, 1, 1},    {ITEM_RIFLE_AMMO, 1, 1},   {ITEM_MACHINE_AMMO, 1, 10},
        {ITEM_SHOTGUN_AMMO, 1, 6},  {ITEM_PISTOL_AMMO, 1, 6},  {ITEM_HEALTH_KIT, 1, 60},  {ITEM_BEANS, 1, 15},
        {ITEM_APPLE, 1, 10},        {ITEM_FISH, 1, 10},        {ITEM_BREAD, 1, 30},       {ITEM_GOLD_APPLE, 1, 5},
        {ITEM_WATCH, 1, 0},         {ITEM_BOOK, 1, 75},        {ITEM_VALUABLE, 1, 1},     {ITEM_MACHINE, 3, 0},
        {ITEM_RIFLE, 1, 0},         {ITEM_RIFLE, 3, 2},        {ITEM_RIFLE, 4, 3},        {ITEM_RIFLE, 5, 0},
        {ITEM_SHOTGUN, 2, 1},       {ITEM_SHOTGUN, 3, 0},      {ITEM_PISTOL, 5, 4},       {ITEM_PISTOL, 6, 0},
        {ITEM_PISTOL, 2, 1},        {ITEM_GRENADE, 8, 1},      {ITEM_HELMET, 3, 0},       {99, 1, 0},
    };
    // Rank changes gun values (rifle: 0, 2, 3, 0 for ranks 1, 3, 4, 5); an unknown id such as 99
    // yields 0.
    for (const auto& c : cases) EXPECT_EQ(Generate_Item(c.id, c.rank), c.value) << "id " << c.id << " rank " << c.rank;
    PLY_GOLD_PERCENT = 0;
    EXPECT_EQ(Generate_Item(ITEM_GOLD, 1), 250);
    // Medals and cards are random, so repeated draws check only their ranges: 3..7 for a rank 3
    // medal and 0..11 for a card.
    for (int k = 0; k < 50; ++k) {
        const int medal = Generate_Item(ITEM_MEDAL, 3);
        EXPECT_GE(medal, 3);
        EXPECT_LE(medal, 7);
        const int card = Generate_Item(ITEM_CARD, 1);
        EXPECT_GE(card, 0);
        EXPECT_LT(card, 12);
    }
}

TEST_F(Items, GroundPicturesByKindAndValue) {
    struct {
        int id, value, value1, row;
    } cases[] = {
        {ITEM_GOLD, 5, 0, 13},      {ITEM_GUN_PARTS, 1, 0, 57},  {ITEM_PISTOL_AMMO, 6, 0, 21},
        {ITEM_WATCH, 1, 0, 34},     {ITEM_WATCH, 7, 0, 24},      {ITEM_BOOK, 75, 0, 24},
        {ITEM_BOOK, 0, 3, 40},      {ITEM_VALUABLE, 2, 0, 41},   {ITEM_VALUABLE, 3, 0, 46},
        {ITEM_VALUABLE, 4, 0, 49},  {ITEM_VALUABLE, 8, 0, 53},   {ITEM_VALUABLE, 9, 0, 66},
        {ITEM_VALUABLE, 11, 0, 24}, {ITEM_VALUABLE, 13, 0, 69},  {ITEM_VALUABLE, 28, 0, 84},
        {ITEM_VALUABLE, 30, 0, 55}, {ITEM_VALUABLE, 31, 0, 56},  {ITEM_RIFLE, 0, 0, 19},
        {ITEM_RIFLE, 3, 0, 8},      {ITEM_SHOTGUN, 1, 0, 44},    {ITEM_MACHINE, 0, 0, 33},
        {ITEM_PISTOL, 3, 0, 7},     {ITEM_PISTOL, 4, 0, 60},     {ITEM_HELMET, 2, 0, 62},
        {ITEM_HELMET, 4, 0, 25},    {ITEM_BOOTS, 5, 0, 26},      {ITEM_BOOTS, 1, 0, 4},
        {ITEM_GRENADE, 1, 0, 38},   {ITEM_MEDAL, 6, 0, 5},       {ITEM_CARD, 9, 0, 45},
        {12, 0, 0, 0},
    };
    // An id with no picture, such as 12, yields row 0.
    for (const auto& c : cases)
        EXPECT_EQ(Calculate_Anim(c.id, c.value, c.value1), c.row) << "id " << c.id << " value " << c.value;
}

TEST_F(Items, PricesOfSlotsPickupsAndTheCarriedItem) {
    struct {
        int id, value, value1, price;
    } cases[] = {
        {ITEM_HEALTH_KIT, 60, 0, 100},    {ITEM_WATCH, 2, 0, 100},        {ITEM_FISH, 10, 0, 50},
        {ITEM_GOLD_APPLE, 5, 0, 50},      {ITEM_CARD, 30, 0, 2},          {ITEM_VALUABLE, 7, 0, 2},
        {ITEM_BOOK, 75, 0, 1500},         {ITEM_BOOK, 0, 1, 750},         {ITEM_BOOK, 0, 2, 3000},
        {ITEM_BOOK, 0, 3, 1500},          {ITEM_HELMET_INV, 0, 4, 150},   {ITEM_BOOTS_INV, 5, 0, 550},
        {ITEM_BOOTS_INV, 2, 0, 0},        {ITEM_GRENADE_INV, 7, 0, 35},   {ITEM_SHOTGUN_AMMO, 80, 0, 160},
        {ITEM_MEDAL_INV, 3, 1, 750},      {ITEM_RIFLE_RIGHT, 3, 0, 3500}, {ITEM_RIFLE_LEFT, 1, 0, 1500},
        {ITEM_SHOTGUN_LEFT, 1, 0, 1500},  {ITEM_MACHINE_RIGHT, 0, 0, 550}, {ITEM_PISTOL_INV, 4, 0, 200},
        {ITEM_PISTOL_INV, 2, 0, 2000},    {ITEM_PISTOL_INV, 9, 0, 0},     {ITEM_GOLD, 500, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " value " << c.value);
        // Every case reuses slot 6, and Give overwrites it each time.
        Give(6, c.id, c.value, c.value1);
        // The second argument selects the source: 2 an inventory slot, 1 an Fx pickup, 0 the item
        // held by the mouse.
        EXPECT_EQ(Get_Cost(6, 2), c.price);
    }
    const int pk = Pickup(ITEM_RIFLE, rifle_model::RIFLE_SORREL);
    EXPECT_EQ(Get_Cost(pk, 1), 2500);
    mouse_inv = ITEM_PISTOL_WAS_EQUIPPED;
    mouse_inv_value = pistol_model::PISTOL_SABLE;
    // With source 0 the index is not used; the held Sable prices at 1000.
    EXPECT_EQ(Get_Cost(12345, 0), 1000);
    // A slot index of 16 or an Fx index of MAX_FX prices at 0.
    EXPECT_EQ(Get_Cost(16, 2), 0);
    EXPECT_EQ(Get_Cost(MAX_FX, 1), 0);
}

TEST_F(Items, PickupSoundsByKind) {
    struct {
        int id;
        bool* sound;
    } cases[] = {{ITEM_GOLD, &coins_sfx}, {ITEM_GUN_PARTS, &coins_sfx}, {ITEM_MEDAL_INV, &medal_sfx},
                 {ITEM_MEDAL_WAS_EQUIPPED, &medal_sfx}, {ITEM_APPLE, &mgun_sfx}, {ITEM_RIFLE, &mgun_sfx}};
    for (const auto& c : cases) {
        coins_sfx = medal_sfx = mgun_sfx = false;
        PickUp_Sfx(c.id);
        EXPECT_TRUE(*c.sound) << c.id;
        // Exactly one of the three sounds plays; mgun_sfx covers apples and rifles alike.
        EXPECT_EQ(coins_sfx + medal_sfx + mgun_sfx, 1) << c.id;
    }
}

TEST_F(Items, TheTooltipNamesTheGunAndItsFourValues) {
    struct {
        int family, model, digits;
        const char* text;
    } cases[] = {
        {ITEM_PISTOL, pistol_model::PISTOL_MOOR_K, 0,
         "MOOR-K^\xEE\xE7:+0.9^\xBA\xD1:+0.47^\xC8\xD6:+1.70^\xBF\xFA:+10"},
        {ITEM_PISTOL, pistol_model::PISTOL_MOOR_TRAINING, 2221,
         "MOOR^\xEE\xE7:+2.4^\xBA\xD1:+0.33^\xC8\xD6:+0.87^\xBF\xFA:+20"},
        {ITEM_RIFLE, rifle_model::RIFLE_SORREL_K, 0, "SORREL-K^"},
        {ITEM_SHOTGUN, shotgun_model::SHOTGUN_FARMERS, 5, "FARMERS^\xEE\xE7:+6.5^\xBA\xD1:+0.83^\xC8\xD6:+2.93^\xBF\xFA:+6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Empty_Inventory();
        // A pistol fills slot 3 alone; the other guns fill slots 2 and 3, so slot 3 holds their
        // right cell.
        if (c.family == ITEM_PISTOL) Give(3, ITEM_PISTOL_INV, c.model, c.digits);
        else Give_Gun(2, c.family, c.model, c.digits, 0);
        // The text slot is preset to check that the generated text replaces it; only the expected
        // prefix is compared.
        std::strcpy(counter[5].word, "old text");
        counter[5].length = 0;
        Calculate_Weapon_Text(3, 5);
        EXPECT_EQ(std::string(counter[5].word).substr(0, std::strlen(c.text)), c.text);
        // length is set to 4 in every case, whatever was there before.
        EXPECT_EQ(counter[5].length, 4);
    }
}

TEST_F(Items, TheShopPanelDrawsAPipBarPerStat) {
    Give_Gun(0, ITEM_RIFLE, rifle_model::RIFLE_BRACKEN, 110012, 0);
    std::strcpy(counter[2].word, "BRACKEN");
    // Slot 1 is the rifle's right cell. Unlike the tooltip check, the whole text is compared,
    // starting with the preset name.
    Calculate_Weapon_Text(1, 2);
    EXPECT_STREQ(counter[2].word,
                 "BRACKEN"
                 "^\xEE\xE7:\xED\xED\xF1\xF1\xF1_+6.0"
                 "^\xBA\xD1:\xED\xC1\xC1\xC1\xC1_+0.54"
                 "^\xC8\xD6:\xF1\xF1\xC1\xC1\xC1_+2.87"
                 "^\xBF\xFA:\xF1\xF1\xF1\xF1\xF1_+6"
                 "^\xDA\xD3:\xED\xC1\xC1\xC1\xC1_+1")
        << "a rifle never shows the second special";
    EXPECT_EQ(counter[2].length, 4);
}

TEST_F(Items, WeaponTextsStayInsideTheirBuffer) {
    Give(0, ITEM_PISTOL_INV, pistol_model::PISTOL_MOOR, 55555);
    const size_t size = sizeof counter[2].word;
    // A run of 'x' almost fills the buffer, leaving room for only part of the generated text.
    std::memset(counter[2].word, 'x', size - 5);
    counter[2].word[size - 5] = '\0';
    Calculate_Weapon_Text(0, 2);
    // The result fills the buffer to its last byte and is still terminated.
    EXPECT_EQ(std::strlen(counter[2].word), size - 1);
    EXPECT_EQ(counter[2].word[size - 1], '\0');
    // Nothing for a slot without a gun, or a text slot that does not exist.
    std::strcpy(counter[5].word, "kept");
    // Slot 7 holds no gun, 16 is no slot and MAX_TEXT_SLOTS is no text slot, so none of these
    // calls writes.
    Calculate_Weapon_Text(7, 5);
    Calculate_Weapon_Text(16, 5);
    Calculate_Weapon_Text(0, MAX_TEXT_SLOTS);
    EXPECT_STREQ(counter[5].word, "kept");
}

namespace {

// A copy of one FX_ITEM effect's item fields.
struct drop {
    int id, value, value1, value2;
    int linked;  // the sprite named, read for enemy loot
};

// Collects the item effects created from index before up to no_fx, skipping other effect types
// such as flashes.
std::vector<drop> Drops_Since(int before) {
    std::vector<drop> out;
    for (int i = before; i < no_fx; ++i)
        if (Fx[i].type == fx_type::FX_ITEM)
            out.push_back({Fx[i].item_type, Fx[i].value, Fx[i].value1, Fx[i].value2, Fx[i].linked_sprite});
    return out;
}

// A soldier of rank at sprite 3, lying in the open.
object& Dropper(int rank, int kind = unit_type::UNIT_SNIPER) {
    // Sprite 3 is reset on every call, so each case starts with a fresh dropper; the unit kind
    // goes into sector.
    object& o = sprite[3];
    o = object{};
    o.type = object_kind::UNT;
    o.rank = rank;
    o.sector = kind;
    o.score = 0;
    test_support::Place_Box(o, 1.05f, 1.05f);
    return o;
}

}  // namespace

TEST_F(Items, FixedLootByDropKind) {
    Hero(0.5f, 0.5f);
    object& crate = Dropper(1);
    // DROP_LINKED_VALUABLE drops whatever valuable the dropper's linked_sprite names.
    crate.linked_sprite = valuable_kind::VALUABLE_DIARY;
    struct {
        int kind;
        std::vector<drop> drops;
    } cases[] = {
        {drop_kind::DROP_GOLD_CROWN, {{ITEM_VALUABLE, valuable_kind::VALUABLE_GOLD_CROWN, 0, 0, -1}}},
        {drop_kind::DROP_SHELLS, {{ITEM_SHOTGUN_AMMO, 6, 0, 0, -1}}},
        {drop_kind::DROP_HEALTH_KIT, {{ITEM_HEALTH_KIT, 60, 0, 0, -1}}},
        {drop_kind::DROP_SPARE_PARTS_B, {{ITEM_VALUABLE, valuable_kind::VALUABLE_SPARE_PARTS_B, 0, 0, -1}}},
        {drop_kind::DROP_GOLD_TREE, {{ITEM_GOLD_APPLE, 10, 0, 0, -1}}},
        {drop_kind::DROP_LINKED_VALUABLE, {{ITEM_VALUABLE, valuable_kind::VALUABLE_DIARY, 0, 0, -1}}},
        {drop_kind::DROP_BOSS_AMMO,
         {{ITEM_PISTOL_AMMO, 60, 0, 0, -1}, {ITEM_PISTOL_AMMO, 60, 0, 0, -1}, {ITEM_SHOTGUN_AMMO, 40, 0, 0, -1}}},
        {drop_kind::DROP_GRENADE, {{ITEM_GRENADE, 1, 0, 0, -1}}},
        {drop_kind::DROP_PISTOL_AMMO, {{ITEM_PISTOL_AMMO, 50, 0, 0, -1}}},
        {1, {}},
        {13, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        no_fx = 0;
        mgun_sfx = false;
        Spawn_Pickup(3, c.kind);
        const std::vector<drop> got = Drops_Since(0);
        ASSERT_EQ(got.size(), c.drops.size());
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].id, c.drops[k].id);
            EXPECT_EQ(got[k].value, c.drops[k].value);
            EXPECT_NE(got[k].linked, 3) << "only enemy loot names its dropper";
        }
        // A sound plays whenever something drops and the last drop is not gold; none of these
        // drops is gold.
        EXPECT_EQ(mgun_sfx, !c.drops.empty() && c.drops.back().id != ITEM_GOLD);
    }
    // A pickup shows its own picture.
    no_fx = 0;
    Spawn_Pickup(3, drop_kind::DROP_PISTOL_AMMO);
    ASSERT_EQ(no_fx, 1);
    // no_fx is 1, so the new pickup is the last effect, and its picture is the one Calculate_Anim
    // gives for the dropped id and value.
    EXPECT_EQ(Fx[no_fx - 1].anim, Calculate_Anim(ITEM_PISTOL_AMMO, 50, 0));
}

TEST_F(Items, EnemiesWithoutAFirearmFamilyToFeedDropGoldNeverAmmunition) {
    Hero(0.5f, 0.5f);
    Level = level_id::LVL_VILLAGE;
    int gold = 0, kills = 0;
    // Seeding 1..400 keeps the random drops repeatable from run to run.
    for (int seed = 1; seed <= 400; ++seed) {
        Game_Srand(seed);
        no_fx = 0;
        // has_pistol is never set here, so no gun needs feeding and ammunition must never appear.
        Dropper(2);
        Spawn_Pickup(3, drop_kind::DROP_ENEMY);
        ++kills;
        for (const drop& d : Drops_Since(0)) {
            EXPECT_EQ(d.linked, 3) << "enemy loot names its dropper";
            switch (d.id) {
                case ITEM_GOLD:
                    ++gold;
                    EXPECT_GE(d.value, 50);
                    EXPECT_LT(d.value, 125);
                    break;
                case ITEM_APPLE: case ITEM_GRENADE: case ITEM_WATCH: case ITEM_VALUABLE: break;
                default: ADD_FAILURE() << "seed " << seed << " dropped id " << d.id;
            }
        }
    }
    // Over 400 kills gold must drop more than 20 and fewer than 133 times.
    EXPECT_GT(gold, kills / 20) << "gold is the usual drop";
    EXPECT_LT(gold, kills / 3);
}

TEST_F(Items, TheUndeadDropNoGoldAndNoWatch) {
    Hero(0.5f, 0.5f);
    for (int seed = 1; seed <= 300; ++seed) {
        Game_Srand(seed);
        no_fx = 0;
        // A rank 3 skeleton stands in for the undead.
        Dropper(3, unit_type::UNIT_SKELETON);
        Spawn_Pickup(3, drop_kind::DROP_ENEMY);
        for (const drop& d : Drops_Since(0)) {
            EXPECT_NE(d.id, ITEM_GOLD) << seed;
            EXPECT_NE(d.id, ITEM_WATCH) << seed;
        }
    }
}

TEST_F(Items, AnEnemyFeedsThePistolThatRunsLow) {
    Hero(0.5f, 0.5f);
    has_pistol = true;
    // Ten pistol rounds count as low, so enemies may drop a 150-round stack.
    INV_PISTOL_COUNT = 10;
    int rounds = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        Game_Srand(seed);
        no_fx = 0;
        Dropper(1);
        Spawn_Pickup(3, drop_kind::DROP_ENEMY);
        for (const drop& d : Drops_Since(0)) {
            EXPECT_NE(d.id, ITEM_BREAD) << seed;
            EXPECT_NE(d.id, ITEM_SHOTGUN_AMMO) << seed;
            if (d.id == ITEM_PISTOL_AMMO) {
                EXPECT_EQ(d.value, 150);
                ++rounds;
            }
        }
    }
    EXPECT_GT(rounds, 0);
}

TEST_F(Items, CratesFeedALowPistolEveryTime) {
    Hero(0.5f, 0.5f);
    Level = level_id::LVL_VILLAGE;
    has_pistol = true;
    INV_PISTOL_COUNT = 20;
    // Carried plus on-ground rounds: 20 + 5 = 25.
    FX_PISTOL_COUNT = 5;  // need 25: still low
    for (int seed = 1; seed <= 100; ++seed) {
        Game_Srand(seed);
        no_fx = 0;
        Dropper(1);
        Spawn_Pickup(3, drop_kind::DROP_CRATE);
        const std::vector<drop> got = Drops_Since(0);
        ASSERT_EQ(got.size(), 1u) << seed;
        EXPECT_EQ(got[0].id, ITEM_PISTOL_AMMO);
        EXPECT_EQ(got[0].value, 150);
        EXPECT_NE(got[0].linked, 3);
    }
    // One more round carried: crates never give pistol rounds.
    INV_PISTOL_COUNT = 21;
    for (int seed = 1; seed <= 200; ++seed) {
        Game_Srand(seed);
        no_fx = 0;
        Dropper(1);
        Spawn_Pickup(3, drop_kind::DROP_CRATE);
        for (const drop& d : Drops_Since(0)) EXPECT_NE(d.id, ITEM_PISTOL_AMMO) << seed;
    }
}

TEST_F(Items, GoldShowersCarryTheGoldBonus) {
    Hero(0.5f, 0.5f);
    PLY_GOLD_PERCENT = 25;
    int showers = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        Game_Srand(seed);
        no_fx = 0;
        Dropper(1);
        Spawn_Pickup(3, drop_kind::DROP_GOLD_SHOWER);
        const std::vector<drop> got = Drops_Since(0);
        // A shower drops either nothing or exactly four gold pieces.
        ASSERT_TRUE(got.empty() || got.size() == 4u) << seed;
        showers += !got.empty();
        for (const drop& d : got) {
            EXPECT_EQ(d.id, ITEM_GOLD);
            bool one_to_25_with_a_quarter_more = false;
            // Each piece is a base of 1..25 plus the 25 percent bonus in integer steps: 8 becomes
            // 10, and 3 stays 3.
            for (int b = 1; b <= 25; ++b) one_to_25_with_a_quarter_more |= d.value == b + b / 4;
            EXPECT_TRUE(one_to_25_with_a_quarter_more) << d.value;
        }
    }
    // Across 40 seeds at least one shower happens and at least one seed drops nothing.
    EXPECT_GT(showers, 0);
    EXPECT_LT(showers, 40);
}
