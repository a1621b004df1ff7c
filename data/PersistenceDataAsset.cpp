/*
 * Keeps the souvenir ad flags, growing a list whenever an id beyond its end is read or set.
 */
#include "data/PersistenceDataAsset.h"

#include <string>

#include "engine/core/Log.h"

void PersistenceDataAsset::Describe(engine::Fields<PersistenceDataAsset>& f) {
    f.Field("souIsSeeTriggerAdv", &PersistenceDataAsset::souIsSeeTriggerAdv);
    f.Field("souIsSeeAdv", &PersistenceDataAsset::souIsSeeAdv);
    f.Field("todaySeeAdCount", &PersistenceDataAsset::todaySeeAdCount, engine::Count());
}

bool PersistenceDataAsset::Pad(std::vector<bool>& list, int id) {
    if (id < 0) {
        engine::Log::Error("PersistenceDataAsset: negative souvenir id " + std::to_string(id));
        return false;
    }
    // Id 4 on a list of 2 grows it to 5, the new entries false.
    if (list.size() < static_cast<size_t>(id) + 1) list.resize(static_cast<size_t>(id) + 1, false);
    return true;
}

void PersistenceDataAsset::SetSouIsSeeAdvToFalse(int id) {
    // An entry past the end already reads as false, so nothing needs to grow.
    if (id >= 0 && static_cast<size_t>(id) < souIsSeeAdv.size()) souIsSeeAdv[id] = false;
}
