/*
 * Checks how records that list their members in Describe are turned into JSON and read back.
 * Record covers the plain reading rules, where problems go to the log and defaults stay; Bounded
 * adds limits and strictness, where a FieldErrors collector receives each problem instead. The
 * later types cover hooks around writing and reading, inherited members, and a custom codec that
 * notes references during the read and resolves them in a separate step afterwards. Many checks
 * compare exact text, so the order of the Field calls matters as much as the values.
 */
#include "engine/json/Fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TestEngine.h"

namespace {

using engine::Fields;
using engine::FromJson;
using engine::JsonValue;
using engine::ToJson;

// Busy is 2 and not 1, so a codec that wrote the position instead of the value would be caught.
enum class Mood { Calm = 0, Busy = 2 };

struct Item {
    int id = 0;
    std::string name = "none";
    static void Describe(Fields<Item>& f) {
        f.Field("id", &Item::id);
        f.Field("name", &Item::name);
    }
};

// Several defaults are deliberately not zero or empty, so a member that was reset can be told from
// one that kept its default.
struct Record {
    int gold = 100;
    int64_t stamp = 0;
    bool vip = false;
    float speed = 1.5f;
    double ratio = 0.25;
    std::string version = "0.0.0";
    Mood mood = Mood::Calm;
    // Not empty, so that a list which is replaced on reading differs from one that is appended to.
    std::vector<int> flags{1, 2, 3};
    Item best;
    std::vector<Item> items;
    std::map<std::string, int> counts;
    JsonValue extra;

    static void Describe(Fields<Record>& f) {
        f.Field("gold", &Record::gold);
        f.Field("stamp", &Record::stamp);
        f.Field("vip", &Record::vip);
        f.Field("speed", &Record::speed);
        f.Field("ratio", &Record::ratio);
        f.Field("version", &Record::version);
        f.Field("mood", &Record::mood);
        f.Field("flags", &Record::flags);
        f.Field("best", &Record::best);
        f.Field("items", &Record::items);
        f.Field("counts", &Record::counts);
        f.Field("extra", &Record::extra);
    }
};

// The exact text of a default Record. It must change together with the defaults and the Field
// calls above, because several reading rules compare against it.
const char* const kDefaultJson =
    R"({"gold":100,"stamp":0,"vip":false,"speed":1.5,"ratio":0.25,"version":"0.0.0","mood":0,)"
    R"("flags":[1,2,3],"best":{"id":0,"name":"none"},"items":[],"counts":{},"extra":null})";

class FieldsTest : public ::testing::Test {
protected:
    qvtest::LogCapture log_;
};

TEST_F(FieldsTest, WritesKeysInDeclarationOrderCompactly) {
    EXPECT_EQ(ToJson(Record{}), kDefaultJson);

    Record r;
    r.gold = -5;
    // Too large for 32 bits, so a narrowed stamp would show.
    r.stamp = 1700000000123;
    r.vip = true;
    // Must be written as 0.1, not as the longer decimal that appears when the float is widened to
    // double.
    r.speed = 0.1f;
    r.version = "1.0.0";
    r.mood = Mood::Busy;
    r.flags = {};
    r.items = {{7, "伞"}};
    // The std::map sorts its keys, so "a" is written first. The free-form value below keeps the
    // order it was parsed in, with "z" before "a".
    r.counts = {{"b", 2}, {"a", 1}};
    r.extra = JsonValue::Parse(R"({"z":1,"a":[true]})").value;
    EXPECT_EQ(
        ToJson(r),
        R"({"gold":-5,"stamp":1700000000123,"vip":true,"speed":0.1,"ratio":0.25,)"
        R"("version":"1.0.0","mood":2,"flags":[],"best":{"id":0,"name":"none"},)"
        R"("items":[{"id":7,"name":"伞"}],"counts":{"a":1,"b":2},"extra":{"z":1,"a":[true]}})");

    Record back;
    ASSERT_TRUE(FromJson(ToJson(r), back));
    // Record has no equality operator, so the two are compared through their text.
    EXPECT_EQ(ToJson(back), ToJson(r));
    EXPECT_EQ(back.speed, 0.1f);
    EXPECT_TRUE(log_.Lines().empty());
}

// One row per reading rule: the text read into a default Record, what must
// hold afterwards, and the fragment a warning must contain ("" = no log).
TEST_F(FieldsTest, ReadingRules) {
    struct Case {
        const char* rule;
        const char* json;
        std::function<void(const Record&)> check;
        const char* warning;
    };
    // Each row starts from a default Record. Where a row breaks several members, as in "wrong kind
    // keeps default", only the warning for one of them is looked for.
    const std::vector<Case> cases = {
        {"keys in any order", R"({"version":"2.0","stamp":5,"gold":7})",
         [](const Record& r) {
             EXPECT_EQ(r.gold, 7);
             EXPECT_EQ(r.stamp, 5);
             EXPECT_EQ(r.version, "2.0");
         },
         ""},
        {"missing keys keep defaults", "{}",
         [](const Record& r) { EXPECT_EQ(ToJson(r), kDefaultJson); }, ""},
        {"unknown keys are ignored", R"({"nope":{"deep":[1]},"gold":8,"Gold":9})",
         [](const Record& r) { EXPECT_EQ(r.gold, 8); }, ""},
        {"null reads as absent", R"({"gold":null,"version":null,"flags":null})",
         [](const Record& r) { EXPECT_EQ(ToJson(r), kDefaultJson); }, ""},
        {"wrong kind keeps default", R"({"gold":"12","vip":1,"version":3,"ratio":"x"})",
         [](const Record& r) { EXPECT_EQ(ToJson(r), kDefaultJson); },
         "JSON field 'gold': expected 32-bit integer, got string; default kept"},
        {"int out of range", R"({"gold":3000000000})",
         [](const Record& r) { EXPECT_EQ(r.gold, 100); },
         "'gold': expected 32-bit integer in range"},
        {"fraction for an int", R"({"gold":2.5})", [](const Record& r) { EXPECT_EQ(r.gold, 100); },
         "'gold'"},
        {"whole double for an int", R"({"gold":5.0})",
         [](const Record& r) { EXPECT_EQ(r.gold, 5); }, ""},
        {"64-bit int", R"({"stamp":9007199254740993})",
         [](const Record& r) { EXPECT_EQ(r.stamp, 9007199254740993LL); }, ""},
        {"int for a float", R"({"speed":3,"ratio":-1})",
         [](const Record& r) {
             // An integer in the text is accepted for float and double members, without a warning.
             EXPECT_EQ(r.speed, 3.0f);
             EXPECT_EQ(r.ratio, -1.0);
         },
         ""},
        {"enum from its integer", R"({"mood":2})",
         [](const Record& r) { EXPECT_EQ(r.mood, Mood::Busy); }, ""},
        {"enum from text is the wrong kind", R"({"mood":"Busy"})",
         [](const Record& r) { EXPECT_EQ(r.mood, Mood::Calm); }, "'mood'"},
        {"nested record, missing inner key keeps default", R"({"best":{"id":4}})",
         [](const Record& r) {
             EXPECT_EQ(r.best.id, 4);
             EXPECT_EQ(r.best.name, "none");
         },
         ""},
        {"nested record of the wrong kind", R"({"best":[1]})",
         [](const Record& r) { EXPECT_EQ(r.best.id, 0); },
         "'best': expected object, got array; default kept"},
        {"list is replaced, not merged", R"({"flags":[9]})",
         [](const Record& r) { EXPECT_EQ(r.flags, std::vector<int>{9}); }, ""},
        {"empty list replaces too", R"({"flags":[]})",
         [](const Record& r) { EXPECT_TRUE(r.flags.empty()); }, ""},
        {"bad element takes its default, positions kept", R"({"flags":[4,"a",6]})",
         [](const Record& r) {
             // The bad element becomes 0, the default of an int, and not the 2 that stood at that
             // position in the default list. Keeping the slot leaves 6 at index 2.
             EXPECT_EQ(r.flags, (std::vector<int>{4, 0, 6}));
         },
         "'flags[1]': expected 32-bit integer, got string"},
        {"list of records, elements start from defaults",
         R"({"items":[{"id":1,"name":"a"},{"id":"x","name":"b"},{}]})",
         [](const Record& r) {
             // ASSERT_EQ returns from this lambda only, which is enough to keep the indexing below
             // within the list.
             ASSERT_EQ(r.items.size(), 3u);
             EXPECT_EQ(r.items[0].name, "a");
             // Only the id was bad. It falls back to 0 while the name beside it is still read.
             EXPECT_EQ(r.items[1].id, 0);
             EXPECT_EQ(r.items[1].name, "b");
             EXPECT_EQ(r.items[2].name, "none");
         },
         "'items[1].id': expected 32-bit integer, got string"},
        {"map as object", R"({"counts":{"b":2,"a":1}})",
         [](const Record& r) {
             EXPECT_EQ(r.counts, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
         },
         ""},
        {"map with a bad value", R"({"counts":{"a":1,"b":true}})",
         [](const Record& r) {
             // The key of a bad value stays in the map with 0, just as a bad list element keeps
             // its slot.
             EXPECT_EQ(r.counts, (std::map<std::string, int>{{"a", 1}, {"b", 0}}));
         },
         "'counts.b': expected 32-bit integer"},
        {"free-form member", R"({"extra":{"k":[1,"x"]}})",
         [](const Record& r) { EXPECT_EQ(r.extra.Dump(), R"({"k":[1,"x"]})"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The log is shared by all rows, so it is emptied before each read.
        log_.Clear();
        Record r;
        engine::JsonStatus s = FromJson(c.json, r);
        EXPECT_TRUE(s.ok) << s.error;
        c.check(r);
        if (*c.warning) {
            EXPECT_TRUE(log_.Contains(c.warning))
                << (log_.Lines().empty() ? "" : log_.Lines()[0].text);
        } else {
            // The message is evaluated only when the check fails, and then there is at least one
            // line to index.
            EXPECT_TRUE(log_.Lines().empty()) << log_.Lines()[0].text;
        }
    }
}

// A document's top level with bounded members.
struct Bounded {
    int gold = 100;
    int stamina = 6;
    float volume = 1;
    Mood mood = Mood::Calm;
    // Both lists default to one element. When one is refused and falls back, it still matches the
    // one-element list in the test document, so no second error about unequal lengths appears.
    std::vector<int> ids{1};
    std::vector<int> counts{2};
    Item best;

    static void Describe(Fields<Bounded>& f) {
        // A negative count becomes 0, while a value that breaks AtLeast or Within leaves the
        // default: -7 gold reads as 0, but 0 stamina stays 6.
        f.Field("gold", &Bounded::gold, engine::Count());
        f.Field("stamina", &Bounded::stamina, engine::AtLeast(1));
        f.Field("volume", &Bounded::volume, engine::Within(0.0f, 1.0f));
        f.Field("mood", &Bounded::mood, engine::Within(Mood::Calm, Mood::Busy));
        // MaxSize judges the list as a whole, so four elements bring back the default list. Each
        // judges single elements, so [10] becomes [0].
        f.Field("ids", &Bounded::ids, engine::MaxSize(3), engine::Each(engine::Within(0, 9)));
        f.Field("counts", &Bounded::counts, engine::Each(engine::Count()));
        f.Field("best", &Bounded::best);
        // The lists must have equal lengths. If they differ, both return to their defaults and the
        // error is filed under counts.
        f.Parallel(&Bounded::ids, &Bounded::counts);
        // Makes missing, null and unknown members errors when a collector is passed; without one
        // they stay silent.
        f.Strict();
    }
};

// Holds every member with a valid value, so changing one member gives exactly one error. The keys
// follow the Field calls because the text is also compared with the written output.
constexpr const char* kWholeBounded =
    R"({"gold":1,"stamina":2,"volume":0.5,"mood":2,"ids":[3],"counts":[4],"best":{"id":5,"name":"x"}})";

// With a collector every member error is reported once, by path and kind,
// and the members that read are kept.
TEST_F(FieldsTest, CollectedErrorsNameEachMemberAndKeepTheRest) {
    using Kind = engine::FieldError::Kind;
    struct Case {
        const char* name;
        std::string member;  // replaces the member of that name ("" adds nothing)
        const char* json;    // its new text; nullptr removes it
        std::string path;
        Kind kind;
        std::function<void(const Bounded&)> check;
    };
    const std::vector<Case> cases = {
        {"wrong kind", "gold", R"("lots")", "gold", Kind::WrongKind,
         [](const Bounded& b) { EXPECT_EQ(b.gold, 100); }},
        {"negative count reads as 0", "gold", "-7", "gold", Kind::Negative,
         [](const Bounded& b) { EXPECT_EQ(b.gold, 0); }},
        {"below the least", "stamina", "0", "stamina", Kind::OutOfRange,
         [](const Bounded& b) { EXPECT_EQ(b.stamina, 6); }},
        {"above the range", "volume", "3", "volume", Kind::OutOfRange,
         [](const Bounded& b) { EXPECT_EQ(b.volume, 1.0f); }},
        {"not an enum value", "mood", "7", "mood", Kind::OutOfRange,
         [](const Bounded& b) { EXPECT_EQ(b.mood, Mood::Calm); }},
        {"element out of range", "ids", "[10]", "ids[0]", Kind::OutOfRange,
         [](const Bounded& b) { EXPECT_EQ(b.ids, std::vector<int>{0}); }},
        {"too many elements", "ids", "[1,2,3,4]", "ids", Kind::OutOfRange,
         [](const Bounded& b) { EXPECT_EQ(b.ids, std::vector<int>{1}); }},
        {"negative element", "counts", "[-2]", "counts[0]", Kind::Negative,
         [](const Bounded& b) { EXPECT_EQ(b.counts, std::vector<int>{0}); }},
        {"lists no longer parallel", "counts", "[4,4]", "counts", Kind::OutOfRange,
         [](const Bounded& b) {
             // The ids in the document were valid, yet they go back to the default too, since one
             // list without its partner would break the pairing.
             EXPECT_EQ(b.ids, std::vector<int>{1});
             EXPECT_EQ(b.counts, std::vector<int>{2});
         }},
        {"nested wrong kind", "best", R"({"id":"x"})", "best.id", Kind::WrongKind,
         [](const Bounded& b) { EXPECT_EQ(b.best.id, 0); }},
        {"member missing", "best", nullptr, "best", Kind::Missing,
         [](const Bounded& b) { EXPECT_EQ(b.best.id, 0); }},
        {"member null", "best", "null", "best", Kind::Missing,
         [](const Bounded& b) { EXPECT_EQ(b.best.id, 0); }},
        {"unknown member", "", nullptr, "golD", Kind::Unknown, [](const Bounded&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonValue doc = JsonValue::Parse(kWholeBounded).value;
        if (c.member.empty()) {
            // Differs from "gold" only in case. Names are matched exactly, so this is an extra
            // member, and the real gold is still present and not reported as missing.
            doc.Set("golD", 1);
        } else if (!c.json) {
            doc.Erase(c.member);
        } else {
            doc.Set(c.member, JsonValue::Parse(c.json).value);
        }
        log_.Clear();
        Bounded b;
        engine::FieldErrors errors;
        // Bad members do not make the read fail; false is kept for documents that cannot be read
        // as an object.
        ASSERT_TRUE(engine::FromJsonValue(doc, b, errors));
        // An assertion, because kept[0] is indexed next.
        ASSERT_EQ(errors.count, 1u) << errors.Text();
        EXPECT_EQ(errors.kept[0].path, c.path);
        EXPECT_EQ(errors.kept[0].kind, c.kind) << errors.Text();
        c.check(b);
        // Everything else read as written.
        if (c.member != "stamina") {
            // The document says 2 and the default is 6, so this proves that the member was read
            // and not merely left alone. The same holds for volume, with 0.5 against 1.
            EXPECT_EQ(b.stamina, 2);
        }
        if (c.member != "volume") {
            EXPECT_EQ(b.volume, 0.5f);
        }
        EXPECT_TRUE(log_.Lines().empty()) << "a collector gets the errors, not the log";
    }

    Bounded whole;
    engine::FieldErrors none;
    ASSERT_TRUE(engine::FromJson(kWholeBounded, whole, none));
    EXPECT_TRUE(none.Empty()) << none.Text();
    EXPECT_EQ(engine::ToJson(whole), kWholeBounded);
}

TEST_F(FieldsTest, ErrorsAreCappedAndUnreadableDocumentsReported) {
    std::string many = R"({"counts":[)";
    // Builds 1000 elements of -1, each breaking the Count rule, to go past the number of errors
    // that are kept.
    for (int i = 0; i < 1000; ++i) many += (i ? ",-1" : "-1");
    many += "]}";
    Bounded b;
    engine::FieldErrors errors;
    ASSERT_TRUE(engine::FromJson(many, b, errors));
    // Storage stops at kKept while count goes on, so a huge bad document cannot grow the list
    // without limit and the total is still known.
    EXPECT_EQ(errors.kept.size(), engine::FieldErrors::kKept);
    EXPECT_GT(errors.count, 1000u);  // the elements, plus the missing members
    EXPECT_NE(errors.Text().find("more"), std::string::npos);

    for (const char* text : {"", "[1]", "{\"gold\":"}) {
        // A new record for each text, so a change made by one failed read cannot hide behind
        // another.
        Bounded untouched;
        engine::FieldErrors e;
        EXPECT_FALSE(engine::FromJson(text, untouched, e)) << text;
        EXPECT_TRUE(e.Unreadable()) << text;
        EXPECT_EQ(engine::ToJson(untouched), engine::ToJson(Bounded{}));
    }

    // Without a collector a broken rule is a warning, and strictness is off.
    log_.Clear();
    Bounded quiet;
    // Only the negative gold is logged. The unknown "other" and the absent members add no lines,
    // which is why exactly one is expected below.
    ASSERT_TRUE(engine::FromJson(R"({"gold":-3,"other":1})", quiet));
    EXPECT_EQ(quiet.gold, 0);
    EXPECT_TRUE(log_.Contains("JSON field 'gold': -3 is negative; read as 0"));
    EXPECT_EQ(log_.Lines().size(), 1u);
}

TEST_F(FieldsTest, UnreadableDocumentFailsAndLeavesRecordUntouched) {
    // The last text repeats a key, which fails the whole document instead of letting one of the
    // two values win.
    for (const char* text : {"", "{\"gold\":", "[1]", "null", R"({"gold":1,"gold":2})"}) {
        Record r;
        // Neither the default 100 nor a value from the texts, so both a reset and a partial read
        // would be noticed.
        r.gold = 55;
        engine::JsonStatus s = FromJson(text, r);
        EXPECT_FALSE(s.ok) << text;
        EXPECT_FALSE(s.error.empty()) << text;
        EXPECT_EQ(r.gold, 55) << text;
    }
    Record r;
    EXPECT_EQ(FromJson("[1]", r).error, "expected object, got array");
}

// The shape of a saved dictionary: written as two lists filled before
// writing, rebuilt after reading.
struct Pairs {
    // Not listed in Describe, so the map itself is never written; only the two lists are.
    std::map<int, std::string> target;
    // Mutable because the hook that fills the lists before writing is const, as the record being
    // written is.
    mutable std::vector<int> keys;
    mutable std::vector<std::string> values;
    int rebuilt = 0;

    void OnBeforeSerialize() const {
        // Emptied first, or writing the same record twice would repeat its entries.
        keys.clear();
        values.clear();
        for (const auto& [k, v] : target) {
            keys.push_back(k);
            values.push_back(v);
        }
    }
    void OnAfterDeserialize() {
        ++rebuilt;
        target.clear();
        // Stops at the shorter list, so a key without a value is dropped: keys 5, 6, 7 with values
        // "e", "f" give two entries.
        for (size_t i = 0; i < keys.size() && i < values.size(); ++i) target[keys[i]] = values[i];
    }
    static void Describe(Fields<Pairs>& f) {
        f.Field("keys", &Pairs::keys);
        f.Field("values", &Pairs::values);
    }
};

struct HasPairs {
    std::vector<Pairs> list;
    static void Describe(Fields<HasPairs>& f) { f.Field("list", &HasPairs::list); }
};

TEST_F(FieldsTest, HooksRunBeforeWritingAndAfterReadingAtEveryLevel) {
    HasPairs h;
    h.list.resize(1);
    h.list[0].target = {{3, "c"}, {1, "a"}};
    // The map was filled with 3 before 1 but iterates in key order, so the lists come out as [1,3]
    // and ["a","c"].
    EXPECT_EQ(ToJson(h), R"({"list":[{"keys":[1,3],"values":["a","c"]}]})");

    HasPairs back;
    ASSERT_TRUE(FromJson(R"({"list":[{"keys":[5,6,7],"values":["e","f"]}]})", back));
    ASSERT_EQ(back.list.size(), 1u);
    // The hook ran once for the element, and after both lists were filled, since the map below
    // could not be rebuilt otherwise.
    EXPECT_EQ(back.list[0].rebuilt, 1);
    EXPECT_EQ(back.list[0].target, (std::map<int, std::string>{{5, "e"}, {6, "f"}}));
}

struct BaseRecord {
    int level = 1;
    static void Describe(Fields<BaseRecord>& f) { f.Field("level", &BaseRecord::level); }
};

struct DerivedRecord : BaseRecord {
    bool open = false;
    static void Describe(Fields<DerivedRecord>& f) {
        // Adds the inherited members at this point of the list. Being called first is what puts
        // "level" ahead of "open" in the output.
        f.Base<BaseRecord>();
        f.Field("open", &DerivedRecord::open);
        f.Field("open", &DerivedRecord::open);  // a slip: must not write the key twice
    }
};

TEST_F(FieldsTest, BaseFieldsComeFirstAndNamesStayUnique) {
    DerivedRecord d;
    d.level = 4;
    EXPECT_EQ(ToJson(d), R"({"level":4,"open":false})");
    EXPECT_TRUE(log_.Contains("declared twice"));
    DerivedRecord back;
    // Reading goes by name, so the keys may come in another order than the one written.
    ASSERT_TRUE(FromJson(R"({"open":true,"level":9})", back));
    EXPECT_EQ(back.level, 9);
    EXPECT_TRUE(back.open);
}

// Extension point: a kind that is written as an id and resolved through the
// caller's context once the whole document is read.
struct Target {
    std::string name;
};
// A type of its own around the pointer, so that a codec can be specialised for it.
struct Ref {
    Target* target = nullptr;
};

struct IdTable : engine::FieldContext {
    std::map<int64_t, Target*> byId;
    // Holds the addresses of Ref objects inside the record being read. They must stay where they
    // are until Resolve has run, so a list that contains them must not be resized or moved in
    // between.
    std::vector<std::pair<int64_t, Ref*>> pending;
    void Resolve() {
        // An id that is not in the table gives a null target. The count check comes first because
        // operator[] would insert an entry for an unknown id.
        for (auto& [id, ref] : pending) ref->target = byId.count(id) ? byId[id] : nullptr;
    }
};

}  // namespace

// A specialisation has to stand in a namespace that encloses engine, so the unnamed namespace is
// closed around it. It also has to come before Holder, whose fields use it.
template <>
struct engine::FieldCodec<Ref> {
    static JsonValue Write(const Ref& r, FieldIO&) {
        // A reference without a target is written as null.
        return r.target ? JsonValue(r.target->name) : JsonValue();
    }
    static bool Read(const JsonValue& in, Ref& out, FieldIO& io) {
        // Anything but an integer is reported as a mismatch, with "object id" as the expected
        // kind.
        if (!in.IsInt()) return io.Mismatch(in, "object id");
        auto* table = io.ContextAs<IdTable>();
        // Without a table the reference stays as it was and a warning is given. Returning true
        // means the value itself had the right kind.
        if (!table) {
            io.Warn("no id table to resolve a reference");
            return true;
        }
        // Only the id and the destination are noted here, because the object it names may not be
        // known until the whole document is read.
        table->pending.emplace_back(in.IntOr(0), &out);
        return true;
    }
};

namespace {

struct Holder {
    Ref ref;
    std::vector<Ref> refs;
    static void Describe(Fields<Holder>& f) {
        f.Field("ref", &Holder::ref);
        f.Field("refs", &Holder::refs);
    }
};

TEST_F(FieldsTest, CustomKindReadsThroughTheCallersContext) {
    // These objects must outlive the table and the holder, which keep only pointers to them.
    Target a{"a"}, b{"b"};
    IdTable table;
    table.byId = {{1, &a}, {2, &b}};
    Holder h;
    // The context is passed by address, so the pending references are still in the table after the
    // read.
    ASSERT_TRUE(FromJson(R"({"ref":2,"refs":[1,2]})", h, &table));
    EXPECT_EQ(h.ref.target, nullptr) << "resolved only after the read";
    // Elements were read at their final addresses, so noted pointers hold.
    table.Resolve();
    EXPECT_EQ(h.ref.target, &b);
    ASSERT_EQ(h.refs.size(), 2u);
    EXPECT_EQ(h.refs[0].target, &a);
    EXPECT_EQ(h.refs[1].target, &b);
    // Writing goes through the resolved pointers, so names appear here and not the ids that were
    // read.
    EXPECT_EQ(ToJson(h), R"({"ref":"b","refs":["a","b"]})");

    // Read without a context: the call still succeeds, and the log names the member that could not
    // be resolved.
    Holder none;
    ASSERT_TRUE(FromJson(R"({"ref":1})", none));
    EXPECT_TRUE(log_.Contains("JSON field 'ref': no id table"));
}

}  // namespace
