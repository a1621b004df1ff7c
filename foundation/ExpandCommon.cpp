/*
 * Gathers unrelated helpers: a weighted random pick, a text search between markers, a sprite list
 * copy and a file size text.
 */
#include "foundation/ExpandCommon.h"

#include <cstdio>

int ExpandCommon::RadomForProbability(const std::vector<float>& _probabilityList) {
    // The list holds one entry per slot, each the index of its probability, and is refilled on
    // every call.
    _findList.clear();
    for (size_t i = 0; i < _probabilityList.size(); ++i) {
        // Single precision on purpose: 0.15 gives 16 slots, 0.3 gives 31.
        const float slots = _probabilityList[i] * 100.0f;
        for (int k = 0; static_cast<float>(k) < slots; ++k)
            _findList.push_back(static_cast<int>(i));
    }
    ListRandom(_findList);
    const int size = static_cast<int>(_findList.size());
    if (size == 0) {
        engine::Log::Warning("RadomForProbability:概率列表没有任何槽位");
        // An empty list gives -1, while a list of zeros gives index 0.
        return _probabilityList.empty() ? -1 : 0;
    }
    if (size < 100)
        engine::Log::Warning("RadomForProbability:概率之和不足1，只有" + std::to_string(size) +
                             "个槽位");
    // Below 100 slots the draw covers just those present, so {0.5, 0.25} picks index 0 in 50 of 75
    // cases. Above 100, the shuffle decides which slots fall outside the draw.
    return _findList[static_cast<size_t>(engine::Random::Int(0, size < 100 ? size : 100))];
}

std::string ExpandCommon::Search_string(std::string_view s, std::string_view s1,
                                        std::string_view s2) {
    const size_t a = s.find(s1);
    if (a == std::string_view::npos) {
        engine::Log::Warning("Search_string:未找到起始文本");
        return {};
    }
    const size_t from = a + s1.size();
    // Searching after the first marker lets both markers be the same text; "id=42;" with "id=" and
    // ";" gives "42".
    const size_t b = s.find(s2, from);
    if (b == std::string_view::npos) {
        engine::Log::Warning("Search_string:未找到结束文本");
        return {};
    }
    return std::string(s.substr(from, b - from));
}

void ExpandCommon::DealWithSpriteAltasOrder(std::vector<engine::SpritePtr>& _sps,
                                            const engine::SpriteAtlas* _altas, bool isNew) {
    (void)isNew;
    if (!_altas) {
        engine::Log::Warning("DealWithSpriteAltasOrder:图集为空");
        // Clearing keeps the caller from going on with sprites of an earlier atlas.
        _sps.clear();
        return;
    }
    _sps = _altas->Sprites();
}

std::string ExpandCommon::GetFileSize(int64_t size) {
    char buf[64];
    if (size < 1024) return std::to_string(size) + "B";
    const double d = static_cast<double>(size);
    const char* unit = "T";
    double v = d / 1099511627776.0;
    // The unit is chosen before rounding: 1536 gives "1.50K", but 1048575 gives "1024.00K".
    if (size < 1048576) {
        v = d / 1024.0;
        unit = "K";
    } else if (size < 1073741824LL) {
        v = d / 1048576.0;
        unit = "M";
    } else if (size < 1099511627776LL) {
        v = d / 1073741824.0;
        unit = "G";
    }
    std::snprintf(buf, sizeof buf, "%.2f%s", v, unit);
    return buf;
}
