#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The code point starting at byte i, moving i past it. A malformed byte is
// read as itself (one byte), so damaged text never stalls a loop.
char32_t Next(std::string_view s, size_t& i);
// Appends code point `cp` (at most U+10FFFF) in UTF-8.
void Append(std::string& out, char32_t cp);
// Number of code points.
int Length(std::string_view s);
// Removes the last code point; false on an empty string.
bool PopBack(std::string& s);
// Keeps the first `count` code points.
void Truncate(std::string& s, int count);

}  // namespace engine::utf8
