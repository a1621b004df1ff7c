/*
 * Builds a scene document in code, loads it as city "DH" and gives tests short ways to act on it.
 * The free functions return scene objects, from single buttons and elements up to whole panels and
 * their tasks, and they refer to one another only by numeric id, so an id must stay unique over
 * the entire scene. Load gathers these parts, sets the souvenir flags, loads the city and starts
 * the unfinished tasks. A test calls Load once before using bar_ or the getters, then drives the
 * scene with Tap and Press and steps time itself.
 */
#pragma once

// A small first-city scene ("DH", city 0) for the second tent, the chest
// lock and the quiz: the level hub with a collection bar, the shared
// pop-ups from the common resources, the chat bubbles, the panel registry
// with the tent, pagoda, lock and quiz panels, and their tasks. Built from a
// scene document so that fields are set before the creation hooks run.
//
// Component ids: YGB task 100 (item 101, souvenir 108, giver 109), FSS task
// 110 (head 111, souvenir 118, giver 119), tent 200, pagoda 300, lock 400,
// SFGX task 500 (chest 501, souvenir 508), quiz 600, PB task 700
// (souvenir 708, giver 709).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cities/DH/AT_IssueTask_FSS_DH.h"
#include "cities/DH/AT_IssueTask_PB_DH.h"
#include "cities/DH/AT_IssueTask_YGB_DH.h"
#include "cities/DH/AT_TaskBase_SFGX_DH.h"
#include "cities/DH/TC_Game2_ZhangPeng2_DH.h"
#include "cities/DH/TC_Game4_2_FengShaTa_DH.h"
#include "cities/DH/TC_Game5_ShenFanGouXiang_DH.h"
#include "cities/DH/TC_Game6_DengShen_DH.h"
#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/WLocalLizationAsset.h"
#include "engine/content/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerData.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/bar/PassCollectBox.h"
#include "tests/level/bar/BarSceneFixture.h"
#include "tests/level/tasks/TaskSceneFixture.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/level/LevelHubRig.h"
#include "tests/support/level/PopupRig.h"

namespace dhtents {

namespace sb = qvtest::scene;
using sb::Comp, sb::Members, sb::Obj, sb::Ref, sb::Refs;

inline std::string S(int v) {
    return std::to_string(v);
}

// A UI node; `id` 0 for none.
inline Obj Ui(const std::string& name, int id, const std::vector<Comp>& comps = {},
              const std::vector<Obj>& children = {}, bool active = true) {
    // Id 0 leaves the node without an id, so nothing can refer to it. Nodes that a panel or task
    // field names must be given a number here.
    Obj o = sb::Ui(name, comps).Children(children);
    if (id) o.Id(id);
    if (!active) o.Active(false);
    return o;
}
// A button; `onClick` a call, or null for none.
inline Obj Btn(const std::string& name, int id, const engine::JsonValue& onClick = {},
               const std::vector<Obj>& children = {}, bool active = true) {
    // The event field holds a list of calls, so the single call is wrapped in one. With a null
    // call the field is left out altogether, as for the wheel buttons, which the lock panel gets
    // through mima_buttons instead.
    Comp button("Button");
    if (!onClick.IsNull()) button.Field("onClick", sb::List(onClick));
    return Ui(name, id, {Comp("Image"), button}, children, active);
}

// NAME / main / {chatPos, content (id contentID), `more`}: a scene element,
// with the component `type` (id `id`) unless `type` is empty.
inline Obj Element(const std::string& name, const std::string& type, int id, int contentID,
                   const engine::JsonValue& fields = engine::JsonValue::MakeObject(),
                   const std::vector<Obj>& more = {}) {
    // The click area gets its id even when `type` is empty; only the component is left out then,
    // and `id` and `fields` are ignored. TentEntry is such a case: tasks refer to its content,
    // 120, and to nothing else of it.
    std::vector<Obj> main = {Obj("chatPos").Position(0, 1, 0), sb::Content().Id(contentID)};
    main.insert(main.end(), more.begin(), more.end());
    Obj e = sb::Element(name, main);
    if (!type.empty()) e.With(Comp(type).Id(id).Fields(fields));
    return e;
}
// The content's id is ten times the giver's, so giver 109 also takes 1090. A new giver, souvenir
// or item needs both numbers free. `top` is true for the givers placed inside panels and false for
// the one that stands in the scene.
inline Obj Giver(const std::string& name, int id, bool top) {
    return Element(name, "AT_TriggerElement", id, id * 10,
                   Members({{"chatStr", ""}, {"isTopElement", top}}), {tasktest::HeadIcon()});
}
inline Obj Souvenir(const std::string& name, int id) {
    return Element(name, "AT_CollectElement", id, id * 10);
}
// Items are marked as top elements because those built here sit inside the tent panel. The content
// id follows the same rule as for givers: item 101 has content 1010.
inline Obj Item(const std::string& name, int id, const std::string& chat = "") {
    return Element(name, "AT_TaskItem", id, id * 10,
                   Members({{"isTopElement", true}, {"chatStr", chat}, {"taskItemName", "物"}}));
}
// A panel root with the base panel's three parts: main (id base+1), the mask
// (base+2) and the close button (base+3, wired to CloseWindow) after `body`.
inline Obj Panel(const std::string& name, const std::string& type, int base, int gameID,
                 const engine::JsonValue& fields, std::vector<Obj> body) {
    // `body` is taken by value, so the close button is added to this function's own copy. The
    // numbers base to base+3 belong to the panel frame, which is why the bodies begin at base+4,
    // for example 204 for the tent and 304 for the pagoda.
    body.push_back(Btn("btn_Close", base + 3, sb::Call(base, "CloseWindow")));
    const Comp panel = Comp(type)
                           .Id(base)
                           .Field("gameID", gameID)
                           .Field("main", Ref(base + 1))
                           .Field("zhezhao", Ref(base + 2))
                           .Field("obj_Close", Ref(base + 3))
                           .Fields(fields);
    // The root stays active so that the panel component exists and can be found while the panel is
    // closed. Only the mask and main start hidden; opening the panel is what shows them.
    return Ui(name, 0, {panel},
              {Ui("zhezhao", base + 2, {}, {}, false), Ui("main", base + 1, {}, body, false)});
}

// ---- the four areas ------------------------------------------------------------

// The second tent with the cup task (slot 1) and the head task (slot 8),
// whose giver stands in the pagoda panel.
inline Obj TentPanel() {
    // The chest has three nodes of which only baoxiang0 starts active. The head lies under
    // baoxiang2, so it stays out of sight until that last node is shown.
    const std::vector<Obj> body = {Obj("picture").Id(208).With(Comp("SpriteRenderer")),
                                   Ui("ygb", 204, {}, {Item("Cup", 101)}),
                                   Btn("btn_LaZhu", 205, sb::Call(200, "Z_ClickLaZhu")),
                                   Ui("mask", 206, {}, {}, false),
                                   Ui("zhuhuo", 207),
                                   Ui("baoxiang0", 210),
                                   Ui("baoxiang1", 211, {}, {}, false),
                                   Ui("baoxiang2", 212, {}, {Item("Head", 111, "佛首的话")}, false),
                                   Btn("btn_BaoXiang", 213, sb::Call(200, "Z_OpenBaoXiang")),
                                   Giver("Giver1", 109, true)};
    // The links run both ways: the panel names tasks 100 and 110, while task 100 names this panel.
    // Task 110 names the pagoda panel, 300, instead, although its item lies in this tent.
    const engine::JsonValue fields = Members({{"ygb", Ref(204)},
                                              {"lazhuButton", Ref(205)},
                                              {"aT_IssueTask_YGB_DH", Ref(100)},
                                              {"mask", Ref(206)},
                                              {"zhuhuo", Ref(207)},
                                              {"spriteRenderer", Ref(208)},
                                              {"baoxiang", Refs({210, 211, 212})},
                                              {"baoxiang_button", Ref(213)},
                                              {"aT_TaskItem_FSS", Ref(111)},
                                              {"aT_IssueTask_FSS_DH", Ref(110)}});
    return Panel("Tent", "TC_Game2_ZhangPeng2_DH", 200, 1, fields, body);
}
inline Obj PagodaPanel() {
    // At the start the statue's head and the second brick are hidden and the first brick is shown,
    // so a test can tell by these nodes whether the pagoda has changed.
    const std::vector<Obj> body = {Ui("head", 304, {}, {}, false), Ui("brick0", 305),
                                   Ui("brick1", 306, {}, {}, false), Btn("btn_TongDao", 307),
                                   Giver("Giver8", 119, true)};
    const engine::JsonValue fields = Members({{"diaoxiang_head", Ref(304)},
                                              {"dizhuan", Refs({305, 306})},
                                              {"tongdao_button", Ref(307)}});
    return Panel("Pagoda", "TC_Game4_2_FengShaTa_DH", 300, 4, fields, body);
}
inline std::vector<Obj> TentObjects() {
    // Task `id` of slot `slot`: item id+1, souvenir id+8, giver id+9.
    auto issue = [](const std::string& type, int id, int slot, const std::string& chat) {
        return Comp(type)
            .Id(id)
            .Field("achievementID", slot)
            .Field("ATelements", Refs({id + 1}))
            .Field("finishElement", Ref(id + 8))
            .Field("triggerEle", Ref(id + 9))
            .Field("triggerChatStr", chat);
    };
    // Only the souvenirs, the entry and the task objects are scene roots here. The items and
    // givers that the tasks refer to are built inside TentPanel and PagodaPanel, so these objects
    // need both panels in the same scene.
    return {Element("TentEntry", "", 0, 120), Souvenir("Sou1", 108), Souvenir("Sou8", 118),
            Obj("Task1").With(issue("AT_IssueTask_YGB_DH", 100, 1, "找夜光杯")
                                  .Field("tC_Game1_ZhangPeng2_DH", Ref(200))
                                  .Field("eleContent_zhangpang2", Ref(120))),
            Obj("Task8").With(issue("AT_IssueTask_FSS_DH", 110, 8, "找佛首")
                                  .Field("tC_Game4_2_FengShaTa_DH", Ref(300)))};
}

// The lock: wheel w's digit d is node 410 + 10w + d; wheel buttons 450..453.
inline Obj LockPanel(const std::vector<int>& password) {
    std::vector<Obj> body;
    engine::JsonValue fields = engine::JsonValue::MakeObject();
    for (int w = 0; w < 4; ++w) {
        Obj wheel = Ui("wheel" + S(w), 0);
        std::vector<int> digits;
        for (int d = 0; d < 10; ++d) {
            // Wheel 2, digit 7 gets 410 + 20 + 7 = 437. The highest digit node is 410 + 30 + 9 =
            // 449, so the block ends just below the wheel buttons at 450.
            const int id = 410 + 10 * w + d;
            // Only digit 0 starts active on each wheel, so the lock first reads 0000. One visible
            // digit per wheel is the state the scene begins with.
            wheel.Child(Ui("d" + S(d), id, {}, {}, d == 0));
            digits.push_back(id);
        }
        body.push_back(wheel);
        // Wheels count from 0 but the panel's fields from 1: wheel 0 fills nums1 and wheel 3 fills
        // nums4.
        fields.Set("nums" + S(w + 1), Refs(digits));
    }
    for (int w = 0; w < 4; ++w) body.push_back(Btn("btn_MiMa" + S(w), 450 + w));
    // The skip button starts hidden, though its click is already wired to the panel. A test that
    // wants to press it must first bring the lock to the point where it is shown.
    body.push_back(Btn("btn_Skip", 460, sb::Call(400, "OnClickSkipButton"), {}, false));
    body.push_back(Btn("btn_Copy", 461, sb::Call(400, "Z_CopyNums")));
    engine::JsonValue digits = engine::JsonValue::MakeArray();
    // The digits are copied in the caller's order, so the default of Load gives the list 1, 2, 3,
    // 4. There should be one digit from 0 to 9 for each of the four wheels.
    for (int d : password) digits.Push(d);
    fields.Set("mima_buttons", Refs({450, 451, 452, 453}));
    fields.Set("aT_TaskBase_SFGX_DH", Ref(500));
    fields.Set("skipButton", Ref(460));
    fields.Set("password", digits);
    return Panel("Lock", "TC_Game5_ShenFanGouXiang_DH", 400, 6, fields, body);
}
inline std::vector<Obj> ChestObjects() {
    // This task has no triggerEle and no ATelements, unlike the tent's tasks: no giver starts it
    // and no item is collected for it. It is tied to the chest by content 501 and to the lock
    // panel, which names task 500. Of the three chest nodes only the first starts visible.
    return {Element("Chest", "", 0, 501),
            Ui("chest0", 502),
            Ui("chest1", 503, {}, {}, false),
            Ui("chest2", 504, {}, {}, false),
            Souvenir("Sou12", 508),
            Obj("Task12").With(Comp("AT_TaskBase_SFGX_DH")
                                   .Id(500)
                                   .Field("achievementID", 12)
                                   .Field("finishElement", Ref(508))
                                   .Field("elementContent_baoxiang", Refs({501}))
                                   .Field("baoxiang", Refs({502, 503, 504})))};
}

// The quiz: question groups 610/620/630 with answer nodes (Image + Button)
// 611-613, 621-622, 631-632; answer texts of questions 2 and 3 625/626, 635/636.
inline Obj QuizPanel() {
    // Image and Button share one node, so the same id serves both the button list and the image
    // list of a question. The text is a child with an id of its own.
    auto answer = [](int id, int textID, const std::string& text) {
        return Ui("answer" + S(id), id, {Comp("Image"), Comp("Button")},
                  {Ui("Text", textID, {Comp("Text").Field("text", text)})});
    };
    // Only the first question starts active. FailTC stays active but has scale 0, so look at its
    // scale, not at its active flag, to know whether the message can be seen.
    const std::vector<Obj> body = {
        Ui("q1", 610, {},
           {answer(611, 615, "莫高窟"), answer(612, 616, "月牙泉"), answer(613, 617, "鸣沙山")}),
        Ui("q2", 620, {}, {answer(621, 625, ""), answer(622, 626, "")}, false),
        Ui("q3", 630, {}, {answer(631, 635, ""), answer(632, 636, "")}, false),
        Ui("title", 640),
        Ui("FailTC", 641, {}, {Ui("text", 642, {Comp("Text")})}).Scale(0, 0, 0),
        Btn("btn_Skip", 650, sb::Call(600, "OnClickSkipButton"), {}, false)};
    // The four texts are listed question by question: 625 and 626 for the second, 635 and 636 for
    // the third. The texts of the first question, 615 to 617, are fixed in the scene and are not
    // handed to the panel.
    const engine::JsonValue fields = Members({{"first_buttons", Refs({611, 612, 613})},
                                              {"first_images", Refs({611, 612, 613})},
                                              {"second_buttons", Refs({621, 622})},
                                              {"second_images", Refs({621, 622})},
                                              {"thirdly_buttons", Refs({631, 632})},
                                              {"thirdly_images", Refs({631, 632})},
                                              {"_texts", Refs({625, 626, 635, 636})},
                                              {"title", Ref(640)},
                                              {"FailTC", Ref(641)},
                                              {"text_failTC", Ref(642)},
                                              {"aT_IssueTask_PB_DH", Ref(700)},
                                              {"skipButton", Ref(650)}});
    return Panel("Quiz", "TC_Game6_DengShen_DH", 600, 7, fields, body);
}
// The task lists no items to collect. The quiz panel holds a reference to it, task 700, and its
// giver stands in the scene, outside the panels.
inline std::vector<Obj> QuizObjects() {
    return {Giver("Giver3", 709, false), Souvenir("Sou3", 708),
            Obj("Task3").With(Comp("AT_IssueTask_PB_DH")
                                  .Id(700)
                                  .Field("achievementID", 3)
                                  .Field("finishElement", Ref(708))
                                  .Field("triggerEle", Ref(709))
                                  .Field("triggerChatStr", "回答问题")
                                  .Field("taskFailChatStr", "答错了"))};
}

// The panels are children of the panel manager's node, beside its mask gameZheZhao. They carry the
// gameIDs 1, 4, 6 and 7, so opening another number finds no panel in this scene.
inline Obj Panels(const std::vector<int>& password) {
    return Ui("Panels", 0, {Comp("Canvas")},
              {Ui("SceneGamePanelMananger", 0, {Comp("SceneGamePanelMananger")},
                  {Ui("gameZheZhao", 0, {}, {}, false), TentPanel(), PagodaPanel(),
                   LockPanel(password), QuizPanel()})});
}

// SetUp does not load the city, because each test chooses its finished slots, password and bar
// size. Until Load has run, bar_ is null and the task and panel getters have nothing of this scene
// to find.
class DHTentsTest : public popuptest::ShippedPopupsTest {
protected:
    void SetUp() override { ShippedPopupsTest::SetUp(); }

    // The city with its souvenir flags set for `finishedSlots` first; the
    // tasks are started as the task manager would (InitTask of each).
    void Load(std::initializer_list<int> finishedSlots = {},
              const std::vector<int>& password = {1, 2, 3, 4}, int barSlots = 4) {
        // City 0 is "DH". The flags must be set before LoadCity so that the scene comes up with
        // those souvenirs already owned; set later, objects that read them while loading would
        // have seen the old values.
        LevelDataPtr city = data_->BaseIDGetLevelData(0);
        for (int s : finishedSlots) city->souvenirIsGet[static_cast<size_t>(s)] = true;
        std::vector<Obj> objects = {Panels(password)};
        // The task fixture's bubbles, numbered clear of the bar's ids.
        for (const std::vector<Obj>& part :
             {TentObjects(), ChestObjects(), QuizObjects(), tasktest::BubbleObjects(8000)})
            objects.insert(objects.end(), part.begin(), part.end());
        LoadCity("DH", bartest::Scene(bartest::BarLayout().Slots(barSlots).Extra(objects)));
        // The pop-up paths are set after the load and before any task is started, so they are in
        // place before a test can make a pop-up appear.
        LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
        ASSERT_TRUE(popups);
        popups->challangeSucTC_YJPref = "LevelCommonRes/ChallangeSucTC";
        popups->sucTellTC_Pref = "LevelCommonRes/SucTellTC";
        popups->souvenirGotTC_YJPref = "LevelCommonRes/SouvenirGotTC";
        bar_ = Level()->CollectBox();
        ASSERT_TRUE(bar_);
        // Tasks already complete are left alone. Load({1}) therefore starts slots 8, 12 and 3 but
        // not slot 1. The casts are needed because a braced list in a range-for must have a single
        // element type.
        for (AT_TaskBase* t : {static_cast<AT_TaskBase*>(ygb()), static_cast<AT_TaskBase*>(fss()),
                               static_cast<AT_TaskBase*>(sfgx()), static_cast<AT_TaskBase*>(pb())})
            if (!Level()->BaseIDGetAchieveIsComplete(t->achievementID)) t->InitTask();
        // The ad length is set before the reward ad is loaded. At 0.2 seconds, a test that watches
        // an ad needs to step only a little time.
        Sdk().Settings().adSeconds = 0.2;
        ad_->LoadReward();
        StepFrames(2);
    }

    template <class T>
    T* Get(const std::string& node) {
        // Gives null both when the node is not found and when it lacks the component. The search
        // takes hidden nodes in too, so the parts of a closed panel can be reached.
        engine::Node* n = engine::Node::FindInScenes(node, true);
        return n ? n->GetComponent<T>() : nullptr;
    }
    AT_IssueTask_YGB_DH* ygb() { return Get<AT_IssueTask_YGB_DH>("Task1"); }
    AT_IssueTask_FSS_DH* fss() { return Get<AT_IssueTask_FSS_DH>("Task8"); }
    AT_TaskBase_SFGX_DH* sfgx() { return Get<AT_TaskBase_SFGX_DH>("Task12"); }
    AT_IssueTask_PB_DH* pb() { return Get<AT_IssueTask_PB_DH>("Task3"); }
    TC_Game2_ZhangPeng2_DH* tent() { return Get<TC_Game2_ZhangPeng2_DH>("Tent"); }
    TC_Game4_2_FengShaTa_DH* pagoda() { return Get<TC_Game4_2_FengShaTa_DH>("Pagoda"); }
    TC_Game5_ShenFanGouXiang_DH* lock() { return Get<TC_Game5_ShenFanGouXiang_DH>("Lock"); }
    TC_Game6_DengShen_DH* quiz() { return Get<TC_Game6_DengShen_DH>("Quiz"); }

    // A tap on a scene element's click area.
    void Tap(const std::string& element) {
        // The click goes to the component directly and no time is stepped afterwards. A test that
        // waits for a panel, a bubble or a flight must step it itself.
        engine::Node* content = engine::Node::FindInScenes(element + "/main/content", true);
        ASSERT_TRUE(content) << element;
        content->GetComponent<ElementContent>()->Click(false);
    }
    // A press on a UI button, as the UI delivers it: only while it can be pressed.
    static bool Press(engine::Button* b) {
        // A missing or disabled button gets no click and gives false, so a test can also use the
        // result to show that a press was refused.
        if (!b || !b->Interactable()) return false;
        engine::PointerData pd;
        b->OnClick(pd);
        return true;
    }
    static bool Pressable(const engine::Handle<engine::Node>& n) {
        engine::Button* b = n ? n->GetComponent<engine::Button>() : nullptr;
        return b && b->Interactable();
    }
    // This reads the node's own flag and ignores its parents. Digit node 410 counts as shown even
    // while the lock's main is hidden, so use it to compare states within a panel, not to ask
    // whether the panel is open.
    static bool Shown(const engine::Handle<engine::Node>& n) { return n && n->ActiveSelf(); }
    void SetTexts(std::initializer_list<std::pair<int, std::string>> texts) {
        WLocalLizationAsset* asset = CFGMananger::Instance()->LocalizationData();
        // Without any language there would be no entry 0 to write to, so one is added first. The
        // texts go into the first language only.
        if (asset->languages.empty()) asset->languages.resize(1);
        for (const auto& [id, text] : texts) asset->languages[0].dynamicTextDic.Set(id, text);
    }
    // Call this before the press that starts the ad, since the result is queued for an ad still to
    // come.
    void NextAd(engine::AdResult result) { Sdk().QueueAdResult(result); }

    PassCollectBox* bar_ = nullptr;
};

}  // namespace dhtents
