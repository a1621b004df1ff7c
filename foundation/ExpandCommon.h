#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/render/SpriteAtlas.h"

// Random reorderings and draws over lists, list comparisons and a few text
// helpers. "Engine random" is the engine's shared generator; ListRandom uses
// a fresh generator seeded from the clock, as the design keeps them apart.
class ExpandCommon {
public:
    // Reorders in place: for each index i, swaps with a clock-seeded draw in
    // [0, length - 2] when it differs from i. The last position is never
    // drawn. Callers rely on this exact order.
    template <class T>
    static std::vector<T>& ListRandom(std::vector<T>& sources) {
        engine::RandomGenerator rng = engine::RandomGenerator::FromClock();
        const int n = static_cast<int>(sources.size());
        for (int i = 0; i < n; ++i) {
            const int j = rng.Int(0, n - 1);
            if (j != i) std::iter_swap(sources.begin() + i, sources.begin() + j);
        }
        return sources;
    }

    // Weighted pick of an index of the weight list over a bag of 100 slots:
    // index i gets one slot for each whole k < w_i × 100 (single precision).
    // Weights that leave fewer than 100 slots draw within the bag (warning);
    // with no slot at all the answer is 0, or -1 for an empty list.
    static int RadomForProbability(const std::vector<float>& _probabilityList);
    // The slot bag of the last RadomForProbability, reused by every call.
    static inline std::vector<int> _findList;

    // Grows the list to _stuffCount with copies of engine-random elements.
    template <class T>
    static std::vector<T>& RadomStuff(std::vector<T>& _sourceList, int _stuffCount,
                                      bool _is_upset = true) {
        if (_sourceList.empty() && _stuffCount > 0) {
            engine::Log::Warning("RadomStuff:列表为空，无法填充");
            return _sourceList;
        }
        while (static_cast<int>(_sourceList.size()) < _stuffCount) {
            const int j = engine::Random::Int(0, static_cast<int>(_sourceList.size()));
            T copy = _sourceList[static_cast<size_t>(j)];
            _sourceList.push_back(std::move(copy));
        }
        if (_is_upset) ListRandom(_sourceList);
        return _sourceList;
    }

    // Replaces the content by _RemoveCount engine-random draws (with
    // repetition) from the old content.
    template <class T>
    static std::vector<T>& RadomRemove(std::vector<T>& _sourceList, int _RemoveCount,
                                       bool _is_upset = true) {
        std::vector<T> old = std::move(_sourceList);
        _sourceList.clear();
        if (old.empty() && _RemoveCount > 0) {
            engine::Log::Warning("RadomRemove:列表为空，无法抽取");
            return _sourceList;
        }
        for (int i = 0; i < _RemoveCount; ++i)
            _sourceList.push_back(
                old[static_cast<size_t>(engine::Random::Int(0, static_cast<int>(old.size())))]);
        if (_is_upset) ListRandom(_sourceList);
        return _sourceList;
    }

    // Draws from the source after removing the elements named by
    // _interfereList (indices into the shrinking working list). Without
    // repetition it returns distinct elements in draw order; when fewer
    // distinct elements exist than asked for, it returns all of them (warning).
    template <class T>
    static std::vector<T> RadomRemoveBackNew(const std::vector<T>& _sourceList, int _RemoveCount,
                                             const std::vector<int>& _interfereList,
                                             bool _is_chongfu = false, bool _is_upset = true) {
        std::vector<T> work = _sourceList;
        for (int x : _interfereList) {
            if (x < 0 || static_cast<size_t>(x) >= work.size()) {
                engine::Log::Warning("RadomRemoveBackNew:排除下标越界 " + std::to_string(x));
                continue;
            }
            auto first = std::find(work.begin(), work.end(), work[static_cast<size_t>(x)]);
            work.erase(first);
        }
        return DrawFrom(work, _RemoveCount, _is_chongfu, _is_upset, "RadomRemoveBackNew");
    }

    // As RadomRemoveBackNew over a pool in which each remaining element occurs
    // once per remaining entry of the weight list; none for an empty pool.
    template <class T, class W>
    static std::optional<std::vector<T>> RadomRemoveBackNewForGL(
        const std::vector<T>& _sourceList, int _RemoveCount, const std::vector<int>& _interfereList,
        const std::vector<W>& _GLList, bool _is_chonfu = false, bool _is_upset = true) {
        std::vector<T> work = _sourceList;
        std::vector<W> weights = _GLList;
        for (int x : _interfereList) {
            const auto at = static_cast<size_t>(x);
            if (x < 0 || at >= work.size() || at >= weights.size()) {
                engine::Log::Warning("RadomRemoveBackNewForGL:排除下标越界 " + std::to_string(x));
                continue;
            }
            work.erase(work.begin() + x);
            weights.erase(weights.begin() + x);
        }
        std::vector<T> pool;
        if (!weights.empty())
            for (const T& e : work)
                for (size_t k = 0; k < weights.size(); ++k) pool.push_back(e);
        if (pool.empty()) return std::nullopt;
        return DrawFrom(pool, _RemoveCount, _is_chonfu, _is_upset, "RadomRemoveBackNewForGL");
    }

    // _fingerCount distinct engine-random picks in pick order; the source is
    // unchanged. Asking for more than the list holds gives them all (warning).
    // With _is_CF: _fingerCount draws with repetition from what was not picked.
    template <class T>
    static std::vector<T> GetFingerCountInOneList(const std::vector<T>& _sourcesList,
                                                  int _fingerCount, bool _is_CF = false,
                                                  bool _issetup = true) {
        std::vector<T> work = _sourcesList;
        int picks = _fingerCount;
        if (picks > static_cast<int>(work.size())) {
            engine::Log::Warning("GetFingerCountInOneList:数量大于列表长度，返回全部 " +
                                 std::to_string(work.size()));
            picks = static_cast<int>(work.size());
        }
        std::vector<T> picked;
        for (int i = 0; i < picks; ++i) {
            const int j = engine::Random::Int(0, static_cast<int>(work.size()));
            picked.push_back(work[static_cast<size_t>(j)]);
            work.erase(work.begin() + j);
        }
        if (_is_CF) return RadomRemove(work, _fingerCount, _issetup);
        return picked;
    }

    // Same elements in the same order (info log "正向一样！").
    template <class T>
    static bool CompareZ(const std::vector<T>& _sourse, const std::vector<T>& _point) {
        if (_point.size() < _sourse.size()) return false;
        for (size_t i = 0; i < _sourse.size(); ++i)
            if (!(_point[i] == _sourse[i])) return false;
        engine::Log::Info("正向一样！");
        return true;
    }
    // _point is _sourse reversed (info log "反向一样！").
    template <class T>
    static bool CompareF(const std::vector<T>& _sourse, const std::vector<T>& _point) {
        const size_t n = _sourse.size();
        if (_point.size() < n) return false;
        for (size_t k = 0; k < n; ++k)
            if (!(_point[k] == _sourse[n - 1 - k])) return false;
        engine::Log::Info("反向一样！");
        return true;
    }

    // The text between the first s1 and the next s2 after it; "" (warning)
    // when either is missing.
    static std::string Search_string(std::string_view s, std::string_view s1, std::string_view s2);

    // Every sprite of the atlas, in the atlas' order.
    static void DealWithSpriteAltasOrder(std::vector<engine::SpritePtr>& _sps,
                                         const engine::SpriteAtlas* _altas, bool isNew = false);

    // A byte count as text: B, then K, M, G and T with two decimals.
    static std::string GetFileSize(int64_t size);

private:
    template <class T>
    static std::vector<T> DrawFrom(const std::vector<T>& pool, int count, bool repeat, bool upset,
                                   const char* who) {
        std::vector<T> out;
        if (count <= 0) return out;
        if (pool.empty()) {
            engine::Log::Warning(std::string(who) + ":可抽取的元素为空");
            return out;
        }
        const int n = static_cast<int>(pool.size());
        if (repeat) {
            for (int i = 0; i < count; ++i)
                out.push_back(pool[static_cast<size_t>(engine::Random::Int(0, n))]);
        } else {
            // Only as many distinct elements as exist can be drawn.
            std::vector<T> distinct;
            for (const T& e : pool)
                if (std::find(distinct.begin(), distinct.end(), e) == distinct.end())
                    distinct.push_back(e);
            size_t want = static_cast<size_t>(count);
            if (distinct.size() < want) {
                engine::Log::Warning(std::string(who) + ":不重复的元素只有 " +
                                     std::to_string(distinct.size()) + " 个，少于所需的 " +
                                     std::to_string(count) + " 个");
                want = distinct.size();
            }
            while (out.size() < want) {
                const T& e = pool[static_cast<size_t>(engine::Random::Int(0, n))];
                if (std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
            }
        }
        if (upset) ListRandom(out);
        return out;
    }
};
