#pragma once

// A small first-city scene ("DH", city 0) for the second tent, the chest
// lock and the quiz: the level hub with a collection bar, the shared
// pop-ups from the common resources, the chat bubbles, the panel registry
// with the tent, pagoda, lock and quiz panels, and their tasks. Built from a
// JSON document so that fields are set before the creation hooks run.
//
// Component ids: YGB task 100 (item 101, souvenir 108, giver 109), FSS task
// 110 (head 111, souvenir 118, giver 119), tent 200, pagoda 300, lock 400,
// SFGX task 500 (chest 501, souvenir 508), quiz 600, PB task 700
// (souvenir 708, giver 709).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
#include "tests/level/LevelHubRig.h"
#include "tests/level/bar/BarSceneFixture.h"
#include "tests/level/popups/PopupRig.h"
#include "tests/level/tasks/TaskSceneFixture.h"

namespace dhtents {

inline std::string S(int v) {
    return std::to_string(v);
}
inline std::string Ref(int id) {
    return R"({"ref": )" + S(id) + "}";
}

// A UI node; `id` 0 for none.
inline std::string Ui(const std::string& name, int id, const std::string& comps = "",
                      const std::string& children = "", bool active = true,
                      const std::string& extra = "") {
    std::string s = R"({"name": ")" + name + "\"";
    if (id) s += R"(, "id": )" + S(id);
    if (!active) s += R"(, "active": false)";
    if (!extra.empty()) s += ", " + extra;
    s += R"(, "components": [{"type": "UiRect"})";
    if (!comps.empty()) s += ", " + comps;
    s += "]";
    if (!children.empty()) s += R"(, "children": [)" + children + "]";
    return s + "}";
}
inline std::string Btn(const std::string& name, int id, const std::string& onClick = "",
                       const std::string& children = "", bool active = true) {
    std::string calls = onClick.empty() ? "" : R"("onClick": [)" + onClick + "]";
    return Ui(name, id, R"({"type": "Image"}, {"type": "Button", "fields": {)" + calls + "}}",
              children, active);
}
inline std::string Call(int target, const std::string& method) {
    return R"({"target": )" + Ref(target) + R"(, "method": ")" + method + "\"}";
}

// NAME / main / {content (id contentID), chatPos}: a scene element.
inline std::string Element(const std::string& name, const std::string& type, int id, int contentID,
                           const std::string& fields, const std::string& extraMain = "") {
    std::string comps = type.empty() ? ""
                                     : R"({"type": ")" + type + R"(", "id": )" + S(id) +
                                           R"(, "fields": {)" + fields + "}}";
    return R"({"name": ")" + name + R"(", "components": [)" + comps +
           R"(], "children": [{"name": "main", "children": [)"
           R"({"name": "chatPos", "position": [0, 1, 0]},)"
           R"({"name": "content", "id": )" +
           S(contentID) +
           R"(, "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D"}, {"type": "ElementContent"}]})" +
           extraMain + "]}]}";
}
inline std::string Giver(const std::string& name, int id, bool top) {
    return Element(name, "AT_TriggerElement", id, id * 10,
                   std::string(R"("chatStr": "", "isTopElement": )") + (top ? "true" : "false"),
                   tasktest::HeadIcon());
}
inline std::string Souvenir(const std::string& name, int id) {
    return Element(name, "AT_CollectElement", id, id * 10, "");
}
inline std::string Item(const std::string& name, int id, const std::string& chat = "") {
    return Element(name, "AT_TaskItem", id, id * 10,
                   R"("isTopElement": true, "chatStr": ")" + chat + R"(", "taskItemName": "物")");
}
inline std::string Task(const std::string& name, const std::string& type, int id,
                        const std::string& fields) {
    return R"({"name": ")" + name + R"(", "components": [{"type": ")" + type + R"(", "id": )" +
           S(id) + R"(, "fields": {)" + fields + "}}]}";
}
// The base panel's three parts and the close button (id base+3, wired to CloseWindow).
inline std::string PanelFields(int base) {
    return R"("main": )" + Ref(base + 1) + R"(, "zhezhao": )" + Ref(base + 2) +
           R"(, "obj_Close": )" + Ref(base + 3);
}
inline std::string Panel(const std::string& name, const std::string& type, int base, int gameID,
                         const std::string& fields, const std::string& body) {
    std::string close = Btn("btn_Close", base + 3, Call(base, "CloseWindow"));
    return Ui(name, 0,
              R"({"type": ")" + type + R"(", "id": )" + S(base) + R"(, "fields": {"gameID": )" +
                  S(gameID) + ", " + PanelFields(base) + (fields.empty() ? "" : ", " + fields) +
                  "}}",
              Ui("zhezhao", base + 2, "", "", false) + ", " +
                  Ui("main", base + 1, "", body + (body.empty() ? "" : ", ") + close, false));
}

// ---- the four areas ------------------------------------------------------------

// The second tent with the cup task (slot 1) and the head task (slot 8),
// whose giver stands in the pagoda panel.
inline std::string TentPanel() {
    std::string chest = Ui("baoxiang0", 210) + ", " + Ui("baoxiang1", 211, "", "", false) + ", " +
                        Ui("baoxiang2", 212, "", Item("Head", 111, "佛首的话"), false);
    std::string body =
        R"({"name": "picture", "id": 208, "components": [{"type": "SpriteRenderer"}]}, )" +
        Ui("ygb", 204, "", Item("Cup", 101)) + ", " +
        Btn("btn_LaZhu", 205, Call(200, "Z_ClickLaZhu")) + ", " + Ui("mask", 206, "", "", false) +
        ", " + Ui("zhuhuo", 207) + ", " + chest + ", " +
        Btn("btn_BaoXiang", 213, Call(200, "Z_OpenBaoXiang")) + ", " + Giver("Giver1", 109, true);
    std::string fields = R"("ygb": )" + Ref(204) + R"(, "lazhuButton": )" + Ref(205) +
                         R"(, "aT_IssueTask_YGB_DH": )" + Ref(100) + R"(, "mask": )" + Ref(206) +
                         R"(, "zhuhuo": )" + Ref(207) + R"(, "spriteRenderer": )" + Ref(208) +
                         R"(, "baoxiang": [)" + Ref(210) + ", " + Ref(211) + ", " + Ref(212) +
                         R"(], "baoxiang_button": )" + Ref(213) + R"(, "aT_TaskItem_FSS": )" +
                         Ref(111) + R"(, "aT_IssueTask_FSS_DH": )" + Ref(110);
    return Panel("Tent", "TC_Game2_ZhangPeng2_DH", 200, 1, fields, body);
}
inline std::string PagodaPanel() {
    std::string body = Ui("head", 304, "", "", false) + ", " + Ui("brick0", 305) + ", " +
                       Ui("brick1", 306, "", "", false) + ", " + Btn("btn_TongDao", 307) + ", " +
                       Giver("Giver8", 119, true);
    std::string fields = R"("diaoxiang_head": )" + Ref(304) + R"(, "dizhuan": [)" + Ref(305) +
                         ", " + Ref(306) + R"(], "tongdao_button": )" + Ref(307);
    return Panel("Pagoda", "TC_Game4_2_FengShaTa_DH", 300, 4, fields, body);
}
inline std::string TentObjects() {
    return Element("TentEntry", "", 0, 120, "") + ", " + Souvenir("Sou1", 108) + ", " +
           Souvenir("Sou8", 118) + ", " +
           Task("Task1", "AT_IssueTask_YGB_DH", 100,
                R"("achievementID": 1, "ATelements": [)" + Ref(101) + R"(], "finishElement": )" +
                    Ref(108) + R"(, "triggerEle": )" + Ref(109) +
                    R"(, "triggerChatStr": "找夜光杯", "tC_Game1_ZhangPeng2_DH": )" + Ref(200) +
                    R"(, "eleContent_zhangpang2": )" + Ref(120)) +
           ", " +
           Task("Task8", "AT_IssueTask_FSS_DH", 110,
                R"("achievementID": 8, "ATelements": [)" + Ref(111) + R"(], "finishElement": )" +
                    Ref(118) + R"(, "triggerEle": )" + Ref(119) +
                    R"(, "triggerChatStr": "找佛首", "tC_Game4_2_FengShaTa_DH": )" + Ref(300));
}

// The lock: wheel w's digit d is node 410 + 10w + d; wheel buttons 450..453.
inline std::string LockPanel(const std::string& password) {
    std::string wheels, buttons, fields;
    for (int w = 0; w < 4; ++w) {
        std::string digits, refs;
        for (int d = 0; d < 10; ++d) {
            const int id = 410 + 10 * w + d;
            digits += (d ? ", " : "") + Ui("d" + S(d), id, "", "", d == 0);
            refs += (d ? ", " : "") + Ref(id);
        }
        wheels += (w ? ", " : "") + Ui("wheel" + S(w), 0, "", digits);
        buttons += (w ? ", " : "") + Btn("btn_MiMa" + S(w), 450 + w);
        fields += R"("nums)" + S(w + 1) + R"(": [)" + refs + "], ";
    }
    fields += R"("mima_buttons": [)" + Ref(450) + ", " + Ref(451) + ", " + Ref(452) + ", " +
              Ref(453) + R"(], "aT_TaskBase_SFGX_DH": )" + Ref(500) + R"(, "skipButton": )" +
              Ref(460) + R"(, "password": )" + password;
    std::string body = wheels + ", " + buttons + ", " +
                       Btn("btn_Skip", 460, Call(400, "OnClickSkipButton"), "", false) + ", " +
                       Btn("btn_Copy", 461, Call(400, "Z_CopyNums"));
    return Panel("Lock", "TC_Game5_ShenFanGouXiang_DH", 400, 6, fields, body);
}
inline std::string ChestObjects() {
    return Element("Chest", "", 0, 501, "") + ", " + Ui("chest0", 502) + ", " +
           Ui("chest1", 503, "", "", false) + ", " + Ui("chest2", 504, "", "", false) + ", " +
           Souvenir("Sou12", 508) + ", " +
           Task("Task12", "AT_TaskBase_SFGX_DH", 500,
                R"("achievementID": 12, "finishElement": )" + Ref(508) +
                    R"(, "elementContent_baoxiang": [)" + Ref(501) + R"(], "baoxiang": [)" +
                    Ref(502) + ", " + Ref(503) + ", " + Ref(504) + "]");
}

// The quiz: question groups 610/620/630 with answer nodes (Image + Button)
// 611-613, 621-622, 631-632; answer texts of questions 2 and 3 625/626, 635/636.
inline std::string QuizPanel() {
    auto answer = [](int id, int textID, const std::string& text) {
        return Ui("answer" + S(id), id, R"({"type": "Image"}, {"type": "Button"})",
                  Ui("Text", textID, R"({"type": "Text", "fields": {"text": ")" + text + R"("}})"));
    };
    std::string g1 = Ui("q1", 610, "",
                        answer(611, 615, "莫高窟") + ", " + answer(612, 616, "月牙泉") + ", " +
                            answer(613, 617, "鸣沙山"));
    std::string g2 = Ui("q2", 620, "", answer(621, 625, "") + ", " + answer(622, 626, ""), false);
    std::string g3 = Ui("q3", 630, "", answer(631, 635, "") + ", " + answer(632, 636, ""), false);
    std::string body = g1 + ", " + g2 + ", " + g3 + ", " + Ui("title", 640) + ", " +
                       Ui("FailTC", 641, "", Ui("text", 642, R"({"type": "Text"})"), true,
                          R"("scale": [0, 0, 0])") +
                       ", " + Btn("btn_Skip", 650, Call(600, "OnClickSkipButton"), "", false);
    std::string fields =
        R"("first_buttons": [)" + Ref(611) + ", " + Ref(612) + ", " + Ref(613) +
        R"(], "first_images": [)" + Ref(611) + ", " + Ref(612) + ", " + Ref(613) +
        R"(], "second_buttons": [)" + Ref(621) + ", " + Ref(622) + R"(], "second_images": [)" +
        Ref(621) + ", " + Ref(622) + R"(], "thirdly_buttons": [)" + Ref(631) + ", " + Ref(632) +
        R"(], "thirdly_images": [)" + Ref(631) + ", " + Ref(632) + R"(], "_texts": [)" + Ref(625) +
        ", " + Ref(626) + ", " + Ref(635) + ", " + Ref(636) + R"(], "title": )" + Ref(640) +
        R"(, "FailTC": )" + Ref(641) + R"(, "text_failTC": )" + Ref(642) +
        R"(, "aT_IssueTask_PB_DH": )" + Ref(700) + R"(, "skipButton": )" + Ref(650);
    return Panel("Quiz", "TC_Game6_DengShen_DH", 600, 7, fields, body);
}
inline std::string QuizObjects() {
    return Giver("Giver3", 709, false) + ", " + Souvenir("Sou3", 708) + ", " +
           Task("Task3", "AT_IssueTask_PB_DH", 700,
                R"("achievementID": 3, "finishElement": )" + Ref(708) + R"(, "triggerEle": )" +
                    Ref(709) + R"(, "triggerChatStr": "回答问题", "taskFailChatStr": "答错了")");
}

// The bubbles of the task fixture, renumbered clear of the bar's ids.
inline std::string Bubbles() {
    std::string s = tasktest::BubbleObjects();
    for (const char* key : {"\"id\": 9", "\"ref\": 9"}) {
        const std::string k = key;
        for (size_t at = s.find(k); at != std::string::npos; at = s.find(k, at + k.size() + 1))
            s.insert(at + k.size() - 1, "8");
    }
    return s;
}

inline std::string Panels(const std::string& password) {
    return Ui("Panels", 0, R"({"type": "Canvas"})",
              Ui("SceneGamePanelMananger", 0, R"({"type": "SceneGamePanelMananger"})",
                 Ui("gameZheZhao", 0, "", "", false) + ", " + TentPanel() + ", " + PagodaPanel() +
                     ", " + LockPanel(password) + ", " + QuizPanel()));
}

class DHTentsTest : public popuptest::ShippedPopupsTest {
protected:
    void SetUp() override { ShippedPopupsTest::SetUp(); }

    // The city with its souvenir flags set for `finishedSlots` first; the
    // tasks are started as the task manager would (InitTask of each).
    void Load(std::initializer_list<int> finishedSlots = {},
              const std::string& password = "[1, 2, 3, 4]", int barSlots = 4) {
        LevelDataPtr city = data_->BaseIDGetLevelData(0);
        for (int s : finishedSlots) city->souvenirIsGet[static_cast<size_t>(s)] = true;
        std::string objects = Panels(password) + ", " + TentObjects() + ", " + ChestObjects() +
                              ", " + QuizObjects() + ", " + Bubbles();
        LoadCity("DH", bartest::SceneDoc(bartest::BarLayout().Slots(barSlots).Extra(objects)));
        LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
        ASSERT_TRUE(popups);
        popups->challangeSucTC_YJPref = "LevelCommonRes/ChallangeSucTC";
        popups->sucTellTC_Pref = "LevelCommonRes/SucTellTC";
        popups->souvenirGotTC_YJPref = "LevelCommonRes/SouvenirGotTC";
        bar_ = Level()->CollectBox();
        ASSERT_TRUE(bar_);
        for (AT_TaskBase* t : {static_cast<AT_TaskBase*>(ygb()), static_cast<AT_TaskBase*>(fss()),
                               static_cast<AT_TaskBase*>(sfgx()), static_cast<AT_TaskBase*>(pb())})
            if (!Level()->BaseIDGetAchieveIsComplete(t->achievementID)) t->InitTask();
        Sdk().Settings().adSeconds = 0.2;
        ad_->LoadReward();
        StepFrames(2);
    }

    template <class T>
    T* Get(const std::string& node) {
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
        engine::Node* content = engine::Node::FindInScenes(element + "/main/content", true);
        ASSERT_TRUE(content) << element;
        content->GetComponent<ElementContent>()->Click(false);
    }
    // A press on a UI button, as the UI delivers it: only while it can be pressed.
    static bool Press(engine::Button* b) {
        if (!b || !b->Interactable()) return false;
        engine::PointerData pd;
        b->OnClick(pd);
        return true;
    }
    static bool Pressable(const engine::Handle<engine::Node>& n) {
        engine::Button* b = n ? n->GetComponent<engine::Button>() : nullptr;
        return b && b->Interactable();
    }
    static bool Shown(const engine::Handle<engine::Node>& n) { return n && n->ActiveSelf(); }
    void SetTexts(std::initializer_list<std::pair<int, std::string>> texts) {
        WLocalLizationAsset* asset = CFGMananger::Instance()->LocalizationData();
        if (asset->languages.empty()) asset->languages.resize(1);
        for (const auto& [id, text] : texts) asset->languages[0].dynamicTextDic.Set(id, text);
    }
    void NextAd(engine::AdResult result) { Sdk().QueueAdResult(result); }

    PassCollectBox* bar_ = nullptr;
};

}  // namespace dhtents
