/*
 * Supplies a person chain with its text ID and its four built-in lines; the flow itself lies in
 * the base class.
 */
#include "cities/LJS/AT_IssueTask_HH_LJS.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_HH_LJS::Describe(engine::Fields<AT_IssueTask_HH_LJS>& f) {
    f.Base<AT_PersonChainTask>();
}

AT_IssueTask_HH_LJS::AT_IssueTask_HH_LJS()
    : AT_PersonChainTask(kFirstLineText,
                         {"刚才一只小猴子叼着绣花鞋往山门那边跑了，你去问问守门的大哥吧。",
                          "猴子把鞋扔在台阶上，被挑山的师傅捡走了，他往松林去了。",
                          "那只绣花鞋我挂在松树枝上了，采药的姑娘说要替主人收着。",
                          "原来是老婆婆的绣花鞋呀，拿去吧，替我向她问好！"},
                         0) {}

QV_COMPONENT(AT_IssueTask_HH_LJS);
