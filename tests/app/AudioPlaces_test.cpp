/*
 * Checks the sound classes by the path a scene takes: look up the registered type, build the
 * component, read a JSON document into it, run Init, then ask for each clip by field name. The
 * table of places drives one loop, and the documents are made from the registered field lists, so
 * a renamed field is followed without a change here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"
#include "engine/json/FieldIO.h"
#include "engine/json/JsonValue.h"
#include "foundation/audio/AudioDataSource.h"
#include "tests/support/TestEngine.h"

namespace {

class AudioPlacesTest : public qvtest::EngineTest {
protected:
    // Reads `doc` into a new component of class `type`, as a scene file does.
    AudioDataSource* FromScene(const std::string& type, const std::string& doc) {
        const engine::ComponentTypes::Info* info = engine::ComponentTypes::Find(type);
        // The helper returns a value, so it cannot use ASSERT macros; it reports an unknown type,
        // or one without a reader, as null for the caller to assert on.
        if (!info || !info->read) return nullptr;
        // The cast gives null when the type is not an AudioDataSource, and the read is then
        // skipped.
        auto* c = dynamic_cast<AudioDataSource*>(engine::Node::Create(type)->AddComponent(type));
        engine::JsonResult<engine::JsonValue> json = engine::JsonValue::Parse(doc);
        EXPECT_TRUE(json.ok) << json.error;
        engine::FieldIO io;
        if (c) {
            EXPECT_TRUE(info->read(*c, json.value, io)) << type;
        }
        return c;
    }
};

// Every place's sound class, registered from its city's folder, reads its
// clips from a scene by field name and finds each one under that name, so no
// declaration and no lookup disagree.
TEST_F(AudioPlacesTest, EveryPlaceClassFindsEachAuthoredClipByItsName) {
    struct Place {
        std::string type;
        // Clips the class declares beyond the inherited clip_bg; 0 for the base class itself.
        size_t ownClips;
    };
    const std::vector<Place> places = {
        {"AudioDataSource", 0},       {"AudioDataSource_CQ", 2},   {"AudioDataSource_DH", 1},
        {"AudioDataSource_EMS", 1},   {"AudioDataSource_FHGZ", 1}, {"AudioDataSource_GD", 6},
        {"AudioDataSource_HGSPB", 2}, {"AudioDataSource_HHL", 1},  {"AudioDataSource_HRB", 1},
        {"AudioDataSource_HZ", 2},    {"AudioDataSource_JL", 1},   {"AudioDataSource_NMG", 7},
        {"AudioDataSource_NX", 5},    {"AudioDataSource_SY", 1},   {"AudioDataSource_TT", 1},
        {"AudioDataSource_TWG", 6},   {"AudioDataSource_YCL", 1},
    };
    auto& clips = engine::AudioSystem::Get().Clips();
    for (const Place& p : places) {
        const engine::ComponentTypes::Info* info = engine::ComponentTypes::Find(p.type);
        ASSERT_NE(info, nullptr) << p.type;
        // The 1 is clip_bg: AudioDataSource_NMG with 7 of its own must list 8 fields. A clip added
        // to a class needs its count raised in the table.
        ASSERT_EQ(info->fields.size(), 1 + p.ownClips) << p.type;
        EXPECT_EQ(info->fields[0], "clip_bg") << p.type;
        std::string doc = "{";
        for (const std::string& field : info->fields) {
            // The type is part of the key, so a clip of the same field name from another place
            // cannot pass for this one.
            clips.Add(p.type + "." + field, 1);
            // The comma is left out while the text is only "{". For AudioDataSource the result is
            // {"clip_bg":"AudioDataSource.clip_bg"}.
            doc += (doc.size() > 1 ? ",\"" : "\"") + field + "\":\"" + p.type + "." + field + "\"";
        }
        doc += "}";
        AudioDataSource* audio = FromScene(p.type, doc);
        ASSERT_NE(audio, nullptr) << p.type;
        audio->Init();
        // Equal sizes show that no field was dropped and that no two were filed under one name.
        EXPECT_EQ(audio->clipDic.size(), info->fields.size()) << p.type;
        for (const std::string& field : info->fields) {
            engine::AudioClipPtr clip = audio->GetClip(field);
            ASSERT_NE(clip, nullptr) << p.type << "." << field;
            EXPECT_EQ(clip->Key(), p.type + "." + field);
        }
    }
    // Checked once after the loop, so a missed lookup at any place fails the test.
    EXPECT_FALSE(log_.Contains("没有找到对应音效"));
}

}  // namespace
