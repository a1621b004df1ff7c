/*
 * Takes the city's sound class through the route a scene uses: look up its registration by name,
 * create the component, read its fields from JSON, then call Init and ask for the clip. The clip
 * is registered under one name and requested by the field that refers to it.
 */
#include "cities/DH/AudioDataSource_DH.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"
#include "engine/json/FieldIO.h"
#include "engine/json/JsonValue.h"
#include "tests/support/TestEngine.h"

namespace {

using AudioDataSourceDHTest = qvtest::EngineTest;

// The city's sound class is known to scenes through the city's own
// registration and finds its clip under its field name.
TEST_F(AudioDataSourceDHTest, RegisteredByTheCityAndReadsItsClipByName) {
    const engine::ComponentTypes::Info* info = engine::ComponentTypes::Find("AudioDataSource_DH");
    ASSERT_NE(info, nullptr);
    // Vector equality fixes the order too: the inherited clip_bg comes before the city's own
    // field.
    ASSERT_EQ(info->fields, (std::vector<std::string>{"clip_bg", "Audio_QingLuan_DH"}));

    // Added before the read, so the name in the JSON has a clip to resolve to.
    engine::AudioClipPtr clip = engine::AudioSystem::Get().Clips().Add("DH_QingLuan", 1);
    auto* audio = dynamic_cast<AudioDataSource*>(
        engine::Node::Create("Audio")->AddComponent("AudioDataSource_DH"));
    ASSERT_NE(audio, nullptr);
    engine::JsonResult<engine::JsonValue> json =
        engine::JsonValue::Parse(R"({"Audio_QingLuan_DH": "DH_QingLuan"})");
    ASSERT_TRUE(json.ok) << json.error;
    engine::FieldIO io;
    ASSERT_TRUE(info->read(*audio, json.value, io));
    // Init follows the read, since GetClip is asked for a field that the JSON has just filled.
    audio->Init();
    EXPECT_EQ(audio->GetClip("Audio_QingLuan_DH"), clip);
}

}  // namespace
