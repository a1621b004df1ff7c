#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "foundation/TemplateSpawn.h"

// The row at `index` of a window's list of rows kept for reuse; a position
// the list has no live row for yet gets a new one from the template `key`
// under `parent`, at scale 1. Null, after the spawn's error line, when the
// template cannot make one.
template <class T>
T* ReusedRow(std::vector<engine::Handle<T>>& rows, size_t index, std::string_view owner,
             const std::string& key, engine::Node* parent, std::string_view what) {
    if (index < rows.size())
        if (T* row = rows[index].Get()) return row;
    T* row = SpawnTemplate<T>(owner, key, parent, what);
    if (!row) return nullptr;
    row->GetNode()->SetLocalScale({1, 1, 1});
    if (index < rows.size())
        rows[index] = row;
    else
        rows.push_back(row);
    return row;
}
