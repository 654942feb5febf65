/*
 * Scene_Read_File opens a file through Scene_Open_File and pulls it whole into a byte vector,
 * which Text_Reader_Init then wraps. The Read_* functions walk that buffer, moving pos only when
 * they succeed, and they all share the reader's sticky failed flag. The Put_* functions append one
 * value and a line feed to a string, which Write_File_Atomic stores through a temporary file.
 * Keep_Aside renames refused files, and one static string holds the notice of the last of them for
 * the player.
 */
#include "scene/data_file.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "scene/scene.h"

FILE* Scene_Open_File(const char* path, const char* mode) {
    if (!path || !path[0]) return nullptr;
    FILE* f = std::fopen(path, mode);
    if (f) return f;
    // Only the first byte is flipped, and only for an ASCII letter; a path starting with anything
    // else gets no second try.
    char c = path[0];
    char flipped;
    if (c >= 'a' && c <= 'z') flipped = (char)(c - 'a' + 'A');
    else if (c >= 'A' && c <= 'Z') flipped = (char)(c - 'A' + 'a');
    else return nullptr;
    std::string other(path);
    other[0] = flipped;
    return std::fopen(other.c_str(), mode);
}

file_read_result Scene_Read_File(const char* path, std::vector<unsigned char>& out, size_t max_bytes) {
    out.clear();
    FILE* f = Scene_Open_File(path, "rb");
    if (!f) return FILE_MISSING;
    file_read_result result = FILE_READ;
    long size = -1;
    // The size comes from seeking to the end; a stream that cannot seek or tell falls to the
    // chunked read below.
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    if (size >= 0 && std::fseek(f, 0, SEEK_SET) == 0) {
        // A file of known size: one allocation, one read.
        if ((unsigned long)size > max_bytes) {
            // An oversized file is refused whole, never truncated; the vector is emptied at the
            // end.
            result = FILE_BROKEN;
        } else {
            out.resize((size_t)size);
            // A zero-length file reads as FILE_READ with an empty vector; a short read counts as
            // broken.
            if (size > 0 && std::fread(out.data(), 1, out.size(), f) != out.size()) result = FILE_BROKEN;
        }
    } else {
        // clearerr drops the state left by the failed seek before reading sequentially.
        std::clearerr(f);
        unsigned char chunk[65536];
        size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
            // The cap is checked before appending, so out never grows past max_bytes.
            if (out.size() + n > max_bytes) {
                result = FILE_BROKEN;
                break;
            }
            out.insert(out.end(), chunk, chunk + n);
        }
        if (std::ferror(f)) result = FILE_BROKEN;
    }
    std::fclose(f);
    // On any failure the caller gets an empty vector, never a partial one.
    if (result != FILE_READ) out.clear();
    return result;
}

void Text_Reader_Init(text_reader& r, const void* data, size_t size) {
    r.pos = static_cast<const char*>(data);
    // A null buffer gives an empty range, so every read on it fails at once.
    r.end = r.pos + (data ? size : 0);
    r.failed = false;
}

static bool Is_Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

static void Skip_Space(text_reader& r) {
    while (r.pos < r.end && Is_Space(*r.pos)) ++r.pos;
}

static int Digit_Value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // 99 is above every base used, so a non-digit always ends the digit loop.
    return 99;
}

static bool Fail(text_reader& r) {
    r.failed = true;
    return false;
}

bool Read_Int(text_reader& r, int& v) {
    if (r.failed) return false;
    Skip_Space(r);
    const char* p = r.pos;
    bool negative = false;
    if (p < r.end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    int base = 10;
    if (p < r.end && *p == '0') {
        // Example: "017" reads as 15, "08" reads 0 and stops before the 8, and "0x" with no hex
        // digit after it reads the 0 alone.
        base = 8;  // the 0 itself counts as a digit
        if (p + 2 < r.end && (p[1] == 'x' || p[1] == 'X') && Digit_Value(p[2]) < 16) {
            base = 16;
            p += 2;
        }
    }
    const char* digits = p;
    long long value = 0;
    while (p < r.end && Digit_Value(*p) < base) {
        value = value * base + Digit_Value(*p++);
        // The limit is 2^31 rather than 2^31-1 so that -2147483648 can be built before negating;
        // the positive 2147483648 is refused by the later check.
        if (value > 2147483648LL) return Fail(r);
    }
    // A lone sign or no digits at all fails without moving pos.
    if (p == digits) return Fail(r);
    if (negative) value = -value;
    if (value > 2147483647LL) return Fail(r);
    v = (int)value;
    r.pos = p;
    return true;
}

bool Read_Int_In(text_reader& r, int& v, int lo, int hi) {
    int value;
    if (!Read_Int(r, value)) return false;
    // Out of range sets failed like a parse error; pos has already moved past the number, and v is
    // untouched.
    if (value < lo || value > hi) return Fail(r);
    v = value;
    return true;
}

bool Read_Float(text_reader& r, float& v) {
    if (r.failed) return false;
    Skip_Space(r);
    char token[64];
    size_t n = 0;
    // The token is the whole non-space run, at most 63 bytes. strtof may take less of it, and pos
    // moves only by what it took, so "1.5abc" reads 1.5 and leaves "abc".
    while (r.pos + n < r.end && !Is_Space(r.pos[n])) {
        if (n + 1 >= sizeof token) return Fail(r);
        token[n] = r.pos[n];
        ++n;
    }
    token[n] = 0;
    // The strlen test refuses a token with a zero byte inside it.
    if (n == 0 || std::strlen(token) != n) return Fail(r);
    char* stop = nullptr;
    float value = std::strtof(token, &stop);
    // Infinities and NaN spellings that strtof accepts are refused here.
    if (stop == token || !std::isfinite(value)) return Fail(r);
    v = value;
    r.pos += stop - token;
    return true;
}

bool Read_Word(text_reader& r, char* out, size_t cap) {
    if (r.failed) return false;
    Skip_Space(r);
    const char* p = r.pos;
    while (p < r.end && !Is_Space(*p)) ++p;
    size_t n = (size_t)(p - r.pos);
    if (n == 0 || n + 1 > cap) return Fail(r);
    std::memcpy(out, r.pos, n);
    out[n] = 0;
    r.pos = p;
    return true;
}

bool Read_Next_Line(text_reader& r, char* out, size_t cap) {
    if (r.failed) return false;
    const char* p = r.pos;
    while (p < r.end && (*p == ' ' || *p == '\t' || *p == '\r')) ++p;
    // Example: at "  \r\nabc\r\n" this yields "abc" and leaves pos on the last line feed, so the
    // next call reads the line after it.
    if (p >= r.end || *p != '\n') return Fail(r);
    const char* start = ++p;
    while (p < r.end && *p != '\n') ++p;
    if (p >= r.end) return Fail(r);  // a line ends with its line feed
    size_t n = (size_t)(p - start);
    if (n > 0 && start[n - 1] == '\r') --n;
    // A zero byte inside the line would cut the C string short, so the read fails instead.
    if (n + 1 > cap || std::memchr(start, 0, n)) return Fail(r);
    std::memcpy(out, start, n);
    out[n] = 0;
    r.pos = p;
    return true;
}

void Put_Int(std::string& out, int v) {
    char buf[24];
    // 24 bytes hold any int's digits, its sign and the line feed.
    int n = std::snprintf(buf, sizeof buf, "%i\n", v);
    out.append(buf, (size_t)n);
}

void Put_Float(std::string& out, float v) {
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%f\n", (double)v);
    if (n < 0 || n >= (int)sizeof buf) {
        out += "0.000000\n";  // only far outside any world coordinate
        return;
    }
    out.append(buf, (size_t)n);
}

void Put_Word(std::string& out, const char* w) {
    out += w;
    out += '\n';
}

bool Write_File_Atomic(const char* path, const std::string& text) {
    std::string tmp = std::string(path) + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose is always called, and its failure counts too, since buffered bytes are written there.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || !Platform_Replace_File(tmp.c_str(), path)) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool Keep_Aside(const char* path, std::string* kept) {
    if (!path || !*path) return false;
    // Whether a name is taken is tested by opening it for reading; a failed rename returns at once
    // and tries no further name.
    for (int k = 1; k <= 9; ++k) {
        std::string name = std::string(path) + ".damaged";
        if (k > 1) name += std::to_string(k);
        FILE* taken = std::fopen(name.c_str(), "rb");
        if (taken) {
            std::fclose(taken);
            continue;
        }
        if (std::rename(path, name.c_str()) != 0) return false;
        if (kept) *kept = name;
        return true;
    }
    return false;
}

// Holds one name at a time; a later Tell_Kept_Aside replaces it, and a null name clears it.
static std::string kept_aside_notice;

void Tell_Kept_Aside(const char* kept_name) { kept_aside_notice = kept_name ? kept_name : ""; }

const char* Kept_Aside_Notice() { return kept_aside_notice.c_str(); }

void Clear_Kept_Aside_Notice() { kept_aside_notice.clear(); }
