/*
 * Checks the object pools and id lists in world.h. Allocate_Objects hands back zeroed sprite, hud
 * and Fx records on every call, and Free_Objects nulls the pointers. A combined id reaches sprites
 * for 0..749 and Fx from 750, bounded by no_sprites and no_fx. Each fixed-capacity id list refuses
 * appends once full, and the code tables map names to values and back.
 */
#include <gtest/gtest.h>

#include "world/world.h"

TEST(Objects, AllocateGivesZeroRecords) {
    ASSERT_TRUE(Allocate_Objects());
    sprite[10].score = 5;
    ASSERT_TRUE(Allocate_Objects());  // reallocation starts from zero again
    EXPECT_EQ(sprite[10].score, 0);
    EXPECT_EQ(hud[74].type, 0);
    EXPECT_EQ(Fx[249].alpha, 0.0f);
    Free_Objects();
    EXPECT_EQ(sprite, nullptr);
}

TEST(Objects, CombinedIdMapping) {
    ASSERT_TRUE(Allocate_Objects());
    // With every sprite slot counted, ids 0..749 land on sprites; no_fx = 3 admits Fx[0..2], so
    // 753 (Fx[3]) and 999 are null.
    no_sprites = MAX_SPRITES;
    no_fx = 3;
    struct {
        int id;
        object* expect;
    } cases[] = {
        {-1, nullptr},        {0, &sprite[0]},     {749, &sprite[749]}, {750, &Fx[0]},
        {752, &Fx[2]},        {753, nullptr},      {999, nullptr},      {1000, nullptr},
    };
    for (auto& c : cases) EXPECT_EQ(Combined_Object(c.id), c.expect) << c.id;
    EXPECT_TRUE(Combined_Is_Fx(750));
    EXPECT_FALSE(Combined_Is_Sprite(750));
    EXPECT_EQ(Combined_Fx_Index(750), 0);
    // Fx 249 maps to 750 + 249 = 999, which Combined_Object still rejects above because no_fx is
    // only 3.
    EXPECT_EQ(Combined_From_Fx(249), 999);
    no_sprites = 5;
    EXPECT_EQ(Combined_Object(5), nullptr);  // past the scene's sprites
    // The counts are shared globals, so they are zeroed before later tests see them.
    no_sprites = no_fx = 0;
    Free_Objects();
}

TEST(Objects, IdListsDropEntriesPastCapacity) {
    Clear_Id_Lists();
    struct {
        int* list;
        int* counter;
        int capacity;
    } lists[] = {{player_list, &player_counter, PLAYER_LIST_MAX},
                 {door_list, &door_counter, DOOR_LIST_MAX},
                 {trigger_list, &trigger_counter, TRIGGER_LIST_MAX},
                 {map_pnt_list, &map_pnt_counter, MAP_PNT_LIST_MAX},
                 {light_list, &light_count, LIGHT_LIST_MAX},
                 {draw_light_list, &draw_light_count, DRAW_LIGHT_LIST_MAX}};
    for (auto& l : lists) {
        for (int i = 0; i < l.capacity; ++i) EXPECT_TRUE(List_Append(l.list, *l.counter, l.capacity, i));
        // The list is full, so this append fails and leaves the counter and stored entries as they
        // were.
        EXPECT_FALSE(List_Append(l.list, *l.counter, l.capacity, 9999));
        EXPECT_EQ(*l.counter, l.capacity);
        EXPECT_EQ(l.list[l.capacity - 1], l.capacity - 1);  // earlier entries unchanged
    }
    // door_list is still full from the loop, so the macro form fails as well.
    EXPECT_FALSE(LIST_APPEND(door_list, door_counter, 1));
    Clear_Id_Lists();
    EXPECT_EQ(player_counter + door_counter + trigger_counter + map_pnt_counter + light_count + draw_light_count, 0);
    EXPECT_TRUE(LIST_APPEND(door_list, door_counter, 7));
    EXPECT_EQ(door_list[0], 7);
    Clear_Id_Lists();
}

TEST(Codes, TablesNameTheirValues) {
    EXPECT_STREQ(Code_Name(object_kind::table, object_kind::UNT), "UNT");
    EXPECT_STREQ(Code_Name(unit_type::table, 48), "BOX");
    EXPECT_STREQ(Code_Name(object_kind::table, 44), "BOX");
    EXPECT_EQ(Code_Name(unit_type::table, 60), nullptr);
    EXPECT_EQ(Code_Value(unit_status::table, "STATUS_KNOCKED_DOWN", -1), 72);
    // A name absent from the table gives back the fallback argument.
    EXPECT_EQ(Code_Value(ai_type::table, "AI_NOPE", -7), -7);
    EXPECT_EQ(object_kind::table.count, 47);
}
