#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "level/cards/InfoCard.h"

class SpecialtyCFG;

// A special product's info card, in the level or in the hall: its picture
// in the frame "main/img", its name and its scrollable description. The
// picture itself is the card's own.
//
// Layout: "zhezhao", "main" with "main/btn_Close", "main/img",
// "main/img/img_Sou", "main/txt_Title" and "main/scroll" holding
// "main/scroll/content/txt_SpeDes".
class ProductInfoCard : public InfoCard {
public:
    template <class T>
    static void DescribeProduct(engine::Fields<T>& f) {
        DescribeCard(f);
        f.Field("trans_ImgContent", &T::trans_ImgContent).OrFind("main/img");
        f.Field("txt_Title", &T::txt_Title).OrFind("main/txt_Title");
        f.Field("txt_SpeDes", &T::txt_SpeDes).OrFind("main/scroll/content/txt_SpeDes");
        f.Field("scroll_SpecialDes", &T::scroll_SpecialDes).OrFind("main/scroll");
    }

    // 1 = top.
    void SetScrollPos(float value);

    engine::Handle<engine::Node> trans_ImgContent;
    engine::Handle<engine::Text> txt_Title;
    engine::Handle<engine::Text> txt_SpeDes;
    engine::Handle<engine::ScrollView> scroll_SpecialDes;
    int nowSpecialID = -1;  // the id shown; -1 while closed

protected:
    // Name and description of `row` (may be null: empty texts) in the
    // language's font, the description from its top, and the opening.
    void ShowProduct(int specialID, const SpecialtyCFG* row);
    void OnClosed() override { nowSpecialID = -1; }
};
