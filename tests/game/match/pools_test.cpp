/*
 * Checks the two kinds of object pool with a minimal component. ObjectPool is configured by the
 * attributes of a scene object, creates nothing before Init, and takes an object back when its
 * onRemove is invoked. ObjectPooler finds its objects by tag and treats the inactive ones as free.
 */
#include "engine/scene/registry.h"
#include "game/pools/object_pool.h"
#include "game/pools/object_pooler.h"
#include "support/engine_test.h"

namespace {

struct Token : engine::Component, game::IPoolable {
    DESCRIBE(Token, (engine::Component))
};

struct TokenPool : game::ObjectPool<Token> {
    DESCRIBE(TokenPool, (ObjectPool))
};

class PoolsTest : public test::EngineTest {
protected:
    PoolsTest() {
        // The types must be registered before an object is loaded, because the markup below names
        // them as elements.
        engine::Registry::Add<Token, TokenPool, game::ObjectPooler>();
        WriteAsset("templates/token.xml", R"(<object name="Token" tag="token"><Token/></object>)");
    }

    // The fields go into the markup as further attributes. The pool comes back uninitialised, so
    // that a test can decide when to call Init.
    TokenPool& MakePool(std::string_view fields) {
        LoadObjects(
            fmt::format(R"(<object name="Pool"><TokenPool poolableTemplate="@templates/token" {}/></object>)", fields));
        return *engine::SceneObject::Find("Pool")->GetComponent<TokenPool>();
    }
};

TEST_F(PoolsTest, AFixedPoolRunsDryAndHandsOutTheOldestFirst) {
    TokenPool& pool = MakePool(R"(initialAmount="2" maxAmount="2")");
    pool.Init();
    // A second Init must add nothing, or the third Get below would find an object.
    pool.Init();
    Token* first = pool.Get();
    Token* second = pool.Get();
    // Get hands out an object that is still inactive; switching it on is up to the caller.
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_EQ(pool.Get(), nullptr);

    second->Owner().SetActive(true);
    // The second is returned before the first, so it has been free for longer and comes out next.
    second->onRemove.Invoke();
    first->onRemove.Invoke();
    EXPECT_FALSE(second->Owner().ActiveSelf());
    EXPECT_EQ(pool.ActiveObjectCount(), 0);
    EXPECT_EQ(pool.Get(), second);
}

TEST_F(PoolsTest, AGrowingPoolTopsItselfUpOnceInitialised) {
    TokenPool& pool = MakePool(R"(expandable="true" autoGenerateObjects="true" targetInactiveObjects="5"
                                  objectsToGeneratePerCycle="2" autoGenerationInterval="0.1")");
    RunSeconds(1);
    EXPECT_THAT(pool.Poolables(), testing::IsEmpty());
    pool.Init();
    EXPECT_NE(pool.Get(), nullptr);
    RunSeconds(1);
    // One was handed out and five are kept free, as the target asks. Ten cycles of 0.1 seconds
    // could have made up to 20, so the filling stops at its target.
    EXPECT_EQ(pool.Poolables().size(), 6u);
}

TEST_F(PoolsTest, ThePoolerFindsFreeObjectsByTag) {
    auto& pooler = Spawn<game::ObjectPooler>();
    pooler.itemsToPool = {{.objectToPool = &engine::LoadTemplate("token"), .amountToPool = 1}};
    pooler.CreatePool();
    EXPECT_EQ(pooler.GetPooledObject("other"), nullptr);
    engine::SceneObject* first = pooler.GetPooledObject("token");
    first->SetActive(true);
    // The one object is active and the pool may not expand yet, so there is nothing to give.
    EXPECT_EQ(pooler.GetPooledObject("token"), nullptr);

    pooler.itemsToPool[0].shouldExpand = true;
    // An object made by expansion arrives active, unlike one taken from the stock.
    EXPECT_TRUE(pooler.GetPooledObject("token")->ActiveSelf());
    pooler.DeactivePoolObjects("token");
    EXPECT_EQ(pooler.GetPooledObject("token"), first);
}

}  // namespace
