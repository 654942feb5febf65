/*
 * Defines the renderer's shared globals and their start values; the headers declare them, and the
 * passes in other files read and write them. Reset_Render_Scene puts the frame halves, render_bg,
 * camera_point, the camera offsets and shake back to the values set here.
 */
#include "render/render_local.h"
#include "render/render_calls.h"

int render_sequence = 0;
int double_main_code = 0;
int view_cone_timer = 0;
float render_bg = 0.0f;
unsigned int BGList = 0;
int var5[MAX_VISIBLE];
int new_no_sprites = 0;
int sprite_list[1000];
int var3[MAX_VISIBLE];
int var3_count = 0;
int var4[MAX_HUD_ORDER];
int var4_count = 0;
int hud_list[MAX_HUD_ORDER];
bool daytime = false;
float camX = 0.0f, camY = 0.0f;

float Gvector[2];
float Gcolor[4];
float Gtex[2];
float global_u = 0, global_u1 = 0, global_v = 0, global_v1 = 0;
int mud_index = 0;
float ply_display_x = 0, ply_display_y = 0;

float Light_Level = 101.0f;
float rain_angle = 0.0f;

float old_camX = 0, old_camY = 0;
int weather = 0, weather_type = 1;
int next_rain = 0;
int camera_point = -1;
float camX_OFFSET = 0, camY_OFFSET = 0;
float boss_camX_OFFSET = 0, boss_camY_OFFSET = 0;
int shake = 0;
int cur_keyframe = 0, target_frame = 0;

// Default-built, so display_message starts as render_wired's entry through the member initialiser
// of render_services.
render_services render_calls;
