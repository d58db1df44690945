/*
 * Checks messages that are addressed by a node's name and a method's name. Register ties a
 * callback to a component and returns an id for Unregister; Send calls the callbacks that match
 * both names and tells whether there was one. A send without a receiver returns false and logs one
 * error line. The callbacks append to `calls`, so the tests see order as well as number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "platform/MessageRegistry.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

class Receiver : public engine::Component {};

class MessageRegistryTest : public testsupport::EngineFixture {
protected:
    testsupport::LogCapture log;
    tripeaks::MessageRegistry messages;
    std::vector<std::string> calls;
};

TEST_F(MessageRegistryTest, AMessageReachesTheMethodOnTheNamedObject) {
    engine::Node* panel = Root().AddChild("theme(Clone)");
    engine::Node* other = Root().AddChild("settings");
    auto* receiver = panel->AddComponent<Receiver>();
    messages.Register(*receiver, "DonwLoadBackground", [&] { calls.push_back("bg"); });
    messages.Register(*receiver, "DonwLoadCardBack", [&] { calls.push_back("cb"); });
    // The same method name on another node: matching by method alone would add "other" to the
    // calls below.
    messages.Register(*other->AddComponent<Receiver>(), "DonwLoadBackground", [&] { calls.push_back("other"); });

    EXPECT_TRUE(messages.Send("theme(Clone)", "DonwLoadBackground"));
    EXPECT_EQ(calls, (std::vector<std::string>{"bg"}));
    panel->SetName("theme");  // the name is read when the message is sent
    EXPECT_TRUE(messages.Send("theme", "DonwLoadCardBack"));
    EXPECT_EQ(calls, (std::vector<std::string>{"bg", "cb"}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MessageRegistryTest, NoReceiverOrADestroyedOneGivesAnErrorLine) {
    engine::Node* panel = Root().AddChild("theme");
    auto* receiver = panel->AddComponent<Receiver>();
    int id = messages.Register(*receiver, "DonwLoadBackground", [&] { calls.push_back("bg"); });
    EXPECT_FALSE(messages.Send("theme", "Missing"));
    EXPECT_FALSE(messages.Send("nobody", "DonwLoadBackground"));
    messages.Unregister(id);
    EXPECT_FALSE(messages.Send("theme", "DonwLoadBackground"));
    // Registered anew, so that the next failed send is due to the destroyed node and not to the
    // Unregister above.
    messages.Register(*receiver, "DonwLoadBackground", [&] { calls.push_back("again"); });
    panel->Destroy();
    Frames(1);
    EXPECT_FALSE(messages.Send("theme", "DonwLoadBackground"));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"SendMessage has no receiver: theme.Missing",
                                                      "SendMessage has no receiver: nobody.DonwLoadBackground",
                                                      "SendMessage has no receiver: theme.DonwLoadBackground",
                                                      "SendMessage has no receiver: theme.DonwLoadBackground"}));
    // The destroyed receiver's entry is removed from the registry, not just skipped.
    EXPECT_EQ(messages.Count(), 0u);
}

TEST_F(MessageRegistryTest, AReceiverMayUnregisterAnotherWhileAMessageIsDelivered) {
    engine::Node* panel = Root().AddChild("theme");
    int second = 0;
    // The callback captures `second` by reference because the id only exists after the next
    // Register. It runs first, as it was registered first, and the entry it removes must then be
    // passed over in the same Send.
    messages.Register(*panel->AddComponent<Receiver>(), "Go", [&] {
        calls.push_back("first");
        messages.Unregister(second);
    });
    second = messages.Register(*panel->AddComponent<Receiver>(), "Go", [&] { calls.push_back("second"); });
    EXPECT_TRUE(messages.Send("theme", "Go"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

}  // namespace
