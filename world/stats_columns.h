// The statistics columns the statistics screen and the tent's statistics
// page share: the rank titles, two text columns from the player's counts and
// the three slots they are shown in.
#pragma once

// The rank title of player_rank (ranks 0..29), "" for any other.
const char* Rank_Title(int rank);
// The left column of both statistics pages: gold (with "G" after it when
// gold_mark), kills, deaths and the play time padded to two digits.
void Stats_Left_Column(char* out, int size, bool gold_mark);
// The right column: crates, knife kills, the distance walked (feet below a
// whole unit, else km) and the completion; percent appends the font's
// percent glyph.
void Stats_Right_Column(char* out, int size, int complete, bool percent);
// Both pages' three text slots at their places, glyph size and alpha.
void Stats_Place_Columns();
