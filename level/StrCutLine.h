#pragma once

#include <string>
#include <string_view>

// Breaks a giver's request into lines of `lineLength` counted characters
// (8, 10 or 12 in the cities). The characters of the colour markup
// (< c o l r = " # 8 C 1 / >) are copied but not counted, so a coloured
// counter does not shorten its line; the test is by character, so these
// never count outside a tag either. No break is added after the last
// character. `text` is UTF-8; counting is by character. A length below 1
// cuts nothing.
std::string StrCutLine(std::string_view text, int lineLength = 8);
