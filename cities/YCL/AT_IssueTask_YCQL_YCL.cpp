/*
 * Supplies the person chain with its first text number, three default secrets and the completion
 * delay; AT_PersonChainTask runs the chain itself, here set to Repeat::Once.
 */
#include "cities/YCL/AT_IssueTask_YCQL_YCL.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_YCQL_YCL::Describe(engine::Fields<AT_IssueTask_YCQL_YCL>& f) {
    f.Base<AT_PersonChainTask>();
}

AT_IssueTask_YCQL_YCL::AT_IssueTask_YCQL_YCL()
    : AT_PersonChainTask(kFirstSecretText,
                         {"我们族的女生服装都是左袄开襟，滚镶2～3层花边，下一个秘密，穿着腰间系着"
                          "红绳的老人知道。",
                          "我们族有哭嫁的习惯。下一个秘密让在喝茶的那位老人告诉你。",
                          "四月八、六月六和土家年是我们的主要节日。"},
                         kCompleteDelay, Repeat::Once) {}

QV_COMPONENT(AT_IssueTask_YCQL_YCL);
