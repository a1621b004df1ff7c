// The least delegation board: opening it ends the find mode it was
// reopened for.
#include "economy/DelegationWindow.h"

#include <gtest/gtest.h>

#include "data/DeleationFindMgr.h"
#include "tests/level/windows/HallWindowRig.h"

namespace {

class DelegationWindowTest : public hallwindows::HallWindowTest {};

TEST_F(DelegationWindowTest, OpeningTheBoardEndsFindMode) {
    auto* find = root_->AddComponent<DeleationFindMgr>();
    StepFrames(1);
    find->_isFindMode = true;
    auto* board = engine::Node::Create("Delegation", root_)->AddComponent<DelegationWindow>();
    board->OpenWindow();
    EXPECT_FALSE(find->_isFindMode);
    EXPECT_TRUE(board->IsShown());
}

}  // namespace
