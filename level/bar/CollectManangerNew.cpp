/*
 * Turns a city's configuration row into hidden items on show. InitLevelData first resets every
 * group, then draws configuration rows by weight, hands each drawn row's quantity to the group of
 * its product, and lets the groups show themselves. The draw yields row numbers, not product ids;
 * specialID translates them.
 */
#include "level/bar/CollectManangerNew.h"

#include <algorithm>
#include <string>

#include "data/CFGMananger.h"
#include "data/LevelInfoCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"

void CollectManangerNew::Describe(engine::Fields<CollectManangerNew>& f) {
    using C = CollectManangerNew;
    f.Field("groups", &C::groups);
    f.Field("collectSprite", &C::collectSprite);
    f.Field("collectScaleShowValue", &C::collectScaleShowValue);
    f.Field("collectScaleMaxValue", &C::collectScaleMaxValue);
    f.Field("collectScaleMinValue", &C::collectScaleMinValue);
}

using engine::Log;

void CollectManangerNew::InitLevelData(std::string_view name) {
    for (size_t t = 0; t < groups.size(); ++t) {
        CollectItemGroup* group = groups[t].Get();
        if (!group || group->itemGroups.empty()) {
            // Authored data is broken here: leave the rest as authored.
            Log::Error("CollectManangerNew: 第 " + std::to_string(t) + " 组没有藏匿点，停止放置");
            return;
        }
        // The group's index becomes its product id, so the order of groups must match the order of
        // collectSprite and the ids in the configuration.
        group->Init(false, static_cast<int>(t));
    }
    if (groups.empty()) return;

    CFGMananger* cfg = CFGMananger::Instance();
    LevelInfoCFG* row = cfg ? cfg->GetLevelInfo(name) : nullptr;
    collectResult.clear();
    nowRandSpecialCount = 0;
    if (row) {
        const int n = engine::Random::Int(row->minSpecialCount, row->maxSpecialCount);
        nowRandSpecialCount = n;

        // Each type goes into the bag as often as its weight says. Weights {2, 1} with types {0,
        // 1} give the bag {0, 0, 1}, so type 0 is twice as likely on the first draw.
        std::vector<int> bag;
        for (size_t k = 0; k < row->speicalWeight.size(); ++k) {
            if (k >= row->specialTypeID.size()) {
                Log::Error("CollectManangerNew: specialTypeID 缺少第 " + std::to_string(k) + " 项");
                break;
            }
            for (int w = 0; w < row->speicalWeight[k]; ++w) bag.push_back(row->specialTypeID[k]);
        }
        PXUtils::ShuffleList(bag);

        for (int d = 0; d < n; ++d) {
            if (bag.empty()) {
                Log::Error("CollectManangerNew: 抽取数量 " + std::to_string(n) + " 超过权重总数");
                break;
            }
            const int drawn =
                bag[static_cast<size_t>(engine::Random::Int(0, static_cast<int>(bag.size())))];
            collectResult.push_back(drawn);
            // One copy leaves the bag with each draw, so a type can be drawn at most as often as
            // its weight: from {0, 0, 1}, two draws may give {0, 0} but never {1, 1}.
            bag.erase(std::find(bag.begin(), bag.end(), drawn));
        }
        std::sort(collectResult.begin(), collectResult.end());

        for (int r : collectResult) {
            if (r < 0 || r >= static_cast<int>(row->specialID.size()) ||
                r >= static_cast<int>(row->specialCount.size())) {
                Log::Error("CollectManangerNew: 配置行 " + std::to_string(r) + " 不存在");
                continue;
            }
            // For a drawn row r = 2 with specialID[2] = 5 and specialCount[2] = 4, group 5
            // receives the quantity 4.
            const int product = row->specialID[static_cast<size_t>(r)];
            if (product < 0 || product >= static_cast<int>(groups.size())) {
                Log::Error("CollectManangerNew: 没有特产组 " + std::to_string(product));
                continue;
            }
            groups[static_cast<size_t>(product)]->AddSpecialCountList(
                row->specialCount[static_cast<size_t>(r)]);
        }
    } else {
        // No row: nothing is drawn, every product still shows once.
        Log::Error("CollectManangerNew: 没有关卡配置 " + std::string(name));
    }

    // The handles are used unchecked because the first loop returned if a group was missing. The
    // drawn items must be shown before the defaults, since DeaufltShow depends on the isFlash that
    // ShowCollectItem sets.
    for (const auto& g : groups) g->ShowCollectItem();
    for (const auto& g : groups) g->DeaufltShow();
}

engine::SpritePtr CollectManangerNew::BaseIdGetCollectSprite(int id) const {
    if (id < 0 || id >= static_cast<int>(collectSprite.size())) {
        Log::Error("CollectManangerNew: 没有特产图片 " + std::to_string(id));
        return nullptr;
    }
    return collectSprite[static_cast<size_t>(id)];
}

QV_COMPONENT(CollectManangerNew);
