// One-shot triggers set by unit creation, water, ladders and footsteps.
#include "sound/sound_local.h"

bool drown_sfx = false, evil_laugh_sfx = false, water_sfx = false, spark_sfx = false;
bool ladder_sfx = false, swim_sfx = false;
bool footstep_sfx = false, softstep_sfx = false, hardstep_sfx = false, mudstep_sfx = false;
bool grassstep_sfx = false;
