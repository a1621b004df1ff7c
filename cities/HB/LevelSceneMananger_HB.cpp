/*
 * Reads and writes the city's record as one integer list. Readers go through GetData1, which swaps
 * a missing or malformed list for kNoRecord, so what they get is either a checked record or that
 * marker list. For example, {0, 3, 9} means customers 0 and 3 are still to serve and three items
 * are found.
 */
#include "cities/HB/LevelSceneMananger_HB.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/LevelInfoStore.h"

void LevelSceneMananger_HB::Describe(engine::Fields<LevelSceneMananger_HB>& f) {
    f.Base<LevelSceneMananger>();
}

const std::vector<int> LevelSceneMananger_HB::kNoRecord = {-1, -1};

bool LevelSceneMananger_HB::IsRecord(const std::vector<int>& list) {
    if (list.empty() || list.size() > kCustomers + 1) return false;
    const int last = list.back();
    // The value 6 is refused: no progress is written as 5, so counted finds start at 7.
    if (last != kNoFind && (last < kFindBase + 1 || last > kFindBase + kCustomers)) return false;
    std::vector<bool> seen(kCustomers, false);
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        const int c = list[i];
        if (c < 0 || c >= kCustomers || seen[static_cast<size_t>(c)]) return false;
        seen[static_cast<size_t>(c)] = true;
    }
    return true;
}

bool LevelSceneMananger_HB::HasNoRecord(const std::vector<int>& list) {
    // A list that passes IsRecord cannot hold -1, so finding it means kNoRecord.
    return std::find(list.begin(), list.end(), -1) != list.end();
}

std::vector<int> LevelSceneMananger_HB::GetData1() const {
    std::optional<std::vector<int>> stored = LevelInfoStore::GetIntList(levelID, kRecordKey);
    if (!stored) return kNoRecord;
    if (!IsRecord(*stored)) {
        std::string shown;
        for (int v : *stored) shown += (shown.empty() ? "" : ",") + std::to_string(v);
        engine::Log::Error("河北关卡记录不合规，按无记录处理 usedNum:[" + shown + "]");
        return kNoRecord;
    }
    return *stored;
}

int LevelSceneMananger_HB::GetData() const {
    const std::vector<int> list = GetData1();
    if (HasNoRecord(list)) return 0;
    const int last = list.back();
    return last == kNoFind ? 0 : last - kFindBase;
}

void LevelSceneMananger_HB::SetData1(const std::vector<int>& list) {
    // Stored without a check: a list IsRecord refuses would read back as no record. The write must
    // precede ReadData, which reads the text again.
    LevelInfoStore::SetIntList(levelID, kRecordKey, list);
    ReadData();
}

QV_COMPONENT(LevelSceneMananger_HB);
