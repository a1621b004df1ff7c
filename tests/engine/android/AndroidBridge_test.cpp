/*
 * Checks both directions of the bridge to the Java side: static calls go out to the installed
 * JavaRuntime, and messages come back to receivers registered under a name. Send only queues a
 * message; StepFrames delivers it on the thread that runs the frames. The message tests therefore
 * send, step, and then compare what the receivers recorded.
 */
#include "engine/android/AndroidBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/android/JavaRuntime.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

// A Java side that records what reaches it and answers with a fixed text.
class RecordingRuntime final : public JavaRuntime {
public:
    std::string CallStatic(std::string_view javaClass, std::string_view method,
                           const std::vector<JavaArg>& args) override {
        std::string line = std::string(javaClass) + "." + std::string(method);
        for (const JavaArg& a : args) line += "|" + JavaArgText(a);
        calls.push_back(line);
        return "answer";
    }
    std::vector<std::string> calls;
};

class AndroidBridgeTest : public qvtest::EngineTest {};

TEST_F(AndroidBridgeTest, CallsReachTheInstalledRuntimeWithTheirArguments) {
    auto runtime = std::make_unique<RecordingRuntime>();
    // The bridge takes ownership of the runtime, so this pointer is kept to read the calls
    // afterwards. It is good only while that runtime stays installed.
    RecordingRuntime* raw = runtime.get();
    AndroidBridge::Get().SetRuntime(std::move(runtime));
    EXPECT_EQ(AndroidBridge::Get().StandIn(), nullptr);

    EXPECT_EQ(AndroidBridge::CallStatic("a.B", "none"), "answer");
    // A char pointer also converts to bool, so "literal" arriving as its text and not as "true" is
    // part of the check.
    AndroidBridge::CallStatic("a.B", "mixed", {std::string("text"), "literal", 7, true, false});
    EXPECT_EQ(raw->calls,
              (std::vector<std::string>{"a.B.none", "a.B.mixed|text|literal|7|true|false"}));
}

TEST_F(AndroidBridgeTest, MessagesArriveOnTheMainThreadOnALaterFrame) {
    std::vector<std::string> got;
    std::thread::id deliveredOn;
    AndroidBridge::Get().AddReceiver("Target", [&](const std::string& m) {
        got.push_back(m);
        deliveredOn = std::this_thread::get_id();
    });

    AndroidBridge::Send("Target", "one");
    // The join makes the order certain: both messages are queued, "one" first, before a frame
    // runs.
    std::thread([] { AndroidBridge::Send("Target", "from a Java thread"); }).join();
    EXPECT_TRUE(got.empty()) << "never inside the sending call";
    StepFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"one", "from a Java thread"}));
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());

    // A message sent while messages are delivered waits for the next frame.
    got.clear();
    int relay = AndroidBridge::Get().AddReceiver(
        "Relay", [](const std::string& m) { AndroidBridge::Send("Target", m + " relayed"); });
    // "x" reaches Relay in the first frame and queues "x relayed", which Target gets in the
    // second.
    AndroidBridge::Send("Relay", "x");
    StepFrames(1);
    EXPECT_TRUE(got.empty());
    StepFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"x relayed"}));
    AndroidBridge::Get().RemoveReceiver(relay);
    AndroidBridge::Send("Relay", "y");
    StepFrames(1);
    EXPECT_TRUE(log_.Contains("SDK message for \"Relay\" dropped"));
}

TEST_F(AndroidBridgeTest, ADestroyedOwnerNeverReceives) {
    Node* first = Node::Create("first");
    std::vector<std::string> got;
    // Passing the node as owner ties this receiver to its life. The second receiver under the same
    // name has no owner.
    AndroidBridge::Get().AddReceiver(
        "SDK", [&](const std::string& m) { got.push_back("first:" + m); }, first);
    AndroidBridge::Get().AddReceiver("SDK",
                                     [&](const std::string& m) { got.push_back("second:" + m); });

    AndroidBridge::Send("SDK", "a");
    StepFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"first:a"})) << "the earliest live receiver";

    AndroidBridge::Send("SDK", "b");  // queued before the owner dies
    // The receiver is picked at delivery, not at the send: "b" was queued while the first was
    // alive, yet goes to the second.
    DestroyImmediate(first);
    StepFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"first:a", "second:b"}));

    AndroidBridge::Send("Nobody", "{\"secret\":1}");
    StepFrames(1);
    EXPECT_TRUE(log_.Contains("SDK message for \"Nobody\" dropped"));
    EXPECT_FALSE(log_.Contains("secret")) << "message texts are not logged";
}

}  // namespace
