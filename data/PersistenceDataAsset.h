#pragma once

#include <vector>

#include "data/BaseLocalData.h"
#include "engine/json/Fields.h"

// Per-souvenir ad-hint flags, by absolute souvenir id, and today's ad count
// (save member "PersistenceDataAsset"). The flag lists grow on demand.
class PersistenceDataAsset : public BaseLocalData {
public:
    static void Describe(engine::Fields<PersistenceDataAsset>& f);

    // The getters pad the list with false up to `id` first, as the setters
    // do. A negative id is logged and reads false.
    bool GetSouIsSeeAdv(int id) { return Get(souIsSeeAdv, id); }
    bool GetSouIsSeeTriggerAdv(int id) { return Get(souIsSeeTriggerAdv, id); }
    void SetSouIsSeeAdv(int id) { Set(souIsSeeAdv, id); }
    void SetSouIsSeeTriggerAdv(int id) { Set(souIsSeeTriggerAdv, id); }
    // Never extends the list.
    void SetSouIsSeeAdvToFalse(int id);

    int GetTodaySeeAdCount() const { return todaySeeAdCount; }
    void SetTodaySeeAdCount(int count) { todaySeeAdCount = count; }
    void AddTodaySeeAdCount() { ++todaySeeAdCount; }

    std::vector<bool> souIsSeeTriggerAdv;  // the giver's ad watched, or the task done
    std::vector<bool> souIsSeeAdv;         // the items' ad watched
    int todaySeeAdCount = 0;

private:
    static bool Pad(std::vector<bool>& list, int id);
    static bool Get(std::vector<bool>& list, int id) { return Pad(list, id) && list[id]; }
    static void Set(std::vector<bool>& list, int id) {
        if (Pad(list, id)) list[id] = true;
    }
};
