#pragma once

#include <array>

#include "engine/anim/SkeletonPlayerBase.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiGroup.h"

class HallRoomWindowFactory;
class HallWindowBase;
class LevelDataAsset;

// The hall's office page: five desks leading to the economy's windows, each
// with a clerk who works or slacks. A slacking clerk is caught by a tap
// (one daily-task step) before the desk's window opens on the next tap.
// Recruitment and purchasing stay empty tables until a second city is
// unlocked, the delegation desk until delegation is unlocked.
//
// Layout: the first five children of the service's object are the desk
// buttons, in the order order, recruitment, warehouse, purchasing,
// delegation; everything else is set in the scene.
class EconomicAreaService : public engine::Behaviour {
public:
    static void Describe(engine::Fields<EconomicAreaService>& f);

    static constexpr const char* kWorkAnimation = "youren";
    static constexpr const char* kSlackAnimation = "moyu";
    static constexpr float kBubbleFadeSeconds = 0.25f;
    static constexpr float kBubbleHoldSeconds = 2.25f;

    void OnCreate() override;
    void OnStart() override;

    // Which desks show; at the hall's start and whenever the page becomes current.
    virtual void Init();
    virtual void ShowRecutAndPur(bool isshow);
    virtual void ShowDelegation(bool isShow);
    // The delegation desk, once the souvenirs reach the first delegation slot.
    virtual void ShowDelegationAfterUnlock();

    // One draw per visit: before the delegation introduction every clerk
    // works, afterwards one in ten slacks.
    void SetAllWorkState();
    void SetAllWork(bool f);
    void ChangeDingdanWorkState(bool isWork);
    void ChangeZhaopinWorkState(bool isWork);
    void ChangeCangkuWorkState(bool isWork);
    void ChangeDaigouWorkState(bool isWork);
    void ChangeWeituoWorkState(bool isWork);

    void BtnCLick_EnterOrder();
    void BtnCLick_EnterRecyuiiment();
    void BtnClick_EnterWareHouse();
    void BtnClick_EnterPurchasing();
    void BtnClick_EnterDelegation();

    engine::Handle<engine::Button> _btnEnterOrder;
    engine::Handle<engine::Button> _btnEnterRecyuitment;
    engine::Handle<engine::Button> _btnEnterWareHouse;
    engine::Handle<engine::Button> _btnEnterPurchasing;
    engine::Handle<engine::Button> _btnEnterDelegation;

    engine::Handle<engine::SkeletonPlayerBase> skeletonAnimation_Dingdan;
    engine::Handle<engine::SkeletonPlayerBase> skeletonAnimation_Zhaopin;
    engine::Handle<engine::SkeletonPlayerBase> skeletonAnimation_Cangku;
    engine::Handle<engine::SkeletonPlayerBase> skeletonAnimation_Daigou;
    engine::Handle<engine::SkeletonPlayerBase> skeletonAnimation_Weituo;
    // Shown while the clerk slacks (order, recruitment) or works (the others).
    engine::Handle<engine::Node> moyu_Dingdan;
    engine::Handle<engine::Node> moyu_Zhaopin;
    engine::Handle<engine::Node> pingmu_Cangku;
    engine::Handle<engine::Node> pingmu_Daigou;
    engine::Handle<engine::Node> pingmu_Weituo;
    engine::Handle<engine::UiGroup> dialogBox_Dingdan;
    engine::Handle<engine::UiGroup> dialogBox_Zhaopin;
    engine::Handle<engine::UiGroup> dialogBox_Cangku;
    engine::Handle<engine::UiGroup> dialogBox_Daigou;
    engine::Handle<engine::UiGroup> dialogBox_Weituo;
    bool isWork_Dingdan = true;
    bool isWork_Zhaopin = true;
    bool isWork_Cangku = true;
    bool isWork_Daigou = true;
    bool isWork_Weituo = true;

    // A locked desk: the desk with its clerk and its title give way to an
    // empty table.
    engine::Handle<engine::Node> _RecuritmentObj;
    engine::Handle<engine::Node> _obj_TitleRecuritment;
    engine::Handle<engine::Node> _emptyTableRecuritmentObj;
    engine::Handle<engine::Node> _purchasingObj;
    engine::Handle<engine::Node> _obj_TitlePurchsing;
    engine::Handle<engine::Node> _emptyTablePurchasingObj;
    engine::Handle<engine::Node> _delegationObj;
    engine::Handle<engine::Node> _obj_TitleDelegation;
    engine::Handle<engine::Node> _emptyTableDelegationObj;

    LevelDataAsset* _levelData = nullptr;

private:
    // One desk's parts, so that each step is written once.
    struct Desk {
        engine::Handle<engine::Button>* button;
        engine::Handle<engine::SkeletonPlayerBase>* clerk;
        engine::Handle<engine::Node>* marker;
        bool markerWhileWorking;
        engine::Handle<engine::UiGroup>* bubble;
        bool* isWork;
    };
    enum DeskIndex { kOrder, kRecruitment, kWareHouse, kPurchasing, kDelegation, kDeskCount };

    Desk DeskAt(DeskIndex i);
    void ChangeWorkState(DeskIndex i, bool isWork);
    // A slacking clerk is caught; a working one opens the desk's window.
    using WindowGetter = HallWindowBase* (HallRoomWindowFactory::*)();
    void EnterDesk(DeskIndex i, WindowGetter window);
    void ShowLockedDesk(engine::Handle<engine::Node>& desk, engine::Handle<engine::Node>& title,
                        engine::Handle<engine::Node>& emptyTable, DeskIndex i, bool isShow);
};
