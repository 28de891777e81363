/*
 * Checks the parts of the developer menu that work without a running game: items that find their
 * method by class and method name, the tree of nodes built from item paths, and the counts of
 * spawned AI snakes. The item tests fill the StaticMethods registry with small functions that
 * leave their traces in two globals. An item looks its method up there, asks its callback for an
 * argument and calls the method between its two events.
 */
#include <gtest/gtest.h>

#include "devtools/cheats/ai_spawning_statistics.h"
#include "devtools/menu/debug_items.h"
#include "devtools/menu/debug_ui.h"
#include "devtools/menu/menu_node.h"
#include "game/ai/profiles/ai_profile.h"
#include "support/engine_test.h"

namespace {

using devtools::ArgType;
using devtools::ArgValue;
using devtools::FunctionInfo;
using devtools::MenuNode;
using devtools::StaticMethods;
using devtools::UIItem;

// A value that no test passes, so that a call that never happened cannot be taken for one with a
// real argument.
int lastNumber = -1;
int calls = 0;
void TakeNumber(int number) {
    lastNumber = number;
    ++calls;
}
void TakeNothing() {
    ++calls;
}
void TakeText(const std::string&) {}
bool AlwaysTrue() {
    return true;
}

// The registry and the two globals outlive a test, so both are reset before each one, and the
// destructor empties the registry for whatever runs next.
class DebugItemsTest : public test::EngineTest {
protected:
    DebugItemsTest() {
        StaticMethods::Clear();
        StaticMethods::Add("Numbers", "Take", devtools::Bind(&TakeNumber, 7));
        StaticMethods::Add("Numbers", "Nothing", devtools::Bind(&TakeNothing));
        StaticMethods::Add("Numbers", "Text", devtools::Bind(&TakeText, std::string("seven")));
        StaticMethods::Add("Numbers", "Yes", devtools::BindGetter(&AlwaysTrue));
        lastNumber = -1;
        calls = 0;
    }
    ~DebugItemsTest() override { StaticMethods::Clear(); }

    // Sets names only and checks nothing, so a test can also build an item whose class or method
    // does not exist.
    static FunctionInfo Item(std::string path, std::string className, std::string methodName) {
        FunctionInfo info;
        info.path = std::move(path);
        info.className = std::move(className);
        info.methodName = std::move(methodName);
        return info;
    }
};

TEST_F(DebugItemsTest, AnItemCallsItsMethodWithTheArgumentOfItsControl) {
    FunctionInfo item = Item("Tools/Numbers/Take", "Numbers", "Take");
    EXPECT_EQ(item.Name(), "Take");
    EXPECT_EQ(item.MethodArgType(), ArgType::Int);
    EXPECT_EQ(item.GetArgDefaultValue<int>(), 7);

    std::vector<std::string> order;
    item.OnBeforeInvoke.Add([&](const FunctionInfo&) { order.push_back("before"); });
    item.OnAfterInvoke.Add([&](const FunctionInfo&, const ArgValue& value) {
        order.push_back("after " + std::to_string(std::get<int>(value)));
    });
    // The callback stands in for the menu's control: it is told which type the method takes and
    // answers with a value of that type. Here 42 replaces the bound default of 7.
    item.SetArgumentsCallback([](ArgType type) { return type == ArgType::Int ? ArgValue(42) : ArgValue{}; });
    item.Invoke();
    EXPECT_EQ(lastNumber, 42);
    EXPECT_EQ(order, (std::vector<std::string>{"before", "after 42"}));

    // Without a control the method still runs, with no argument.
    FunctionInfo plain = Item("Nothing", "Numbers", "Nothing");
    plain.Invoke();
    // The count covers both items of this test: one call from Take and one from Nothing.
    EXPECT_EQ(calls, 2);
}

TEST_F(DebugItemsTest, AnItemThatNamesNoMethodLogsEachTimeAndCallsNothing) {
    FunctionInfo noClass = Item("Gone", "Vanished", "Take");
    noClass.Invoke();
    // The second attempt has to log again, so a failed lookup may not be passed over in silence
    // once it has been reported.
    noClass.Invoke();
    FunctionInfo noMethod = Item("Gone", "Numbers", "Missing");
    noMethod.Invoke();
    EXPECT_EQ(calls, 0);
    const std::vector<std::string> errors = log.Errors();
    // Stops the test here if the count is wrong, as the lines below index into the list.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Could not find type in Vanished.Take"), std::string::npos);
    EXPECT_NE(errors[1].find("Could not find type in Vanished.Take"), std::string::npos);
    EXPECT_NE(errors[2].find("Could not find method in Numbers.Missing"), std::string::npos);
}

TEST_F(DebugItemsTest, AGetterThatIsNoGetterFallsBackToTheParameterDefault) {
    FunctionInfo item = Item("Take", "Numbers", "Take");
    item.getterClassName = "Numbers";
    item.getterMethodName = "Nothing";  // a method, not a getter
    EXPECT_EQ(item.GetArgDefaultValue<int>(), 7);
    item.getterMethodName = "Yes";  // answers a bool to an int parameter
    EXPECT_EQ(item.GetArgDefaultValue<int>(), 7);
    // One error for each bad getter: the first is registered but is no getter, the second returns
    // the wrong type. The default of 7 comes back both times.
    EXPECT_EQ(log.Errors().size(), 2u);

    FunctionInfo text = Item("Text", "Numbers", "Text");
    // Asking for a type other than the parameter's gives that type's zero value instead of
    // throwing.
    EXPECT_EQ(text.GetArgDefaultValue<int>(), 0);
    EXPECT_EQ(text.GetArgDefaultValue<std::string>(), "seven");
}

TEST(DebugMenuTree, PathsMakeNodesInNameOrder) {
    std::vector<UIItem> items(3);
    const char* paths[] = {"A/B/x", "A/y", "z"};
    MenuNode root("default", 0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].info = std::make_shared<FunctionInfo>();
        items[i].info->path = paths[i];
        root.FindAddItem(items[i]);
    }
    ASSERT_EQ(root.Children().size(), 2u);
    const MenuNode& a = *root.Children()[0];
    // The path "z" names no folder, so its item goes to a child that bears the root's own name,
    // not to the root itself.
    const MenuNode& fallback = *root.Children()[1];
    EXPECT_EQ(a.Name(), "A");
    EXPECT_EQ(fallback.Name(), "default");
    ASSERT_EQ(a.Items().size(), 1u);
    EXPECT_EQ(a.Items()[0]->info->Name(), "y");
    ASSERT_EQ(a.Children().size(), 1u);
    EXPECT_EQ(a.Children()[0]->Name(), "B");
    EXPECT_EQ(a.Children()[0]->Depth(), 2);
    EXPECT_EQ(a.Children()[0]->Items()[0]->info->Name(), "x");
    EXPECT_EQ(fallback.Items()[0]->info->Name(), "z");

    std::vector<std::string> order;
    // AllNodes lists a parent before its children and finishes one branch before the next; the
    // root is left out.
    for (const MenuNode* node : root.AllNodes()) order.push_back(node->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "default"}));
}

TEST(DebugMenuTree, SelectingANodeUnselectsTheOthersAndCollapsingClosesItsChildren) {
    std::vector<UIItem> items(2);
    MenuNode root("default", 0);
    const char* paths[] = {"A/B/x", "C/y"};
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].info = std::make_shared<FunctionInfo>();
        items[i].info->path = paths[i];
        root.FindAddItem(items[i]);
    }
    MenuNode& a = *root.Children()[0];
    MenuNode& b = *a.Children()[0];
    MenuNode& c = *root.Children()[1];
    root.InitializeHiding();
    a.ExposeChildren();
    EXPECT_TRUE(a.IsExpanded());
    b.ToggleShowingActions(root);
    EXPECT_TRUE(b.IsSelected());
    // Despite the name, a second call does not switch the selection off. Only choosing another
    // node does, and the root is passed in so that the one chosen before can be found anywhere in
    // the tree.
    b.ToggleShowingActions(root);
    EXPECT_TRUE(b.IsSelected());
    c.ToggleShowingActions(root);
    EXPECT_TRUE(c.IsSelected());
    EXPECT_FALSE(b.IsSelected());
    // ExposeChildren does toggle: the same call that opened the node now closes it.
    a.ExposeChildren();
    EXPECT_FALSE(a.IsExpanded());
    // A leaf has nothing to expand.
    c.ExposeChildren();
    EXPECT_FALSE(c.IsExpanded());
}

}  // namespace

namespace {

// A profile described outside the six was a failed lookup; it is left out of the counts.
TEST(AiSpawningStatistics, CountsOnlyTheSixProfiles) {
    devtools::AiSpawningStatistics statistics;
    game::AIProfile profile;
    profile.Description = "Easy";
    statistics.OnAiSnakeSpawned(profile);
    statistics.OnAiSnakeSpawned(profile);
    statistics.OnAiSnakeDied(profile);
    profile.Description = "Mystery";
    statistics.OnAiSnakeSpawned(profile);
    statistics.OnAiSnakeDied(profile);
    profile.Description = "Boss";
    statistics.OnAiSnakeDied(profile);
    // Taken before the lookups below, so that it shows that "Mystery" added no seventh entry.
    EXPECT_EQ(statistics.AiProfileCounts.size(), 6u);
    EXPECT_EQ(statistics.AiProfileCounts["Easy"], 1);
    // A death without a spawn takes the count below zero; it is not held at 0.
    EXPECT_EQ(statistics.AiProfileCounts["Boss"], -1);
    statistics.ResetAiProfileCounts();
    EXPECT_EQ(statistics.AiProfileCounts["Easy"], 0);
}

}  // namespace
