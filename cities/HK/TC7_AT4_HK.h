#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Text;
}

// The script (panel 7, slot 4): texts 3065 and 3066, read as often as the
// player likes.
class TC7_AT4_HK : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC7_AT4_HK>& f);

    static constexpr int kScriptText = 3065;
    static constexpr int kTitleText = 3066;

    void InitPanel() override;

    engine::Handle<engine::Text> txt;
    engine::Handle<engine::Text> txt_Title;
    // Built-in versions; the panel shows the texts.
    std::string info;
    std::string titleInfo;
};
