// FeedRecordTest.cpp: the record of an application's feed, and its file.
#include "Engine/core/check/FeedRecordFile.h"

#include "Engine/core/base/PathText.h"
#include "tests/engine/SignedFeedText.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <set>

namespace
{

using namespace Pelnar::Engine;
using namespace Pelnar::Testing;

QDateTime At(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

constexpr qint64 DAY = 86400;
QUrl const FEED(QStringLiteral("https://user:secret@feeds.example.com/appcast.xml?channel=beta"));

TEST(FeedRecordTest, DaysCountFromTheFirstToTheLastTimeOfTheSameBytes)
{
    FeedRecord record;
    EXPECT_EQ(UnchangedDays(record), 0);
    record = AfterFeed(record, FEED, "feed", std::nullopt, At(10 * DAY));
    EXPECT_EQ(UnchangedDays(record), 0);
    record = AfterFeed(record, FEED, "feed", std::nullopt, At(11 * DAY - 1));
    EXPECT_EQ(UnchangedDays(record), 0);
    record = AfterFeed(record, FEED, "feed", std::nullopt, At(410 * DAY));
    EXPECT_EQ(UnchangedDays(record), 400);
    EXPECT_EQ(record.firstSeen, At(10 * DAY));
    record = AfterFeed(record, FEED, "feed ", std::nullopt, At(411 * DAY));
    EXPECT_EQ(UnchangedDays(record), 0) << "one byte more";
}

TEST(FeedRecordTest, SerialOutlivesAnyAddressAndTheDaysDoNot)
{
    FeedRecord const record = AfterFeed({}, FEED, "feed", FeedValidity{7, At(0)}, At(10 * DAY));
    for (char const* const address :
         {"https://feeds.example.com/appcast.xml", "http://feeds.example.com/appcast.xml?channel=beta",
          "https://feeds.example.com/appcast.xml?channel=beta&", "file:///appcast.xml", ""})
    {
        FeedRecord const detour =
            AfterFeed(record, QUrl(QString::fromLatin1(address)), "feed", std::nullopt, At(20 * DAY));
        EXPECT_EQ(detour.serial, 7) << address;
        EXPECT_EQ(UnchangedDays(detour), 0) << address;
        EXPECT_EQ(AfterFeed(detour, FEED, "feed", std::nullopt, At(30 * DAY)).serial, 7) << "and back";
    }
}

TEST(FeedRecordTest, FragmentMakesNoOtherAddress)
{
    FeedRecord record = AfterFeed({}, FEED, "feed", FeedValidity{7, At(0)}, At(10 * DAY));
    QUrl withFragment = FEED;
    withFragment.setFragment(QStringLiteral("x"));
    record = AfterFeed(record, withFragment, "feed", FeedValidity{7, At(0)}, At(20 * DAY));
    EXPECT_EQ(UnchangedDays(record), 10);
    EXPECT_EQ(record.serial, 7);
}

TEST(FeedRecordTest, LowerSerialNeverReplacesAHigherOne)
{
    FeedRecord const record = AfterFeed({}, FEED, "feed", FeedValidity{7, At(0)}, At(0));
    EXPECT_EQ(AfterFeed(record, FEED, "feed", FeedValidity{6, At(0)}, At(0)).serial, 7);
}

class FeedRecordFileTest : public ::testing::Test
{
protected:
    void Write(QByteArray const& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
    QString path = FeedRecordPath(folder.path(), QStringLiteral("example.app"));
    FeedRecord const record = AfterFeed({}, FEED, "feed", FeedValidity{7, At(0)}, At(10 * DAY));
};

TEST_F(FeedRecordFileTest, IsReadAsItWasWritten)
{
    EXPECT_FALSE(ReadFeedRecordFile(path));
    EXPECT_TRUE(KeepFeedRecordFile(path, {}, record));
    auto const read = ReadFeedRecordFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->address, record.address);
    EXPECT_EQ(read->digest, record.digest);
    EXPECT_EQ(read->firstSeen, record.firstSeen);
    EXPECT_EQ(read->lastSeen, record.lastSeen);
    EXPECT_EQ(read->serial, 7);
    QFile::Permissions const othersAndGroup =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_FALSE(QFileInfo(path).permissions() & othersAndGroup);
    EXPECT_FALSE(QFileInfo(QFileInfo(path).path()).permissions() & othersAndGroup)
        << "other users cannot hold its lock";
}

TEST_F(FeedRecordFileTest, FolderMayHaveAnyBytes)
{
    std::string const bytes = folder.path().toStdString() + "/caf\xe9";
    QString const odd = PathText(bytes) + QStringLiteral("/feed");
    EXPECT_TRUE(KeepFeedRecordFile(odd, {}, record));
    EXPECT_TRUE(ReadFeedRecordFile(odd).has_value());
    EXPECT_TRUE(std::filesystem::exists(bytes + "/feed"));
    std::filesystem::remove_all(bytes);
}

TEST_F(FeedRecordFileTest, KeepsItsFieldsAboutKeys)
{
    FeedRecord withKeys = record;
    withKeys.keySerial = 12;
    withKeys.serialSigner = "21fe31dfa154a261";
    EXPECT_TRUE(KeepFeedRecordFile(path, {}, record));
    EXPECT_TRUE(KeepFeedRecordFile(path, {}, withKeys));
    auto const read = ReadFeedRecordFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->keySerial, 12);
    EXPECT_EQ(read->serialSigner, "21fe31dfa154a261");
    EXPECT_EQ(read->serial, 7);
    EXPECT_TRUE(KeepFeedRecordFile(path, {}, record));
    EXPECT_EQ(ReadFeedRecordFile(path)->keySerial, 12) << "no process lowers it";
}

TEST_F(FeedRecordFileTest, EachBundleHasItsOwnForEveryName)
{
    std::set<QString> paths;
    for (char const* const identifier : {"example.app", "example.app2", "", "..", "../x", "a/b", "\xC3\xA4", "%2e"})
    {
        QString const name = FeedRecordPath(folder.path(), QString::fromUtf8(identifier));
        EXPECT_TRUE(paths.insert(name).second) << identifier;
        EXPECT_EQ(QFileInfo(name).path(), folder.filePath(QStringLiteral("PelnarFeeds"))) << identifier;
    }
}

TEST_F(FeedRecordFileTest, RecordFromAnotherPlaceIsCopiedOnce)
{
    FeedRecord earlier = record;
    earlier.serial = 90;
    EXPECT_TRUE(KeepFeedRecordFile(path, earlier, record));
    EXPECT_EQ(ReadFeedRecordFile(path)->serial, 90);
    earlier.serial = 1000;
    EXPECT_TRUE(KeepFeedRecordFile(path, earlier, record));
    EXPECT_EQ(ReadFeedRecordFile(path)->serial, 90) << "the file is there by now";
}

TEST_F(FeedRecordFileTest, NoProcessLowersTheSerialOfAnother)
{
    FeedRecord theirs = record;
    theirs.serial = 9;
    EXPECT_TRUE(KeepFeedRecordFile(path, {}, theirs));
    EXPECT_TRUE(KeepFeedRecordFile(path, {}, record));
    EXPECT_EQ(ReadFeedRecordFile(path)->serial, 9);
}

TEST_F(FeedRecordFileTest, InvalidRecordIsIgnored)
{
    QByteArray const whole = QByteArray::fromStdString(EncodeFeedRecord(record));
    FeedRecord negative = record;
    negative.serial = -1;
    for (QByteArray const& bytes : {QByteArray(), QByteArray("PELNARF1"), whole.chopped(1), whole + 'x',
                                    QByteArray(100000, 'x'), QByteArray::fromStdString(EncodeFeedRecord(negative))})
    {
        Write(bytes);
        EXPECT_FALSE(ReadFeedRecordFile(path)) << bytes.left(20).toStdString();
        EXPECT_TRUE(KeepFeedRecordFile(path, {}, record)) << "and is replaced";
        EXPECT_EQ(ReadFeedRecordFile(path)->serial, 7);
    }
    QFile::remove(path);
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("elsewhere")), path));
    EXPECT_FALSE(ReadFeedRecordFile(path));
    EXPECT_TRUE(KeepFeedRecordFile(path, {}, record));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("elsewhere"))));
}

TEST_F(FeedRecordFileTest, FolderThatCannotBeMadeIsTold)
{
    QFile inTheWay(folder.filePath(QStringLiteral("PelnarFeeds")));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    EXPECT_FALSE(KeepFeedRecordFile(path, {}, record));
}

TEST(FeedRecordTest, CredentialsOfTheAddressAreNotKept)
{
    FeedRecord const record = AfterFeed({}, FEED, "feed", std::nullopt, At(0));
    EXPECT_EQ(record.address, QStringLiteral("https://feeds.example.com/appcast.xml?channel=beta"));
}

TEST(FeedRecordTest, SerialIsOfVerifiedFeedsOnly)
{
    FeedRecord record = AfterFeed({}, FEED, SignedFeedOf("5.1", "99"), std::nullopt, At(0));
    EXPECT_EQ(record.serial, 0);
    record = AfterFeed(record, FEED, "signed", FeedValidity{7, At(0)}, At(0));
    EXPECT_EQ(record.serial, 7);
    record = AfterFeed(record, FEED, "not asked to be signed", std::nullopt, At(0));
    EXPECT_EQ(record.serial, 7);
}

TEST(FeedRecordTest, OfTwoProcessesTheHigherSerialIsKept)
{
    FeedRecord const lower = AfterFeed({}, FEED, "old", FeedValidity{7, At(0)}, At(20 * DAY));
    FeedRecord const higher = AfterFeed({}, FEED, "new", FeedValidity{8, At(0)}, At(10 * DAY));
    FeedRecord const equal = AfterFeed({}, FEED, "also", FeedValidity{7, At(0)}, At(10 * DAY));
    FeedRecord const elsewhere =
        AfterFeed({}, QUrl(QStringLiteral("https://example.com/other")), "x", FeedValidity{9, At(0)}, At(0));
    EXPECT_EQ(FeedRecordToKeep(higher, lower).digest, higher.digest);
    EXPECT_EQ(FeedRecordToKeep(lower, higher).digest, higher.digest);
    EXPECT_EQ(FeedRecordToKeep(equal, lower).digest, lower.digest) << "ours is the later of equals";
    EXPECT_EQ(FeedRecordToKeep(elsewhere, lower).digest, lower.digest) << "the last feed is ours";
    EXPECT_EQ(FeedRecordToKeep(elsewhere, lower).serial, 9) << "the serial is the application's";
    EXPECT_EQ(FeedRecordToKeep(lower, elsewhere).serial, 9);
    EXPECT_EQ(FeedRecordToKeep({}, lower).digest, lower.digest);
}

TEST(FeedRecordTest, TimesUnderAWrongClockAreForgotten)
{
    FeedRecord record = AfterFeed({}, FEED, "feed", std::nullopt, At(7300 * DAY));
    record = AfterFeed(record, FEED, "feed", std::nullopt, At(10 * DAY));
    EXPECT_EQ(record.firstSeen, At(10 * DAY));
    EXPECT_EQ(UnchangedDays(record), 0);
    EXPECT_EQ(UnchangedDays({{}, {}, At(DAY), {}, 0}), 0);
    EXPECT_EQ(UnchangedDays({{}, {}, At(9 * DAY), At(DAY), 0}), 0);
}

} // namespace
