/*
 * Supplies the texts, delay and repeat mode that AT_PersonChainTask runs on; no chain logic is
 * added here.
 */
#include "cities/HGSPB/AT_IssueTask_BJH_New_HGSPB.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_BJH_New_HGSPB::Describe(engine::Fields<AT_IssueTask_BJH_New_HGSPB>& f) {
    f.Base<AT_PersonChainTask>();
}

// The six lines must stay in the persons' order, since the first five describe the look of whoever
// is to be tapped next.
AT_IssueTask_BJH_New_HGSPB::AT_IssueTask_BJH_New_HGSPB()
    : AT_PersonChainTask(
          kFirstLineText,
          {"你问米粉啊？我刚刚让我妹妹送过去了，她扎着两个辫子，穿着花衣服，很好认的。",
           "我送到了，不信你去看看，小娟姐姐穿着一条红长裙，可美了！",
           "米粉我收到了，我也给大力哥送了玉米，我刚给我戴红帽子的弟弟了。",
           "玉米呀，我让我朋友送过去了，他梳了个分分头，背着斜挎包。",
           "你说那个呀，我让我弟弟送过去了，他穿着绿色上衣。",
           "啊、、、那个玉米闻着太香了我没忍住吃掉了，你能帮我给大力哥道个歉吗？"},
          kCompleteDelay, Repeat::EachTap) {
    isShowCount = true;
    isEleShowEffect = true;
    isShowInHandBook = true;
}

QV_COMPONENT(AT_IssueTask_BJH_New_HGSPB);
