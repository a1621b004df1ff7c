/*
 * Hands the shared person-chain base its settings: a text number, three spoken lines in chain
 * order and the completion delay. The chain itself runs in the base.
 */
#include "cities/HB/AT_IssueTask_HPDX_HB.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_HPDX_HB::Describe(engine::Fields<AT_IssueTask_HPDX_HB>& f) {
    f.Base<AT_PersonChainTask>();
}

AT_IssueTask_HPDX_HB::AT_IssueTask_HPDX_HB()
    : AT_PersonChainTask(kFirstLineText,
                         {"我是去XXX模特学校学的，你去找我们老师吧。",
                          "报名吗？没钱？！那老娘可不伺候，去找邯郸人，他们走路好看。",
                          "你想学走路啊？先这样这样，再这样...你学会了吗？"},
                         kCompleteDelay) {}

QV_COMPONENT(AT_IssueTask_HPDX_HB);
