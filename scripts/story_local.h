// Inside the story scenes of episode 1: the opening intro, the story pages
// and short scenes, the cut-scenes between levels, the act re-entry scenes,
// the mission-complete scenes and the finale. Each is one block of the
// dispatcher's table; the operations below are what they share.
#pragma once

#include "scripts/scripts_local.h"

// ---- State of particular scenes -------------------------------------------------------
extern bool skidding;         // the intro's sliding lorry sways one way, then the other
extern int castle_sequence;   // the castle's rise and sink (intro's end, the ending)
extern int front_bomb_count;  // flashes shown by the bombardment
extern int my_card_selected;  // the card shown full size, 1..12 on its page

// ---- Destinations ------------------------------------------------------------------------
constexpr int STORY_KEEP_SPAWN = KEEP_CURRENT_SPAWN;  // the request leaves current_spawn as it is
struct story_dest {
    int episode, scene, spawn;
};
// Asks for the destination (spawn unless STORY_KEEP_SPAWN).
void Story_Go(const story_dest& d);
// The camp of the current act.
story_dest Story_Camp(int spawn = STORY_KEEP_SPAWN);
// Where a mission-complete scene goes back to: the level kept by the
// mission's end (with in_stats), else the act's camp. Consumes the mark.
story_dest Story_Back();
// The gun range entry's destination by gun_entry; an unknown entry leads
// to the act's camp.
story_dest Gun_Range_Destination();
// Goes back (Story_Back), setting in_stats only for a kept level.
void Story_Go_Back();

// ---- Steps and motion --------------------------------------------------------------------
// The step's deadline has passed.
bool Story_Due(int now);
// Arms the next deadline ms from now and moves to the next step.
void Story_Next(int now, int ms);
// The step machine of a scene whose steps only wait: step k waits
// steps[k - 1] ms (step 0 arms the first) and the last requests next. True
// on the first tick, where the caller does its set-up.
bool Story_Steps(const int* steps, int count, int now, const story_dest& next);
template <int N>
bool Story_Timeline(const int (&steps)[N], int now, const story_dest& next) {
    return Story_Steps(steps, N, now, next);
}
// A motion of rate r (units per ms) over this tick.
inline float Rate(int f_rate, float r) { return r * (float)f_rate; }
// Sprite i's quad grows by g on both sides about its centre (g < 0 shrinks).
void Grow_Sprite(int i, float g);

// The castle (sprite 11) of the intro's end and of the ending: it slides
// left to start_X, rises to start_Y, and a second later sinks for good.
constexpr int CASTLE = 11;
void Castle_Step(int f_rate, int now);

// A bird walks (row 0 right, row 1 left) at 0.001 to and fro past sprite
// post, turning two of its widths beyond either end; pigeon_direction is
// its way.
void Walk_To_And_Fro(int walker, int post, int f_rate);

// ---- Buttons -----------------------------------------------------------------------------
void Clear_Caption();
// A screen button usable while its alpha is exactly 1: hovered it shows row
// 1 and the caption (two lines; beside the pointer when right), with the
// hover sound once per entry through latch; otherwise row 0. True while
// hovered.
bool Story_Button(int i, const char* caption, bool right, bool& latch);
// The skip button of the cut-scenes: the caption slot cleared, then
// Story_Button with button_snd; true on a click over it (the click is left
// pending).
bool Skip_Clicked(int i, const char* caption);
// The story pages' guarded button: a click acts only in step 1 after the
// 500 ms guard; a click over the button is always consumed. True when it acts.
bool Guarded_Clicked(int i, const char* caption, int now);
// Saves the profile of the slot in use (none: nothing, true); a save that
// fails is reported and answered false.
bool Save_Profile_Reported();

// ---- Blocks ------------------------------------------------------------------------------
// The opening intro.
void Intro_102(int f_rate);
void Intro_103(int f_rate);
void Intro_104(int f_rate);
void Intro_105(int f_rate);
void Intro_106(int f_rate);
void Intro_107(int f_rate);
void Intro_108(int f_rate);
void Intro_109(int f_rate);
// Story pages, talk-scene additions and short scenes.
void Talk_Sound_93(int f_rate);
void Talk_Sound_153(int f_rate);
void Pigeon_Walk_5(int f_rate);
void House_170(int f_rate);
void Quit_Page_53(int f_rate);
void Story_Page_118(int f_rate);  // and 139
void Story_Page_124(int f_rate);
void Story_Page_142(int f_rate);
void Story_Page_151(int f_rate);
void Story_Page_121(int f_rate);
void Story_Page_159(int f_rate);
void Story_Page_119(int f_rate);
void Story_Page_120(int f_rate);
void Story_Page_138(int f_rate);  // and 140
void Card_View_54(int f_rate);
void Transition_61(int f_rate);
void Transition_94(int f_rate);
void Transition_123(int f_rate);
// Cut-scenes between levels.
void Talk_Hook_0(int f_rate);  // and 122
void Talk_Hook_20(int f_rate);
void Comic_34(int f_rate);
void Falling_47(int f_rate);  // and 155
void Title_Card_55(int f_rate);
void Bird_Card_56(int f_rate);  // and 58
void Title_Card_59(int f_rate);
void Rising_62(int f_rate);
void Rising_63(int f_rate);
void Sniper_66(int f_rate);
void Title_Card_67(int f_rate);
void Title_Card_75(int f_rate);
void Flicker_79(int f_rate);
void Title_Card_80(int f_rate);
void Title_Card_84(int f_rate);
void Title_Card_85(int f_rate);
void Title_Card_87(int f_rate);
void Title_Card_88(int f_rate);
void Title_Card_89(int f_rate);
void Parachute_90(int f_rate);
void Gun_Range_110(int f_rate);
void Title_Card_111(int f_rate);
void Cut_Scene_165(int f_rate);
void Cut_Scene_166(int f_rate);
void Aeroplane_169(int f_rate);
// Act re-entry.
void Camp_Return_143(int f_rate);
void Alarm_51(int f_rate);
void Alarm_117(int f_rate);
void Act2_64(int f_rate);
void Act3_82(int f_rate);
void Night_57(int f_rate);
void Act2_Opening_48(int f_rate);
// Mission-complete scenes.
void Complete_125(int f_rate);
void Complete_126(int f_rate);
void Complete_127(int f_rate);
void Complete_128(int f_rate);
void Complete_129(int f_rate);
void Complete_130(int f_rate);
void Complete_131(int f_rate);
void Complete_132(int f_rate);
void Complete_133(int f_rate);
void Complete_134(int f_rate);
void Complete_135(int f_rate);
void Complete_136(int f_rate);
void Complete_149(int f_rate);
void Complete_150(int f_rate);
void Complete_152(int f_rate);
void Complete_156(int f_rate);
void Complete_163(int f_rate);
// The finale.
void Finale_99(int f_rate);
void Finale_167(int f_rate);
void Finale_100(int f_rate);
void Finale_101(int f_rate);
void Finale_168(int f_rate);
void Finale_144(int f_rate);
void Ending_116(int f_rate);

// Where the return-to-camp scene leads: the act's camp (spawn 10 when the
// hero comes from one of the far levels, else 1), or an act's opening.
story_dest Camp_Return_Destination();
