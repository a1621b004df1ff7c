/*
 * Adds staff with random looks and tells whether the interview pool is full. FaceTestIsFull takes
 * the configured maximum and cooling time, lets CoolingPeriodsSince turn elapsed time into regrown
 * candidates and adds them to the stored count. It only computes: the stored count and stamp stay
 * as they are.
 */
#include "data/RecuitmentDataAsset_New.h"

#include <string>

#include "data/CFGMananger.h"
#include "data/RecruitCFG.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/HallTimeService.h"

void RecuitmentDataAsset_New::Describe(engine::Fields<RecuitmentDataAsset_New>& f) {
    using R = RecuitmentDataAsset_New;
    f.Field("alreadyRecruitedPersonIDs", &R::alreadyRecruitedPersonIDs);
    // Minus one marks a pool never filled, so it has to pass the limit.
    f.Field("toBeInterviewedPersonCount", &R::toBeInterviewedPersonCount, engine::AtLeast(-1));
    f.Field("remainingRenewCount", &R::remainingRenewCount, engine::Count());
    f.Field("faceTestTimeStamp", &R::faceTestTimeStamp);
    f.Field("renewTimeStamp", &R::renewTimeStamp);
    f.Field("faceTestTimeStampIsCooling", &R::faceTestTimeStampIsCooling);
    f.Field("renewTimeStampIsCooling", &R::renewTimeStampIsCooling);
    f.Field("renewFirstTimeStamp", &R::renewFirstTimeStamp);
    f.Field("firstRennewFree", &R::firstRennewFree);
}

int RecuitmentDataAsset_New::AddPersonIntoMainTable() {
    // Looks run from 0 to 15, which relies on the upper bound being exclusive.
    const int look = engine::Random::Int(0, kLookCount);
    alreadyRecruitedPersonIDs.push_back(look);
    return look;
}

std::optional<int64_t> RecuitmentDataAsset_New::CoolingPeriodsSince(int64_t stamp, int64_t now,
                                                                    int cooling) {
    // Guards the division below against zero.
    if (cooling < 1) {
        engine::Log::Error("RecruitCFGDataAsset_New: _faceTestCoolingTime 配置有误(" +
                           std::to_string(cooling) + ")，面试者按已满处理");
        return std::nullopt;
    }
    // With a cooling time of 100, 250 seconds give 2 periods, and a stamp 50 seconds ahead gives
    // 0.
    return (now - stamp) / cooling;
}

bool RecuitmentDataAsset_New::FaceTestIsFull() const {
    // Tested first because -1 is a marker; used as a time it would yield a huge number of periods.
    if (faceTestTimeStamp == -1) return true;
    CFGMananger* cfg = CFGMananger::Instance();
    const auto* table = cfg ? cfg->GetGameCFG<RecruitCFGDataAsset_New>() : nullptr;
    if (!table) {
        engine::Log::Error("RecuitmentDataAsset_New: 没有招募配置，面试者按已满处理");
        return true;
    }
    const auto periods =
        CoolingPeriodsSince(faceTestTimeStamp, HallTimeService::Instance()->GetCurTimeStamp(),
                            table->_faceTestCoolingTime);
    if (!periods) return true;
    // With 3 waiting and 2 regrown, a maximum of 5 is reached.
    return toBeInterviewedPersonCount + *periods >= table->_faceTestMaxCount;
}
