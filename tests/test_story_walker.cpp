// The story's spine played from a new profile through the game's own
// triggers. Where the story asks for a fight, the mission's result is set
// where the mission's own rule would set it, and the scripts go on from there.
#include "game/scene_load.h"
#include "tests/story_walker_fixture.h"

namespace {

using story_walker::StoryWalker;
using story_walker::TICK_MS;

TEST_F(StoryWalker, PlaysTheStoryFromANewProfile) {
    using namespace frontend_kind;
    // Start-up leads to the title; a key leads on to the menu.
    const bool in_camp = From_Start_Up([] { return At(2, 0); });
    std::string passed;
    for (const std::string& t : trail) passed += " " + t;
    ASSERT_TRUE(in_camp) << passed << Dump();
    // The road went through the name screen, the intro and the first talk.
    for (const char* s : {"0/2", "0/5", "1/102", "0/4", "1/5"})
        EXPECT_NE(passed.find(std::string(" ") + s + " "), std::string::npos) << s << " not passed:" << passed;
    EXPECT_EQ(game_mode, game_mode_code::walk);
    EXPECT_TRUE(Valid_Sprite(ply_id));
    EXPECT_EQ(current_act, 1);
    EXPECT_EQ(current_file, 0);
    EXPECT_STREQ(player_name, "rex");
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();

    // Betsy in the headquarters hands out the act's first orders.
    const int betsy = Find(object_kind::OBJ, obj_kind::OBJ_BETSY);
    ASSERT_GE(betsy, 0) << Dump();
    ASSERT_TRUE(Use(betsy)) << "Betsy was not reached; the hero at " << Centre_X(sprite[ply_id]) << ","
                            << Centre_Y(sprite[ply_id]);
    EXPECT_TRUE(At(1, 0)) << Here();
    ASSERT_TRUE(Answer_Talk()) << Dump();
    ASSERT_TRUE(At(2, 0)) << Here();
    // She sends him to his tent first: a night's sleep.
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_TENT)) << Dump();
    ASSERT_TRUE(At(1, 25)) << Here();
    Run_Until([] { return fade >= 1.0f; }, [] {}, 200);
    Click_Screen(-0.1f, -0.45f, 12);  // the bed
    Run_Until([] { return false; }, [] {}, 300);
    const bool out = Run_Until([] { return At(2, 0); }, [&] { Click_Sprite_Tick(TENT_LEAVE); }, 1000);
    ASSERT_TRUE(out) << Dump();
    EXPECT_EQ(global_objects[60], 1) << "no night in the tent";
    // Now the training.
    ASSERT_TRUE(Use(Find(object_kind::OBJ, obj_kind::OBJ_BETSY)));
    ASSERT_TRUE(Answer_Talk()) << Dump();
    ASSERT_TRUE(At(2, 0)) << Here();
    EXPECT_EQ(main_mission[mission_id::MISSION_TRAINING], mission_state::MISSION_ACCEPTED);
    // Out of the camp by the boot camp's lane.
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_TRANS_BOOT)) << Dump();
    EXPECT_TRUE(At(1, 59)) << Here();
    ASSERT_TRUE(Run_Until([] { return At(3, 1); }, [] {}, 2000)) << Here();
    // The sergeant's briefing and the course's pages.
    ASSERT_TRUE(Use(Find(object_kind::OBJ, obj_kind::OBJ_DRILL))) << Dump();
    EXPECT_TRUE(At(1, 1)) << Here();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(3, 1)) << Here();
    ASSERT_EQ(on_course, 1);
    // The course's crates: the count the shots would leave.
    success_condition = total_success_condition;
    ASSERT_TRUE(Run_Until([] { return At(1, 125); }, [] {}, 1000)) << Here();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(3, 1)) << Here();
    ASSERT_TRUE(Run_Until([] { return main_mission[mission_id::MISSION_TRAINING] == mission_state::MISSION_DONE; },
                          [] {}, 300));
    // Reported to the sergeant.
    ASSERT_TRUE(Use(Find(object_kind::OBJ, obj_kind::OBJ_DRILL))) << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(3, 1)) << Here();
    // Back in camp Betsy closes the training and sends him to the beach's antennas.
    ASSERT_TRUE(Walk_Into_Exit(Exit_To(2, 0))) << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 0)) << Here();
    ASSERT_TRUE(Use(Find(object_kind::OBJ, obj_kind::OBJ_BETSY)));
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 0)) << Here();
    EXPECT_EQ(main_mission[mission_id::MISSION_TRAINING], mission_state::MISSION_CLOSED);
    EXPECT_EQ(main_mission[2], mission_state::MISSION_ACCEPTED);
    EXPECT_EQ(current_main, 2);
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_TRANS_BEACH)) << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(3, 3)) << Here() << Trail();
    // The antennas' health shot away once the level's watch runs: it takes
    // it from there.
    ASSERT_TRUE(Run_Until([] { return title_sequence == 2 && sprite[177].score > 0; }, [] {}, 500));
    for (int a : {177, 178}) {
        ASSERT_TRUE(Valid_Sprite(a));
        ASSERT_TRUE(sprite[a].grab_switch) << "antenna " << a << " not standing";
        sprite[a].score = 0;
    }
    ASSERT_TRUE(Run_Until([] { return main_mission[2] == mission_state::MISSION_DONE; }, [] {}, 300))
        << "flags " << (int)global_objects[18] << (int)global_objects[19] << " scores " << sprite[177].score << ","
        << sprite[178].score << " current_main " << current_main << " state " << main_mission[2] << " title "
        << title_sequence << " " << Here();
    // The mission's complete page, then the beach again.
    ASSERT_TRUE(Run_Until([] { return game_mode == game_mode_code::front; }, [] {}, 500)) << Here();
    EXPECT_TRUE(At(1, 126)) << Here();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(3, 3)) << Here();
    // Reported in camp: the antennas closed, the front bunkers given.
    ASSERT_TRUE(Walk_Into_Exit(Exit_To(2, 0))) << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 0)) << Here() << Trail();
    ASSERT_TRUE(Use(Find(object_kind::OBJ, obj_kind::OBJ_BETSY)));
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 0)) << Here();
    EXPECT_EQ(main_mission[2], mission_state::MISSION_CLOSED);
    EXPECT_TRUE(Trail().find("1/0 1/124 2/0") != std::string::npos) << "no word on the antennas:" << Trail();
    // Asked again, she gives the front bunkers.
    ASSERT_TRUE(Use(Find(object_kind::OBJ, obj_kind::OBJ_BETSY)));
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 0)) << Here();
    EXPECT_EQ(current_main, mission_id::MISSION_SUPPLIES) << Trail();
    EXPECT_EQ(main_mission[mission_id::MISSION_SUPPLIES], mission_state::MISSION_ACCEPTED) << Trail();

    // The front bunkers: by the beach's huts into the first and the third.
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_TRANS_BEACH)) << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(3, 3)) << Here();
    for (int bunker : {5, 7}) {
        SCOPED_TRACE(testing::Message() << "bunker 3/" << bunker);
        ASSERT_TRUE(Run_Until([] { return title_sequence == 2; }, [] {}, 500));
        if (Exit_To(3, bunker) < 0) {
            for (int i = 0; i < no_sprites; ++i)
                if (sprite[i].type == object_kind::TRI)
                    std::printf("exit %d level %d moving %d gate %d\n", i, sprite[i].sector, sprite[i].moving, sprite[i].linked_sprite);
        }
        ASSERT_GE(Exit_To(3, bunker), 0) << "the hut's door is shut";
        ASSERT_TRUE(Walk_Into_Exit(Exit_To(3, bunker))) << Dump();
        ASSERT_TRUE(At(3, bunker)) << Here();
        // Its defenders' count down to none: the level's rule takes the bunker.
        ASSERT_TRUE(Run_Until([] { return title_sequence >= 1; }, [] {}, 500));
        enemy_count = 0;
        const int mark = bunker == 5 ? 0 : 2;
        ASSERT_TRUE(Run_Until([&] { return global_objective[mark] == 1 && title_sequence == 3; }, [] {}, 1000))
            << "objective " << (int)global_objective[mark] << " step " << title_sequence;
        if (bunker == 7) break;
        // Out by the camp and the beach's lane again.
        ASSERT_TRUE(Walk_Into_Exit(Exit_To(2, 0))) << Dump();
        ASSERT_TRUE(Through_Front()) << Dump();
        ASSERT_TRUE(At(2, 0)) << Here() << Trail();
        ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_TRANS_BEACH)) << Dump();
        ASSERT_TRUE(Through_Front()) << Dump();
        ASSERT_TRUE(At(3, 3)) << Here();
    }
    // The last bunker ends the mission: its complete page, then reported in camp.
    ASSERT_TRUE(Run_Until([] { return game_mode == game_mode_code::front; }, [] {}, 500)) << Here();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(Run_Until([] { return main_mission[mission_id::MISSION_SUPPLIES] == mission_state::MISSION_DONE; },
                          [] {}, 300))
        << Trail();
    ASSERT_TRUE(Walk_Into_Exit(Exit_To(2, 0))) << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 0)) << Here() << Trail();
    for (int talks = 0; talks < 3 && current_main != 4; ++talks) {
        ASSERT_TRUE(Use(Find(object_kind::OBJ, obj_kind::OBJ_BETSY)));
        ASSERT_TRUE(Through_Front()) << Dump();
        ASSERT_TRUE(At(2, 0)) << Here();
    }
    EXPECT_NE(main_mission[mission_id::MISSION_SUPPLIES], mission_state::MISSION_ACCEPTED) << Trail();
    EXPECT_EQ(current_main, 4) << Trail();
    EXPECT_EQ(main_mission[4], mission_state::MISSION_ACCEPTED) << Trail();
    EXPECT_EQ(global_objects[3], 1) << "the bay's tunnel stop is not opened";

    // Down the camp's tunnel to the board, and on to the bay.
    ASSERT_GE(Exit_To(1, 31), 0) << "no tunnel in the camp";
    ASSERT_TRUE(Walk_Into_Exit(Exit_To(1, 31))) << Dump();
    ASSERT_TRUE(At(1, 31)) << Here();
    constexpr int BAY_STOP = 7;
    ASSERT_TRUE(Run_Until([] { return At(3, 16); }, [&] { Click_Sprite_Tick(BAY_STOP); }, 1000)) << Here() << Dump();
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
    std::printf("%s\n", Trail().c_str());
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
}

// Act 1 after the front bunkers: the story as the first missions leave it,
// saved and continued from the file select.
void Front_Bunkers_Closed() {
    current_act = 1;
    for (int m = 1; m <= 3; ++m) main_mission[m] = mission_state::MISSION_CLOSED;
    // The tent's night, the sergeant's pistol and the course, the grenades,
    // the shotgun, the camp's words on the antennas and the bunkers, the
    // course's complete page: what the first missions set on their way.
    for (int f : {60, 11, 66, 29, 65, 95, 97, 4, 98}) global_objects[f] = 1;
    StoryWalker::Carry_Sergeants_Pistol();
}

TEST_F(StoryWalker, PlaysActOneFromTheSpyToActTwo) {
    Save_Story(Front_Bunkers_Closed);
    ASSERT_TRUE(Continue_Saved()) << Trail() << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 0)) << Here() << Trail();
    // Betsy gives the spy's documents and opens the bay's tunnel stop.
    auto betsy = [&](int mission) {
        for (int talks = 0; talks < 3 && main_mission[mission] != mission_state::MISSION_ACCEPTED; ++talks) {
            ASSERT_TRUE(Use_Kind(obj_kind::OBJ_BETSY)) << Dump();
            ASSERT_TRUE(Through_Front()) << Dump();
            ASSERT_TRUE(At(2, 0)) << Here() << Trail();
        }
        ASSERT_EQ(main_mission[mission], mission_state::MISSION_ACCEPTED) << mission << Trail();
        EXPECT_EQ(current_main, mission);
    };
    auto camp_to = [&](int lane, int ep, int sc) {
        ASSERT_TRUE(Walk_Into_Exit(lane)) << Dump();
        ASSERT_TRUE(Through_Front()) << Dump();
        ASSERT_TRUE(At(ep, sc)) << Here() << Trail();
    };
    auto to_camp = [&] { camp_to(level_id::LVL_BASE, 2, 0); };
    // Down the camp's tunnel to the board, and on by a stop of page 1.
    auto by_tunnel = [&](int stop, int ep, int sc) {
        ASSERT_TRUE(Walk_Into_Exit(Exit_To(1, 31))) << Dump();
        ASSERT_TRUE(At(1, 31)) << Here();
        ASSERT_TRUE(Run_Until([&] { return At(ep, sc); }, [&] { Click_Sprite_Tick(stop); }, 1000)) << Here() << Dump();
    };
    constexpr int BAY_STOP = 7, BOAT_YARD_STOP = 8;
    ASSERT_NO_FATAL_FAILURE(betsy(4));
    EXPECT_EQ(global_objects[3], 1) << "the bay's tunnel stop is not opened";
    EXPECT_NE(Trail().find(" 1/142 2/0"), std::string::npos) << Trail();

    // The boat yard's stop: the boarded tunnel on the beach shot open. The
    // hero's shots are resolved by the game's own shot rule.
    ASSERT_NO_FATAL_FAILURE(camp_to(level_id::LVL_TRANS_BEACH, 3, 3));
    constexpr int BOARDED_TUNNEL = 190;
    ASSERT_TRUE(Valid_Sprite(BOARDED_TUNNEL));
    ASSERT_EQ(sprite[BOARDED_TUNNEL].sector, unit_type::TUNNEL);
    for (int shots = 0; shots < 100 && sprite[BOARDED_TUNNEL].type != object_kind::LAD; ++shots) {
        Man_Shot(0, BOARDED_TUNNEL, ply_id, -1, TICK_MS);
        Tick();
    }
    ASSERT_EQ(sprite[BOARDED_TUNNEL].type, object_kind::LAD);
    EXPECT_EQ(global_objects[16], 1);
    // Down it to the board, and to the boat yard, where the monkey leads
    // to Biggs and the documents.
    ASSERT_TRUE(Walk_Into_Exit(31)) << Dump();
    ASSERT_TRUE(At(1, 31)) << Here();
    ASSERT_TRUE(Run_Until([&] { return At(3, 18); }, [&] { Click_Sprite_Tick(BOAT_YARD_STOP); }, 1000)) << Dump();
    ASSERT_TRUE(Use_Kind(obj_kind::OBJ_MONKEY)) << Dump();
    EXPECT_TRUE(At(1, 148)) << Here();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(3, 16)) << Here() << Trail();
    EXPECT_NE(Trail().find(" 1/148 1/149 3/16"), std::string::npos) << Trail();
    EXPECT_EQ(main_mission[4], mission_state::MISSION_DONE);
    ASSERT_NO_FATAL_FAILURE(to_camp());
    ASSERT_NO_FATAL_FAILURE(betsy(5));
    EXPECT_EQ(main_mission[4], mission_state::MISSION_CLOSED);

    // The enemy submarine: the captain of engineers on the beach sends the
    // hero to the cliffs.
    ASSERT_NO_FATAL_FAILURE(camp_to(level_id::LVL_TRANS_BEACH, 3, 3));
    ASSERT_TRUE(Use_Kind(obj_kind::OBJ_SPY)) << Dump();
    EXPECT_TRUE(At(1, 28)) << Here();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(3, 21)) << Here() << Trail();
    // The Admiral: on the beach the mission's gate stands open and leads
    // aboard his battleship, through the deck's stages to him and his own
    // stage; beaten, he leaves the flag the beach's rule reads.
    ASSERT_NO_FATAL_FAILURE(to_camp());
    ASSERT_NO_FATAL_FAILURE(camp_to(level_id::LVL_TRANS_BEACH, 3, 3));
    EXPECT_EQ(global_objects[17], 0);
    ASSERT_TRUE(Run_Until([] { return title_sequence >= 1; }, [] {}, 500));
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_BATTLESHIP)) << Dump();
    EXPECT_TRUE(At(1, 110)) << Here();
    ASSERT_TRUE(Through_Story([] { return game_mode == game_mode_code::walk; })) << Trail() << Dump();
    EXPECT_NE(Trail().find(" 3/3 1/110 1/8 1/21 1/22 1/40 1/23 1/41 1/42 1/128 3/3"), std::string::npos) << Trail();
    ASSERT_TRUE(At(3, 3)) << Here();
    EXPECT_EQ(global_objects[17], 1) << Trail();
    ASSERT_TRUE(Run_Until([] { return main_mission[5] == mission_state::MISSION_DONE; }, [] {}, 500)) << Trail();
    ASSERT_TRUE(Walk_Into_Exit(Exit_To(2, 0))) << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 0)) << Here() << Trail();
    ASSERT_NO_FATAL_FAILURE(betsy(6));
    EXPECT_EQ(main_mission[5], mission_state::MISSION_CLOSED);

    // The professor's lab: by the bay's spy camp to the cave, where the
    // madman's talk gives him away and drops the hero into the bottom lab.
    auto to_bottom_lab = [&] {
        ASSERT_NO_FATAL_FAILURE(by_tunnel(BAY_STOP, 3, 16));
        ASSERT_TRUE(Use_Kind(obj_kind::OBJ_SPY_CAMP)) << Dump();
        EXPECT_TRUE(At(1, 37)) << Here();
        ASSERT_TRUE(Through_Front()) << Dump();
        ASSERT_TRUE(At(3, 9)) << Here() << Trail();
        ASSERT_TRUE(Use_Kind(obj_kind::OBJ_MADMAN)) << Dump();
        EXPECT_TRUE(At(1, 38)) << Here();
        ASSERT_TRUE(Through_Front()) << Dump();
        ASSERT_TRUE(At(3, 23)) << Here() << Trail();
        EXPECT_NE(Trail().find(" 1/38 1/46 3/23"), std::string::npos) << Trail();
    };
    ASSERT_NO_FATAL_FAILURE(to_bottom_lab());
    EXPECT_EQ(global_objects[20], 1);
    // Reported on the beach, where the mission's rule reads the lab's fall.
    ASSERT_NO_FATAL_FAILURE(to_camp());
    ASSERT_NO_FATAL_FAILURE(camp_to(level_id::LVL_TRANS_BEACH, 3, 3));
    ASSERT_TRUE(Run_Until([] { return main_mission[6] == mission_state::MISSION_DONE; }, [] {}, 500)) << Trail();
    ASSERT_TRUE(Walk_Into_Exit(Exit_To(2, 0))) << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 0)) << Here() << Trail();
    ASSERT_NO_FATAL_FAILURE(betsy(7));
    EXPECT_EQ(main_mission[6], mission_state::MISSION_CLOSED);

    // The professor's submarine: the pen's door under his lab.
    ASSERT_NO_FATAL_FAILURE(to_bottom_lab());
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_SUB_PEN)) << Dump();
    EXPECT_TRUE(At(1, 43)) << Here();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(3, 20)) << Here() << Trail();
    EXPECT_NE(Trail().find(" 1/43 1/34 3/20"), std::string::npos) << Trail();
    // The submarine's guns, silos and target shot away: the fight's own
    // steps sink it and lead on.
    ASSERT_TRUE(Run_Until([] { return At(1, 44); },
                          Sink_Submarine,
                          6000))
        << Here() << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    EXPECT_NE(Trail().find(" 1/44 1/130 3/3"), std::string::npos) << Trail();
    EXPECT_TRUE(At(3, 3)) << Here();
    EXPECT_EQ(current_act, 2);
    EXPECT_EQ(main_mission[7], mission_state::MISSION_DONE);
    // Left where the act turns: the quit key keeps the progress, and the
    // game continued from the file select opens on act 2's re-entry.
    ASSERT_TRUE(Quit_And_Continue()) << Trail() << Dump();
    EXPECT_TRUE(At(1, 48)) << Here() << Trail();
    EXPECT_EQ(current_act, 2);
    EXPECT_EQ(main_mission[7], mission_state::MISSION_DONE);
    EXPECT_EQ(main_mission[6], mission_state::MISSION_CLOSED);
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
}

}  // namespace
