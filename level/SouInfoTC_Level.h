#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// The level's souvenir card. Least form for now: it keeps the finished tasks
// whose souvenir waits, shows and closes (running the caller's action and the
// finish-hint glow check); the card's texts, hints, take and go-to-giver
// buttons come with the full card.
//
// Template: <root> SouInfoTC_Level; children "main" (with a Button bound to
// Z_BtnClick_CLoseWindow) and "zhezhao".
class SouInfoTC_Level : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SouInfoTC_Level>& f) {
        f.Field("main", &SouInfoTC_Level::main);
        f.Field("zhezhao", &SouInfoTC_Level::zhezhao);
    }

    void OnCreate() override;

    // `souID` is the relative souvenir id.
    void OpenWindow(int souID, std::function<void()> callBack);
    void AddAchieveFinishInfo(int index);
    void OpenTips(int id);
    void Z_BtnClick_CLoseWindow();
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    std::function<void()> callBack;
    int nowSouID = -1;  // absolute id shown; -1 while closed
    std::vector<int> achieveWaitToGetList;
    bool isCanClose = false;

private:
    void JuadeIsOpenTips();
};
