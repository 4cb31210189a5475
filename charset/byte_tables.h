#pragma once

// The one-byte code tables, byte to Unicode, generated at build time from glibc's charmaps
// (make_tables.py). 0xFFFF marks a byte the table gives no character.

namespace hv::charset::byte_tables {

inline constexpr char16_t no_character = 0xFFFF;

extern const char16_t viscii[256];
extern const char16_t cp1258[256];
// VN3: ASCII, and above 0x7F only the no-break space, the 67 lower-case letters and the
// capitals without a tone (Ă Â Ê Ô Ơ Ư Đ), at VN1's codes.
extern const char16_t tcvn3[256];
// Windows-1252, with the five bytes it leaves undefined read as the C1 controls Windows shows.
extern const char16_t cp1252[256];

}  // namespace hv::charset::byte_tables
