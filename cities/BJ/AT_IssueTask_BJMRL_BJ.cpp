#include "cities/BJ/AT_IssueTask_BJMRL_BJ.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_BJMRL_BJ::Describe(engine::Fields<AT_IssueTask_BJMRL_BJ>& f) {
    f.Base<AT_CountedRequestTask>();
}

namespace {

// The item whose counter stands k-th in the request.
constexpr std::array<int, 4> kItemOfCounter{1, 0, 3, 2};

}  // namespace

// Items 0 to 3: the douzhi, the roast duck, the candied haws, the noodles.
AT_IssueTask_BJMRL_BJ::AT_IssueTask_BJMRL_BJ()
    : AT_CountedRequestTask(
          kFirstText, kLastText, {1, 1, 1, 1}, {1, 0, 3, 2},
          {"老北京的味道，还差烤鸭", "、豆汁", "、炸酱面", "、糖葫芦", "，帮我找齐吧！"}) {
    isShowCount = true;
    isEleShowEffect = true;
    isShowInHandBook = true;
}

int& AT_IssueTask_BJMRL_BJ::Counter(int k) {
    return count_ele[static_cast<size_t>(kItemOfCounter[static_cast<size_t>(k)])];
}

QV_COMPONENT(AT_IssueTask_BJMRL_BJ);
