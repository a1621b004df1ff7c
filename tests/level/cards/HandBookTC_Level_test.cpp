// The level handbook over its shipped layout: title and footer once per
// visit, souvenir cells refreshed and reordered at each opening, and the
// cells' buttons.

#include "level/cards/HandBookTC_Level.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/level/cards/CardRig.h"

namespace {

// Runs in city 1 ("SY"), whose absolute ids start at 8 for products and at 15 for souvenirs.
class HandBookTest : public cardtest::CardRig {
protected:
    void SetUp() override {
        CardRig::SetUp();
        // Enter creates popups_, so it has to run before the handbook is fetched from it.
        Enter("SY");
        book_ = popups_->GetHandBookTC_LevelTC();
        ASSERT_TRUE(book_);
        // The tests index both lists directly, so a layout with other cell counts has to stop
        // here.
        ASSERT_EQ(book_->specialItem.size(), 8u);
        ASSERT_EQ(book_->souvenirItem.size(), 15u);
    }
    // Writes only the save, by relative id; the cells pick it up at the next OpenWindow.
    void Take(int relative) { data_->BaseIDGetLevelData(1)->souvenirIsGet[relative] = true; }
    // Relative souvenir ids in the order the cells stand.
    std::vector<int> Order() {
        // Reads the row's children, because reordering moves the nodes while souvenirItem keeps
        // its index by id. souID is absolute, so 18 comes out as 3.
        std::vector<int> out;
        engine::Node* row = book_->GetNode()->Find("main/souvenir");
        for (int i = 0; i < row->ChildCount(); ++i)
            out.push_back(row->GetChild(i)->GetComponent<HandBook_SouItem>()->souID - 15);
        return out;
    }

    HandBookTC_Level* book_ = nullptr;
};

TEST_F(HandBookTest, TitleAndFooterAreSetOnceAndProductsAlwaysShowInColour) {
    book_->OpenWindow();
    EXPECT_TRUE(book_->IsOpen());
    EXPECT_EQ(book_->txt_Title->GetText(), "城市1");
    EXPECT_EQ(book_->txt_FootInfo->GetText(), "收集6个纪念品可招人代购");
    HandBook_CollectItem* product = book_->specialItem[3].Get();
    // Cell 3 of city 1 holds product 1 * 8 + 3 = 11.
    EXPECT_EQ(product->collectID, 11);
    EXPECT_EQ(product->Txt_Title()->GetText(), "特产11");
    EXPECT_EQ(product->Img_Target()->GetColor().r, 1);

    // The new name must not appear after reopening, which shows that the title is not read from
    // the table a second time.
    CFGMananger::Instance()->CFG()->mapCfgDataAsset._mapCfgs[1]._mapName = "改名";
    book_->Z_BtnCLick_CloseWindow(true);
    EXPECT_FALSE(book_->IsOpen());
    book_->OpenWindow();
    EXPECT_EQ(book_->txt_Title->GetText(), "城市1");
}

TEST_F(HandBookTest, SouvenirsRefreshAtEveryOpeningAndUntakenOnesMoveBehind) {
    Take(3);
    Take(7);
    book_->OpenWindow();
    // The taken 3 and 7 keep their places, and the untaken ones follow them in id order.
    EXPECT_EQ(Order(), (std::vector<int>{3, 7, 0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}));
    HandBook_SouItem* three = book_->souvenirItem[3].Get();
    EXPECT_FALSE(three->isSouLock);
    EXPECT_TRUE(three->AlreadyGot_Img()->ActiveSelf());
    EXPECT_EQ(three->Img_Target()->GetColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(three->Txt_Title()->GetText(), "纪念品18");
    HandBook_SouItem* zero = book_->souvenirItem[0].Get();
    EXPECT_TRUE(zero->isSouLock);
    EXPECT_FALSE(zero->AlreadyGot_Img()->ActiveSelf());
    EXPECT_EQ(zero->Img_Target()->GetColor(), (engine::Color{0, 0, 0, 0.5f}));

    // Taken between two openings: shown as taken, behind the earlier ones.
    book_->Z_BtnCLick_CloseWindow(true);
    Take(1);
    book_->OpenWindow();
    // Souvenir 1 lands after 3 and 7 although its id is smaller: the second opening starts from
    // the order the first one left and again moves only the untaken cells back.
    EXPECT_EQ(Order(), (std::vector<int>{3, 7, 1, 0, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_FALSE(book_->souvenirItem[1]->isSouLock);
    EXPECT_EQ(log_.Count("初始化纪念品"), 2u);
}

TEST_F(HandBookTest, ACellOpensItsCardAndASouvenirCellClosesTheBookFirst) {
    book_->OpenWindow();
    book_->specialItem[2]->Btn_Item()->Clicked().Invoke();
    CollectInfoTC_Level* product = popups_->GetCollectInfoTC_LevelTC();
    ASSERT_TRUE(product);
    EXPECT_TRUE(product->IsOpen());
    EXPECT_EQ(product->nowSpecialID, 2);
    EXPECT_TRUE(book_->IsOpen()) << "the product card opens over the book";

    book_->souvenirItem[4]->Btn_Item()->Clicked().Invoke();
    SouInfoTC_Level* souvenir = popups_->GetSouInfoTC_LevelTC();
    ASSERT_TRUE(souvenir);
    EXPECT_FALSE(book_->IsOpen());
    EXPECT_TRUE(souvenir->IsOpen());
    // Relative cell 4 plus city 1's first souvenir id 15 gives 19.
    EXPECT_EQ(souvenir->nowSouID, 19);
    // Reopened, each button still has exactly one action.
    souvenir->Z_BtnClick_CLoseWindow();
    book_->OpenWindow();
    book_->souvenirItem[4]->Btn_Item()->Clicked().Invoke();
    EXPECT_EQ(souvenir->nowSouID, 19);
}

}  // namespace
