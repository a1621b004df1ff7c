#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "level/cards/HandBook_CollectItem.h"
#include "level/cards/HandBook_SouItem.h"

// The level handbook: the city's eight special products (always in colour)
// and fifteen souvenirs (darkened until taken), with a footer saying how many
// souvenirs hire purchasing staff here. Title and footer are set once per
// visit; the souvenir cells refresh at every opening.
//
// Template: <root> HandBookTC_Level; children "zhezhao", "main" with
// "main/txt_Title", "main/txt_FootInfo", "main/btn_Close" (bound to
// Z_BtnCLick_CloseWindow), the product cells under "main/special" and the
// souvenir cells under "main/souvenir" (in order; authored, or found there).
class HandBookTC_Level : public engine::Behaviour {
public:
    static void Describe(engine::Fields<HandBookTC_Level>& f);

    static constexpr float kCloseSeconds = 0.5f;

    void OnCreate() override;

    void OpenWindow();
    void Z_BtnCLick_CloseWindow();  // the close button: with the sound
    void Z_BtnCLick_CloseWindow(bool isMute);
    // Scales the window away over 0.5 s.
    void CloseWindow();
    bool IsOpen() const;

    engine::Handle<engine::Node> main;     // the window
    engine::Handle<engine::Node> zhezhao;  // the dimming mask
    engine::Handle<engine::Text> txt_Title;
    engine::Handle<engine::Text> txt_FootInfo;
    std::vector<engine::Handle<HandBook_CollectItem>> specialItem;  // 8
    std::vector<engine::Handle<HandBook_SouItem>> souvenirItem;     // 15
    std::array<std::string, 2> info{"收集", "个纪念品可招人代购"};
    bool isInit = false;

private:
    void Init();
    void InitSouvenir();
};
