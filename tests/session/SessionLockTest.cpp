#include "tests/session/SessionFixture.h"

#include <stdexcept>

namespace
{

using namespace Pelnar::Testing;
using Pelnar::App::SparkleUpdateContext;
using Records = std::vector<LogRecord>;

std::string const LOCK_UPDATER = "bool Pelnar::App::SparkleManager::LockUpdater(const "
                                 "SharedNotNullPtr<Pelnar::App::SparkleUpdateContext> &): ";

using SessionLock = SessionTest;

TEST_F(SessionLock, HolderLendsItsContextAndFeed)
{
    EXPECT_TRUE(Session().LockUpdater(SharedContext()));
    EXPECT_EQ(GetFields().context, SharedContext());
    EXPECT_TRUE(GetFields().locked);
    EXPECT_EQ(Updater().calls, (std::vector<std::string>{"setFeedURL:"})) << "no other setting is touched";
    EXPECT_EQ(Updater().feedUrl, Context().feedUrl);
}

TEST_F(SessionLock, EmptyFeedAddressIsNil)
{
    Context().feedUrl.clear();
    EXPECT_TRUE(Session().LockUpdater(SharedContext()));
    EXPECT_EQ(Updater().calls, (std::vector<std::string>{"setFeedURL:nil"}));
    EXPECT_TRUE(Log().Has(Progress(312, "FeedURL = ")));
}

TEST_F(SessionLock, FeedAddressIsRecordedAsQtPrintsIt)
{
    Context().feedUrl = QUrl(QStringLiteral("https://user:secret@example.com/a%20b/\u00e9.xml"));
    EXPECT_TRUE(Session().LockUpdater(SharedContext()));
    EXPECT_TRUE(Log().Has(Progress(312, "FeedURL = " + Context().feedUrl.toString().toStdString())));
}

TEST_F(SessionLock, RefusedWhileTheFrameworkIsBusyAlthoughUnlocked)
{
    LentContext old;
    SetFields({old.context, false, true, State::SILENT_DOWNLOADING, UpdateType::UNKNOWN, {}, false});
    Updater().updateInProgress = true;
    EXPECT_FALSE(Session().LockUpdater(SharedContext()));
    EXPECT_FALSE(GetFields().locked);
    EXPECT_TRUE(GetFields().unlockRequested) << "untouched";
    EXPECT_EQ(GetFields().context, old.context) << "the old context stays";
    EXPECT_EQ(GetFields().state, State::SILENT_DOWNLOADING);
    EXPECT_TRUE(Updater().calls.empty());
    EXPECT_EQ(Log().Records(), (Records{Progress(567, LOCK_UPDATER + "Current state = SILENT_DOWNLOADING"),
                                        Progress(280, "bool Pelnar::App::SparkleManager::Impl::Lock(): Current state = "
                                                      "SILENT_DOWNLOADING"),
                                        Error(570, LOCK_UPDATER + "Can't lock updater")}));
}

TEST_F(SessionLock, SecondLockIsRefusedAndTheFirstContextStays)
{
    LentContext first;
    ASSERT_TRUE(Session().LockUpdater(first.context));
    Log().Clear();
    EXPECT_FALSE(Session().LockUpdater(SharedContext()));
    EXPECT_EQ(GetFields().context, first.context);
    EXPECT_TRUE(GetFields().locked);
    EXPECT_EQ(Log().Of(google::GLOG_ERROR), (Records{Error(570, LOCK_UPDATER + "Can't lock updater")}));
}

TEST_F(SessionLock, RefusedWhileLockedAndBusy)
{
    ASSERT_TRUE(Session().LockUpdater(SharedContext()));
    Updater().updateInProgress = true;
    EXPECT_FALSE(SessionSteps::Lock());
    EXPECT_TRUE(GetFields().locked);
}

TEST_F(SessionLock, RefusedLockKeepsAnUnlockRequest)
{
    LendIn(State::FETCHING_INFO);
    Session().UnlockUpdaterWhenPossible();
    EXPECT_FALSE(SessionSteps::Lock());
    EXPECT_TRUE(GetFields().unlockRequested);
}

TEST_F(SessionLock, NullContextIsRefusedBeforeTheSessionIsReached)
{
    EXPECT_THROW((void)Session().LockUpdater(std::shared_ptr<SparkleUpdateContext>()), std::logic_error);
    EXPECT_TRUE(Log().Records().empty());
    EXPECT_FALSE(GetFields().locked);
}

TEST_F(SessionLock, ReplacingTheContextReleasesThePreviousOne)
{
    auto first = std::make_shared<SparkleUpdateContext>(Context());
    std::weak_ptr<SparkleUpdateContext> const watch = first;
    ASSERT_TRUE(Session().LockUpdater(first));
    first.reset();
    Session().UnlockUpdaterWhenPossible();
    EXPECT_FALSE(watch.expired()) << "unlocking keeps the context";
    ASSERT_TRUE(Session().LockUpdater(SharedContext()));
    EXPECT_TRUE(watch.expired());
}

TEST_F(SessionLock, NextLockClearsTheUnlockRequestAndReplacesTheContext)
{
    LentContext first;
    SetFields({first.context, false, true, State::WAITING, UpdateType::UNKNOWN, {}, false});
    EXPECT_TRUE(Session().LockUpdater(SharedContext()));
    EXPECT_FALSE(GetFields().unlockRequested);
    EXPECT_EQ(GetFields().context, SharedContext());
}

TEST_F(SessionLock, UnlockOfAnUnlockedSessionChangesNothing)
{
    SetFields({SharedContext(), false, true, State::WAITING, UpdateType::UNKNOWN, {}, false});
    SessionSteps::Unlock();
    EXPECT_FALSE(GetFields().locked);
    EXPECT_TRUE(GetFields().unlockRequested);
    EXPECT_EQ(GetFields().context, SharedContext());
}

TEST_F(SessionLock, UnlockIfRequestedWithoutRequestKeepsTheLock)
{
    LendIn(State::WAITING);
    SessionSteps::UnlockIfRequested();
    EXPECT_TRUE(GetFields().locked);
    EXPECT_EQ(Log().Records(),
              (Records{Progress(526, "void Pelnar::App::SparkleManager::Impl::UnlockIfRequested(): Current state = "
                                     "WAITING")}));
}

TEST_F(SessionLock, DeferredUnlockFreesTheSessionOfAHolderThatIsGone)
{
    Context().inBackground = true;
    Context().remoteVersion = Version(6, 1);
    Updater().automaticallyDownloadsUpdates = true;
    ASSERT_TRUE(Session().LockUpdater(SharedContext()));
    Session().ShowUpdateDialog();
    Updater().updateInProgress = true;
    // As the destructor of an updater object does.
    Session().UnlockUpdaterWhenPossible();
    Context().checkFinishedCallback = nullptr;

    EXPECT_TRUE(GetFields().locked);
    LentContext next;
    EXPECT_FALSE(Session().LockUpdater(next.context)) << "the download outlived its holder";
    Callbacks::DidFind(MakeItem(QStringLiteral("6.1")));
    EXPECT_TRUE(GetFields().locked) << "the download goes on";
    Callbacks::DidAbort({});
    EXPECT_FALSE(GetFields().locked);
    Updater().updateInProgress = false;
    EXPECT_TRUE(Session().LockUpdater(next.context));
    EXPECT_EQ(Notifications(), 0);
}

TEST_F(SessionLock, ProbeWhoseHolderIsGoneStaysLockedUntilAnAbort)
{
    ASSERT_TRUE(Session().LockUpdater(SharedContext()));
    Session().CheckForUpdates();
    Session().UnlockUpdaterWhenPossible();
    Context().checkFinishedCallback = nullptr;

    Callbacks::DidFind(MakeItem(QStringLiteral("6.1")));
    Callbacks::DidNotFind();
    EXPECT_EQ(GetFields().state, State::FETCHING_INFO);
    EXPECT_TRUE(GetFields().locked) << "a request that never returns to WAITING keeps the lock";
    Log().Clear();
    Callbacks::DidAbort({});
    EXPECT_EQ(GetFields().state, State::WAITING);
    EXPECT_FALSE(GetFields().locked);
    EXPECT_TRUE(Log().Has(Error(484, "bool Pelnar::App::SparkleManager::Impl::EnsureCheckFinishedCallback() const: "
                                     "CheckFinishedCallback is NULL")));
}

TEST_F(SessionLock, HolderMayUnlockWithinItsOwnNotification)
{
    ASSERT_TRUE(Session().LockUpdater(SharedContext()));
    Session().CheckForUpdates();
    bool destroyed = false;
    auto const sentinel =
        std::shared_ptr<int>(new int(0), [&destroyed](int* value) { destroyed = true, delete value; });
    Context().checkFinishedCallback = [this, &destroyed, held = sentinel]
    {
        Session().UnlockUpdaterWhenPossible();
        Context().checkFinishedCallback = nullptr;
        EXPECT_EQ(*held, 0) << "the running callback's data is alive";
        EXPECT_FALSE(destroyed);
    };
    Callbacks::DidNotFind();
    EXPECT_FALSE(GetFields().locked);
    EXPECT_EQ(GetFields().state, State::WAITING);
}

TEST_F(SessionLock, SwitchToTheSameStateIsRecorded)
{
    SessionSteps::SetState(State::WAITING);
    EXPECT_EQ(Log().Records(), (Records{Switch(State::WAITING, State::WAITING)}));
}

TEST_F(SessionLock, StateOutsidePrintsAsUnknown)
{
    SessionSteps::SetState(static_cast<State>(17));
    EXPECT_EQ(Log().Records().back().text,
              "void Pelnar::App::SparkleManager::Impl::SetState((anonymous namespace)::State): Switch from WAITING to "
              "Unknown State");
    SessionSteps::SetState(static_cast<State>(-1));
    EXPECT_EQ(Log().Records().back().text,
              "void Pelnar::App::SparkleManager::Impl::SetState((anonymous namespace)::State): Switch from Unknown "
              "State to Unknown State");
}

TEST_F(SessionLock, ProgressIsSilentBelowLevelThirty)
{
    FLAGS_v = 29;
    EXPECT_TRUE(Session().LockUpdater(SharedContext()));
    Session().CheckForUpdates();
    Callbacks::DidNotFind();
    EXPECT_TRUE(Log().Records().empty());
    EXPECT_EQ(Notifications(), 1);
}

TEST_F(SessionLock, VersionGuardsTakeAnyVersionWithAMajorNumber)
{
    struct Row
    {
        Version version;
        bool valid;
    };
    for (Row const& row :
         {Row{Version(1, -1, -1, -1), true}, Row{Version(3, -1, -1, -1), true}, Row{Version(1, -1, 2, -1), true},
          Row{Version(0, 0, 0, 0), true}, Row{Version(-1, 0, 0, 0), false}, Row{Version(1, -2, 0, 0), false},
          Row{Version(1, 0, -2, 0), false}, Row{Version(1, 0, 0, -2), false}, Row{Version(), false}})
    {
        SCOPED_TRACE(::testing::Message() << row.version.Major() << '.' << row.version.Minor());
        LendIn(State::WAITING);
        Context().localVersion = row.version;
        Context().remoteVersion = row.version;
        EXPECT_EQ(SessionSteps::EnsureLocalVersion(), row.valid);
        EXPECT_EQ(SessionSteps::EnsureRemoteVersion(), row.valid);
        EXPECT_EQ(Log().Records().size(), row.valid ? 0U : 2U);
    }
}

TEST_F(SessionLock, GuardsAreSilentWhenTheyHold)
{
    LendWithRemote(State::WAITING);
    EXPECT_TRUE(SessionSteps::EnsureContext());
    EXPECT_TRUE(SessionSteps::EnsureCheckFinishedCallback());
    EXPECT_TRUE(SessionSteps::EnsureLocalVersion());
    EXPECT_TRUE(SessionSteps::EnsureRemoteVersion());
    EXPECT_TRUE(SessionSteps::EnsureVersionOperators());
    EXPECT_TRUE(SessionSteps::EnsureRemoteVersionIsGreaterThanLocal());
    EXPECT_TRUE(Log().Records().empty());
}

TEST_F(SessionLock, NotificationNeedsAContextFirstAndThenACallback)
{
    std::string const notify = "void Pelnar::App::SparkleManager::Impl::NotifyCheckFinished(): Current state = WAITING";
    SessionSteps::NotifyCheckFinished();
    EXPECT_EQ(Log().Records(),
              (Records{Progress(533, notify), Error(475, "bool Pelnar::App::SparkleManager::Impl::EnsureContext() "
                                                         "const: Update context is NULL")}));
    Context().checkFinishedCallback = nullptr;
    LendIn(State::WAITING);
    SessionSteps::NotifyCheckFinished();
    EXPECT_EQ(Log().Records(),
              (Records{Progress(533, notify),
                       Error(484, "bool Pelnar::App::SparkleManager::Impl::EnsureCheckFinishedCallback() const: "
                                  "CheckFinishedCallback is NULL")}));
}

TEST_F(SessionLock, NotificationDoesNotTouchTheState)
{
    LendIn(State::SILENT_ABORTING);
    SessionSteps::NotifyCheckFinished();
    EXPECT_EQ(Notifications(), 1);
    EXPECT_EQ(GetFields().state, State::SILENT_ABORTING);
}

TEST_F(SessionLock, WhatTheCallbackThrowsLeavesTheNotification)
{
    LendIn(State::FETCHING_INFO);
    Context().checkFinishedCallback = [] { throw std::runtime_error("callback"); };
    EXPECT_THROW(Callbacks::DidNotFind(), std::runtime_error);
    EXPECT_EQ(GetFields().state, State::WAITING) << "set before the notification";
}

TEST_F(SessionLock, FeedThatTheFrameworkRefusesLeavesTheSessionUnlocked)
{
    LentContext previous;
    SetFields({previous.context, false, false, State::WAITING, UpdateType::UNKNOWN, {}, false});
    Updater().onSetFeedUrl = [] { RaiseException(QStringLiteral("no feed")); };
    EXPECT_FALSE(Session().LockUpdater(SharedContext())) << "refused like any other lock";
    EXPECT_FALSE(GetFields().locked);
    EXPECT_EQ(GetFields().context, previous.context) << "untouched";
    EXPECT_EQ(Log().Of(google::GLOG_ERROR),
              (Records{Error(309, "void Pelnar::App::SparkleManager::Impl::SetContext(const "
                                  "SharedNotNullPtr<Pelnar::App::SparkleUpdateContext> &): Exception while "
                                  "setFeedURL: no feed"),
                       Error(570, LOCK_UPDATER + "Can't lock updater")}));
    Updater().onSetFeedUrl = nullptr;
    EXPECT_TRUE(Session().LockUpdater(SharedContext()));
    EXPECT_EQ(GetFields().context, SharedContext());
}

TEST_F(SessionLock, UpdaterThatDoesNotSayWhetherItIsBusyLeavesTheSessionUnlocked)
{
    LentContext previous;
    SetFields({previous.context, false, false, State::WAITING, UpdateType::UNKNOWN, {}, false});
    Updater().onAskInProgress = [] { RaiseException(QStringLiteral("no answer")); };
    EXPECT_FALSE(Session().LockUpdater(SharedContext())) << "it counts as busy";
    EXPECT_FALSE(GetFields().locked);
    EXPECT_EQ(GetFields().context, previous.context);
    EXPECT_EQ(Log().Of(google::GLOG_ERROR),
              (Records{Error(284, "bool Pelnar::App::SparkleManager::Impl::Lock(): Exception while updateInProgress: "
                                  "no answer"),
                       Error(570, LOCK_UPDATER + "Can't lock updater")}));
    Updater().onAskInProgress = nullptr;
    EXPECT_TRUE(Session().LockUpdater(SharedContext()));
}

TEST_F(SessionLock, OtherExceptionOfTheFeedPropagatesAndLeavesTheSessionUnlocked)
{
    Updater().onSetFeedUrl = [] { throw std::out_of_range("other"); };
    EXPECT_THROW((void)Session().LockUpdater(SharedContext()), std::out_of_range);
    EXPECT_FALSE(GetFields().locked);
    EXPECT_EQ(GetFields().context, nullptr);
    Updater().onSetFeedUrl = nullptr;
    EXPECT_TRUE(Session().LockUpdater(SharedContext()));
}

} // namespace
