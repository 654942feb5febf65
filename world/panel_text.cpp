/*
 * Builds bounded panel text: Text_Append writes printf output after the text already in buf
 * without passing size bytes, and Stat_Bar draws a level as five pips through it.
 */
#include "world/panel_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "world/state_player.h"

void Stat_Bar(char* buf, size_t size, const char* icon, int level, int maximum) {
    if (level > maximum) level = maximum;
    if (level < 0) level = 0;
    char pips[6];
    // Example: level 2 of maximum 4 gives two PIP_OWNED, two PIP_OPEN and one PIP_NONE; a level of
    // 7 is first cut to 4.
    for (int k = 0; k < 5; ++k) pips[k] = k < level ? PIP_OWNED : k < maximum ? PIP_OPEN : PIP_NONE;
    pips[5] = '\0';
    Text_Append(buf, size, "^%s:%s", icon, pips);
}

void Text_Append(char* buf, size_t size, const char* format, ...) {
    if (!buf || size == 0) return;
    size_t used = strnlen(buf, size);
    if (used >= size) {
        buf[size - 1] = '\0';
        return;
    }
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf + used, size - used, format, args);
    va_end(args);
}
