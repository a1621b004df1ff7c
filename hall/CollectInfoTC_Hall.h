#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"

class SpecialtyCFG;

// The hall's special-product info card, opened from the city map's level
// choice. Sends "tc_xq_n_hall" with the absolute id on open; a locked
// product's picture is dimmed.
//
// Layout: as the level's card (CollectInfoTC_Level): "zhezhao", "main" with
// "main/btn_Close", "main/img", "main/img/img_Sou", "main/txt_Title" and
// "main/scroll" holding "main/scroll/content/txt_SpeDes".
class CollectInfoTC_Hall : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CollectInfoTC_Hall>& f) {
        f.Field("main", &CollectInfoTC_Hall::main).OrFind("main");
        f.Field("zhezhao", &CollectInfoTC_Hall::zhezhao).OrFind("zhezhao");
        f.Field("canvansGroup", &CollectInfoTC_Hall::canvansGroup).OrFind("main");
        f.Field("obj_Close", &CollectInfoTC_Hall::obj_Close).OrFind("main/btn_Close");
        f.Field("trans_ImgContent", &CollectInfoTC_Hall::trans_ImgContent).OrFind("main/img");
        f.Field("img_Collect_Normal", &CollectInfoTC_Hall::img_Collect_Normal)
            .OrFind("main/img/img_Sou");
        f.Field("txt_Title", &CollectInfoTC_Hall::txt_Title).OrFind("main/txt_Title");
        f.Field("txt_SpeDes", &CollectInfoTC_Hall::txt_SpeDes)
            .OrFind("main/scroll/content/txt_SpeDes");
        f.Field("scroll_SpecialDes", &CollectInfoTC_Hall::scroll_SpecialDes).OrFind("main/scroll");
        f.Method("Z_BtnClick_CLoseWindow", &CollectInfoTC_Hall::Z_BtnClick_CLoseWindow);
        f.Method("Z_CLoseWinowWhite", &CollectInfoTC_Hall::Z_CLoseWinowWhite);
    }

    void OnCreate() override;

    // `specialID` is the absolute product id, `cfg` its row (may be null:
    // empty texts).
    void OpenWindow(int specialID, bool isLock, const SpecialtyCFG* cfg);
    void Z_BtnClick_CLoseWindow();
    void Z_CLoseWinowWhite();
    void SetScrollPos(float value);
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::UiGroup> canvansGroup;
    engine::Handle<engine::Node> obj_Close;
    engine::Handle<engine::Node> trans_ImgContent;
    engine::Handle<engine::Image> img_Collect_Normal;
    engine::Handle<engine::Text> txt_Title;
    engine::Handle<engine::Text> txt_SpeDes;
    engine::Handle<engine::ScrollView> scroll_SpecialDes;
    int nowSpecialID = -1;
    bool isCanClose = false;

private:
    void Close();
    engine::Sequence openSeq_;
};
