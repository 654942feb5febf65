// The four players of a network game, by number.
#include "world/net_players.h"

#include "world/state_net.h"
#include "world/world.h"

namespace {
// The tables list each player's global in the same order, player one first, so a single number
// picks that player's field from every table. The statuses point at the othersN_status globals.
int* const statuses[MAX_PLAYERS] = {&others1_status, &others2_status, &others3_status, &others4_status};
bool* const actives[MAX_PLAYERS] = {&p1_active, &p2_active, &p3_active, &p4_active};
int* const kills[MAX_PLAYERS] = {&p1_kills, &p2_kills, &p3_kills, &p4_kills};
int* const ping_times[MAX_PLAYERS] = {&client1_ping_time, &client2_ping_time, &client3_ping_time,
                                      &client4_ping_time};
// Ping ages point at the temp_clientN_ping_time globals, a second value per player apart from the
// clientN_ping_time ones behind Player_Ping_Time.
int* const ping_ages[MAX_PLAYERS] = {&temp_client1_ping_time, &temp_client2_ping_time,
                                     &temp_client3_ping_time, &temp_client4_ping_time};
float* const display_x[MAX_PLAYERS] = {&p1_display_x, &p2_display_x, &p3_display_x, &p4_display_x};
float* const display_y[MAX_PLAYERS] = {&p1_display_y, &p2_display_y, &p3_display_y, &p4_display_y};
}  // namespace

// Each accessor hands Player_Entry its table, the number and a value of the table's type (0, false
// or 0.0f), and returns a reference that callers may also assign through.
int& Player_Status(int n) { return Player_Entry(statuses, n, 0); }
bool& Player_Active(int n) { return Player_Entry(actives, n, false); }
int& Player_Kills(int n) { return Player_Entry(kills, n, 0); }
int& Player_Ping_Time(int n) { return Player_Entry(ping_times, n, 0); }
int& Player_Ping_Age(int n) { return Player_Entry(ping_ages, n, 0); }
float& Player_Display_X(int n) { return Player_Entry(display_x, n, 0.0f); }
float& Player_Display_Y(int n) { return Player_Entry(display_y, n, 0.0f); }
