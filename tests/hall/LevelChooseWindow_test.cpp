// The level choice window: the city's cells (collected first, the rest dark
// and behind), the warehouse warning and its per-day choice, and entering
// for one stamina point, once.
#include "hall/map/LevelChooseWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MapCFG.h"
#include "data/SpecialtyCFG.h"
#include "engine/core/Engine.h"
#include "engine/io/Preferences.h"
#include "foundation/HallTimeService.h"
#include "foundation/startup/SceneTranslation.h"
#include "hall/room/HallRoomService.h"
#include "tests/hall/HallServiceRig.h"
#include "tests/level/windows/HallWindowRig.h"

namespace {

namespace sb = qvtest::scene;

// Builds the whole window as a template whose parts refer to each other by number, then opens it
// on city 1 against a small set of config rows and a save the tests edit directly. A test sets
// slots, stamina and collected items first, calls OpenWinow, and then presses the enter button,
// which goes through the warehouse question before the stamina check. Results are read back from
// the save, the cells, the warning and the stored scene name. The clock is fixed, so date stamps
// are known.
constexpr int kSouvenirCells = 3;
constexpr int kTitle = 1, kFoot = 2, kWarning = 3, kToggle = 4, kConfirm = 5, kGoto = 6;
// The ids must be unique within the template. Special cells take 20 to 27 and souvenir cells 40 to
// 42, so neither range reaches the other.
constexpr int kWarningMain = 7, kSpecial = 20, kSouvenir = 40;  // + cell index
// This is 04:00 UTC, so the China date stamp is 20260101, and adding one day gives 20260102.
constexpr int64_t kNoon = 1767240000;                           // 2026-01-01 12:00 China

// No field refers to the children, so their names and nesting are all that ties them to the cell
// component. Souvenir cells hold the target one level deeper, inside "kuangdi"; special cells hold
// it directly.
sb::Obj Cell(const std::string& type, int id, bool framed) {
    sb::Obj target = sb::Ui("target", {sb::Comp("Image")});
    sb::Obj cell = sb::Ui(type + std::to_string(id), {sb::Comp(type).Id(id)});
    if (framed)
        cell.Child(sb::Ui("kuangdi").Child(target));
    else
        cell.Child(target);
    return cell.Child(sb::Ui("AlreadyGot"))
        .Child(sb::Ui("btn", {sb::Comp("Button")}))
        .Child(sb::Ui("txt_title", {sb::Comp("Text")}));
}

std::string ChooseTemplate() {
    std::vector<int> specials, souvenirs;
    sb::Obj specialRow = sb::Ui("specials"), souvenirRow = sb::Ui("souvenirs");
    for (int i = 0; i < LevelChooseWindow::kSpecialCount; ++i) {
        // The same number goes into the reference list and onto the cell, so entry i of the
        // window's array is the cell built in step i.
        specials.push_back(kSpecial + i);
        specialRow.Child(Cell("LevelChoose_SpecialCollectItem", kSpecial + i, false));
    }
    for (int i = 0; i < kSouvenirCells; ++i) {
        souvenirs.push_back(kSouvenir + i);
        souvenirRow.Child(Cell("LevelChoose_SouvenirItem", kSouvenir + i, true));
    }
    sb::Obj warning = sb::Ui("Warning", {sb::Comp("LevelChoose_WarehourseNoSpace")
                                             .Id(kWarning)
                                             .Field("_mainObj", sb::Ref(kWarningMain))
                                             .Field("_selectToggle", sb::Ref(kToggle))
                                             .Field("_buttonComfirm", sb::Ref(kConfirm))
                                             .Field("_buttonGotoLevel", sb::Ref(kGoto))})
                          .Scale(0, 0.01f, 0)  // hidden until asked
                          .Child(sb::Ui("main").Id(kWarningMain))
                          .Child(sb::Ui("toggle", {sb::Comp("Toggle").Id(kToggle)}))
                          .Child(hallwindows::LabelledButton("confirm", kConfirm))
                          .Child(hallwindows::LabelledButton("goto", kGoto));
    // The threshold of 5 is the value the free-slot test checks on both sides, with 5 and 6.
    return hallwindows::WindowTemplate(
        "LevelChooseWindow", 0,
        {{"specialItem", sb::Refs(specials)},
         {"souvenirItem", sb::Refs(souvenirs)},
         {"_titleName", sb::Ref(kTitle)},
         {"_footInfo", sb::Ref(kFoot)},
         {"_levelChooseWarehourseNoSpace", sb::Ref(kWarning)},
         {"_wareHourseThreshold", 5}},
        {sb::Ui("title", {sb::Comp("Text").Id(kTitle)}),
         sb::Ui("foot", {sb::Comp("Text").Id(kFoot)}), specialRow, souvenirRow, warning});
}

class LevelChooseTest : public hallwindows::HallWindowTest {
protected:
    void WriteWindows() override {
        PutWindow("TipsPopUps", hallwindows::ToastTemplate(60, 61, 62, 63));
        PutWindow("LevelChoose", ChooseTemplate());
    }
    void SetUp() override {
        HallWindowTest::SetUp();
        HallTimeService::Instance()->SetStartTime(kNoon);
        // Entering a city loads this scene, so it must be registered; an empty one is enough here.
        E().Scenes().Register(SceneTranslation::kLoadingScene, [](engine::Scene&) { return true; });
        auto* maps = CFGMananger::Instance()->GetGameCFG<MapCFGDataAsset>();
        // Row 0 stays at its defaults; the tests open city 1, whose row needs a name for the
        // title.
        maps->_mapCfgs.resize(2);
        maps->_mapCfgs[1]._mapName = "三亚";
        maps->_mapCfgs[1]._unlockThreshold = 5;
        auto* specials = CFGMananger::Instance()->GetGameCFG<SpecialtyCFGDataAsset>();
        // Eight products per city: ids 0 to 7 belong to city 0 and 8 to 15 to city 1.
        for (int id = 0; id < 16; ++id) {
            SpecialtyCFG row;
            row.specialtyID = id;
            row.specialtyName = "特产" + std::to_string(id);
            specials->_SpecialtyCfgs.push_back(row);
        }
        factory_->_tipsPopUpsObj = "Hall/TipsPopUps";
        factory_->_levelChooseObj = "Hall/LevelChoose";
        hallrig::MakeHallService();
        StepFrames(1);
        window_ = factory_->GetLevelChooseWindow<LevelChooseWindow>();
        ASSERT_TRUE(window_ && window_->_levelChooseWarehourseNoSpace);
        // Twenty free slots are above the threshold and three points allow entry, so a test that
        // changes neither enters without a warning.
        Save().WareHourseDataAsset.SetWarehourseCount(20);
        Save().PlayerDataAsset.physicalStrengthCount = 3;
    }
    LocalSaveStruct& Save() { return data_->localSaveStruct; }
    LevelChoose_WarehourseNoSpace* Warning() {
        return window_->_levelChooseWarehourseNoSpace.Get();
    }
    std::string LoadName() { return engine::Preferences::Instance().GetString("LoadName"); }

    LevelChooseWindow* window_ = nullptr;
};

TEST_F(LevelChooseTest, CollectedCellsComeFirstAndTheRestAreDarkInIndexOrder) {
    LevelDataPtr city = data_->BaseIDGetLevelData(1);
    // Saved out of order on purpose of the check below: opening must sort the list in the save
    // itself, not just the cells.
    city->alreadyCollectedSpecialProductsIDs = {13, 10};  // products 5 and 2 of city 1
    city->souvenirIsGet.assign(15, false);
    // Souvenir ids run 15 to a city, so flag 1 of city 1 is id 15 + 1 = 16.
    city->souvenirIsGet[1] = true;
    window_->OpenWinow(1);

    EXPECT_EQ(window_->_titleName->GetText(), "三亚");
    EXPECT_EQ(city->alreadyCollectedSpecialProductsIDs, (std::vector<int>{10, 13}));
    engine::Node* row = window_->specialItem[0]->GetNode()->Parent();
    std::vector<int> order;
    // Reads the order of the nodes under their parent, which is what the player sees, rather than
    // the order of the window's array.
    for (int i = 0; i < row->ChildCount(); ++i)
        order.push_back(
            row->GetChild(i)->GetComponent<LevelChoose_SpecialCollectItem>()->collectID);
    // The collected 10 and 13 lead, then the remaining ids of 8 to 15 follow in ascending order.
    EXPECT_EQ(order, (std::vector<int>{10, 13, 8, 9, 11, 12, 14, 15}));
    for (const auto& cell : window_->specialItem) {
        SCOPED_TRACE(cell->collectID);
        const bool got = cell->collectID == 10 || cell->collectID == 13;
        EXPECT_EQ(cell->isLockSpe, !got);
        EXPECT_FLOAT_EQ(cell->Img_Target()->GetColor().a, got ? 1.0f : 0.5f);
        EXPECT_EQ(cell->Txt_Title()->GetText(), "特产" + std::to_string(cell->collectID));
    }
    // Souvenirs: 16 got, shown with its badge, ahead of 15 and 17.
    engine::Node* souvenirs = window_->souvenirItem[0]->GetNode()->Parent();
    EXPECT_EQ(souvenirs->GetChild(0)->GetComponent<LevelChoose_SouvenirItem>()->souID, 16);
    for (const auto& cell : window_->souvenirItem)
        EXPECT_EQ(cell->AlreadyGot_Img()->ActiveSelf(), cell->souID == 16) << cell->souID;
}

TEST_F(LevelChooseTest, TheWarningShowsUpToTheThresholdOfFreeSlots) {
    // The limit is inclusive: 5 free slots still warn, 6 do not.
    for (auto [free, warned] : {std::pair{5, true}, std::pair{6, false}}) {
        SCOPED_TRACE(free);
        Save().WareHourseDataAsset.SetWarehourseCount(free);
        Save().PlayerDataAsset.physicalStrengthCount = 0;  // no entry: only the question counts
        window_->OpenWinow(1);
        window_->BtnClick_EnterGame();
        EXPECT_EQ(Warning()->IsShown(), warned);
        // Hidden again so that the second pass cannot see the first pass's warning.
        Warning()->CloseWindow();
    }
}

TEST_F(LevelChooseTest, NotAgainTodayLapsesAtTheNextDate) {
    // No free slots means the question is due on every press, and no stamina keeps the press from
    // ever leaving the scene.
    Save().WareHourseDataAsset.SetWarehourseCount(0);
    Save().PlayerDataAsset.physicalStrengthCount = 0;
    window_->OpenWinow(1);
    window_->BtnClick_EnterGame();
    ASSERT_TRUE(Warning()->IsShown());
    Warning()->_selectToggle->SetIsOn(true);
    // The choice is saved as soon as the toggle changes, before the warning is closed.
    EXPECT_TRUE(Save().HallDataAsset.isChooseNoShowWareHourseTip);
    EXPECT_EQ(Save().HallDataAsset.noSHowWareStamp, 20260101);
    Warning()->CloseWindow();

    window_->BtnClick_EnterGame();  // the same day: straight to the stamina check
    EXPECT_FALSE(Warning()->IsShown());

    HallTimeService::Instance()->Advance(HallTimeService::kDaySeconds);
    // Today is now 20260102, later than the stamp 20260101, so the choice lapses: the flag is
    // cleared and the stamp goes back to -1.
    window_->BtnClick_EnterGame();
    EXPECT_TRUE(Warning()->IsShown());
    EXPECT_FALSE(Save().HallDataAsset.isChooseNoShowWareHourseTip);
    EXPECT_EQ(Save().HallDataAsset.noSHowWareStamp, -1);
}

TEST_F(LevelChooseTest, EarlierDayTest) {
    struct Case {
        int64_t stamp;
        bool earlier;
        // The stamp expected after the call, since the check may rewrite it. The last case is in
        // seconds, not a year-month-day number, so it becomes 20260101 and does not count as
        // earlier.
        int64_t after;
    } cases[] = {{-1, true, -1},
                 {20251231, true, 20251231},
                 {20260101, false, 20260101},
                 {1767240000, false, 20260101}};  // no date: read as today's
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        HallDataAsset hall;
        hall.noSHowWareStamp = c.stamp;
        EXPECT_EQ(LevelChoose_WarehourseNoSpace::IsEarlierDay(hall, 20260101), c.earlier);
        EXPECT_EQ(hall.noSHowWareStamp, c.after);
    }
}

TEST_F(LevelChooseTest, EnteringSpendsOnePointAndLoadsTheCityOnce) {
    Save().PlayerDataAsset.physicalStrengthCount = 1;
    window_->OpenWinow(1);
    window_->BtnClick_EnterGame();
    window_->BtnClick_EnterGame();  // a second tap before the scene changes
    // One point is spent for the two presses, and the count of entries below also rises only once.
    EXPECT_EQ(Save().PlayerDataAsset.physicalStrengthCount, 0);
    EXPECT_EQ(Save().HallDataAsset.curEnterCityID, 1);
    EXPECT_EQ(Save().PlayerDataAsset.todayEnterLevelCount, 1);
    EXPECT_EQ(LoadName(), "SY");
}

TEST_F(LevelChooseTest, WithoutStaminaTheTipShowsAndTheCityIsNotEntered) {
    Save().PlayerDataAsset.physicalStrengthCount = 0;
    window_->OpenWinow(1);
    window_->BtnClick_EnterGame();
    window_->BtnClick_EnterGame();  // refused again: nothing is held back
    // Still -1, the value for no city entered; the refusal comes before anything about the entry
    // is saved.
    EXPECT_EQ(Save().HallDataAsset.curEnterCityID, -1);
    EXPECT_EQ(Save().PlayerDataAsset.todayEnterLevelCount, 0);
    EXPECT_EQ(LoadName(), "");
    EXPECT_TRUE(log_.Contains("检测体力！"));
    EXPECT_EQ(Save().PlayerDataAsset.physicalStrengthCount, 0);
    // A refusal leaves the window open, so the player can press again.
    EXPECT_TRUE(window_->IsShown());
}

}  // namespace
