/*
 * Lets a spoken line open another element to taps: ChangeDialogAndSetBox names the element, and
 * the first tap that really shows a bubble while isTrigger is set switches its box on.
 */
#include "cities/HYS/AT_TaskItem_BJSMX_HYS.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_BJSMX_HYS::Describe(engine::Fields<AT_TaskItem_BJSMX_HYS>& f) {
    using T = AT_TaskItem_BJSMX_HYS;
    f.Base<AT_TaskItem_Colored>();
    f.Field("colorIndex", &T::colorIndex);
    f.Field("ec", &T::ec);
}

void AT_TaskItem_BJSMX_HYS::ChangeDialogAndSetBox(::ElementContent* box) {
    colorIndex = 1;
    ec = box;
    isOne = false;
}

void AT_TaskItem_BJSMX_HYS::OnClickChat() {
    // A tap that shows no bubble has not told the player anything.
    const bool speaks = !isShowingChat && !IsSilentLine(chatStr);
    // The check for speaking comes before this call, as the base may change isShowingChat.
    AT_TaskItem_Colored::OnClickChat();
    if (!speaks || !isTrigger || isOne) return;
    isOne = true;
    if (::ElementContent* box = ec.Get()) box->SetBoxState(true);
}

QV_COMPONENT(AT_TaskItem_BJSMX_HYS);
