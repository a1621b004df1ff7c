#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/BaseLocalData.h"
#include "engine/json/Fields.h"

// Recruitment: staff, interview candidates and renewals (save member
// "RecuitmentDataAssetNew").
class RecuitmentDataAsset_New : public BaseLocalData {
public:
    static void Describe(engine::Fields<RecuitmentDataAsset_New>& f);

    // Staff come in 16 looks.
    static constexpr int kLookCount = 16;

    // Appends one staff member with a look drawn uniformly from 0 to 15 and
    // answers the look. Checks no cap: the callers do.
    int AddPersonIntoMainTable();
    int GetAlreadyRecruitedCount() const {
        return static_cast<int>(alreadyRecruitedPersonIDs.size());
    }

    // The hall's red dot, asked with the window closed: the candidates
    // waiting plus those regrown since the due stamp (whole cooling periods)
    // reach the maximum of the configured table. True with no candidate
    // pending, and true (after an error line) without a table or with a
    // cooling time below 1.
    bool FaceTestIsFull() const;
    // Whole cooling periods from `stamp` to `now`, truncated toward zero
    // (negative while the stamp lies ahead); nothing, after an error line,
    // when the cooling time is below 1: the pool then counts as full.
    static std::optional<int64_t> CoolingPeriodsSince(int64_t stamp, int64_t now, int cooling);

    std::vector<int> alreadyRecruitedPersonIDs;  // one look id (0-15) per staff member
    int toBeInterviewedPersonCount = -1;         // -1: pool never filled
    int remainingRenewCount = 0;
    int64_t faceTestTimeStamp = -1;  // -1: no candidate pending
    int64_t renewTimeStamp = -1;     // -1: no cooldown
    bool faceTestTimeStampIsCooling = false;
    bool renewTimeStampIsCooling = false;
    int64_t renewFirstTimeStamp = -1;  // yyyyMMdd of today's grant; -1: none
    bool firstRennewFree = true;
};
