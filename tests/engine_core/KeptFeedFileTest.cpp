// KeptFeedFileTest.cpp: the file of a kept feed, damaged files, and other objects in its place.
#include "Engine/core/check/KeptFeedFile.h"

#include "Engine/core/base/PathText.h"
#include "tests/installer/OtherUser.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <csignal>
#include <filesystem>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using namespace Pelnar::Engine;
using namespace Pelnar::Testing;

constexpr qint64 MAX_BYTES = 4 * 1024 * 1024;
QString const BUNDLE = QStringLiteral("example.app");

bool operator==(KeptFeed const& a, KeptFeed const& b)
{
    return a.place == b.place && a.reach == b.reach && a.validators.entityTag == b.validators.entityTag &&
           a.validators.lastModified == b.validators.lastModified && a.cameAt == b.cameAt && a.bytes == b.bytes;
}

KeptFeed SomeFeed(QByteArray const& bytes = QByteArray("<rss/>\0\xff", 8))
{
    QUrl const url(QStringLiteral("https://user:secret@feeds.example.com/appcast.xml"));
    return {PlaceOf(url, url), AddressReach::Link, {"W/\"one\"", {}}, 1234567890, bytes};
}

class KeptFeedFileTest : public ::testing::Test
{
protected:
    std::optional<KeptFeed> Read(qint64 maxBytes = MAX_BYTES) const { return ReadKeptFeedFile(folder, maxBytes); }

    [[nodiscard]] bool Keep(KeptFeed const& feed = SomeFeed()) const { return WriteKeptFeedFile(folder, feed); }

    /// Keeps a feed and lets \a spoil change its file. Returns whether the file is read then, and whether it can be
    /// replaced.
    void ExpectNoneAfter(char const* name, std::function<void(std::string const& path)> const& spoil) const
    {
        ASSERT_TRUE(Keep()) << name;
        ASSERT_TRUE(Read()) << name;
        spoil(path);
        EXPECT_FALSE(Read()) << name;
        EXPECT_TRUE(Keep()) << name;
        EXPECT_TRUE(Read()) << name;
    }

    /// The names in the folder.
    QStringList Names() const
    {
        return QDir(folder.path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir place;
    FeedFolder const folder{place.filePath(QStringLiteral("cache/example.app")), BUNDLE};
    std::string const path = folder.path.toStdString() + "/kept.feed";
};

TEST_F(KeptFeedFileTest, IsReadAsItWasWrittenByThisUserAlone)
{
    EXPECT_FALSE(Read()) << "without a folder";
    for (QByteArray const& bytes : {QByteArray(), QByteArray("<rss/>\0\xff", 8), QByteArray(MAX_BYTES, 'x')})
    {
        EXPECT_TRUE(Keep(SomeFeed(bytes)));
        auto const read = Read();
        ASSERT_TRUE(read) << bytes.size();
        EXPECT_TRUE(*read == SomeFeed(bytes));
    }
    struct stat status
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    ASSERT_EQ(::stat(folder.path.toStdString().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    EXPECT_EQ(Names(), QStringList(QStringLiteral("kept.feed"))) << "no lock and no half file are left";
}

TEST_F(KeptFeedFileTest, FolderMayHaveAnyBytes)
{
    std::string const bytes = place.path().toStdString() + "/caf\xe9";
    FeedFolder const odd{PathText(bytes), BUNDLE};
    EXPECT_TRUE(WriteKeptFeedFile(odd, SomeFeed()));
    EXPECT_TRUE(ReadKeptFeedFile(odd, MAX_BYTES).has_value());
    EXPECT_TRUE(std::filesystem::is_directory(bytes));
    std::filesystem::remove_all(bytes);
}

TEST_F(KeptFeedFileTest, NobodyReadsAPasswordOrAnAddressOutOfIt)
{
    ASSERT_TRUE(Keep());
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray const bytes = file.readAll();
    EXPECT_FALSE(bytes.contains("secret"));
    EXPECT_FALSE(bytes.contains(QByteArray("user:secret").toBase64()));
    EXPECT_FALSE(bytes.contains("feeds.example.com"));
}

TEST_F(KeptFeedFileTest, NoFileIsLeftIfNoFeedIsKept)
{
    ASSERT_TRUE(Keep());
    EXPECT_TRUE(WriteKeptFeedFile(folder, std::nullopt));
    EXPECT_TRUE(Names().isEmpty());
    EXPECT_TRUE(WriteKeptFeedFile(folder, std::nullopt));
}

TEST_F(KeptFeedFileTest, FileThatOthersMayHaveWrittenIsIgnored)
{
    std::string const aside = place.filePath(QStringLiteral("aside")).toStdString();
    ExpectNoneAfter("Readable", [](std::string const& file) { ASSERT_EQ(::chmod(file.c_str(), 0644), 0); });
    ExpectNoneAfter("Writable", [](std::string const& file) { ASSERT_EQ(::chmod(file.c_str(), 0620), 0); });
    ExpectNoneAfter("TwoNames", [&](std::string const& file) { ASSERT_EQ(::link(file.c_str(), aside.c_str()), 0); });
    EXPECT_EQ(::unlink(aside.c_str()), 0);
    ExpectNoneAfter("Link",
                    [&](std::string const& file)
                    {
                        ASSERT_EQ(::rename(file.c_str(), aside.c_str()), 0);
                        ASSERT_EQ(::symlink(aside.c_str(), file.c_str()), 0);
                    });
    ExpectNoneAfter("Pipe",
                    [](std::string const& file)
                    {
                        ASSERT_EQ(::unlink(file.c_str()), 0);
                        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
                    });
    ExpectNoneAfter("Folder",
                    [](std::string const& file)
                    {
                        ASSERT_EQ(::unlink(file.c_str()), 0);
                        ASSERT_EQ(::mkdir(file.c_str(), 0700), 0);
                    });
}

TEST_F(KeptFeedFileTest, FileOfAnotherUserIsIgnored)
{
    REQUIRE_ADMINISTRATOR_FOR_USERS();
    ExpectNoneAfter("File", [](std::string const& file) { ASSERT_EQ(::chown(file.c_str(), ATTACKER, 0), 0); });
    ASSERT_EQ(::chown(folder.path.toStdString().c_str(), ATTACKER, 0), 0);
    EXPECT_FALSE(Read());
    EXPECT_FALSE(Keep());
}

TEST_F(KeptFeedFileTest, FolderInWhichOthersWriteIsNotUsed)
{
    ASSERT_TRUE(Keep());
    std::string const name = folder.path.toStdString();
    ASSERT_EQ(::chmod(name.c_str(), 0770), 0);
    LogCapture log;
    EXPECT_FALSE(Read());
    EXPECT_FALSE(Keep());
    EXPECT_EQ(log.Of(google::GLOG_WARNING).size(), 1u) << "the log says it once";
    ASSERT_EQ(::chmod(name.c_str(), 0700), 0);
    std::string const aside = place.filePath(QStringLiteral("aside")).toStdString();
    ASSERT_EQ(::rename(name.c_str(), aside.c_str()), 0);
    ASSERT_EQ(::symlink(aside.c_str(), name.c_str()), 0);
    EXPECT_FALSE(Read());
    EXPECT_FALSE(Keep());
}

TEST_F(KeptFeedFileTest, WithoutAFolderTheLogSaysIt)
{
    QFile inTheWay(place.filePath(QStringLiteral("cache")));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    LogCapture log;
    EXPECT_FALSE(Keep());
    EXPECT_FALSE(Read());
    EXPECT_EQ(log.Of(google::GLOG_WARNING).size(), 1u);
}

TEST_F(KeptFeedFileTest, FileOfAnotherBundleIsIgnored)
{
    ASSERT_TRUE(Keep());
    EXPECT_FALSE(ReadKeptFeedFile({folder.path, QStringLiteral("example.app2")}, MAX_BYTES));
    EXPECT_FALSE(ReadKeptFeedFile({folder.path, QString()}, MAX_BYTES));
}

TEST_F(KeptFeedFileTest, FileLargerThanAFeedMayBeIsIgnored)
{
    ASSERT_TRUE(Keep(SomeFeed(QByteArray(1000, 'x'))));
    EXPECT_TRUE(Read(1000));
    EXPECT_FALSE(Read(999));
    ExpectNoneAfter("Endless", [](std::string const& file) { ASSERT_EQ(::truncate(file.c_str(), 1LL << 40), 0); });
}

TEST_F(KeptFeedFileTest, EveryByteCounts)
{
    std::string const whole = EncodeKeptFeed(SomeFeed(), BUNDLE);
    ASSERT_TRUE(DecodeKeptFeed(whole, BUNDLE, MAX_BYTES));
    for (std::size_t i = 0; i < whole.size(); ++i)
    {
        std::string damaged = whole;
        damaged[i] = static_cast<char>(damaged[i] ^ 1);
        EXPECT_FALSE(DecodeKeptFeed(damaged, BUNDLE, MAX_BYTES)) << i;
        EXPECT_FALSE(DecodeKeptFeed(whole.substr(0, i), BUNDLE, MAX_BYTES)) << i;
    }
    EXPECT_FALSE(DecodeKeptFeed(whole + 'x', BUNDLE, MAX_BYTES));
}

TEST_F(KeptFeedFileTest, ImpossibleValidatorsAreIgnored)
{
    for (Validators const& validators :
         {Validators{}, Validators{"one", {}}, Validators{"\"o\r\nX: y\"", {}}, Validators{{}, "yesterday"},
          Validators{"\"one\"", "x"}, Validators{'"' + QByteArray(2000, 'x') + '"', {}}})
    {
        KeptFeed feed = SomeFeed();
        feed.validators = validators;
        EXPECT_FALSE(DecodeKeptFeed(EncodeKeptFeed(feed, BUNDLE), BUNDLE, MAX_BYTES))
            << validators.entityTag.left(20).toStdString();
    }
    KeptFeed late = SomeFeed();
    late.cameAt = -1;
    EXPECT_FALSE(DecodeKeptFeed(EncodeKeptFeed(late, BUNDLE), BUNDLE, MAX_BYTES));
}

TEST_F(KeptFeedFileTest, FullDiskGetsItsSpaceBack)
{
    ASSERT_TRUE(Keep());
    std::string const answer = InChild(
        [this]
        {
            // From here on no file of this process can grow.
            rlimit const limit{1000, 1000};
            ::signal(SIGXFSZ, SIG_IGN);
            bool const isLimited = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
            bool const isKept = Keep(SomeFeed(QByteArray(100000, 'x')));
            return std::string(isLimited && !isKept ? "" : "kept ") + Names().join(QLatin1Char(' ')).toStdString();
        });
    EXPECT_EQ(answer, "") << "neither a half file nor the feed before is left";
    EXPECT_FALSE(Read());
    EXPECT_TRUE(Keep());
}

TEST_F(KeptFeedFileTest, ReaderGetsAWholeFileWhileTwoProcessesWrite)
{
    ASSERT_TRUE(Keep(SomeFeed(QByteArray(100000, 'a'))));
    std::vector<pid_t> writers;
    for (char const letter : {'a', 'b'})
    {
        pid_t const writer = ::fork(); // before any thread starts: the child would find a thread's locks held for ever
        ASSERT_GE(writer, 0);
        if (writer == 0)
        {
            // A process that does not get the lock in time keeps nothing. It never keeps half of a feed.
            bool hasKept = false;
            for (int round = 0; round < 20; ++round)
            {
                hasKept = Keep(SomeFeed(QByteArray(100000, letter))) || hasKept;
            }
            ::_exit(hasKept ? 0 : 1);
        }
        writers.push_back(writer);
    }
    int reads = 0;
    while (!writers.empty())
    {
        auto const read = Read();
        ++reads;
        EXPECT_TRUE(read && (read->bytes == QByteArray(100000, 'a') || read->bytes == QByteArray(100000, 'b')));
        int status = 0;
        if (::waitpid(writers.back(), &status, WNOHANG) != 0)
        {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            writers.pop_back();
        }
    }
    EXPECT_GT(reads, 0);
    EXPECT_EQ(Names(), QStringList(QStringLiteral("kept.feed")));
}

TEST_F(KeptFeedFileTest, LockOfAnotherProcessDelaysNobody)
{
    ASSERT_TRUE(Keep());
    QLockFile lock(folder.path + QStringLiteral("/kept.feed.lock"));
    ASSERT_TRUE(lock.lock());
    LogCapture log;
    EXPECT_FALSE(Keep(SomeFeed("other")));
    EXPECT_EQ(log.Of(google::GLOG_WARNING).size(), 1u);
    ASSERT_TRUE(Read());
    EXPECT_TRUE(*Read() == SomeFeed()) << "existing files stay";
}

} // namespace
