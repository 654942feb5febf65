// The story scenes of episode 1 that the generator writes, with what their
// scripts promise: how long a scene runs when nothing is clicked, where it
// leads and with which spawn point, and its button. The generator builds
// the scenes from this table and the tests hold the scripts to it.
#pragma once

namespace story_table {

constexpr int KEEP = -100;     // the request leaves current_spawn as it is
constexpr int CAMP = -1;       // to_episode: the camp of the current act
constexpr int BACK = -2;       // to_episode: the level the mission ended in
constexpr int BY_MOTION = -1;  // ms: the scene ends when a motion has run its course

// The state the durations and destinations are stated for: act 1, every
// mission and story flag clear, gun_entry 1, daytime, nothing clicked; BACK
// scenes with a mission's end kept (stats_* naming the level).
struct timed_scene {
    int scene;          // episode 1
    const char* title;  // what its placeholder picture says
    int ms;             // from the set-up to the request
    bool after_fade;    // the set-up waits for the fade-in
    int to_episode, to_scene, spawn;
    int skip;             // skip button sprite, -1 none
    const char* caption;  // its caption
};

constexpr const char* SKIP_SCENE = "Skip^Scene";
constexpr const char* SKIP_INTRO = "Skip^Intro";

constexpr timed_scene TIMED[] = {
    // The opening intro.
    {102, "The seashore", 6000, false, 1, 103, KEEP, 2, SKIP_INTRO},
    {103, "The coast road", 7000, false, 1, 104, KEEP, 2, SKIP_INTRO},
    {104, "The lorry in the wind", 5000, false, 1, 105, KEEP, 2, SKIP_INTRO},
    {105, "The convoy", 6000, false, 1, 106, KEEP, 2, SKIP_INTRO},
    {106, "The boat", 4000, false, 1, 107, KEEP, 2, SKIP_INTRO},
    {107, "Washed ashore", 3000, false, 1, 108, KEEP, 2, SKIP_INTRO},
    {108, "The villain's wheel", 4000, false, 1, 109, KEEP, 2, SKIP_INTRO},
    {109, "The castle on the island", 29500, false, 0, 4, KEEP, 2, SKIP_INTRO},
    // Timed transitions and the quit page.
    {61, "Night falls", 4000, false, 1, 60, KEEP, 2, SKIP_SCENE},
    {94, "The drive", 4000, false, 1, 95, KEEP, 2, SKIP_SCENE},
    {123, "The range", 4000, false, 1, 98, KEEP, 2, SKIP_SCENE},
    {53, "Leaving the war", 8000, true, 0, 1, KEEP, 0, "Quit^and_save"},
    // Cut-scenes between the levels.
    {34, "The comic", BY_MOTION, false, 3, 20, 0, 8, SKIP_SCENE},
    {47, "The fall", 4500, false, 1, 129, KEEP, 4, SKIP_SCENE},
    {155, "The fall", 4500, false, 1, 156, KEEP, 4, SKIP_SCENE},
    {55, "The beach", 4000, false, 3, 3, KEEP, 3, SKIP_SCENE},
    {56, "The woods", 6000, false, CAMP, 0, KEEP, 2, SKIP_SCENE},
    {58, "The fields", 6000, false, CAMP, 0, KEEP, 2, SKIP_SCENE},
    {59, "The course", 6000, false, 3, 1, KEEP, 2, SKIP_SCENE},
    {62, "Back to camp", 12000, false, CAMP, 0, 27, 2, SKIP_SCENE},
    {63, "The harbour", 12000, false, 1, 61, KEEP, 2, SKIP_SCENE},
    {66, "The sniper", 7000, false, 2, 13, 0, 2, SKIP_SCENE},
    {67, "The camp", 6000, false, CAMP, 0, 1, 2, SKIP_SCENE},
    {75, "The fortress", 6000, false, 2, 8, 4, 2, SKIP_SCENE},
    {79, "The flickering light", 7000, false, 1, 80, KEEP, -1, SKIP_SCENE},
    {80, "Act three", 6000, false, 1, 81, KEEP, 2, SKIP_SCENE},
    {84, "The roadway", 6000, false, 2, 4, 0, 3, SKIP_SCENE},
    {85, "The roadway", 6000, false, 2, 4, KEEP, 2, SKIP_SCENE},
    {87, "The farms", 6000, false, 2, 9, 0, 3, SKIP_SCENE},
    {88, "The roadway", 6000, false, 2, 4, 1, 2, SKIP_SCENE},
    {89, "The village", 6000, false, 2, 2, 40, 2, SKIP_SCENE},
    {90, "The drop", 5000, false, 1, 169, KEEP, 3, SKIP_SCENE},
    {110, "The gun range", 5000, false, 1, 8, KEEP, 2, SKIP_SCENE},
    {111, "The trench", 6000, false, 2, 8, 4, 4, SKIP_SCENE},
    {165, "The ambush", 5000, false, 1, 166, KEEP, 2, SKIP_SCENE},
    {166, "The escape", 6000, false, 1, 93, KEEP, 2, SKIP_SCENE},
    {169, "The aeroplane", BY_MOTION, false, 2, 14, 0, 2, SKIP_SCENE},
    // Act re-entry.
    {143, "Back to camp", 4000, true, 2, 0, 1, 2, "Skip^scene"},
    {51, "The alarm", BY_MOTION, false, CAMP, 0, 0, 2, "Start^the_fight!"},
    {117, "The alarm", BY_MOTION, false, 1, 170, KEEP, 2, "Start^the_fight!"},
    {64, "Act two", 9000, false, 2, 3, 0, 2, "Start^the_fight!"},
    {82, "Act three", 6400, false, 2, 10, 0, 2, "Start^the_fight!"},
    {57, "The night before", 4000, false, 1, 5, KEEP, 2, SKIP_SCENE},
    {48, "Act two begins", 6000, false, 1, 49, KEEP, -1, SKIP_SCENE},
    // Mission-complete scenes.
    {125, "Training done", 8000, true, BACK, 0, KEEP, -1, ""},
    {126, "The beach taken", 8000, true, BACK, 0, KEEP, -1, ""},
    {127, "Supplies destroyed", 8000, true, BACK, 0, KEEP, -1, ""},
    {128, "The cliff", 8000, true, 3, 3, 33, -1, ""},
    {129, "The landing", 8000, true, 3, 3, 18, -1, ""},
    {130, "Betsy's news", 8000, true, 3, 3, 34, -1, ""},
    {131, "The nun", 8000, true, 2, 2, 41, -1, ""},
    {132, "A break", 8000, true, BACK, 0, KEEP, -1, ""},
    {133, "Act three", 8000, true, 2, 13, 23, -1, ""},
    {134, "The fortress falls", 8000, true, 2, 13, 16, -1, ""},
    {135, "The plans", 8000, false, 3, 12, 10, -1, ""},
    {136, "The radar", 8000, true, BACK, 0, KEEP, -1, ""},
    {149, "The hideout", 8000, true, 3, 16, 3, -1, ""},
    {150, "The nun saved", 8000, false, BACK, 0, KEEP, -1, ""},
    {152, "Revenge", 8000, false, BACK, 0, KEEP, -1, ""},
    {156, "The town", 8000, false, 2, 13, 19, -1, ""},
    {163, "The screening", 8000, true, 3, 55, 1, -1, ""},
    // The finale.
    {99, "The bombardment", 4500, false, 1, 167, KEEP, 2, SKIP_SCENE},
    {167, "The silo", 6000, false, 1, 100, KEEP, 2, SKIP_SCENE},
    {100, "The fall", 4000, false, 1, 101, KEEP, 2, SKIP_SCENE},
    {101, "The aeroplane", BY_MOTION, false, 1, 168, KEEP, 2, SKIP_SCENE},
    {168, "The flight", 3000, false, 1, 144, KEEP, 2, SKIP_SCENE},
    {144, "The bomb", 9000, false, 1, 116, KEEP, 2, SKIP_SCENE},
    {116, "The end", 25500, false, 0, 0, KEEP, 2, SKIP_INTRO},
};

// The opening intro in its order, and its whole length with nothing clicked.
constexpr int INTRO[] = {102, 103, 104, 105, 106, 107, 108, 109};
constexpr int INTRO_MS = 64500;
// The finale's chain.
constexpr int FINALE[] = {99, 167, 100, 101, 168, 144, 116};

// The story pages: one button (the card view has its own), which leads on.
struct page_scene {
    int scene;
    const char* title;
    bool guarded;  // the button waits 500 ms and swallows early clicks
    const char* caption;
    int to_episode, to_scene, spawn;
};
constexpr page_scene PAGES[] = {
    {118, "Training: the mouse", true, "Start^the_fight!", CAMP, 0, 30},
    {139, "Training: the mouse", true, "Start^the_fight!", CAMP, 0, 30},
    {124, "Orders", true, "Start^the_fight!", CAMP, 0, 4},
    {142, "Orders", true, "Start^the_fight!", CAMP, 0, 4},
    {151, "Orders", true, "Start^the_fight!", CAMP, 0, 4},
    {121, "The beach", true, "Start^the_fight!", CAMP, 0, 4},
    {159, "The plan", true, "Skip^Page", CAMP, 0, 4},
    {119, "The obstacle course", true, "Skip^Page", 1, 120, KEEP},
    {120, "The obstacle course", false, "Start^the_fight!", 3, 1, 1},
    {138, "The knife", true, "Skip^Page", 3, 1, 7},
    {140, "The knife", true, "Skip^Page", 3, 1, 7},
};
constexpr int PAGE_BUTTON = 1;

}  // namespace story_table
