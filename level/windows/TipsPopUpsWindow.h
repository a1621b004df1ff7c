#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "level/windows/HallWindowBase.h"
#include "level/windows/TipsPopUpsWindowAni.h"

// The hall's pop-up tip: one line that slides in and goes by itself. It is
// never closed: it stays at full scale and is invisible between tips
// through its alpha. A request while a tip runs only changes the text.
class TipsPopUpsWindow : public HallWindowBase {
public:
    static void Describe(engine::Fields<TipsPopUpsWindow>& f);

    // The dynamic text infoID in its language's font.
    void ShowTipsPopUpsWindow(int infoID);
    // The text as given; a font, when given, is applied to it.
    void ShowTipsPopUpsWindow(const std::string& infos, const std::string& font = {});

    // The tip's sound and motion, in place of the base opening.
    void OpenWindow() override;

    engine::Handle<engine::Text> _infoContent;
    engine::Handle<TipsPopUpsWindowAni> _itemAni;
};
