/*
 * Holds one piece's cells and answers the board's questions about them. Init derives the axis and
 * wires the button, the getters turn the cells into a centre and end cells, and DoLocalMove and
 * SetPos move the node. The board edits indexs directly; isRight follows when JudgeIsWin runs, in
 * Init or at the start of a slide.
 */
#include "cities/HHL/Game2_ClickItem_HHL.h"

#include <algorithm>
#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"

void Game2_ClickItem_HHL::Describe(engine::Fields<Game2_ClickItem_HHL>& f) {
    using T = Game2_ClickItem_HHL;
    f.Field("indexs", &T::indexs);
    f.Field("rightIndexs", &T::rightIndexs);
    f.Field("btn_Click", &T::btn_Click);
    f.Field("isShu", &T::isShu);
}

namespace {

// The first three cells at most.
size_t Counted(const std::vector<ItemIndex>& cells) {
    return std::min<size_t>(cells.size(), 3);
}

}  // namespace

const std::vector<ItemIndex>& Game2_ClickItem_HHL::Init(int index,
                                                        std::function<void(int)> clickAc) {
    id = index;
    if (engine::Button* b = btn_Click.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this, clickAc = std::move(clickAc)] {
            if (clickAc) clickAc(id);
        }));
    // Has to precede JudgeIsWin, which compares along this axis. A single cell counts as
    // horizontal.
    isShu = indexs.size() >= 2 && indexs[0].x == indexs[1].x;
    JudgeIsWin();
    return indexs;
}

// Compares sorted coordinates along the axis only, as a slide can't change the other one: vertical
// targets y 4, 3 match cells y 3, 4. Too few cells fail; an empty target list counts as right.
void Game2_ClickItem_HHL::JudgeIsWin() {
    std::vector<int> want, have;
    for (const ItemIndex& c : rightIndexs) want.push_back(isShu ? c.y : c.x);
    for (size_t i = 0; i < indexs.size() && have.size() < want.size(); ++i)
        have.push_back(isShu ? indexs[i].y : indexs[i].x);
    std::sort(want.begin(), want.end());
    std::sort(have.begin(), have.end());
    isRight = want == have;
}

float Game2_ClickItem_HHL::GetMidPosX() const {
    if (indexs.empty()) return 0;
    if (isShu) return static_cast<float>(indexs[0].x);
    float sum = 0;
    // Cells at x 3 and 4 give 3.5; cells at 1, 2 and 3 give 2.
    for (size_t i = 0; i < Counted(indexs); ++i) sum += static_cast<float>(indexs[i].x);
    return sum / static_cast<float>(Counted(indexs));
}

float Game2_ClickItem_HHL::GetMidPosY() const {
    if (indexs.empty()) return 0;
    if (!isShu) return static_cast<float>(indexs[0].y);
    float sum = 0;
    for (size_t i = 0; i < Counted(indexs); ++i) sum += static_cast<float>(indexs[i].y);
    return sum / static_cast<float>(Counted(indexs));
}

int Game2_ClickItem_HHL::GetMinXNum() const {
    // Starts from the board's highest index, 5, which is also the answer for a piece without
    // cells.
    int v = 5;
    for (size_t i = 0; i < Counted(indexs); ++i) v = std::min(v, indexs[i].x);
    return v;
}

int Game2_ClickItem_HHL::GetMaxXNum() const {
    int v = 0;
    for (size_t i = 0; i < Counted(indexs); ++i) v = std::max(v, indexs[i].x);
    return v;
}

int Game2_ClickItem_HHL::GetMinYNum() const {
    int v = 5;
    for (size_t i = 0; i < Counted(indexs); ++i) v = std::min(v, indexs[i].y);
    return v;
}

int Game2_ClickItem_HHL::GetMaxYNum() const {
    int v = 0;
    for (size_t i = 0; i < Counted(indexs); ++i) v = std::max(v, indexs[i].y);
    return v;
}

void Game2_ClickItem_HHL::DoLocalMove(float x, std::function<void()> callback) {
    // The board has already put the new cells in indexs, so isRight is settled before the callback
    // reads it at the slide's end.
    JudgeIsWin();
    slide_.Kill();
    engine::Node* n = GetNode();
    slide_ = (isShu ? engine::tween::LocalMoveY(n, x, kSlideSeconds)
                    : engine::tween::LocalMoveX(n, x, kSlideSeconds))
                 .OnComplete(engine::Guard(this, [callback = std::move(callback)] {
                     if (callback) callback();
                 }));
}

void Game2_ClickItem_HHL::SetPos(engine::Vec3 position) {
    // A slide left running would go on writing over the position set here.
    slide_.Kill();
    GetNode()->SetLocalPosition(position);
}

QV_COMPONENT(Game2_ClickItem_HHL);
