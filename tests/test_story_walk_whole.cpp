// The whole story in one walk: one profile, from a new game through every
// mission in its order to the finale, leaving and continuing through the
// game's own save at each act's turn. Nothing of the story is set by hand;
// a fight is settled where its own rule would settle it (a crate's count, a
// target's health, the soldiers of a wave), and the game goes on from there.
#include "tests/story_stages.h"
#include "tests/story_walker_fixture.h"
#include "world/mission_table.h"

namespace {

using story_walker::StoryWalker;
using story_walker::TICK_MS;

// Each soldier of the wave is shot down by the game's own shot rule.
void Shoot_Down_Soldiers() {
    for (int i = 0; i < no_sprites; ++i) {
        const object& o = sprite[i];
        if (o.type == object_kind::UNT && i != ply_id && i != p1_buddy && o.score > 0 && o.linked_sprite != player_type)
            Man_Shot(0, i, ply_id, -1, TICK_MS);
    }
}

// The live story is the stage's of that name: the mission offered, taken on,
// done and closed in the story's order, the act, the flags the way there set.
void Stage(const char* name) {
    const story_stages::stage* s = story_stages::Stage_Named(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(story_stages::Differs(*s), "") << "at stage " << name;
}

TEST_F(StoryWalker, OneWalkFromANewProfileToTheFinale) {
    using namespace level_id;
    using namespace obj_kind;
    using mission_state::MISSION_CLOSED;
    using mission_state::MISSION_DONE;
    ASSERT_TRUE(From_Start_Up([] { return Walking_In(2, 0); })) << Trail() << Dump();
    ASSERT_NO_FATAL_FAILURE(Stage("new game"));
    auto betsy = [&] { return Use_Kind(OBJ_BETSY); };
    // ---- Act 1 ----
    // Betsy first sends him to his tent for the night.
    ASSERT_TRUE(betsy() && Through_Story([] { return Walking_In(2, 0); })) << Dump();
    ASSERT_TRUE(Walk_Into_Exit(LVL_TENT)) << Dump();
    ASSERT_TRUE(At(1, 25)) << Here();
    Run_Until([] { return fade >= 1.0f; }, [] {}, 200);
    Click_Screen(-0.1f, -0.45f, 12);  // the bed
    Run_Until([] { return false; }, [] {}, 300);
    ASSERT_TRUE(Run_Until([] { return Walking_In(2, 0); }, [&] { Click_Sprite_Tick(TENT_LEAVE); }, 1000))
        << Dump();
    // 1: the training.
    ASSERT_TRUE(Taken_On(1, betsy, 2, 0)) << Trail();
    ASSERT_NO_FATAL_FAILURE(Stage("1 taken"));
    ASSERT_TRUE(Go(LVL_TRANS_BOOT, 3, 1)) << Trail() << Dump();
    ASSERT_TRUE(Go_By(OBJ_DRILL, 3, 1)) << Trail() << Dump();
    ASSERT_EQ(on_course, 1);
    success_condition = total_success_condition;  // the course's crates, the count their shots leave
    ASSERT_TRUE(Through_Story([] { return Walking_In(3, 1) && main_mission[1] == MISSION_DONE; })) << Trail();
    ASSERT_NO_FATAL_FAILURE(Stage("1 done"));
    ASSERT_TRUE(Go_By(OBJ_DRILL, 3, 1)) << Trail() << Dump();  // the debrief
    ASSERT_TRUE(Go(Exit_To(2, 0), 2, 0)) << Trail() << Dump();
    // 2: the antennas, given as the training is closed.
    ASSERT_TRUE(Taken_On(2, betsy, 2, 0)) << Trail();
    EXPECT_EQ(main_mission[1], MISSION_CLOSED);
    ASSERT_NO_FATAL_FAILURE(Stage("2 taken"));
    ASSERT_TRUE(Go(LVL_TRANS_BEACH, 3, 3)) << Trail() << Dump();
    ASSERT_TRUE(Run_Until([] { return title_sequence == 2 && sprite[177].score > 0; }, [] {}, 500));
    for (int a : {177, 178}) sprite[a].score = 0;
    ASSERT_TRUE(Through_Story([] { return At(1, 126); })) << Trail();
    ASSERT_TRUE(Through_Story([] { return Walking_In(3, 3); })) << Trail();
    EXPECT_EQ(main_mission[2], MISSION_DONE);
    ASSERT_NO_FATAL_FAILURE(Stage("2 done"));
    ASSERT_TRUE(Go(Exit_To(2, 0), 2, 0)) << Trail() << Dump();
    // 3: the front bunkers.
    ASSERT_TRUE(Taken_On(3, betsy, 2, 0)) << Trail();
    EXPECT_EQ(main_mission[2], MISSION_CLOSED);
    ASSERT_NO_FATAL_FAILURE(Stage("3 taken"));
    for (int bunker : {5, 7}) {
        SCOPED_TRACE(testing::Message() << "bunker 3/" << bunker);
        ASSERT_TRUE(Go(LVL_TRANS_BEACH, 3, 3)) << Trail() << Dump();
        ASSERT_TRUE(Run_Until([] { return title_sequence == 2; }, [] {}, 500));
        ASSERT_TRUE(Go(Exit_To(3, bunker), 3, bunker)) << Trail() << Dump();
        ASSERT_TRUE(Run_Until([] { return title_sequence >= 1; }, [] {}, 500));
        enemy_count = 0;  // its defenders down
        const int mark = bunker == 5 ? 0 : 2;
        ASSERT_TRUE(Run_Until([&] { return global_objective[mark] == 1 && title_sequence == 3; }, [] {}, 1000));
        if (bunker == 5) {
            ASSERT_TRUE(Go(Exit_To(2, 0), 2, 0)) << Trail() << Dump();
        }
    }
    ASSERT_TRUE(Through_Story([] { return At(1, 127); })) << Trail();
    ASSERT_TRUE(Through_Story([] { return Walking_In(3, 7); })) << Trail();
    EXPECT_EQ(main_mission[3], MISSION_DONE);
    ASSERT_NO_FATAL_FAILURE(Stage("3 done"));
    ASSERT_TRUE(Go(Exit_To(2, 0), 2, 0)) << Trail() << Dump();
    // 4: the spy's documents: the boarded tunnel on the beach shot open, the
    // boat yard by the tunnels, the monkey.
    ASSERT_TRUE(Taken_On(4, betsy, 2, 0)) << Trail();
    EXPECT_EQ(main_mission[3], MISSION_CLOSED);
    ASSERT_NO_FATAL_FAILURE(Stage("4 taken"));
    ASSERT_TRUE(Go(LVL_TRANS_BEACH, 3, 3)) << Trail() << Dump();
    constexpr int BOARDED_TUNNEL = 190;
    for (int shots = 0; shots < 100 && sprite[BOARDED_TUNNEL].type != object_kind::LAD; ++shots) {
        Man_Shot(0, BOARDED_TUNNEL, ply_id, -1, TICK_MS);
        Tick();
    }
    ASSERT_EQ(sprite[BOARDED_TUNNEL].type, object_kind::LAD);
    constexpr int BAY_STOP = 7, BOAT_YARD_STOP = 8;
    auto by_tunnel = [&](int tunnel, int stop, int ep, int sc) {
        return Walk_Into_Exit(tunnel) && At(1, 31) &&
               Run_Until([&] { return Walking_In(ep, sc); }, [&] { Click_Sprite_Tick(stop); }, 1500);
    };
    ASSERT_TRUE(by_tunnel(LVL_TUNNEL, BOAT_YARD_STOP, 3, 18)) << Trail() << Dump();
    ASSERT_TRUE(Go_By(OBJ_MONKEY, 3, 16)) << Trail() << Dump();
    EXPECT_NE(Trail().find(" 1/148 1/149 3/16"), std::string::npos) << Trail();
    EXPECT_EQ(main_mission[4], MISSION_DONE);
    ASSERT_NO_FATAL_FAILURE(Stage("4 done"));
    ASSERT_TRUE(Go(LVL_BASE, 2, 0)) << Trail() << Dump();
    // 5: the enemy submarine: the captain of engineers on the beach sends
    // him to the cliffs; the Admiral beaten aboard his battleship.
    ASSERT_TRUE(Taken_On(5, betsy, 2, 0)) << Trail();
    EXPECT_EQ(main_mission[4], MISSION_CLOSED);
    ASSERT_NO_FATAL_FAILURE(Stage("5 taken"));
    ASSERT_TRUE(Go(LVL_TRANS_BEACH, 3, 3)) << Trail() << Dump();
    ASSERT_TRUE(Go_By(OBJ_SPY, 3, 21)) << Trail() << Dump();
    ASSERT_TRUE(Go(LVL_BASE, 2, 0)) << Trail() << Dump();
    ASSERT_TRUE(Go(LVL_TRANS_BEACH, 3, 3)) << Trail() << Dump();
    ASSERT_TRUE(Run_Until([] { return title_sequence >= 1; }, [] {}, 500));
    ASSERT_TRUE(Go(LVL_BATTLESHIP, 3, 3)) << Trail() << Dump();
    EXPECT_NE(Trail().find(" 1/110 1/8 1/21 1/22 1/40 1/23 1/41 1/42 1/128 3/3"), std::string::npos) << Trail();
    ASSERT_TRUE(Run_Until([] { return main_mission[5] == MISSION_DONE; }, [] {}, 500)) << Trail();
    ASSERT_NO_FATAL_FAILURE(Stage("5 done"));
    ASSERT_TRUE(Go(Exit_To(2, 0), 2, 0)) << Trail() << Dump();
    // 6: the professor's lab: by the bay's spy camp to the cave, where the
    // madman gives him away; his lab's fall is read on the beach.
    ASSERT_TRUE(Taken_On(6, betsy, 2, 0)) << Trail();
    EXPECT_EQ(main_mission[5], MISSION_CLOSED);
    ASSERT_NO_FATAL_FAILURE(Stage("6 taken"));
    auto to_bottom_lab = [&] {
        return by_tunnel(Exit_To(1, 31), BAY_STOP, 3, 16) && Go_By(OBJ_SPY_CAMP, 3, 9) && Go_By(OBJ_MADMAN, 3, 23);
    };
    ASSERT_TRUE(to_bottom_lab()) << Trail() << Dump();
    ASSERT_TRUE(Go(LVL_BASE, 2, 0)) << Trail() << Dump();
    ASSERT_TRUE(Go(LVL_TRANS_BEACH, 3, 3)) << Trail() << Dump();
    ASSERT_TRUE(Run_Until([] { return main_mission[6] == MISSION_DONE; }, [] {}, 500)) << Trail();
    ASSERT_NO_FATAL_FAILURE(Stage("6 done"));
    ASSERT_TRUE(Go(Exit_To(2, 0), 2, 0)) << Trail() << Dump();
    // 7: the professor's submarine: the beach's gate the mission opens leads
    // to his lab by the pen's door.
    ASSERT_TRUE(Taken_On(7, betsy, 2, 0)) << Trail();
    EXPECT_EQ(main_mission[6], MISSION_CLOSED);
    ASSERT_NO_FATAL_FAILURE(Stage("7 taken"));
    ASSERT_TRUE(Go(LVL_TRANS_BEACH, 3, 3)) << Trail() << Dump();
    ASSERT_TRUE(Run_Until([] { return title_sequence >= 2; }, [] {}, 500));
    ASSERT_TRUE(Go(LVL_BOTTOM_LAB, 3, 23)) << Trail() << Dump();
    ASSERT_TRUE(Walk_Into_Exit(LVL_SUB_PEN)) << Dump();
    ASSERT_TRUE(Through_Story([] { return Walking_In(3, 20); })) << Trail();
    EXPECT_NE(Trail().find(" 1/43 1/34 3/20"), std::string::npos) << Trail();
    // The submarine's guns, silos and target shot away: its own steps sink it.
    ASSERT_TRUE(Run_Until([] { return At(1, 44); },
                          Sink_Submarine,
                          6000))
        << Here() << Dump();
    ASSERT_TRUE(Through_Story([] { return Walking_In(3, 3); })) << Trail();
    EXPECT_NE(Trail().find(" 1/44 1/130 3/3"), std::string::npos) << Trail();
    EXPECT_EQ(current_act, 2);
    EXPECT_EQ(main_mission[7], MISSION_DONE);
    ASSERT_NO_FATAL_FAILURE(Stage("7 done"));
    // Left where the act turns, and continued from the file select.
    ASSERT_TRUE(Quit_And_Continue()) << Trail() << Dump();
    EXPECT_TRUE(At(1, 48)) << Here() << Trail();
    ASSERT_TRUE(Through_Story([] { return Walking_In(2, 3); })) << Trail();
    EXPECT_EQ(current_act, 2);
    EXPECT_EQ(main_mission[7], MISSION_DONE);
    ASSERT_NO_FATAL_FAILURE(Stage("act 2"));

    // ---- Act 2 ----
    auto commander = [&] { return Walk_Into_Exit(LVL_BETSY) && At(1, 65); };
    auto report = [&](int done) {
        return Go(LVL_TOWN, 2, 13) && Go(LVL_TRANS_CAMP2, 2, 3) && Taken_On(done + 1, commander, 2, 3);
    };
    // 8: the crate to the four houses.
    ASSERT_TRUE(Taken_On(8, commander, 2, 3)) << Trail();
    EXPECT_EQ(main_mission[7], MISSION_CLOSED);
    ASSERT_NO_FATAL_FAILURE(Stage("8 taken"));
    ASSERT_TRUE(Go(LVL_TRANS_FRONT, 2, 13)) << Trail() << Dump();
    auto deliver = [&](int house) {
        int drop = -1;
        for (int i = 0; i < no_sprites && drop < 0; ++i)
            if (sprite[i].type == object_kind::OBJ && sprite[i].sector_action == OBJ_INFO &&
                sprite[i].score == message_id::MSG_RESUPPLY)
                drop = i;
        return drop >= 0 && Use_Until(drop, [&] { return time_objective[house] == 1 || !has_crate_equipped; });
    };
    ASSERT_TRUE(Go(LVL_STAIRWELL, 3, 19)) << Trail() << Dump();
    ASSERT_TRUE(deliver(0)) << Dump();
    ASSERT_TRUE(Go(LVL_TOWN, 2, 13)) << Trail() << Dump();
    ASSERT_TRUE(Go(LVL_ALLEY1, 3, 38)) << Trail() << Dump();
    ASSERT_TRUE(deliver(1)) << Dump();
    ASSERT_TRUE(Go(LVL_ALLEY2, 3, 39)) << Trail() << Dump();
    ASSERT_TRUE(deliver(2)) << Dump();
    ASSERT_TRUE(Go(LVL_ALLEY3, 3, 40)) << Trail() << Dump();
    ASSERT_TRUE(deliver(3)) << Dump();
    ASSERT_TRUE(Through_Story([] { return At(1, 150); })) << Trail();
    ASSERT_TRUE(Through_Story([] { return Walking_In(3, 40); })) << Trail();
    EXPECT_EQ(main_mission[8], MISSION_DONE);
    EXPECT_NE(Trail().find(" 3/40 1/150 3/40"), std::string::npos) << Trail();
    ASSERT_NO_FATAL_FAILURE(Stage("8 done"));
    // 9: the intel at the theatre, behind the projectionist's saw.
    ASSERT_TRUE(report(8)) << Trail() << Dump();
    EXPECT_EQ(main_mission[8], MISSION_CLOSED);
    ASSERT_NO_FATAL_FAILURE(Stage("9 taken"));
    ASSERT_TRUE(Go(LVL_TRANS_FRONT, 2, 13)) << Trail() << Dump();
    ASSERT_TRUE(Go(LVL_CINEMA, 3, 54)) << Trail() << Dump();
    ASSERT_TRUE(Go_By(OBJ_SAW, 3, 55)) << Trail() << Dump();
    EXPECT_NE(Trail().find(" 3/54 1/161 1/163 3/55"), std::string::npos) << Trail();
    EXPECT_EQ(main_mission[9], MISSION_DONE);
    ASSERT_NO_FATAL_FAILURE(Stage("9 done"));
    // 10: the station's underground held through its waves.
    ASSERT_TRUE(report(9)) << Trail() << Dump();
    ASSERT_NO_FATAL_FAILURE(Stage("10 taken"));
    ASSERT_TRUE(Go(LVL_TRANS_FRONT, 2, 13)) << Trail() << Dump();
    ASSERT_TRUE(Go(LVL_STATION, 3, 42)) << Trail() << Dump();
    ASSERT_TRUE(Run_Until([] { return At(1, 152); }, [&] { Shoot_Down_Soldiers(); }, 12000))
        << "step " << title_sequence << " enemies " << enemy_count << Dump();
    ASSERT_TRUE(Through_Story([] { return Walking_In(3, 42); })) << Trail();
    EXPECT_EQ(main_mission[10], MISSION_DONE);
    ASSERT_NO_FATAL_FAILURE(Stage("10 done"));
    // 11: by the roadway to the fortress, where Vossel is found on arrival.
    ASSERT_TRUE(report(10)) << Trail() << Dump();
    ASSERT_NO_FATAL_FAILURE(Stage("11 taken"));
    ASSERT_TRUE(Go(LVL_ROADWAY, 2, 4)) << Trail() << Dump();
    ASSERT_TRUE(Go(LVL_FORTRESS, 2, 8)) << Trail() << Dump();
    ASSERT_TRUE(Run_Until([] { return main_mission[11] == MISSION_DONE; }, [] {}, 500)) << Trail();
    ASSERT_TRUE(Through_Story([] { return Walking_In(2, 8); }, 1000)) << Dump();
    ASSERT_NO_FATAL_FAILURE(Stage("11 done"));
    ASSERT_TRUE(Go(LVL_BASE, 2, 3)) << Trail() << Dump();
    // 12: the fat man's road to the coastal town, the dummy, the trap's
    // houses, the fall into the town.
    ASSERT_TRUE(Taken_On(12, commander, 2, 3)) << Trail();
    EXPECT_EQ(main_mission[11], MISSION_CLOSED);
    ASSERT_NO_FATAL_FAILURE(Stage("12 taken"));
    ASSERT_TRUE(Go(LVL_ROADWAY, 2, 4)) << Trail() << Dump();
    ASSERT_TRUE(Go_By(OBJ_FATMAN, 2, 5)) << Trail() << Dump();
    ASSERT_TRUE(Go_By(OBJ_DUMMY, 3, 47)) << Trail() << Dump();
    ASSERT_TRUE(Go(Exit_To(3, 46), 3, 46)) << Trail() << Dump();
    ASSERT_TRUE(Go(Exit_To(3, 45), 3, 45)) << Trail() << Dump();
    ASSERT_TRUE(Go(LVL_TOWN, 2, 13)) << Trail() << Dump();
    EXPECT_NE(Trail().find(" 3/45 1/155 1/156 2/13"), std::string::npos) << Trail();
    EXPECT_EQ(main_mission[12], MISSION_DONE);
    ASSERT_NO_FATAL_FAILURE(Stage("12 done"));
    // 13: Betsy freed at the train yard: the third act.
    ASSERT_TRUE(Go(LVL_TRANS_CAMP2, 2, 3)) << Trail() << Dump();
    ASSERT_TRUE(Taken_On(13, commander, 2, 3)) << Trail();
    EXPECT_EQ(main_mission[12], MISSION_CLOSED);
    ASSERT_NO_FATAL_FAILURE(Stage("13 taken"));
    ASSERT_TRUE(Go(LVL_TRANS_FRONT, 2, 13)) << Trail() << Dump();
    ASSERT_TRUE(Go_By(OBJ_RESCUE, 2, 13)) << Trail() << Dump();
    EXPECT_NE(Trail().find(" 1/78 1/133 2/13"), std::string::npos) << Trail();
    EXPECT_EQ(main_mission[13], MISSION_DONE);
    EXPECT_EQ(current_act, 3);
    ASSERT_NO_FATAL_FAILURE(Stage("13 done"));
    ASSERT_TRUE(Quit_And_Continue()) << Trail() << Dump();
    EXPECT_TRUE(At(1, 79)) << Here() << Trail();
    ASSERT_TRUE(Through_Story([] { return Walking_In(2, 10); })) << Trail();
    EXPECT_EQ(current_act, 3);
    EXPECT_EQ(main_mission[13], MISSION_DONE);
    ASSERT_NO_FATAL_FAILURE(Stage("act 3"));

    // ---- Act 3 ----
    auto captain = [&] { return Walk_Into_Exit(LVL_BETSY) && At(1, 83); };
    auto to_camp = [&] {
        if (Find(object_kind::TRI, LVL_BASE) < 0 && !Go(Exit_To(2, 4), 2, 4)) return false;
        return Go(LVL_BASE, 2, 10);
    };
    // 14: Biggs as the windmill's scarecrow.
    ASSERT_TRUE(Taken_On(14, captain, 2, 10)) << Trail();
    EXPECT_EQ(main_mission[13], MISSION_CLOSED);
    ASSERT_NO_FATAL_FAILURE(Stage("14 taken"));
    ASSERT_TRUE(Go(LVL_ROADWAY, 2, 4) && Go(LVL_FARMS, 2, 9) && Go(LVL_WINDMILL, 3, 0)) << Trail() << Dump();
    ASSERT_TRUE(Use_Kind(OBJ_SCARECROW)) << Dump();
    ASSERT_TRUE(Through_Story([] { return episode >= 2 && game_mode == game_mode_code::walk; })) << Trail();
    EXPECT_EQ(main_mission[14], MISSION_DONE) << Trail();
    ASSERT_NO_FATAL_FAILURE(Stage("14 done"));
    ASSERT_TRUE(to_camp()) << Trail() << Dump();
    // 15: the farms' three guns.
    ASSERT_TRUE(Taken_On(15, captain, 2, 10)) << Trail();
    EXPECT_EQ(main_mission[14], MISSION_CLOSED);
    ASSERT_NO_FATAL_FAILURE(Stage("15 taken"));
    ASSERT_TRUE(Go(LVL_ROADWAY, 2, 4) && Go(LVL_FARMS, 2, 9)) << Trail() << Dump();
    for (int gun : {320, 321, 322}) sprite[gun].score = 0;
    ASSERT_TRUE(Through_Story([] { return At(1, 136); })) << Trail();
    ASSERT_TRUE(Through_Story([] { return Walking_In(2, 9); })) << Trail();
    EXPECT_EQ(main_mission[15], MISSION_DONE);
    ASSERT_NO_FATAL_FAILURE(Stage("15 done"));
    ASSERT_TRUE(to_camp()) << Trail() << Dump();
    // 16: the missile and the castle. Biggs's silo plans by the nun's way,
    // the Keiser's last words in his castle, the silo run from the airfield
    // (two switch rooms, the launch console); then the launch site.
    ASSERT_TRUE(Taken_On(16, captain, 2, 10)) << Trail();
    EXPECT_EQ(main_mission[15], MISSION_CLOSED);
    ASSERT_NO_FATAL_FAILURE(Stage("16 taken"));
    auto to_highway = [&] {
        return Go(LVL_ROADWAY, 2, 4) && Go(LVL_VILLAGE, 2, 2) && Go_By(OBJ_NUN, 3, 44) && Go_By(OBJ_NUN1, 2, 1);
    };
    ASSERT_TRUE(to_highway()) << Trail() << Dump();
    EXPECT_EQ(global_objects[53], 1) << "Biggs's plans";
    ASSERT_NO_FATAL_FAILURE(Stage("16 plans"));
    EXPECT_FALSE(Story_Exit_Open(LVL_MISSILEL)) << "the launch site open before the silos are cleared";
    ASSERT_TRUE(Go(LVL_BASE, 2, 10) && Go(LVL_ROADWAY, 2, 4) && Go_By(OBJ_FATMAN, 2, 5) && Go(LVL_CHEF, 3, 2) &&
                Go_By(OBJ_CHEF, 3, 48) && Go_By(OBJ_COMMAND, 3, 49))
        << Trail() << Dump();
    EXPECT_EQ(global_objects[54], 1) << "the Keiser's last words";
    ASSERT_NO_FATAL_FAILURE(Stage("16 Keiser"));
    ASSERT_TRUE(Go(LVL_LIBRARY, 3, 26) && Go(LVL_BASE, 2, 10) && to_highway())
        << Trail() << Dump();
    ASSERT_TRUE(Go_By(OBJ_AIRPLANE1, 3, 29) && Go(LVL_CONTROL, 3, 30) && Go(LVL_CONTROLROOM, 3, 31) &&
                Go(LVL_SILO1, 3, 32) && Go(LVL_SILO2, 3, 33))
        << Trail() << Dump();
    const struct {
        int scene, flag, next_level, next_scene;
        std::vector<int> thrown;
    } rooms[] = {{33, 55, LVL_SILO3, 34, {43, 45}}, {35, 56, LVL_SUPER, 36, {43, 44}}};
    for (const auto& room : rooms) {
        SCOPED_TRACE(testing::Message() << "switch room 3/" << room.scene);
        for (int s : room.thrown)
            ASSERT_TRUE(Throw(s, [&] { return sprite[s].anim == sprite[s].base_anim + 1; })) << Dump();
        ASSERT_TRUE(Run_Until([&] { return global_objects[room.flag] == 1; }, [] {}, 10)) << Dump();
        // The pose ends the room's puzzle; then on.
        ASSERT_TRUE(Run_Until([] { return !lock_player; }, [] {}, 500));
        ASSERT_TRUE(Go(room.next_level, 3, room.next_scene)) << Trail() << Dump();
        if (room.scene == 33) {
            ASSERT_TRUE(Go(LVL_SILO4, 3, 35)) << Trail() << Dump();
        }
    }
    ASSERT_NO_FATAL_FAILURE(Stage("16 switch rooms"));
    ASSERT_TRUE(Go(LVL_SUPER1, 3, 37)) << Trail() << Dump();
    const int console = Find(object_kind::OBJ, OBJ_SWITCH);
    ASSERT_TRUE(Throw(console, [] { return global_objects[57] == 1; })) << Dump();
    ASSERT_NO_FATAL_FAILURE(Stage("16 console"));
    // Back by the silos and the airfield to the boot camp, and on to the highway.
    for (const auto& step : {std::array<int, 2>{LVL_SUPER, 36}, {LVL_SILO4, 35}, {LVL_SILO3, 34}, {LVL_SILO2, 33},
                             {LVL_SILO1, 32}, {LVL_CONTROLROOM, 31}, {LVL_CONTROL, 30}, {LVL_AIRFIELD, 29},
                             {LVL_TRAINING, 1}})
        ASSERT_TRUE(Go(step[0], 3, step[1])) << Trail() << Dump();
    ASSERT_TRUE(Go(Exit_To(2, 10), 2, 10) && to_highway()) << Trail() << Dump();
    // The launch site: the finale's chain, its gallery stages, the end.
    ASSERT_TRUE(Walk_Into_Exit(LVL_MISSILEL)) << Dump();
    ASSERT_TRUE(Through_Story([] { return At(1, 116); })) << Trail() << Dump();
    for (const char* s : {" 1/165 1/166 1/93 ", " 1/98 1/99 1/167 1/100 1/101 1/168 1/144 1/116"})
        EXPECT_NE(Trail().find(s), std::string::npos) << s << " not passed:" << Trail();
    ASSERT_TRUE(Through_Story([] { return episode == 0; }, 3000)) << Trail() << Dump();
    EXPECT_TRUE(HAS_HARD_MODE);
    EXPECT_EQ(current_act, 4);
    EXPECT_EQ(main_mission[16], MISSION_CLOSED);
    ASSERT_NO_FATAL_FAILURE(Stage("finale"));
    // Continued from the slot, the game opens on the last act's re-entry.
    std::memset(main_mission, 0, sizeof main_mission);
    std::memset(global_objects, 0, sizeof global_objects);
    current_act = 1;
    trail.clear();
    ASSERT_TRUE(Continue_Saved()) << Trail() << Dump();
    EXPECT_TRUE(At(1, 117)) << Here();
    EXPECT_EQ(current_act, 4);
    EXPECT_EQ(main_mission[16], MISSION_CLOSED);
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
}

}  // namespace
