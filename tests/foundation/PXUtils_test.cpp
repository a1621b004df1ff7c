/*
 * Checks the engine-facing and parsing half of the helpers: showing and hiding nodes, timed
 * callbacks, logging, conversions from JSON and text, transform and colour setters, item ids,
 * hierarchy search and plane geometry. The tests run in the engine fixture, which supplies frame
 * stepping and the captured log. Conversions are judged by two results together, the returned
 * value and whether a line was logged, because bad data and absent data can return the same
 * fallback. Tests that look for a fresh log line therefore clear the log first.
 */
#include "foundation/PXUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::JsonValue;
using engine::Node;
using engine::Vec3;

class PXUtilsTest : public qvtest::EngineTest {};

// A parse failure is reported here but does not stop the calling test, which goes on with whatever
// value the parser returned.
JsonValue Dic(std::string_view json) {
    auto r = JsonValue::Parse(json);
    EXPECT_TRUE(r.ok) << r.error;
    return r.value;
}

TEST_F(PXUtilsTest, ShowAndHideLookOnlyAtTheOwnFlag) {
    Node* parent = Node::Create("parent");
    Node* child = Node::Create("child", parent);
    parent->SetActive(false);
    EXPECT_EQ(PXUtils::Show(child), child);
    // The child's own flag is on although its parent is off, so it is still inactive in the
    // hierarchy. A helper that tested the hierarchy state instead would mix up these two cases.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    EXPECT_EQ(PXUtils::Hide(parent), parent);  // already off: nothing happens
    EXPECT_FALSE(parent->ActiveSelf());

    // Given a component, the helpers switch the node that owns it but return the component, so the
    // caller keeps its type when chaining.
    auto* sr = child->AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(PXUtils::Hide(sr), sr);
    EXPECT_FALSE(child->ActiveSelf());
    // Both flags are off by now, so the parent and the child must each be shown before the child
    // is active in the hierarchy.
    PXUtils::Show(parent);
    PXUtils::Show(sr);
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(PXUtilsTest, TimeTweenWaitsAtLeastOneHundredthOfGameTime) {
    // Zero and negative durations are raised to 0.01 s. The first step reaches 0.006 s and must
    // not complete the tween; the second reaches 0.012 s and must.
    for (float duration : {0.0f, -1.0f}) {
        int started = 0, completed = 0;
        PXUtils::TimeTween(
            duration, [&] { ++started; }, [&] { ++completed; });
        StepFrame(0.006);
        EXPECT_EQ(completed, 0) << duration;
        StepFrame(0.006);
        EXPECT_EQ(started, 1) << duration;
        EXPECT_EQ(completed, 1) << duration;
    }
}

TEST_F(PXUtilsTest, TimeTweenStandsStillAtTimeScaleZero) {
    int completed = 0;
    // The empty start callback must be accepted.
    engine::Tween t = PXUtils::TimeTween(0.5f, {}, [&] { ++completed; });
    engine::Time::SetTimeScale(0);
    StepSeconds(2);
    EXPECT_EQ(completed, 0);
    // A scale of zero only pauses the tween. It must stay active so that it can finish once time
    // runs again.
    EXPECT_TRUE(t.IsActive());
    engine::Time::SetTimeScale(1);
    StepSeconds(0.6);
    EXPECT_EQ(completed, 1);
}

TEST_F(PXUtilsTest, AFailingTweenCallbackIsLoggedAndFramesGoOn) {
    int later = 0;
    // The failing tween ends before the second one, so the second can only count if the exception
    // did not break the frame loop.
    PXUtils::TimeTween(0.1f, {}, [] { throw std::runtime_error("boom"); });
    PXUtils::TimeTween(0.2f, {}, [&] { ++later; });
    StepSeconds(0.5);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(log_.Contains("boom"));
}

TEST_F(PXUtilsTest, LogLinesHaveTheirPrefixesAndLevels) {
    PXUtils::DLog("hello");
    PXUtils::ELog(42);
    PXUtils::DLog(true);
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    // A list of nodes prints their names, with two spaces after each, the last one included.
    PXUtils::DLog(std::vector<Node*>{a, b});
    const int arr[] = {1, 2};
    PXUtils::DLog(arr);
    PXUtils::DLog(std::vector<int>{3, 4});
    // A map writes one line per entry, and the empty list for key 2 still gets its line with
    // nothing after the dashes.
    PXUtils::DLog(std::map<int, std::vector<int>>{{1, {5, 6}}, {2, {}}});

    std::vector<std::pair<engine::LogLevel, std::string>> expected = {
        {engine::LogLevel::Info, "log>>>>>>>>>>>>>>>>>>:hello"},
        {engine::LogLevel::Error, "Error>>>>>>>>>>>:42"},
        {engine::LogLevel::Info, "log>>>>>>>>>>>>>>>>>>:True"},
        {engine::LogLevel::Info, "List ObjName >>>>>>>>:a  b  "},
        {engine::LogLevel::Info, "Array Int Value::1  2  "},
        {engine::LogLevel::Info, "List Value >>>>>>>>:3  4  "},
        {engine::LogLevel::Info, "Key为----1 Value为----5 6 "},
        {engine::LogLevel::Info, "Key为----2 Value为----"},
    };
    // A hard stop on a wrong count keeps the loop below from indexing past the captured lines.
    ASSERT_EQ(log_.Lines().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log_.Lines()[i].level, expected[i].first) << i;
        EXPECT_EQ(log_.Lines()[i].text, expected[i].second) << i;
    }
}

TEST_F(PXUtilsTest, DictionaryConversionsFallBackWithoutRaising) {
    // The values cover one kind of trouble each: halves for rounding, numbers held as text, text
    // that is no number, a number beyond 32 bits, and null.
    JsonValue dic =
        Dic(R"({"half":3.5,"even":2.5,"txt":"12","bad":"abc","big":3000000000,"yes":true,)"
            R"("nil":null,"f":"1.5","obj":{"a":1},"list":[1],"long":"9000000000"})");
    struct Case {
        const char* key;
        int expected;
        bool warns;
    };
    // Halves round to even, so 3.5 gives 4 and 2.5 gives 2. Values that are present but unusable
    // return the fallback and warn; an absent key or a null returns it silently.
    for (const Case& c : std::vector<Case>{{"half", 4, false},
                                           {"even", 2, false},
                                           {"txt", 12, false},
                                           {"yes", 1, false},
                                           {"bad", -7, true},
                                           {"big", -7, true},
                                           {"absent", -7, false},
                                           {"nil", -7, false}}) {
        // Cleared for each row, or the warning from "bad" would still be found when the quiet rows
        // after it are checked.
        log_.Clear();
        EXPECT_EQ(PXUtils::DicToInt(dic, c.key, -7), c.expected) << c.key;
        EXPECT_EQ(log_.Contains("convert error:"), c.warns) << c.key;
    }

    log_.Clear();
    EXPECT_FLOAT_EQ(PXUtils::DicToFloat(dic, "f", 9), 1.5f);
    EXPECT_FLOAT_EQ(PXUtils::DicToFloat(dic, "absent", 9), 9);
    EXPECT_TRUE(log_.Lines().empty());
    // Text goes through the text converter, whose own failure value is 0, so the caller's 9 is not
    // used here.
    EXPECT_FLOAT_EQ(PXUtils::DicToFloat(dic, "bad", 9), 0) << "the text's own fallback";
    EXPECT_TRUE(log_.Contains("convert error:"));

    EXPECT_EQ(PXUtils::DicToLong(dic, "long"), 9000000000LL);
    // 3.5 is not accepted as a long, and the result is 0 rather than the fallback 5 passed in.
    EXPECT_EQ(PXUtils::DicToLong(dic, "half", 5), 0);
    EXPECT_TRUE(PXUtils::DicToBool(dic, "yes"));
    EXPECT_EQ(PXUtils::DicToString(dic, "yes"), "True");
    EXPECT_EQ(PXUtils::DicToString(dic, "absent", "d"), "d");
    // The nested getters return null when the value has the other container type, so callers must
    // test the pointer before using it.
    ASSERT_NE(PXUtils::DicToDic(dic, "obj"), nullptr);
    EXPECT_EQ(PXUtils::DicToDic(dic, "list"), nullptr);
    ASSERT_NE(PXUtils::DicToList(dic, "list"), nullptr);
    EXPECT_EQ(PXUtils::DicToList(dic, "obj"), nullptr);

    log_.Clear();
    // A default JsonValue is not a dictionary at all. Unlike an absent key, this is logged, and
    // the fallback still comes back.
    EXPECT_EQ(PXUtils::DicToString(JsonValue(), "k", "d"), "d");
    EXPECT_TRUE(log_.Contains("dictionaryToString:"));
}

TEST_F(PXUtilsTest, HashtableConversionsConvertValuesDirectly) {
    JsonValue t = Dic(R"({"one":"1","T":"TRUE","n":2,"d":2.5,"s":"7"})");
    EXPECT_TRUE(PXUtils::HashtableToBool(t, "T"));
    EXPECT_TRUE(PXUtils::HashtableToBool(t, "n"));
    // The true here is the fallback, not a conversion of the text, which is why the log is checked
    // as well.
    EXPECT_TRUE(PXUtils::HashtableToBool(t, "one", true));
    EXPECT_TRUE(log_.Contains("hashtableToBool:")) << "the text 1 is not a boolean";
    EXPECT_EQ(PXUtils::HashtableToLong(t, "d"), 2);
    EXPECT_EQ(PXUtils::HashtableToInt(t, "s"), 7);
    EXPECT_FLOAT_EQ(PXUtils::HashtableToFloat(t, "d"), 2.5f);
    EXPECT_EQ(PXUtils::HashtableToString(t, "n"), "2");
}

TEST_F(PXUtilsTest, TextConversions) {
    // Surrounding spaces and a leading sign are accepted, and the limits of each integer type
    // convert exactly.
    EXPECT_EQ(PXUtils::StringToInt(" -12 "), -12);
    EXPECT_EQ(PXUtils::StringToInt("+7"), 7);
    EXPECT_EQ(PXUtils::StringToInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(PXUtils::StringTolong("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(PXUtils::StringToUInt("4294967295"), 4294967295u);
    EXPECT_DOUBLE_EQ(PXUtils::StringToDouble("0.1"), 0.1);
    EXPECT_FLOAT_EQ(PXUtils::StringToFloat("1,234.5"), 1234.5f);
    EXPECT_FLOAT_EQ(PXUtils::StringToFloat("-2.5e2"), -250.0f);
    // Upper-case TRUE is rejected here, though the hashtable conversion above accepts it. The text
    // 1 is the other way round: true here and refused there.
    EXPECT_FALSE(PXUtils::StringToBool("TRUE"));
    EXPECT_TRUE(PXUtils::StringToBool("1"));
    EXPECT_TRUE(PXUtils::StringToBool("true"));
    EXPECT_TRUE(PXUtils::StringToBool("True"));
    // Empty text is a silent 0, unlike the single space below, which is reported as an error.
    EXPECT_EQ(PXUtils::StringToInt(""), 0);
    EXPECT_TRUE(log_.Lines().empty());

    // 2147483648 is one more than the largest int. It must fail like the malformed texts, giving 0
    // and a single log line, and not wrap to a negative number.
    for (std::string_view bad : {"abc", "2147483648", "1.5", " ", "12a"}) {
        log_.Clear();
        EXPECT_EQ(PXUtils::StringToInt(bad), 0) << bad;
        EXPECT_EQ(log_.Count("convert error:"), 1u) << bad;
    }
    log_.Clear();
    EXPECT_EQ(PXUtils::StringToUInt("-1"), 0u);
    // 1e39 is beyond the float range, and overflow is treated as an error instead of becoming
    // infinity.
    EXPECT_FLOAT_EQ(PXUtils::StringToFloat("1e39"), 0);
    EXPECT_FLOAT_EQ(PXUtils::StringToFloat("1.5.2"), 0);
    EXPECT_EQ(log_.Count("convert error:"), 3u);

    EXPECT_EQ(PXUtils::stringToAscII("A"), 65);
    // A character outside ASCII becomes a question mark, code 63.
    EXPECT_EQ(PXUtils::stringToAscII("中"), 63);
}

TEST_F(PXUtilsTest, SplittingConvertsEveryPieceOrNothing) {
    // One trailing separator is ignored, and empty text gives an empty list, which is a success
    // and differs from the missing result of a failed split.
    EXPECT_EQ(PXUtils::StringToIntArr("1,2,3,", ','), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(PXUtils::StringToIntArr("", ","), std::vector<int>{});
    EXPECT_EQ(PXUtils::StringToIntArr("4|5", "|"), (std::vector<int>{4, 5}));
    EXPECT_EQ(PXUtils::StringToFloatArr("0.5,1", ','), (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(PXUtils::StringToLongArr("9000000000", ','), std::vector<int64_t>{9000000000LL});
    EXPECT_TRUE(log_.Lines().empty());

    // An empty piece in the middle fails like a bad one. The whole result is then missing, so the
    // valid 1 is not handed back either.
    EXPECT_FALSE(PXUtils::StringToIntArr("1,,3", ','));
    EXPECT_FALSE(PXUtils::StringToIntArr("1,x", ','));
    EXPECT_EQ(log_.Count("convert error:"), 2u);
    EXPECT_FALSE(PXUtils::StringToLongArr("1,,", ','));
    EXPECT_TRUE(log_.Contains("stringToLongArr:"));

    // The separator is a pattern matched without regard to case, so x also splits at X.
    EXPECT_EQ(PXUtils::StringToStringArr("1x2X3", "x"), (std::vector<std::string>{"1", "2", "3"}));
    // Unlike the number lists, the text split keeps the empty piece after a trailing separator.
    EXPECT_EQ(PXUtils::StringToStringArr("a,b;", "[,;]"), (std::vector<std::string>{"a", "b", ""}));
    // A lone bracket is not a valid pattern, and the text comes back whole as one piece.
    EXPECT_EQ(PXUtils::StringToStringArr("abc", "("), std::vector<std::string>{"abc"});
}

TEST_F(PXUtilsTest, SettersKeepTheOtherPartsAndChain) {
    Node* n = Node::Create("n");
    n->SetLocalPosition({1, 2, 3});
    auto* sr = n->AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(PXUtils::SetLocalPositionX(sr, 9), sr);
    EXPECT_EQ(n->LocalPosition(), Vec3(9, 2, 3));
    PXUtils::SetLocalPositionYZ(n, 7, 8);
    EXPECT_EQ(PXUtils::GetLocalPosition(sr), Vec3(9, 7, 8));
    PXUtils::SetLocalPositionToIdentity(sr);
    EXPECT_EQ(n->LocalPosition(), Vec3());

    n->SetLocalEulerAngles({0, 180, 0});
    // Only z may change. The 180 on y shows that the other angles survive the change.
    PXUtils::SetLocalRotateZ(sr, 90);
    EXPECT_NEAR(n->LocalEulerAngles().y, 180, 1e-3);
    EXPECT_NEAR(n->LocalEulerAngles().z, 90, 1e-3);

    sr->color = {0.2f, 0.3f, 0.4f, 1};
    PXUtils::Alpha(sr, 0.5f);
    EXPECT_EQ(sr->color, engine::Color(0.2f, 0.3f, 0.4f, 0.5f));

    Node* ui = Node::Create("ui");
    auto* g = ui->AddComponent<engine::Graphic>();
    g->SetColor({0.1f, 0.2f, 0.3f, 1});
    PXUtils::SetAlpha(g, 0.25f);
    EXPECT_EQ(g->GetColor(), engine::Color(0.1f, 0.2f, 0.3f, 0.25f));
    // No UiRect was added by hand: it must already be there once the node carries a Graphic.
    auto* rt = ui->GetComponent<engine::UiRect>();
    ASSERT_NE(rt, nullptr);
    rt->SetAnchoredPosition({5, 6});
    rt->SetSizeDelta({98, 94});
    PXUtils::SetRectTransX(rt, 50);
    PXUtils::SetSizeDeltaY(rt, 114);
    EXPECT_EQ(rt->AnchoredPosition(), engine::Vec2(50, 6));
    EXPECT_EQ(rt->SizeDelta(), engine::Vec2(98, 114));
}

TEST_F(PXUtilsTest, AlphaColorsClamp) {
    EXPECT_EQ(PXUtils::GetAlphaColor(2.0f), engine::Color(1, 1, 1, 1));
    // This overload stores the alpha in the shared static colour, so a later reader of that colour
    // sees 0.25 as well.
    EXPECT_EQ(PXUtils::GetAlphaColor(0.25f), engine::Color(1, 1, 1, 0.25f));
    EXPECT_EQ(PXUtils::alphaFullColor.a, 0.25f) << "the shared colour keeps the new alpha";
    // Parts are clamped one by one: -1 becomes 0 and 3 becomes 1, while 0.5 stays.
    EXPECT_EQ(PXUtils::GetAlphaColor(-1, 0.5f, 3, 0.5f), engine::Color(0, 0.5f, 1, 0.5f));
    EXPECT_EQ(PXUtils::SetAlphaColor({0.1f, 0.2f, 0.3f, 1}, 0), engine::Color(0.1f, 0.2f, 0.3f, 0));
    // The colour is static, so it is put back to opaque white for the tests that follow.
    PXUtils::alphaFullColor = {1, 1, 1, 1};
}

TEST_F(PXUtilsTest, ItemIds) {
    // The second argument shifts the id by a block whose size depends on the flag: 3 + 2 * 15 = 33
    // with true, 3 + 2 * 8 = 19 with false.
    EXPECT_EQ(PXUtils::ConvertToAbsoluteID(3, 2, true), 33);
    EXPECT_EQ(PXUtils::ConvertToAbsoluteID(3, 2, false), 19);
    EXPECT_EQ(PXUtils::ConvertToRelativeID(33, 2, true), 3);
    std::vector<int> ids = {0, 7};
    // The list overloads change the ids in place, and the reverse conversion must restore the
    // starting values.
    PXUtils::ConvertToAbsoluteID(ids, 1, false);
    EXPECT_EQ(ids, (std::vector<int>{8, 15}));
    PXUtils::ConvertToRelativeID(ids, 1, false);
    EXPECT_EQ(ids, (std::vector<int>{0, 7}));

    // Whole division by the block size gives the block: 33 / 15 = 2 and 15 / 8 = 1. A negative id
    // has no block, so the result is empty and an error is logged.
    EXPECT_EQ(PXUtils::BaseRelativeIDGetCityID(33, true), 2);
    EXPECT_EQ(PXUtils::BaseRelativeIDGetCityID(15, false), 1);
    EXPECT_EQ(PXUtils::BaseRelativeIDGetCityID(-1, true), std::nullopt);
    EXPECT_TRUE(log_.Contains("请输入正确的纪念品ID"));
}

TEST_F(PXUtilsTest, HierarchyPathsAndRecursiveFind) {
    Node* top = Node::Create("Canvas");
    Node* a = Node::Create("Panel", top);
    Node* b = Node::Create("item", a);
    Node* late = Node::Create("Item", top);
    EXPECT_EQ(PXUtils::GetPath(top), "Canvas");
    EXPECT_EQ(PXUtils::GetPath(b), "Canvas/Panel/item");

    // The default comparison is case-sensitive, so the deeper node named item is passed over.
    EXPECT_EQ(PXUtils::FindChildRecursion(top, "Item"), late);
    EXPECT_EQ(PXUtils::FindChildRecursion(top, "ITEM", StringComparison::OrdinalIgnoreCase), b)
        << "pre-order: the deeper child of the first branch comes first";
    // The search begins with the start node itself, not with its children.
    EXPECT_EQ(PXUtils::FindChildRecursion(top, "Canvas"), top);
    EXPECT_EQ(PXUtils::FindChildRecursion(top, "none"), nullptr);
}

TEST_F(PXUtilsTest, AnglesAndDistances) {
    struct Case {
        Vec3 to;
        float angle;
    };
    // Angles run counter-clockwise from straight up, so left is 90 and right is 270. Two equal
    // points have no direction and give 270.
    for (const Case& c : std::vector<Case>{{{-1, 1}, 45},
                                           {{1, -1}, 225},
                                           {{0, 0}, 270},
                                           {{0, 1}, 0},
                                           {{0, -1}, 180},
                                           {{-1, 0}, 90},
                                           {{1, 0}, 270},
                                           {{1, 1}, 315},
                                           {{-1, -1}, 135}})
        EXPECT_NEAR(PXUtils::ReturnAngByTowPos({0, 0, 0}, c.to), c.angle, 1e-3)
            << c.to.x << "," << c.to.y;

    // The second point turns counter-clockwise about the first: the offset (1, 0) becomes (0, 1),
    // giving (1, 2). The z of 5 is not kept.
    Vec3 r = PXUtils::GetPosToRotatingForAng({1, 1, 5}, {2, 1, 5}, 90);
    EXPECT_NEAR(r.x, 1, 1e-5);
    EXPECT_NEAR(r.y, 2, 1e-5);
    EXPECT_EQ(r.z, 0);
    // Depth is ignored. The 18 units between the z values do not count, leaving the 3-4-5
    // triangle.
    EXPECT_FLOAT_EQ(PXUtils::GetLengthForTwoPosition({0, 0, 9}, {3, 4, -9}), 5);
    EXPECT_FLOAT_EQ(PXUtils::GetTimeFromTwoPosBaseSpeed({0, 0, 0}, {3, 4, 0}, 2), 2.5f);
}

}  // namespace
