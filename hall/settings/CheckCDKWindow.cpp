/*
 * Steps a waiting line through its texts while the window is open. Show resets the step and the
 * timer and raises isOpenTC, OnUpdate advances only while that flag is up, and Hide lowers it.
 */
#include "hall/settings/CheckCDKWindow.h"

#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Time.h"

void CheckCDKWindow::Describe(engine::Fields<CheckCDKWindow>& f) {
    using W = CheckCDKWindow;
    f.Field("main", &W::main);
    f.Field("zhezhao", &W::zhezhao);
    f.Field("txt_Info", &W::txt_Info);
    f.Method("Show", &W::Show);
    f.Method("Hide", &W::Hide);
}

void CheckCDKWindow::Show() {
    if (engine::Text* t = txt_Info.Get()) {
        if (CFGMananger* cfg = CFGMananger::Instance())
            t->SetFontName(cfg->GetCurrentLanguageFont());
        t->SetText(info.front());
    }
    index = 0;
    nowTime = 0;
    isOpenTC = true;
    ShowParts(true);
}

void CheckCDKWindow::Hide() {
    isOpenTC = false;
    ShowParts(false);
}

void CheckCDKWindow::OnUpdate() {
    if (!isOpenTC) return;
    nowTime += engine::Time::DeltaTime();
    if (nowTime < changeTime) return;
    // Time beyond changeTime is dropped, so one slow frame moves the line by a single step.
    nowTime = 0;
    // With four texts the index runs 0, 1, 2, 3, 0, about 1.8 seconds a round at 0.45 seconds a
    // step.
    index = (index + 1) % static_cast<int>(info.size());
    if (engine::Text* t = txt_Info.Get()) t->SetText(info[index]);
}

void CheckCDKWindow::ShowParts(bool on) {
    if (engine::Node* n = main.Get()) n->SetActive(on);
    if (engine::Node* n = zhezhao.Get()) n->SetActive(on);
}

QV_COMPONENT(CheckCDKWindow);
