#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonValue.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Graphic;
class SpriteRenderer;
class UiRect;
struct Rect;
struct Texture;
}  // namespace engine

namespace pxdetail {

template <class T>
concept TextLike = std::is_convertible_v<const T&, std::string_view>;

// The text of a loosely typed value, as the game's logs and joins show it:
// texts as they are, booleans "True"/"False", numbers in their shortest
// round-trip form, scene objects by name.
template <class T>
std::string ToText(const T& v) {
    if constexpr (TextLike<T>) {
        return std::string(std::string_view(v));
    } else if constexpr (std::is_same_v<T, bool>) {
        return v ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, r.ptr);
    } else if constexpr (std::is_convertible_v<const T&, const engine::Node*>) {
        const engine::Node* n = v;
        return n ? n->Name() : "null";
    } else if constexpr (std::is_convertible_v<const T&, const engine::Component*>) {
        const engine::Component* c = v;
        return c ? c->Name() : "null";
    } else if constexpr (std::is_same_v<T, engine::JsonValue>) {
        return v.ToText();
    } else {
        static_assert(sizeof(T) == 0, "no text form for this type");
        return {};
    }
}

template <class C>
engine::Node* NodeOf(C* c) {
    if constexpr (std::is_base_of_v<engine::Node, C>)
        return c;
    else
        return c->GetNode();
}

}  // namespace pxdetail

// Text comparisons FindChildRecursion can use. The culture-aware kinds of the
// design compare like the ordinal ones: object names are not localized.
enum class StringComparison {
    CurrentCulture,
    CurrentCultureIgnoreCase,
    InvariantCulture,
    InvariantCultureIgnoreCase,
    Ordinal,
    OrdinalIgnoreCase,
};

// The game's static utilities: visibility, delayed calls, logging, forgiving
// conversions, transform and colour setters, item ids, formatting, random
// list operations and the JSON form of lists and dictionaries. Main thread
// only: several functions share static scratch values.
class PXUtils {
public:
    // ---- fields -------------------------------------------------------------
    static inline const engine::Color alpha0Color{1, 1, 1, 0};
    static inline const engine::Color alpha1Color{1, 1, 1, 1};
    static inline const engine::Color alphaHalfColor{0.5f, 0.5f, 0.5f, 1};
    static inline engine::Color alphaFullColor{1, 1, 1, 1};  // GetAlphaColor(a) writes its alpha
    static inline engine::Vec3 mLocalPos{};                  // scratch of the single-axis setters

    static inline const char* const strChnNames = "零一二三四五六七八九";
    static inline const char* const strDanwei = "个十百千";
    static constexpr int timeType_YYMMDD = 0;
    static constexpr int timeType_HHMMSS = 1;

    static constexpr bool IsAndroid = true;
    static constexpr bool IsEditor = false;
    static constexpr bool IsiOS = false;
    static constexpr bool IsStandaloneWindows = false;

    // ---- visibility: only the object's own flag counts ---------------------
    static engine::Node* Show(engine::Node* obj);
    static engine::Node* Hide(engine::Node* obj);
    template <class C>
    requires std::is_base_of_v<engine::Component, C>
    static C* Show(C* component) {
        Show(component->GetNode());
        return component;
    }
    template <class C>
    requires std::is_base_of_v<engine::Component, C>
    static C* Hide(C* component) {
        Hide(component->GetNode());
        return component;
    }

    // A tween of a private float from 0 to 1 on scaled time, used as a delayed
    // call; durations of 0.01 s or less become 0.01 s.
    static engine::Tween TimeTween(float duration = 0, std::function<void()> onStart = {},
                                   std::function<void()> onComplete = {});

    // ---- logging -------------------------------------------------------------
    template <class T>
    static void DLog(const T& o) {
        engine::Log::Info("log>>>>>>>>>>>>>>>>>>:" + pxdetail::ToText(o));
    }
    template <class T>
    static void ELog(const T& o) {
        engine::Log::Error("Error>>>>>>>>>>>:" + pxdetail::ToText(o));
    }
    static void DLog(const std::vector<engine::Node*>& objs);
    // An int array (a vector of ints goes to the list form below).
    static void DLog(std::span<const int> values);
    template <size_t N>
    static void DLog(const int (&values)[N]) {
        DLog(std::span<const int>(values, N));
    }
    static void DLog(const std::map<int, std::vector<int>>& dic);
    template <class T>
    static void DLog(const std::vector<T>& list) {
        std::string line = "List Value >>>>>>>>:";
        for (const T& item : list) line += pxdetail::ToText(item) + "  ";
        engine::Log::Info(line);
    }

    // ---- conversions from dictionaries of the general JSON reader -----------
    // A missing key or a null value gives the default without a log; an error
    // gives a warning and the fallback. Nothing is raised.
    static std::string DicToString(const engine::JsonValue& dic, std::string_view key,
                                   std::string defaultValue = "");
    static int DicToInt(const engine::JsonValue& dic, std::string_view key, int defaultValue = 0);
    static float DicToFloat(const engine::JsonValue& dic, std::string_view key,
                            float defaultValue = 0);
    static int64_t DicToLong(const engine::JsonValue& dic, std::string_view key,
                             int64_t defaultValue = 0);
    static bool DicToBool(const engine::JsonValue& dic, std::string_view key,
                          bool defaultValue = false);
    // The member when it is an object (a list), else nullptr; points into dic.
    static const engine::JsonValue* DicToDic(const engine::JsonValue& dic, std::string_view key);
    static const engine::JsonValue* DicToList(const engine::JsonValue& dic, std::string_view key);

    // The same over a hashtable of loose values, converted directly to the
    // target type (no feature calls them).
    static std::string HashtableToString(const engine::JsonValue& table, std::string_view key,
                                         std::string defaultValue = "");
    static int HashtableToInt(const engine::JsonValue& table, std::string_view key,
                              int defaultValue = 0);
    static float HashtableToFloat(const engine::JsonValue& table, std::string_view key,
                                  float defaultValue = 0);
    static int64_t HashtableToLong(const engine::JsonValue& table, std::string_view key,
                                   int64_t defaultValue = 0);
    static bool HashtableToBool(const engine::JsonValue& table, std::string_view ket,
                                bool defaultValue = false);

    // ---- conversions from text: 0 (false) and a warning on a bad text ------
    static int StringToInt(std::string_view s);
    static int64_t StringTolong(std::string_view s);
    static uint32_t StringToUInt(std::string_view s);
    // "." as the decimal point, "," groups and an exponent allowed, whatever
    // the device's language.
    static float StringToFloat(std::string_view s);
    static double StringToDouble(std::string_view s);
    // True only for exactly "1", "true" or "True".
    static bool StringToBool(std::string_view s);

    // Split at every splitStr (one character; a text separator uses its first
    // one). One trailing separator is allowed; any bad piece gives none.
    static std::optional<std::vector<int>> StringToIntArr(std::string_view str, char splitStr);
    static std::optional<std::vector<int>> StringToIntArr(std::string_view str,
                                                          std::string_view splitStr);
    static std::optional<std::vector<float>> StringToFloatArr(std::string_view str, char splitStr);
    static std::optional<std::vector<float>> StringToFloatArr(std::string_view str,
                                                              std::string_view splitStr);
    static std::optional<std::vector<int64_t>> StringToLongArr(std::string_view str, char splitStr);
    static std::optional<std::vector<int64_t>> StringToLongArr(std::string_view str,
                                                               std::string_view splitStr);
    // Splits at every match of the regular expression splitStr, ignoring case.
    static std::vector<std::string> StringToStringArr(std::string_view str,
                                                      std::string_view splitStr);
    // Code of the first character; 63 ("?") outside ASCII.
    static int stringToAscII(std::string_view str);
    static int BoolToInt(bool b) { return b ? 1 : 0; }
    static bool IntToBool(int n) { return n != 0; }

    // ---- transform setters: act on the object and return the argument ------
    template <class C>
    static C* LocalPosition(C* c, engine::Vec3 v) {
        pxdetail::NodeOf(c)->SetLocalPosition(v);
        return c;
    }
    template <class C>
    static engine::Vec3 GetLocalPosition(C* c) {
        return pxdetail::NodeOf(c)->LocalPosition();
    }
    template <class C>
    static C* SetLocalPositionToIdentity(C* c) {
        return LocalPosition(c, engine::Vec3{});
    }
    template <class C>
    static C* SetLocalPositionX(C* c, float x) {
        return SetAxes(c, &x, nullptr, nullptr);
    }
    template <class C>
    static C* SetLocalPositionY(C* c, float y) {
        return SetAxes(c, nullptr, &y, nullptr);
    }
    template <class C>
    static C* SetLocalPositionZ(C* c, float z) {
        return SetAxes(c, nullptr, nullptr, &z);
    }
    template <class C>
    static C* SetLocalPositionXY(C* c, float x, float y) {
        return SetAxes(c, &x, &y, nullptr);
    }
    template <class C>
    static C* SetLocalPositionXZ(C* c, float x, float z) {
        return SetAxes(c, &x, nullptr, &z);
    }
    template <class C>
    static C* SetLocalPositionYZ(C* c, float y, float z) {
        return SetAxes(c, nullptr, &y, &z);
    }
    template <class C>
    static C* SetLocalPositionXYZ(C* c, float x, float y, float z) {
        return SetAxes(c, &x, &y, &z);
    }
    template <class C>
    static C* SetLocalRotateZ(C* c, float z) {
        engine::Node* n = pxdetail::NodeOf(c);
        engine::Vec3 e = n->LocalEulerAngles();
        e.z = z;
        n->SetLocalEulerAngles(e);
        return c;
    }
    static engine::UiRect* SetRectTransX(engine::UiRect* rt, float x);
    static engine::UiRect* SetSizeDeltaX(engine::UiRect* rt, float x);
    static engine::UiRect* SetSizeDeltaY(engine::UiRect* rt, float y);
    static engine::Vec3 ToV3(engine::Vec2 v2, float z = 0) { return {v2.x, v2.y, z}; }
    static engine::Vec2 ToV2(engine::Vec3 v3) { return {v3.x, v3.y}; }

    // ---- colour ----------------------------------------------------------------
    static engine::Color GetAlphaColor(float a);
    static engine::Color GetAlphaColor(float r, float g, float b, float a);
    static engine::Color SetAlphaColor(engine::Color color, float a);
    static engine::Graphic* SetAlpha(engine::Graphic* image, float a);
    static engine::SpriteRenderer* Alpha(engine::SpriteRenderer* spriteRenderer, float a);

    // ---- item ids: souvenirs 15 per city, special products 8 ------------------
    static int ConvertToAbsoluteID(int id, int levelID, bool isAchieve);
    static int ConvertToRelativeID(int id, int levelID, bool isAchieve);
    static std::vector<int>& ConvertToAbsoluteID(std::vector<int>& list, int levelID,
                                                 bool isAchieve);
    static std::vector<int>& ConvertToRelativeID(std::vector<int>& list, int levelID,
                                                 bool isAchieve);
    // The city of an absolute id; none (after the error log) for a negative id,
    // so that a bad id is never taken for the first city.
    static std::optional<int> BaseRelativeIDGetCityID(int id, bool isAchieve);

    // ---- hierarchy and geometry ------------------------------------------------
    template <class C>
    static std::string GetPath(C* t) {
        return pxdetail::NodeOf(t)->Path();
    }
    static engine::Node* FindChildRecursion(
        engine::Node* tfParent, std::string_view name,
        StringComparison stringComparison = StringComparison::Ordinal);
    // Degrees counter-clockwise from up: 0 up, 90 left, 180 down, 270 right.
    static float ReturnAngByTowPos(engine::Vec3 v1, engine::Vec3 v2);
    static engine::Vec3 GetPosToRotatingForAng(engine::Vec3 parentPos, engine::Vec3 nowPosition,
                                               float ang);
    static float GetLengthForTwoPosition(engine::Vec3 bv, engine::Vec3 ev);
    static float GetTimeFromTwoPosBaseSpeed(engine::Vec3 bv, engine::Vec3 ev, float speed);

    // ---- screen capture ----------------------------------------------------------
    // Reads `rect` of the screen as last drawn and writes it as PNG to
    // fileName (a full path). Without a window backend nothing is captured:
    // a log line, no file and null.
    static std::shared_ptr<engine::Texture> Screenshot(const engine::Camera* camera,
                                                       const engine::Rect& rect,
                                                       std::string_view fileName);

    // ---- number, date and text formatting -----------------------------------
    static std::string ConventUnits_K(int value);
    static std::string ConventUnits_K_1(int value);
    static std::string ConventUnits_W(int value);
    // Chinese reading of a text of up to 12 decimal digits; "--" if longer.
    static std::string ChineseCapital(std::string_view s);
    static std::string AddRichColor(std::string_view str, std::string_view color);
    static std::string ConventUnits_Time(int value);
    static int64_t GetNowTimeMilliseconds();
    // The device's local date and time.
    static std::string GetNowTimeDate(std::string_view format);
    static std::string GetNowTimeDate(int type);
    static int64_t NormalTimeToMs(int64_t day, int64_t hour, int64_t min, int64_t s, int64_t ms);
    // One part of a duration: "day", "hour", "min", "s", else milliseconds.
    static int64_t MsTimeToNomal(int64_t msValue, std::string_view timeUnit);
    static std::string MsTimeToMin_S_Ms(int64_t msValue);
    static std::string InsertStr(std::string_view strobj, std::string_view flage);
    template <class T>
    static std::string CommaListToString(const std::vector<T>& list) {
        std::string out;
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) out += ',';
            out += pxdetail::ToText(list[i]);
        }
        return out;
    }

    // ---- lists ------------------------------------------------------------------
    // Swaps element 0 with an engine-random one, once per element. Not a
    // uniform shuffle; placements and mini-games rely on exactly this.
    template <class T>
    static std::vector<T>& ShuffleList(std::vector<T>& list) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i) {
            int j = engine::Random::Int(0, n);
            std::iter_swap(list.begin(), list.begin() + j);
        }
        return list;
    }
    // `count` elements of a shuffled copy; a count not below the list's
    // length gives the list unshuffled, with a warning.
    template <class T>
    static std::vector<T> GetRandomChilds(const std::vector<T>& list, int count) {
        if (count < 0) count = 0;
        if (static_cast<size_t>(count) >= list.size()) {
            engine::Log::Warning("获取数量大于List数量 返回原List！");
            return list;
        }
        std::vector<T> copy = list;
        ShuffleList(copy);
        copy.resize(static_cast<size_t>(count));
        return copy;
    }
    static void SetNormalIntListValue(std::vector<int>& list, int count);
    static int GetFirstNumIndexInList(const std::vector<int>& a, int num);
    static std::vector<int>& InsertSort(std::vector<int>& list);
    template <class Seq, class F>
    static Seq& ForEach(Seq& selfArray, F&& action) {
        for (auto& item : selfArray) action(item);
        return selfArray;
    }

    // ---- JSON wrappers of lists and dictionaries -------------------------------
    template <class... Ts>
    struct Serialization;

    template <class T>
    static std::string ListToJson(const std::vector<T>& list) {
        return engine::ToJson(Serialization<T>(list));
    }
    // The list of {"target": [...]}; malformed text gives an empty list and a
    // warning.
    template <class T>
    static std::vector<T> ListFromJson(std::string_view str) {
        Serialization<T> s;
        if (engine::JsonStatus st = engine::FromJson(str, s); !st) {
            engine::Log::Warning("ListFromJson:" + st.error);
            return {};
        }
        return s.ToList();
    }
    template <class Map>
    static std::string DicToJson(const Map& dic) {
        using S = Serialization<typename Map::key_type, typename Map::mapped_type>;
        return engine::ToJson(S(dic));
    }
    // The dictionary of {"keys": [...], "values": [...]}: the first n pairs,
    // n the shorter length. A repeated key keeps its first value (warning);
    // malformed text gives an empty dictionary and a warning.
    template <class K, class V>
    static std::map<K, V> DicFromJson(std::string_view str) {
        Serialization<K, V> s;
        if (engine::JsonStatus st = engine::FromJson(str, s); !st) {
            engine::Log::Warning("DicFromJson:" + st.error);
            return {};
        }
        return s.ToDictionary();
    }

private:
    template <class C>
    static C* SetAxes(C* c, const float* x, const float* y, const float* z) {
        engine::Node* n = pxdetail::NodeOf(c);
        mLocalPos = n->LocalPosition();
        if (x) mLocalPos.x = *x;
        if (y) mLocalPos.y = *y;
        if (z) mLocalPos.z = *z;
        n->SetLocalPosition(mLocalPos);
        return c;
    }
};

template <class T>
struct PXUtils::Serialization<T> {
    static void Describe(engine::Fields<Serialization>& f) {
        f.Field("target", &Serialization::target);
    }
    Serialization() = default;
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
    const std::vector<T>& ToList() const { return target; }

    std::vector<T> target;
};

template <class TKey, class TValue>
struct PXUtils::Serialization<TKey, TValue> {
    static void Describe(engine::Fields<Serialization>& f) {
        f.Field("keys", &Serialization::keys);
        f.Field("values", &Serialization::values);
    }
    Serialization() = default;
    template <class Map>
    explicit Serialization(const Map& dic) : target(dic.begin(), dic.end()) {
        // Pairs in the argument's own enumeration order.
        for (const auto& [k, v] : dic) {
            keys.push_back(k);
            values.push_back(v);
        }
    }
    const std::map<TKey, TValue>& ToDictionary() const { return target; }

    void OnAfterDeserialize() {
        target.clear();
        const size_t n = keys.size() < values.size() ? keys.size() : values.size();
        for (size_t i = 0; i < n; ++i) {
            if (!target.emplace(keys[i], values[i]).second)
                engine::Log::Warning("DicFromJson:重复的键 " + pxdetail::ToText(keys[i]) +
                                     "，保留第一个值");
        }
    }

    std::vector<TKey> keys;
    std::vector<TValue> values;
    std::map<TKey, TValue> target;  // not serialized
};
