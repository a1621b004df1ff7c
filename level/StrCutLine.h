#pragma once

#include <string>
#include <string_view>

// Breaks a giver's request into lines of eight counted characters. The
// characters of the colour markup (< c o l r = " # 8 C 1 / >) are copied but
// not counted, so a coloured counter does not shorten its line. No break is
// added after the last character. `text` is UTF-8; counting is by character.
std::string StrCutLine(std::string_view text);
