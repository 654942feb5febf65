// The later acts of the story, each played from a game saved at the act's
// start and continued from the file select, through the game's own triggers
// to the next act's start. Fights are settled by setting the result where the
// fight's own rule would set it.
#include "tests/story_walker_fixture.h"

namespace {

using story_walker::StoryWalker;
using story_walker::TICK_MS;

// Act 2 begins where the submarine's sinking leaves the story: mission 7 done
// in act 2, Betsy not yet taken.
void Act_Two_Start() {
    StoryWalker::Story_At_Act(2);
    main_mission[7] = mission_state::MISSION_DONE;
    current_main = 7;
}

TEST_F(StoryWalker, ContinuesActTwoAtItsReentryScene) {
    Save_Story(Act_Two_Start);
    ASSERT_TRUE(Continue_Saved()) << Trail() << Dump();
    // The act's re-entry: the general takes Betsy, then the front camp.
    EXPECT_TRUE(At(1, 48)) << Here() << Trail();
    EXPECT_EQ(current_act, 2);
    EXPECT_EQ(main_mission[7], mission_state::MISSION_DONE);
    EXPECT_EQ(current_main, 7);
    ASSERT_TRUE(Through_Front()) << Dump();
    EXPECT_TRUE(At(2, 3)) << Here() << Trail();
    EXPECT_EQ(global_objects[32], 1) << Trail();
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
    std::printf("%s\n", Trail().c_str());
}

// The bald commander in the front camp's headquarters, asked until he has
// given `mission` and it is taken on.
void Commander_Gives(StoryWalker& w, int mission) {
    for (int talks = 0; talks < 3 && main_mission[mission] != mission_state::MISSION_ACCEPTED; ++talks) {
        ASSERT_TRUE(w.Walk_Into_Exit(level_id::LVL_BETSY)) << w.Dump();
        EXPECT_TRUE(StoryWalker::At(1, 65)) << StoryWalker::Here();
        ASSERT_TRUE(w.Through_Front()) << w.Dump();
        ASSERT_TRUE(StoryWalker::At(2, 3)) << StoryWalker::Here() << w.Trail();
    }
    ASSERT_EQ(main_mission[mission], mission_state::MISSION_ACCEPTED)
        << mission << " current " << current_main << " states " << main_mission[7] << main_mission[8]
        << main_mission[9] << main_mission[10] << main_mission[11] << main_mission[12] << main_mission[13] << w.Trail();
    EXPECT_EQ(current_main, mission);
}

// The hero stands where the story arrives: on the named point of the scene.
bool Stands_On_Point(int spawn) {
    if (!Valid_Sprite(ply_id) || spawn < 0 || spawn >= no_points) return false;
    const object& p = sprite[ply_id];
    return Node_Distance(Centre_X(p), Centre_Y(p), points[spawn].x, points[spawn].y) < 0.3f;
}

TEST_F(StoryWalker, PlaysActTwoFromItsStartThroughItsFirstMissions) {
    Save_Story(Act_Two_Start);
    ASSERT_TRUE(Continue_Saved()) << Trail() << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 3)) << Here() << Trail();
    // The bald commander in the headquarters: Betsy is taken, he takes over
    // and gives the act's first orders.
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_BETSY)) << Dump();
    EXPECT_TRUE(At(1, 65)) << Here();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 3)) << Here() << Trail();
    EXPECT_EQ(main_mission[7], mission_state::MISSION_CLOSED);
    ASSERT_NO_FATAL_FAILURE(Commander_Gives(*this, 8));
    // To the town by the front's road.
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_TRANS_FRONT)) << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 13)) << Here() << Trail();
    // Betsy is held at the train yard, but the train is not yet his to
    // stop: walked up to, her figure does not free her.
    const int betsy = Find(object_kind::OBJ, obj_kind::OBJ_RESCUE);
    ASSERT_GE(betsy, 0) << Dump();
    EXPECT_FALSE(Use(betsy, 3000)) << Here() << Trail();
    EXPECT_TRUE(At(2, 13)) << Here();
    EXPECT_LT(Node_Distance(Centre_X(sprite[ply_id]), Centre_Y(sprite[ply_id]), Centre_X(sprite[betsy]),
                            Centre_Y(sprite[betsy])),
              0.15f)
        << "the hero did not reach her";
    EXPECT_EQ(main_mission[13], mission_state::MISSION_NOT_OFFERED);
    EXPECT_EQ(current_act, 2);

    // Mission 8: the crate carried to the four houses, the stairwell's off
    // the town and the first three alleys' one after the other.
    EXPECT_TRUE(has_crate_equipped);
    auto deliver = [&](int house) {
        int drop = -1;
        for (int i = 0; i < no_sprites && drop < 0; ++i)
            if (sprite[i].type == object_kind::OBJ && sprite[i].sector_action == obj_kind::OBJ_INFO &&
                sprite[i].score == message_id::MSG_RESUPPLY)
                drop = i;
        ASSERT_GE(drop, 0) << "no place for the crate" << Dump();
        // The fourth delivery ends the mission at once: the entries are
        // cleared with the crate.
        ASSERT_TRUE(Use_Until(drop, [&] { return time_objective[house] == 1 || !has_crate_equipped; }))
            << house << Dump();
    };
    auto walk_to = [&](int level, int ep, int sc) {
        ASSERT_TRUE(Walk_Into_Exit(level)) << Dump();
        ASSERT_TRUE(Through_Front()) << Dump();
        ASSERT_TRUE(At(ep, sc)) << Here() << Trail();
    };
    // Back by the town's road to camp: the commander closes mission done
    // and gives the next.
    auto report_by_the_town = [&](int done) {
        ASSERT_NO_FATAL_FAILURE(walk_to(level_id::LVL_TOWN, 2, 13));
        ASSERT_NO_FATAL_FAILURE(walk_to(level_id::LVL_TRANS_CAMP2, 2, 3));
        ASSERT_NO_FATAL_FAILURE(Commander_Gives(*this, done + 1));
        EXPECT_EQ(main_mission[done], mission_state::MISSION_CLOSED);
    };
    ASSERT_NO_FATAL_FAILURE(walk_to(level_id::LVL_STAIRWELL, 3, 19));
    ASSERT_NO_FATAL_FAILURE(deliver(0));
    ASSERT_NO_FATAL_FAILURE(walk_to(level_id::LVL_TOWN, 2, 13));
    ASSERT_NO_FATAL_FAILURE(walk_to(level_id::LVL_ALLEY1, 3, 38));
    ASSERT_NO_FATAL_FAILURE(deliver(1));
    ASSERT_NO_FATAL_FAILURE(walk_to(level_id::LVL_ALLEY2, 3, 39));
    ASSERT_NO_FATAL_FAILURE(deliver(2));
    ASSERT_NO_FATAL_FAILURE(walk_to(level_id::LVL_ALLEY3, 3, 40));
    EXPECT_NE(main_mission[8], mission_state::MISSION_DONE) << "done before the last delivery";
    ASSERT_NO_FATAL_FAILURE(deliver(3));
    // The house's rule ends the mission with the fourth: the house fades
    // out (some 2 s once it is fully shown), the page runs its 8 s.
    ASSERT_TRUE(Run_Until([] { return main_mission[8] == mission_state::MISSION_DONE; }, [] {}, 1000)) << Trail();
    EXPECT_FALSE(has_crate_equipped);
    // The mission's complete page, then the house again.
    ASSERT_TRUE(Through_Story([] { return At(3, 40) && game_mode == game_mode_code::walk; }, 1000)) << Dump();
    EXPECT_NE(Trail().find(" 3/40 1/150 3/40"), std::string::npos) << Trail();
    // Reported in camp: the commander closes it and gives the theatre.
    ASSERT_NO_FATAL_FAILURE(report_by_the_town(8));

    // Mission 9: the intel at the theatre, from Biggs behind the
    // projectionist's saw in the town's cinema.
    ASSERT_NO_FATAL_FAILURE(walk_to(level_id::LVL_TRANS_FRONT, 2, 13));
    ASSERT_NO_FATAL_FAILURE(walk_to(level_id::LVL_CINEMA, 3, 54));
    ASSERT_TRUE(Use_Kind(obj_kind::OBJ_SAW)) << Dump();
    EXPECT_TRUE(At(1, 161)) << Here();
    ASSERT_TRUE(Through_Front()) << Dump();
    EXPECT_EQ(main_mission[9], mission_state::MISSION_DONE) << Trail();
    ASSERT_TRUE(At(3, 55)) << Here() << Trail();
    EXPECT_NE(Trail().find(" 3/54 1/161 1/163 3/55"), std::string::npos) << Trail();
    // Out by the stage door and the town's road, reported in camp.
    ASSERT_NO_FATAL_FAILURE(report_by_the_town(9));

    // Mission 10: the railway station's underground, held through its
    // waves. Each soldier who comes is shot down by the game's own shot rule.
    ASSERT_NO_FATAL_FAILURE(walk_to(level_id::LVL_TRANS_FRONT, 2, 13));
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_STATION)) << Dump();
    EXPECT_TRUE(At(1, 158)) << Here();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(3, 42)) << Here() << Trail();
    ASSERT_TRUE(Run_Until([] { return main_mission[10] == mission_state::MISSION_DONE; },
                          [&] {
                              for (int i = 0; i < no_sprites; ++i) {
                                  const object& o = sprite[i];
                                  if (o.type == object_kind::UNT && i != ply_id && i != p1_buddy && o.score > 0 &&
                                      o.linked_sprite != player_type)
                                      Man_Shot(0, i, ply_id, -1, TICK_MS);
                              }
                          },
                          12000))
        << "step " << title_sequence << " enemies " << enemy_count << Dump();
    // Its complete page, then out by the station's way to the town and
    // reported in camp.
    ASSERT_TRUE(Through_Story([] { return At(3, 42) && game_mode == game_mode_code::walk; }, 1000)) << Dump();
    EXPECT_NE(Trail().find(" 1/158 3/42 1/152 3/42"), std::string::npos) << Trail();
    ASSERT_NO_FATAL_FAILURE(report_by_the_town(10));

    // Mission 11: by the roadway to the fortress, where Vossel is found on arrival.
    ASSERT_NO_FATAL_FAILURE(walk_to(level_id::LVL_ROADWAY, 2, 4));
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_FORTRESS)) << Dump();
    // The road's title card, then the fortress at the road's end.
    EXPECT_TRUE(At(1, 75)) << Here();
    ASSERT_TRUE(Through_Story([] { return At(2, 8) && game_mode == game_mode_code::walk; })) << Trail();
    EXPECT_TRUE(Stands_On_Point(4)) << "not at the fortress's point 4";
    ASSERT_TRUE(Run_Until([] { return main_mission[11] == mission_state::MISSION_DONE; }, [] {}, 500)) << Trail();
    ASSERT_TRUE(Through_Story([] { return At(2, 8) && game_mode == game_mode_code::walk; }, 1000)) << Dump();
    EXPECT_NE(Trail().find(" 2/3 2/4 1/75 2/8"), std::string::npos) << Trail();
    // Reported in camp by the fortress's own way back.
    ASSERT_NO_FATAL_FAILURE(walk_to(level_id::LVL_BASE, 2, 3));
    ASSERT_NO_FATAL_FAILURE(Commander_Gives(*this, 12));
    EXPECT_EQ(main_mission[11], mission_state::MISSION_CLOSED);
    EXPECT_EQ(global_objects[42], 1) << "no word on the mine shaft";
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
}

// Missions 7 to 11 closed: the commander gives Biggs at the village next.
void Act_Two_Village() {
    StoryWalker::Story_At_Act(2);
    global_objects[32] = 1;  // Betsy taken at the act's re-entry
    for (int m = 7; m <= 11; ++m) main_mission[m] = mission_state::MISSION_CLOSED;
    current_main = 11;
}

// Mission 12: the fat man on the roadway shows the way to the coastal town,
// where the professor's dummy is the decoy that leads into the houses' trap;
// out of the trap's last house the floor gives way, and the fall ends the
// mission in the town. Reported back, the commander gives the train.
TEST_F(StoryWalker, PlaysActTwosMissionTwelveThroughTheHousesTrap) {
    Save_Story(Act_Two_Village);
    ASSERT_TRUE(Continue_Saved()) << Trail() << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 3)) << Here() << Trail();
    ASSERT_NO_FATAL_FAILURE(Commander_Gives(*this, 12));
    EXPECT_EQ(global_objects[44], 0);
    auto walk_to = [&](int level, int ep, int sc) {
        ASSERT_GE(level, 0) << "no way to " << ep << "/" << sc << Dump();
        ASSERT_TRUE(Walk_Into_Exit(level)) << Dump();
        ASSERT_TRUE(Through_Front()) << Dump();
        ASSERT_TRUE(At(ep, sc)) << Here() << Trail();
    };
    ASSERT_NO_FATAL_FAILURE(walk_to(level_id::LVL_ROADWAY, 2, 4));
    ASSERT_TRUE(Use_Kind(obj_kind::OBJ_FATMAN)) << Dump();
    EXPECT_TRUE(At(1, 14)) << Here();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 5)) << Here() << Trail();
    // The decoy: the professor's dummy, and the trap's houses.
    ASSERT_TRUE(Use_Kind(obj_kind::OBJ_DUMMY)) << Dump();
    EXPECT_TRUE(At(1, 154)) << Here();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(3, 47)) << Here() << Trail();
    EXPECT_EQ(global_objects[44], 1) << "the decoy's talk did not spring the trap";
    ASSERT_NO_FATAL_FAILURE(walk_to(Exit_To(3, 46), 3, 46));
    ASSERT_NO_FATAL_FAILURE(walk_to(Exit_To(3, 45), 3, 45));
    // The way to the town from the last house: the fall, the mission's end.
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_TOWN)) << Dump();
    ASSERT_TRUE(Through_Story([] { return episode == 2 && game_mode == game_mode_code::walk; })) << Trail();
    EXPECT_TRUE(At(2, 13)) << Here();
    EXPECT_NE(Trail().find(" 3/45 1/155 1/156 2/13"), std::string::npos) << Trail();
    EXPECT_EQ(main_mission[12], mission_state::MISSION_DONE);
    // Reported in camp: the commander closes it and gives the train.
    ASSERT_NO_FATAL_FAILURE(walk_to(level_id::LVL_TRANS_CAMP2, 2, 3));
    ASSERT_NO_FATAL_FAILURE(Commander_Gives(*this, 13));
    EXPECT_EQ(main_mission[12], mission_state::MISSION_CLOSED);
    EXPECT_EQ(current_act, 2);
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
}

// Act 2's last mission: missions 8 to 12 closed, the commander gives the train.
void Act_Two_Train() {
    StoryWalker::Story_At_Act(2);
    global_objects[32] = 1;  // Betsy taken at the act's re-entry
    for (int m = 7; m <= 12; ++m) main_mission[m] = mission_state::MISSION_CLOSED;
    current_main = 12;
}

TEST_F(StoryWalker, PlaysActTwosTrainToActThree) {
    Save_Story(Act_Two_Train);
    ASSERT_TRUE(Continue_Saved()) << Trail() << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 3)) << Here() << Trail();
    ASSERT_NO_FATAL_FAILURE(Commander_Gives(*this, 13));
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_TRANS_FRONT)) << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 13)) << Here() << Trail();
    // Betsy held at the train yard: freed, she turns the war's third act.
    const int betsy = Find(object_kind::OBJ, obj_kind::OBJ_RESCUE);
    ASSERT_GE(betsy, 0) << Dump();
    ASSERT_TRUE(Use(betsy)) << Dump();
    EXPECT_TRUE(At(1, 78)) << Here();
    ASSERT_TRUE(Through_Front()) << Dump();
    EXPECT_TRUE(At(2, 13)) << Here() << Trail();
    EXPECT_NE(Trail().find(" 1/78 1/133 2/13"), std::string::npos) << Trail();
    EXPECT_EQ(main_mission[13], mission_state::MISSION_DONE);
    EXPECT_EQ(current_act, 3);
    // Left and continued where the act turns: act 3's re-entry.
    ASSERT_TRUE(Quit_And_Continue()) << Trail() << Dump();
    EXPECT_TRUE(At(1, 79)) << Here() << Trail();
    EXPECT_EQ(current_act, 3);
    EXPECT_EQ(main_mission[13], mission_state::MISSION_DONE);
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
}

// The railcar at the town's train yard, live while the train is his to stop,
// runs the train's gallery: its stages, the professor's escape after its boss,
// then Betsy freed and the third act.
TEST_F(StoryWalker, TheTownsRailcarRunsTheTrainsGalleryOnToBetsy) {
    Save_Story(Act_Two_Train);
    ASSERT_TRUE(Continue_Saved()) << Trail() << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_NO_FATAL_FAILURE(Commander_Gives(*this, 13));
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_TRANS_FRONT)) << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 13)) << Here() << Trail();
    ASSERT_TRUE(Run_Until([] { return title_sequence > 0; }, [] {}, 200));  // the yard's script has run
    // Up the street toward the yard first, clear of the roads' ways out by the town's gate.
    const int betsy = Find(object_kind::OBJ, obj_kind::OBJ_RESCUE);
    ASSERT_GE(betsy, 0);
    const float gate_x = Centre_X(sprite[ply_id]), gate_y = Centre_Y(sprite[ply_id]);
    ASSERT_TRUE(Use_Until(betsy, [&] {
        return Node_Distance(Centre_X(sprite[ply_id]), Centre_Y(sprite[ply_id]), gate_x, gate_y) > 2.0f;
    })) << Dump();
    ASSERT_TRUE(At(2, 13)) << Here();
    ASSERT_TRUE(Use(Find(object_kind::OBJ, obj_kind::OBJ_RAILCAR))) << Dump();
    ASSERT_TRUE(Through_Story([] { return episode == 2 && game_mode == game_mode_code::walk; })) << Trail();
    EXPECT_TRUE(At(2, 13)) << Here();
    EXPECT_NE(Trail().find(" 1/110 1/69 1/70 1/71 1/72 1/73 1/74 1/78 1/133 2/13"), std::string::npos) << Trail();
    EXPECT_EQ(main_mission[13], mission_state::MISSION_DONE);
    EXPECT_EQ(current_act, 3);
}

// Missions 7 to 10 closed: the commander gives the mine shaft next.
void Act_Two_Mine() {
    StoryWalker::Story_At_Act(2);
    global_objects[32] = 1;
    for (int m = 7; m <= 10; ++m) main_mission[m] = mission_state::MISSION_CLOSED;
    current_main = 10;
}

// While the mine shaft's mission is in hand, the story's ways toward the
// fortress (the trench's gun, the fortress's card) lead to the fortress, not
// into the train's gallery, whose end would free Betsy and start the third
// act with missions 12 and 13 never played.
TEST_F(StoryWalker, WhileTheMineShaftIsInHandTheWaysTowardTheFortressLeadThere) {
    struct way_case {
        const char* what;
        int episode, scene, spawn;
        int exit;  // walked into once there; 0 none
    };
    const way_case cases[] = {
        {"the trench's gun", 3, 24, 0, level_id::LVL_SH00T_TRENCH},
        {"the fortress's card", 1, 75, -1, 0},
        {"the roadway's road", 2, 4, 0, level_id::LVL_FORTRESS},
    };
    for (const way_case& c : cases) {
        SCOPED_TRACE(c.what);
        trail.clear();
        next_scene = false;
        Save_Story(Act_Two_Mine);
        ASSERT_TRUE(Continue_Saved()) << Trail() << Dump();
        ASSERT_TRUE(Through_Front()) << Dump();
        ASSERT_TRUE(At(2, 3)) << Here() << Trail();
        ASSERT_NO_FATAL_FAILURE(Commander_Gives(*this, 11));
        // Put where the way starts (the trench is a stop of the tunnel board).
        episode = c.episode;
        scene = c.scene;
        current_spawn = c.spawn;
        next_scene = true;
        if (c.exit) {
            ASSERT_TRUE(Run_Until([&] { return At(c.episode, c.scene) && Valid_Sprite(ply_id); }, [] {}, 500));
            ASSERT_TRUE(Walk_Into_Exit(c.exit)) << Dump();
        }
        ASSERT_TRUE(Through_Story([] { return episode >= 2 && game_mode == game_mode_code::walk; })) << Trail();
        EXPECT_TRUE(At(2, 8)) << Here() << Trail();
        EXPECT_EQ(Trail().find(" 1/69 "), std::string::npos) << "into the train's gallery:" << Trail();
        EXPECT_EQ(main_mission[13], mission_state::MISSION_NOT_OFFERED);
        EXPECT_EQ(current_act, 2);
    }
}

// Act 3 begins where Betsy's rescue leaves the story: mission 13 done in act 3.
void Act_Three_Start() {
    StoryWalker::Story_At_Act(3);
    main_mission[13] = mission_state::MISSION_DONE;
    current_main = 13;
}

TEST_F(StoryWalker, PlaysActThreeUpToTheSilosDoor) {
    Save_Story(Act_Three_Start);
    ASSERT_TRUE(Continue_Saved()) << Trail() << Dump();
    EXPECT_TRUE(At(1, 79)) << Here() << Trail();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 10)) << Here() << Trail();
    // Captain Betsy closes the rescue and gives the act's missions in turn.
    auto captain = [&](int mission) {
        for (int talks = 0; talks < 3 && main_mission[mission] != mission_state::MISSION_ACCEPTED; ++talks) {
            ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_BETSY)) << Dump();
            EXPECT_TRUE(At(1, 83)) << Here();
            ASSERT_TRUE(Through_Front()) << Dump();
            ASSERT_TRUE(At(2, 10)) << Here() << Trail();
        }
        ASSERT_EQ(main_mission[mission], mission_state::MISSION_ACCEPTED) << mission << Trail();
        EXPECT_EQ(current_main, mission);
    };
    // From the camp by the roadway to the farms.
    auto to_farms = [&] {
        ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_ROADWAY)) << Dump();
        ASSERT_TRUE(Through_Front()) << Dump();
        ASSERT_TRUE(At(2, 4)) << Here() << Trail();
        ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_FARMS)) << Dump();
        ASSERT_TRUE(Through_Front()) << Dump();
        ASSERT_TRUE(At(2, 9)) << Here() << Trail();
    };
    // Back to the camp: by the level's own way to the base, else by the roadway.
    auto to_camp = [&] {
        if (Find(object_kind::TRI, level_id::LVL_BASE) < 0) {
            ASSERT_TRUE(Walk_Into_Exit(Exit_To(2, 4))) << Dump();
            ASSERT_TRUE(Through_Front()) << Dump();
            ASSERT_TRUE(At(2, 4)) << Here() << Trail();
        }
        ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_BASE)) << Dump();
        ASSERT_TRUE(Through_Front()) << Dump();
        ASSERT_TRUE(At(2, 10)) << Here() << Trail();
    };
    ASSERT_NO_FATAL_FAILURE(captain(14));
    EXPECT_EQ(main_mission[13], mission_state::MISSION_CLOSED);
    // Biggs hides in the farms' windmill as its scarecrow: his talk ends the mission.
    ASSERT_NO_FATAL_FAILURE(to_farms());
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_WINDMILL)) << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(3, 0)) << Here() << Trail();
    ASSERT_TRUE(Use_Kind(obj_kind::OBJ_SCARECROW)) << Dump();
    EXPECT_TRUE(At(1, 86)) << Here();
    ASSERT_TRUE(Through_Front()) << Dump();
    EXPECT_EQ(main_mission[14], mission_state::MISSION_DONE) << Trail();
    if (!At(2, 10)) {
        ASSERT_NO_FATAL_FAILURE(to_camp());
    }
    ASSERT_NO_FATAL_FAILURE(captain(15));
    // The three guns on the farms, shot down: the level's rule ends the mission.
    ASSERT_NO_FATAL_FAILURE(to_farms());
    for (int gun : {320, 321, 322}) {
        ASSERT_TRUE(Valid_Sprite(gun)) << Dump();
        sprite[gun].score = 0;
    }
    ASSERT_TRUE(Run_Until([] { return main_mission[15] == mission_state::MISSION_DONE; }, [] {}, 500)) << Trail();
    ASSERT_TRUE(Run_Until([] { return game_mode == game_mode_code::front; }, [] {}, 1000)) << Here();
    EXPECT_TRUE(At(1, 136)) << Here();
    ASSERT_TRUE(Through_Front()) << Dump();
    if (!At(2, 10)) {
        ASSERT_NO_FATAL_FAILURE(to_camp());
    }
    ASSERT_NO_FATAL_FAILURE(captain(16));
    EXPECT_EQ(main_mission[15], mission_state::MISSION_CLOSED);
    // By the roadway to the village, where the nun leads to Biggs.
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_ROADWAY)) << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 4)) << Here() << Trail();
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_VILLAGE)) << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 2)) << Here() << Trail();
    ASSERT_TRUE(Use_Kind(obj_kind::OBJ_NUN)) << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(3, 44)) << Here() << Trail();
    ASSERT_TRUE(Use_Kind(obj_kind::OBJ_NUN1)) << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 1)) << Here() << Trail();
    EXPECT_EQ(global_objects[53], 1) << "Biggs's plans";
    // With Biggs's plans alone the launch site stays shut: walked into, the
    // silo door leaves the hero on the highway and the story as it was (the
    // whole walk goes on through the silos to the finale).
    EXPECT_FALSE(Walk_Into_Exit(level_id::LVL_MISSILEL, 3000)) << Trail();
    EXPECT_TRUE(At(2, 1)) << Here();
    const object& door = sprite[Find(object_kind::TRI, level_id::LVL_MISSILEL)];
    const object& hero = sprite[ply_id];
    EXPECT_TRUE(Centre_X(hero) > door.w && Centre_X(hero) < door.w + door.box_width && Centre_Y(hero) > door.z &&
                Centre_Y(hero) < door.z + door.box_height)
        << "the hero never stood in the doorway: at " << Centre_X(hero) << "," << Centre_Y(hero) << " door " << door.w << "," << door.z << " " << door.box_width << "x" << door.box_height;
    EXPECT_EQ(main_mission[mission_id::MISSION_SILO], mission_state::MISSION_ACCEPTED);
    EXPECT_EQ(current_act, 3);
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
}

// Act 1's map table in the camp opens the harbour's chain from its first
// picture: the harbour, nightfall, the Admiral's fleet, back to camp by the
// map table's own point.
TEST_F(StoryWalker, TheCampsMapTablePlaysTheHarbourChainBackToCamp) {
    Save_Story([] {
        current_act = 1;
        global_objects[60] = 1;  // the first night in the tent
        Carry_Sergeants_Pistol();
    });
    ASSERT_TRUE(Continue_Saved()) << Trail() << Dump();
    ASSERT_TRUE(Through_Story([] { return At(2, 0) && game_mode == game_mode_code::walk; })) << Trail();
    ASSERT_TRUE(Use_Kind(obj_kind::OBJ_MAP)) << Dump();
    EXPECT_TRUE(At(1, 63)) << Here();
    ASSERT_TRUE(Through_Story([] { return At(2, 0) && game_mode == game_mode_code::walk; }, 40000)) << Trail();
    EXPECT_NE(Trail().find(" 2/0 1/63 1/61 1/60 1/62 2/0"), std::string::npos) << Trail();
    EXPECT_EQ(current_spawn, 27);
    EXPECT_TRUE(Stands_On_Point(27)) << "not at the camp's point 27";
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
}

// Out of the secret lab and the convoy by their roads back to camp, the
// return-to-camp scene takes the hero in: it knows where he came from and
// sets him down at the camp's far gate (10) from the lab, at the near one
// (1) from the convoy on the roadway.
TEST_F(StoryWalker, TheLabsAndTheConvoysRoadsBackGoThroughTheReturnToCamp) {
    struct road_case {
        const char* what;
        int act, episode, scene;
        int camp, spawn;
    };
    const road_case cases[] = {
        {"the secret lab", 1, 3, 22, 0, 10},
        {"the convoy", 2, 3, 4, 3, 1},
    };
    for (const road_case& c : cases) {
        SCOPED_TRACE(c.what);
        trail.clear();
        next_scene = false;
        Save_Story([&] {
            current_act = c.act;
            global_objects[60] = 1;
            global_objects[32] = c.act > 1;  // act 2's opening seen
            Carry_Sergeants_Pistol();
        });
        ASSERT_TRUE(Continue_Saved()) << Trail() << Dump();
        ASSERT_TRUE(Through_Story([&] { return At(2, c.camp) && game_mode == game_mode_code::walk; })) << Trail();
        // Put in the level the road leaves.
        episode = c.episode;
        scene = c.scene;
        current_spawn = 0;
        next_scene = true;
        ASSERT_TRUE(Run_Until([&] { return At(c.episode, c.scene) && Valid_Sprite(ply_id); }, [] {}, 500));
        stats_episode = stats_scene = 0;
        ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_BASE)) << Dump();
        EXPECT_TRUE(At(1, 143)) << Here();
        EXPECT_EQ(stats_episode, c.episode);
        EXPECT_EQ(stats_scene, c.scene);
        ASSERT_TRUE(Through_Story([&] { return episode == 2 && game_mode == game_mode_code::walk; })) << Trail();
        EXPECT_TRUE(At(2, c.camp)) << Here() << Trail();
        const std::string road = " " + std::to_string(c.episode) + "/" + std::to_string(c.scene) + " 1/143 2/" +
                                 std::to_string(c.camp);
        EXPECT_NE(Trail().find(road), std::string::npos) << Trail();
        EXPECT_EQ(current_spawn, c.spawn);
        EXPECT_TRUE(Stands_On_Point(c.spawn)) << "not at the camp's point " << c.spawn;
    }
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
}

// With the troops resupplied and not yet reported, the roadway's fork to
// the village leads through the nun's scene to the nun; before the
// deliveries are done and after the report it is the village's title card
// as ever. The nun's scene never ends the mission itself.
TEST_F(StoryWalker, AfterTheResupplyTheVillageForkLeadsThroughTheNunsScene) {
    struct fork_case {
        int state;
        const char* road;
        int spawn;
    };
    const fork_case cases[] = {
        {mission_state::MISSION_ACCEPTED, " 2/4 1/89 2/2", 40},  // taken on from the commander
        {mission_state::MISSION_DONE, " 2/4 1/131 2/2", 41},
        {mission_state::MISSION_CLOSED, " 2/4 1/89 2/2", 40},
    };
    for (const fork_case& c : cases) {
        SCOPED_TRACE(c.state);
        trail.clear();
        next_scene = false;
        Save_Story([&] {
            StoryWalker::Story_At_Act(2);
            global_objects[32] = 1;
            main_mission[7] = mission_state::MISSION_CLOSED;
            // A mission in hand is not kept in a save: it is taken on anew.
            const bool in_hand = c.state == mission_state::MISSION_ACCEPTED;
            main_mission[8] = in_hand ? mission_state::MISSION_NOT_OFFERED : c.state;
            current_main = in_hand ? 7 : 8;
        });
        ASSERT_TRUE(Continue_Saved()) << Trail() << Dump();
        ASSERT_TRUE(Through_Story([] { return At(2, 3) && game_mode == game_mode_code::walk; })) << Trail();
        if (c.state == mission_state::MISSION_ACCEPTED) {
            ASSERT_NO_FATAL_FAILURE(Commander_Gives(*this, 8));
        }
        ASSERT_EQ(main_mission[8], c.state);
        ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_ROADWAY)) << Dump();
        ASSERT_TRUE(Through_Front()) << Dump();
        ASSERT_TRUE(At(2, 4)) << Here() << Trail();
        ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_TRANS_VILLAGE)) << Dump();
        ASSERT_TRUE(Through_Story([] { return episode == 2 && game_mode == game_mode_code::walk; })) << Trail();
        EXPECT_TRUE(At(2, 2)) << Here();
        EXPECT_NE(Trail().find(c.road), std::string::npos) << Trail();
        EXPECT_TRUE(Stands_On_Point(c.spawn)) << "not at the village's point " << c.spawn;
        EXPECT_EQ(main_mission[8], c.state) << "the fork changed the mission";
    }
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
}

}  // namespace
