#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "level/LevelSceneMananger.h"

// Hebei's level manager: the keeper of the city's one saved record, the
// "usedNum" list of its level text. Elements 0..n-2 are the restaurant's
// customers still to serve (indices 0..4, in stored order); the last one is
// the five-visit find's marker: 5 before the first find, p + 6 once p of its
// five items were found.
class LevelSceneMananger_HB : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<LevelSceneMananger_HB>& f);

    static constexpr const char* kRecordKey = "usedNum";
    // The list readers use while no record exists; never written.
    static const std::vector<int> kNoRecord;
    static constexpr int kCustomers = 5;
    static constexpr int kNoFind = 5;
    static constexpr int kFindBase = 6;

    // The find's progress p (0..5): 0 without a record.
    int GetData() const;
    // The record's list, read afresh; kNoRecord when there is none, or when
    // the stored list is not one a writer makes (1 to 6 integers, customers
    // unique in 0..4, the last 5 or 7..11): readers index arrays by it.
    std::vector<int> GetData1() const;
    // The list becomes the record, the level's copy of its text is read
    // again; the save model keeps it.
    void SetData1(const std::vector<int>& list);

    // The checks GetData1 makes, for a list as it was stored.
    static bool IsRecord(const std::vector<int>& list);
    static bool HasNoRecord(const std::vector<int>& list);
};
