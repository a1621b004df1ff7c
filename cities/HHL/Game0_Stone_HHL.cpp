/*
 * Writes one character on a stone. An empty font name leaves the font as it is, while an empty
 * character clears the stone.
 */
#include "cities/HHL/Game0_Stone_HHL.h"

#include "engine/content/ComponentTypes.h"
#include "engine/ui/Text.h"

void Game0_Stone_HHL::Describe(engine::Fields<Game0_Stone_HHL>& f) {
    f.Field("txt_Shitou", &Game0_Stone_HHL::txt_Shitou).OrFind("txt_Shitou");
}

void Game0_Stone_HHL::Init(const std::string& name, const std::string& font) {
    engine::Text* t = txt_Shitou.Get();
    if (!t) return;
    if (!font.empty()) t->SetFontName(font);
    t->SetText(name);
}

QV_COMPONENT(Game0_Stone_HHL);
