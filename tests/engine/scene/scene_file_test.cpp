/*
 * Loads objects, templates and assets from XML and checks the fields, references and wired events
 * that come out. The described types below give the reader its names, and the fixture registers
 * them and writes the shared templates before a test loads anything. The tests then follow the
 * pair template through arguments, overrides and copying, and end with mistakes that must be
 * reported by file and line.
 */
#include "engine/assets/resources.h"
#include "engine/scene/registry.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The values are separate bits, so "Calm|Wild" reads as 1 | 4 = 5, a value with no name of its
// own.
enum class Mood { Calm = 1, Wild = 4 };
DESCRIBE_ENUM(Mood, Calm, Wild)

struct Row {
    std::string label;
    Ref<SceneObject> target;

    DESCRIBE(Row, (), label, target)
};

class Recipe : public AssetObject {
public:
    int amount = 0;
    std::vector<Ref<Recipe>> parts;

    DESCRIBE(Recipe, (AssetObject), amount, parts)
};

// Holds one field of each kind the reader must handle. XML writes _count as "count", and SetTwice
// can be set like a field under the name "twice".
class Gadget : public Component {
public:
    int _count = 0;
    std::string text;
    Mood mood = Mood::Calm;
    Vec2 size;
    Color tint;
    std::vector<float> steps;
    std::vector<Row> rows;
    Ref<Gadget> other;
    Ref<Recipe> recipe;
    WiredEvent<int> fired;

    // Takes the event's own argument when wired as "Inner:Add", and the fixed 100 when wired as
    // "Inner:Add(100)".
    void Add(int amount) { _count += amount; }
    void SetTwice(int half) { _count = 2 * half; }

    DESCRIBE(Gadget, (Component), _count, text, mood, size, tint, steps, rows, other, recipe, fired, Add, SetTwice)
};

class SceneFileTest : public test::EngineTest {
protected:
    // Registration comes first so that the tags Gadget and Recipe can be resolved. In the pair
    // template Inner points back at its parent with "..", which lets tests see whether references
    // stay within one copy. The loop template names itself and is there to be refused.
    SceneFileTest() {
        Registry::Add<Gadget, Recipe>();
        WriteAsset("templates/pair.xml", R"x(
            <object name="Pair" arg.word="plain" layer="snake">
              <Gadget count="1" text="${word}" other="Inner" fired="Inner:Add; Inner:Add(100)">
                <rows><item label="x" target="Inner"/></rows>
              </Gadget>
              <object name="Inner"><Gadget count="2" other=".."/></object>
            </object>)x");
        WriteAsset("templates/fancy.xml", R"(<object template="pair" arg.word="fancy"/>)");
        WriteAsset("templates/loop.xml", R"(<object template="loop"/>)");
    }

    // Dereferences without a check, so the object must exist and carry a Gadget.
    static Gadget& Named(std::string_view name) { return *SceneObject::Find(name)->GetComponent<Gadget>(); }
};

TEST_F(SceneFileTest, ReadsEveryKindOfField) {
    WriteAsset("objects/stew.xml", R"(<Recipe amount="3"><parts><Recipe amount="4"/></parts></Recipe>)");
    // A names B before B has been read, so references can be resolved only once the objects of the
    // file exist.
    LoadObjects(R"(<object name="A" position="1 2" scale="3 4">
                     <Gadget twice="4" mood="Calm|Wild" size="5" tint="#F008" steps="0.5, 2" other="B" recipe="@objects/stew"/>
                   </object>
                   <object name="B"><Gadget other="@templates/pair"/></object>)");
    const Gadget& a = Named("A");
    EXPECT_EQ(a.Owner().Position(), Vec3(1, 2, 0));
    EXPECT_EQ(a.Owner().LocalScale(), Vec3(3, 4, 1));
    // The attribute twice="4" went through SetTwice, which stored 2 * 4.
    EXPECT_EQ(a._count, 8);
    EXPECT_EQ(a.mood, Mood{5});
    // A single number fills both parts of a vector, while the position and scale above keep 0 and
    // 1 for the z they leave out.
    EXPECT_EQ(a.size, Vec2(5, 5));
    EXPECT_EQ(a.tint.Hex(), "FF000088");
    EXPECT_THAT(a.steps, ElementsAre(0.5f, 2));
    EXPECT_EQ(a.recipe->parts.at(0)->amount, 4);
    EXPECT_EQ(a.other, &Named("B"));
    // Compares addresses: a template reference leads to the very object LoadTemplate returns, not
    // to a copy of it.
    EXPECT_EQ(&a.other->other->Owner(), &LoadTemplate("pair"));
}

TEST_F(SceneFileTest, TemplatesTakeArgumentsAndOverridesAndKeepTheirOwnReferences) {
    LoadObjects(R"(<object name="One" template="fancy"/>
                   <object name="Two" template="fancy" arg.word="mine">
                     <Gadget count="7"/>
                     <with name="Inner"><Gadget count="9"/></with>
                   </object>)");
    const Gadget &one = Named("One"), &two = Named("Two");
    EXPECT_EQ(std::tuple(one.text, one._count, one.other->_count), std::tuple("fancy", 1, 2));
    EXPECT_EQ(std::tuple(two.text, two._count, two.other->_count), std::tuple("mine", 7, 9));
    // The Gadget written under Two changed the one from the template instead of adding a second.
    EXPECT_EQ(two.Owner().Components().size(), 1u);
    // The pair template writes a layer on Pair only, so this asks about a child that names none
    // itself.
    EXPECT_EQ(two.other->Owner().Layer(), 31);
}

TEST_F(SceneFileTest, ACopyPointsIntoItselfAndLeavesTheOriginalAlone) {
    Gadget& first = Instantiate(*LoadTemplate("pair").GetComponent<Gadget>());
    // Listeners added in code belong to this object alone; the wired calls from the XML are what a
    // copy should bring along.
    first.fired.Add([](int) { FAIL() << "a listener was copied"; });
    const Gadget& second = Instantiate(first, Vec3(3, 4, 0), Rotation());

    second.fired.Invoke(10);
    // Inner starts at 2 and gets 10 from the event and the fixed 100. The original's Inner staying
    // at 2 shows that the copy's wiring leads to its own child.
    EXPECT_EQ(second.other->_count, 112);
    EXPECT_EQ(first.other->_count, 2);
    EXPECT_EQ(second.other->other, &second);
    EXPECT_EQ(second.rows.at(0).target, &second.other->Owner());
    EXPECT_EQ(second.Owner().Position(), Vec3(3, 4, 0));
}

TEST_F(SceneFileTest, AMistakeNamesItsFileAndLineAndLoadsNothing) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<Gizmo/>)", "no component Gizmo"},
        {R"(<Gadget colour="red"/>)", "no field \"colour\""},
        {R"(<Gadget count="3000000000"/>)", "not a valid int"},
        {R"(<Gadget mood="Glum"/>)", "not a valid Mood"},
        {R"(<Gadget other="Nobody"/>)", "no object \"Nobody\""},
        {R"(<Gadget other="Bare"/>)", "has no Gadget"},
        {R"(<Gadget recipe="@objects/none"/>)", "objects/none.xml: no such asset"},
        {R"(<Gadget fired=".:Explode"/>)", "no method Explode"},
        {R"x(<Gadget fired=".:Add(many)"/>)x", "cannot take \"many\""},
        {R"(<object template="none"/>)", "templates/none.xml: no such asset"},
        {R"(<object template="loop"/>)", "contains itself"},
        {R"(<object layer="sky"/>)", "no layer \"sky\""},
        {R"(<with name="Nobody"/>)", "no object \"Nobody\""},
        {R"(<Gadget count=3/>)", "attribute"},
    };
    for (const auto& [line, reason] : cases) {
        const std::string objects = fmt::format("<object name=\"Bare\"/>\n<object>\n{}\n</object>", line);
        EXPECT_THAT([&] { LoadObjects(objects); },
                    testing::ThrowsMessage<LoadError>(AllOf(HasSubstr("scenes/test.xml:3"), HasSubstr(reason))));
    }
    // Bare stood first and was correct, yet nothing of a failed file may stay behind.
    EXPECT_EQ(SceneObject::Find("Bare"), nullptr);
}

}  // namespace
}  // namespace engine
