/*
 * Checks the promise state machine and the moment its handlers run. Handlers append to a shared
 * trace string, so one comparison covers which handlers ran, how often and in what order.
 * Completing a promise does not call them; they run when it is stepped, by a routine, by a
 * blocking wait or by hand.
 */
#include "core/runtime/promise.h"

#include "support/core_test.h"

namespace core {
namespace {

using testing::HasSubstr;
using enum PromiseState;

class PromiseTest : public test::CoreTest {
protected:
    // Registers the completion handler first on purpose of order: a pending promise still traces
    // the outcome before "done;", while a finished one runs handlers as they are added.
    void Watch(const Promise<int>& promise) {
        promise.Completed([this] { trace += "done;"; });
        promise.Succeeded([this](int value) { trace += fmt::format("ok {};", value); });
        promise.Failed(
            [this](const std::exception_ptr& error) { trace += "failed " + Exceptions::Message(error) + ";"; });
    }

    std::string trace;
};

TEST_F(PromiseTest, OutcomesMoveOnlyAsAllowed) {
    const auto check = [](const Promise<int>& promise, PromiseState state, int value) {
        EXPECT_EQ(std::pair(promise.GetState(), promise.Value()), std::pair(state, value)) << promise.ToString();
    };
    check(Promise<int>().Maybe(1), Pending, 1);
    check(Promise<int>().Maybe(1).Complete().Maybe(2), Succeeded, 1);
    check(Promise<int>::SucceedOnArrival(1).CompleteWith(2), Succeeded, 2);
    // Forgetting keeps the value held so far, so the arriving 2 is ignored and 1 remains.
    check(Promise<int>::SucceedOnArrival(1).Forget().CompleteWith(2), Forgotten, 1);
    check(Promise<int>::ForgetOnArrival().FailWith(3), Failed, 3);
    check(Promise<int>::FailOnArrival(3).CompleteWith(2), Failed, 3);
    // This has to precede the next check, which puts that very message into the log.
    EXPECT_THAT(log.Text(), testing::Not(HasSubstr("Cannot fail")));
    check(Promise<int>::SucceedOnArrival(1).FailWith(3), Succeeded, 1);
    EXPECT_THAT(log.Text(), HasSubstr("Cannot fail a Promise once it's already completed!"));
    EXPECT_EQ(Promise<int>().Maybe(4).ToString(), "Promise<int>(Pending): \"4\"");
}

TEST_F(PromiseTest, WaitingHandlersRunOnceAtTheStepAfterCompletion) {
    const Promise<int> promise;
    Watch(promise);
    std::string key;
    promise.AwaitRoutine(&key);
    RunFrames(2);
    promise.CompleteWith(5);
    EXPECT_EQ(trace, "");
    RunFrames(2);
    EXPECT_EQ(std::exchange(trace, ""), "ok 5;done;");
    EXPECT_FALSE(ActiveScene::Routines().IsRunning(key));

    Watch(promise);
    promise.AwaitRoutine(&key);
    // The promise is already complete, so the handlers ran during registration, and the key comes
    // back empty because there is nothing to wait for.
    EXPECT_EQ(trace + key, "done;ok 5;");
}

TEST_F(PromiseTest, FailuresAreCombinedAndReportedOnceUnlessSquelchedOrBrief) {
    const auto first = std::make_exception_ptr(Exception("first"));
    const Promise<int> promise(true);
    Watch(promise);
    // Failing twice with the same exception reports it once to the handler.
    promise.FailWith(first).FailWith(first).AwaitBlocking();
    Promise<int>().FailWithBrief("brief").AwaitBlocking();
    EXPECT_EQ(trace, "failed first;done;");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    promise.Reset();
    promise.FailWith(first).FailWith(std::make_exception_ptr(Exception("second"))).AwaitBlocking();
    promise.AwaitBlocking();
    // After the reset the failures do reach the error log: both exceptions share one entry, and
    // the second wait adds no other.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::AllOf(HasSubstr("first"), HasSubstr("second"))));
}

TEST_F(PromiseTest, AHandlerMayReuseOrDropItsPromise) {
    auto promise = std::make_unique<Promise<int>>();
    // This handler resets the promise while its handlers are being run. The ones from the first
    // Watch still finish with "ok 1;done;", and those added here wait for the second completion.
    promise->Succeeded([&](int) {
        promise->Reset();
        // Destroys the promise from inside its own handler; the "done;" handler registered after
        // it still runs.
        promise->Completed([&] { promise = nullptr; });
        Watch(*promise);
    });
    Watch(*promise);
    promise->CompleteWith(1).MoveNext();
    promise->CompleteWith(2).Dispose();
    EXPECT_EQ(trace, "ok 1;done;ok 2;done;");
    EXPECT_FALSE(promise);
}

}  // namespace
}  // namespace core
