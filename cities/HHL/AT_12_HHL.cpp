/*
 * Sets up the shared person-chain task and adds no behaviour of its own; the three lines stand in
 * the order the characters are tapped.
 */
#include "cities/HHL/AT_12_HHL.h"

#include "engine/content/ComponentTypes.h"

void AT_12_HHL::Describe(engine::Fields<AT_12_HHL>& f) {
    f.Base<AT_PersonChainTask>();
}

AT_12_HHL::AT_12_HHL()
    : AT_PersonChainTask(kFirstText,
                         {"我看了监控记录，是一位少先队员捡到了。",
                          "啊，钱包呀，我刚刚交到了失物招领处，你们去那里找吧。",
                          "终于找到失主了，下次要注意保管好自己的财物。"},
                         kCompleteDelay, Repeat::Once) {}

QV_COMPONENT(AT_12_HHL);
