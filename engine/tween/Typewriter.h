#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/tween/Tween.h"

namespace engine::tween {

// Rich text is plain text with tags such as <color=#RRGGBB>..</color>, <b>,
// <size=30>. A '<' starts a tag only when a '>' closes it on the same line,
// with no other '<' between, and a letter, '/' or '#' follows it; any other
// '<' is a visible character.

// Visible characters of rich text: UTF-8 code points outside tags.
int CountVisibleCharacters(std::string_view richText);

// Writes into `out` the first `visible` visible characters of rich text with
// every tag of the text kept, the ones after the cut included, so that spans
// stay well formed and a tag is never cut.
void VisiblePrefix(std::string_view richText, int visible, std::string& out);

// Types `text` through `set` over `duration` seconds, visible characters
// appearing in order (no scrambling), starting from empty. `set` runs only
// when the shown text changes.
Tween Typewriter(std::function<void(const std::string&)> set, std::string text, float duration);

}  // namespace engine::tween
