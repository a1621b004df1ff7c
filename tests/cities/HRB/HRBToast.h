#pragma once

// The text of Harbin's toast as it shows, and a dynamic text to compare.

#include <string>

#include "data/CFGMananger.h"
#include "foundation/startup/TipsFcService.h"
#include "foundation/startup/TipsMgr.h"

namespace hrbtoast {

inline std::string Shown() {
    TipsMgr* tips = TipsMgr::Instance();
    TipsFcService* toast = tips ? tips->GetTipsFc() : nullptr;
    return toast && toast->content ? toast->content->GetText() : std::string();
}

inline std::string Text(int id) {
    return CFGMananger::Instance()->GetDynamicText(id).text;
}

}  // namespace hrbtoast
