/*
 * Supplies the person chain with its data, namely the first text number, five lines in tapping
 * order, the one-second delay and the repeat rule, and leaves the running of the chain to
 * AT_PersonChainTask.
 */
#include "cities/BJ/AT_IssueTask_LBJBX_BJ.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_LBJBX_BJ::Describe(engine::Fields<AT_IssueTask_LBJBX_BJ>& f) {
    f.Base<AT_PersonChainTask>();
}

AT_IssueTask_LBJBX_BJ::AT_IssueTask_LBJBX_BJ()
    : AT_PersonChainTask(
          kFirstLineText,
          {"广场遛鸟的李大爷送我的好鞋。", "大楼上的蜘蛛人儿子给买的。",
           "广场上跳舞的我妈，给我带的。", "旁边《老北京布鞋》去买一双吧，穿着可舒服了。",
           "舒适透气的老北京布鞋，小伙儿来一双吗？"},
          kCompleteDelay, Repeat::EachTap) {}

QV_COMPONENT(AT_IssueTask_LBJBX_BJ);
