#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"

// The level's special-product info card: the product's bar picture, name and
// scrollable description. Sends "tc_xq_n_level" with the absolute id on open.
//
// Template: <root> CollectInfoTC_Level; children "zhezhao" (the mask, a tap
// on it bound to Z_CLoseWinowWhite) and "main" (the card, with a UiGroup)
// holding "main/btn_Close" (bound to Z_BtnClick_CLoseWindow), "main/img"
// (the picture's frame) with "main/img/img_Sou" (the picture), "main/txt_Title"
// and "main/scroll" (a ScrollView) with "main/scroll/content/txt_SpeDes".
class CollectInfoTC_Level : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CollectInfoTC_Level>& f) {
        f.Field("main", &CollectInfoTC_Level::main).OrFind("main");
        f.Field("zhezhao", &CollectInfoTC_Level::zhezhao).OrFind("zhezhao");
        f.Field("canvansGroup", &CollectInfoTC_Level::canvansGroup).OrFind("main");
        f.Field("obj_Close", &CollectInfoTC_Level::obj_Close).OrFind("main/btn_Close");
        f.Field("trans_ImgContent", &CollectInfoTC_Level::trans_ImgContent).OrFind("main/img");
        f.Field("img_Sou_Normal", &CollectInfoTC_Level::img_Sou_Normal).OrFind("main/img/img_Sou");
        f.Field("txt_Title", &CollectInfoTC_Level::txt_Title).OrFind("main/txt_Title");
        f.Field("txt_SpeDes", &CollectInfoTC_Level::txt_SpeDes)
            .OrFind("main/scroll/content/txt_SpeDes");
        f.Field("scroll_SpecialDes", &CollectInfoTC_Level::scroll_SpecialDes).OrFind("main/scroll");
        f.Method("Z_BtnClick_CLoseWindow", &CollectInfoTC_Level::Z_BtnClick_CLoseWindow);
        f.Method("Z_CLoseWinowWhite", &CollectInfoTC_Level::Z_CLoseWinowWhite);
    }

    void OnCreate() override;

    // `specialID` is the relative product id of the current city.
    void OpenWindow(int specialID, std::function<void()> callBack);
    void Z_BtnClick_CLoseWindow();
    // A tap beside the card: closes without the sound, once the card is open.
    void Z_CLoseWinowWhite();
    // 1 = top.
    void SetScrollPos(float value);
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::UiGroup> canvansGroup;
    engine::Handle<engine::Node> obj_Close;
    engine::Handle<engine::Node> trans_ImgContent;
    engine::Handle<engine::Image> img_Sou_Normal;
    engine::Handle<engine::Text> txt_Title;
    engine::Handle<engine::Text> txt_SpeDes;
    engine::Handle<engine::ScrollView> scroll_SpecialDes;
    int nowSpecialID = -1;  // relative id shown; -1 while closed
    std::function<void()> callBack;
    bool isCanClose = false;

private:
    void Close();
    engine::Sequence openSeq_;
};
