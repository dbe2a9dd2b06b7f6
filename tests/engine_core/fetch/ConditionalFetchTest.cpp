// ConditionalFetchTest.cpp: fetches of a kept feed. Its server does not send an unchanged feed again, and only its own
// server decides this.
#include "tests/engine_core/fetch/FetchHarness.h"
#include "tests/support/TaggedFeed.h"
#include "tests/support/TestCertificates.h"

namespace
{

using namespace Pelnar::Engine;
using namespace Pelnar::Testing;

QByteArray const BODY = "<rss version=\"2.0\"><channel>" + QByteArray(5000, ' ') + "</channel></rss>";
QByteArray const OTHER_BODY = "<rss version=\"2.0\"><channel/></rss>";
QByteArray const NOT_MODIFIED = "HTTP/1.1 304 Not Modified\r\n\r\n";

class ConditionalFetch : public FetchTest
{
protected:
    static FetchOutcome FetchWith(QUrl const& url, std::optional<KeptFeed> const& kept)
    {
        return Fetch(url, ShortLimits(), InsecureHttp::LoopbackOnly, kept);
    }

    /// The feed that a fetch of \a url would keep.
    KeptFeed KeptFrom(QUrl const& url)
    {
        FetchOutcome const first = FetchWith(url, std::nullopt);
        EXPECT_TRUE(first.keepable);
        return first.keepable.value_or(KeptFeed());
    }

    /// The server answers a conditional request with \a first, and the next request with another whole feed.
    LoopbackServer::Script OddThenWhole(QByteArray const& first)
    {
        return [this, first](QSslSocket& socket, QByteArray const& request, int)
        {
            bool const isConditional = request.contains("\r\nIf-");
            conditions += isConditional ? 1 : 0;
            socket.write(isConditional ? first
                                       : "HTTP/1.1 200 OK\r\nETag: \"one\"\r\nContent-Length: " +
                                             QByteArray::number(body.size()) + "\r\n\r\n" + body);
        };
    }

    QByteArray body = BODY;
    int conditions = 0;
    TaggedFeed feed{BODY};
    LoopbackServer server{feed.Script()};
};

TEST_F(ConditionalFetch, UnchangedFeedCostsNoBodyAndNoConnection)
{
    KeptFeed const kept = KeptFrom(server.Url());
    EXPECT_EQ(feed.bodyBytes, BODY.size());
    for (int check = 0; check < 3; ++check)
    {
        FetchOutcome const outcome = FetchWith(server.Url(), kept);
        EXPECT_EQ(CauseOf(outcome), ErrorCause::NoUpdate);
        EXPECT_TRUE(outcome.isUnchanged);
        EXPECT_EQ(outcome.bytes, BODY);
        EXPECT_EQ(outcome.url, server.Url());
        EXPECT_TRUE(outcome.keepable);
    }
    EXPECT_EQ(feed.bodyBytes, BODY.size()) << "sent once";
    EXPECT_EQ(feed.unchanged, 3);
    EXPECT_EQ(server.Connections(), 1) << "all over one connection";
}

TEST_F(ConditionalFetch, ChangedFeedIsSentWhole)
{
    KeptFeed const kept = KeptFrom(server.Url());
    feed = TaggedFeed{OTHER_BODY, "ETag: \"two\"\r\n", "If-None-Match: \"two\"\r\n"};
    FetchOutcome const outcome = FetchWith(server.Url(), kept);
    EXPECT_FALSE(outcome.isUnchanged);
    EXPECT_EQ(outcome.bytes, OTHER_BODY);
    ASSERT_TRUE(outcome.keepable);
    EXPECT_EQ(outcome.keepable->validators.entityTag, "\"two\"");
    EXPECT_EQ(outcome.keepable->bytes, OTHER_BODY);
}

TEST_F(ConditionalFetch, DateIsTheConditionWhereThereIsNoTag)
{
    QByteArray const date = "Last-Modified: Sun, 06 Nov 2016 08:49:37 GMT\r\n";
    feed.fields = date + "Date: Mon, 07 Nov 2016 08:49:37 GMT\r\n";
    feed.condition = "If-Modified-Since: Sun, 06 Nov 2016 08:49:37 GMT\r\n";
    EXPECT_TRUE(FetchWith(server.Url(), KeptFrom(server.Url())).isUnchanged);
    EXPECT_EQ(feed.wholes, 1);
}

TEST_F(ConditionalFetch, WeakTagIsGoodEnoughAndMayBecomeStrong)
{
    feed.fields = "ETag: W/\"one\"\r\n";
    feed.condition = "If-None-Match: W/\"one\"\r\n";
    KeptFeed const kept = KeptFrom(server.Url());
    EXPECT_TRUE(FetchWith(server.Url(), kept).isUnchanged);
    feed.fields = "ETag: \"one\"\r\n";
    EXPECT_TRUE(FetchWith(server.Url(), kept).isUnchanged);
}

TEST_F(ConditionalFetch, UnchangedWithoutHavingBeenAskedIsAnError)
{
    LoopbackServer always(Answering(NOT_MODIFIED));
    FetchOutcome const outcome = FetchWith(always.Url(), std::nullopt);
    EXPECT_EQ(CauseOf(outcome), ErrorCause::HttpStatus);
    EXPECT_EQ(always.Requests().size(), 1u);
}

TEST_F(ConditionalFetch, ServerThatAlwaysSaysUnchangedIsAskedTwiceAtMost)
{
    LoopbackServer always(Answering("HTTP/1.1 304 Not Modified\r\nETag: \"other\"\r\n\r\n"));
    KeptFeed kept = KeptFrom(server.Url());
    kept.place = PlaceOf(always.Url(), always.Url());
    EXPECT_EQ(CauseOf(FetchWith(always.Url(), kept)), ErrorCause::HttpStatus);
    ASSERT_EQ(always.Requests().size(), 2u);
    EXPECT_TRUE(always.Requests()[0].contains("If-None-Match: \"one\"\r\n"));
    EXPECT_FALSE(always.Requests()[1].contains("\r\nIf-"));
}

struct OddRow
{
    char const* name;
    char const* answer;
};

void PrintTo(OddRow const& row, std::ostream* out)
{
    *out << row.name;
}

class OddAnswer : public ConditionalFetch, public ::testing::WithParamInterface<OddRow>
{
};

INSTANTIATE_TEST_SUITE_P(
    Rows, OddAnswer,
    ::testing::Values(OddRow{"OtherTag", "HTTP/1.1 304 Not Modified\r\nETag: \"two\"\r\n\r\n"},
                      OddRow{"TwoTags", "HTTP/1.1 304 Not Modified\r\nETag: \"one\"\r\nETag: \"two\"\r\n\r\n"},
                      OddRow{"EmptyTag", "HTTP/1.1 304 Not Modified\r\nETag:\r\n\r\n"},
                      OddRow{"ConditionFailed", "HTTP/1.1 412 Precondition Failed\r\nContent-Length: 0\r\n\r\n"}),
    [](auto const& row) { return std::string(row.param.name); });

TEST_P(OddAnswer, MeansNotTheKeptFeedAndTheWholeIsAskedForOnce)
{
    LoopbackServer odd(OddThenWhole(GetParam().answer));
    KeptFeed const kept = KeptFrom(odd.Url());
    body = OTHER_BODY;
    FetchOutcome const outcome = FetchWith(odd.Url(), kept);
    EXPECT_EQ(CauseOf(outcome), ErrorCause::NoUpdate);
    EXPECT_FALSE(outcome.isUnchanged);
    EXPECT_EQ(outcome.bytes, OTHER_BODY);
    EXPECT_EQ(conditions, 1);
    EXPECT_EQ(odd.Requests().size(), 3u);
}

TEST_F(ConditionalFetch, OtherDateMeansNotTheKeptFeed)
{
    KeptFeed kept = KeptFrom(server.Url());
    kept.validators = {{}, "Sun, 06 Nov 2016 08:49:37 GMT"};
    LoopbackServer odd(
        OddThenWhole("HTTP/1.1 304 Not Modified\r\nLast-Modified: Mon, 07 Nov 2016 08:49:37 GMT\r\n\r\n"));
    kept.place = PlaceOf(odd.Url(), odd.Url());
    EXPECT_FALSE(FetchWith(odd.Url(), kept).isUnchanged);
    EXPECT_EQ(conditions, 1);
}

TEST_F(ConditionalFetch, ErrorOfTheServerIsNotAskedForOnceMore)
{
    LoopbackServer odd(OddThenWhole("HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n"));
    KeptFeed const kept = KeptFrom(odd.Url());
    EXPECT_EQ(CauseOf(FetchWith(odd.Url(), kept)), ErrorCause::HttpStatus);
    EXPECT_EQ(odd.Requests().size(), 2u);
}

TEST_F(ConditionalFetch, BodyOfAnUnchangedAnswerIsLeftThere)
{
    LoopbackServer odd(OddThenWhole("HTTP/1.1 304 Not Modified\r\nETag: \"one\"\r\nContent-Length: 4\r\n\r\nevil"));
    KeptFeed const kept = KeptFrom(odd.Url());
    FetchOutcome const outcome = FetchWith(odd.Url(), kept);
    EXPECT_TRUE(outcome.isUnchanged);
    EXPECT_EQ(outcome.bytes, BODY);
    EXPECT_EQ(Fetch(odd.Url()).bytes, BODY) << "the next answer does not begin with it";
}

TEST_F(ConditionalFetch, SecureOneEndsWithoutTheEndOfTheConnection)
{
    TestCertificates certificates;
    TrustedAuthority const trusted(certificates.Authority());
    LoopbackServer secure(feed.Script(), certificates.Signed("127.0.0.1"));
    KeptFeed const kept = KeptFrom(secure.Url());
    EXPECT_TRUE(FetchWith(secure.Url(), kept).isUnchanged);
    EXPECT_TRUE(FetchWith(secure.Url(), kept).isUnchanged);
    EXPECT_EQ(secure.Connections(), 1);
}

TEST_F(ConditionalFetch, OtherAddressesGetNothingOfIt)
{
    KeptFeed const kept = KeptFrom(server.Url());
    QUrl withPassword = server.Url();
    withPassword.setUserInfo(QStringLiteral("user:secret"));
    QUrl withQuery = server.Url();
    withQuery.setQuery(QStringLiteral("channel=beta"));
    for (QUrl const& url : {server.Url(QStringLiteral("/other.xml")), withPassword, withQuery,
                            server.Url(QStringLiteral("/feed.xml"), QStringLiteral("localhost"))})
    {
        EXPECT_FALSE(FetchWith(url, kept).isUnchanged) << url.toString().toStdString();
        EXPECT_FALSE(server.Requests().back().contains("\r\nIf-")) << url.toString().toStdString();
    }
}

TEST_F(ConditionalFetch, FragmentMakesNoOtherAddress)
{
    KeptFeed const kept = KeptFrom(server.Url());
    QUrl withFragment = server.Url();
    withFragment.setFragment(QStringLiteral("x"));
    EXPECT_TRUE(FetchWith(withFragment, kept).isUnchanged);
}

TEST_F(ConditionalFetch, RedirectPassesTheConditionToNobodyElse)
{
    LoopbackServer other(Answering(OkAnswer(OTHER_BODY)));
    bool leadsAway = false;
    LoopbackServer first(
        [&](QSslSocket& socket, QByteArray const& request, int)
        {
            bool const isFeed = request.startsWith("GET /target.xml ");
            if (isFeed && !leadsAway)
            {
                feed.Answer(socket, request);
                return;
            }
            socket.write(RedirectAnswer(302, leadsAway ? other.Url().toEncoded() : "/target.xml"));
            socket.disconnectFromHost();
        });
    KeptFeed const kept = KeptFrom(first.Url());
    FetchOutcome const again = FetchWith(first.Url(), kept);
    EXPECT_TRUE(again.isUnchanged);
    EXPECT_EQ(again.url, first.Url(QStringLiteral("/target.xml")));
    ASSERT_EQ(first.Requests().size(), 4u);
    EXPECT_FALSE(first.Requests()[2].contains("\r\nIf-")) << "it was not this address that answered";
    EXPECT_TRUE(first.Requests()[3].contains("\r\nIf-None-Match: \"one\"\r\n"));
    leadsAway = true;
    EXPECT_EQ(FetchWith(first.Url(), kept).bytes, OTHER_BODY);
    ASSERT_EQ(other.Requests().size(), 1u);
    EXPECT_FALSE(other.Requests()[0].contains("\r\nIf-"));
    // The address that answered redirects, and another feed is there.
    KeptFeed direct = kept;
    direct.place = PlaceOf(first.Url(), first.Url());
    EXPECT_EQ(FetchWith(first.Url(), direct).bytes, OTHER_BODY);
    EXPECT_TRUE(first.Requests().back().contains("\r\nIf-"));
    EXPECT_FALSE(other.Requests()[1].contains("\r\nIf-"));
}

TEST_F(ConditionalFetch, FeedFromFartherAwayIsNotPassedOffAsThisComputers)
{
    KeptFeed kept = KeptFrom(server.Url());
    EXPECT_EQ(kept.reach, AddressReach::ThisComputer);
    kept.reach = AddressReach::Network;
    FetchOutcome const outcome = FetchWith(server.Url(), kept);
    EXPECT_EQ(feed.unchanged, 1);
    EXPECT_EQ(feed.wholes, 2);
    EXPECT_FALSE(outcome.isUnchanged);
}

TEST_F(ConditionalFetch, ServerThatWantsItForgottenIsObeyed)
{
    KeptFeed const kept = KeptFrom(server.Url());
    feed.fields = "ETag: \"one\"\r\nCache-Control: private, No-Store\r\n";
    FetchOutcome const unchanged = FetchWith(server.Url(), kept);
    EXPECT_TRUE(unchanged.isUnchanged) << "it is here, so it may be used once more";
    EXPECT_FALSE(unchanged.keepable);
    EXPECT_FALSE(FetchWith(server.Url(), std::nullopt).keepable);
}

HttpHead HeadOf(std::vector<HeaderField> fields)
{
    HttpHead head;
    head.status = 200;
    head.fields = std::move(fields);
    return head;
}

bool MayKeep(std::vector<HeaderField> fields, char const* address = "https://feeds.example.com/appcast.xml",
             AddressReach reach = AddressReach::Network)
{
    QUrl const url(QString::fromLatin1(address));
    return KeepableFeed(HeadOf(std::move(fields)), url, url, reach).has_value();
}

HeaderField const TAG{"etag", "\"one\""};
HeaderField const DATE{"date", "Mon, 07 Nov 2016 08:49:37 GMT"};
HeaderField const MODIFIED{"last-modified", "Sun, 06 Nov 2016 08:49:37 GMT"};

TEST(KeepableFeeds, AreThoseThatCanBeAskedForAgain)
{
    EXPECT_TRUE(MayKeep({TAG}));
    EXPECT_TRUE(MayKeep({{"etag", "W/\"\""}}));
    EXPECT_TRUE(MayKeep({DATE, MODIFIED}));
    EXPECT_FALSE(MayKeep({}));
    EXPECT_FALSE(MayKeep({MODIFIED})) << "that second may not be over yet";
    EXPECT_FALSE(MayKeep({DATE, {"last-modified", DATE.value}}));
    EXPECT_FALSE(MayKeep({DATE, {"last-modified", "Tue, 08 Nov 2016 08:49:37 GMT"}})) << "not yet";
    EXPECT_FALSE(MayKeep({DATE, {"last-modified", "yesterday"}}));
    EXPECT_FALSE(MayKeep({DATE, MODIFIED, MODIFIED}));
}

TEST(KeepableFeeds, HaveTagsThatARequestMayCarry)
{
    for (QByteArray const& tag :
         {QByteArray("one"), QByteArray("\"one"), QByteArray("\"o\"ne\""), QByteArray("\"o ne\""),
          QByteArray("\"o\tne\""), QByteArray("\"o\x01ne\""), QByteArray("\"o\r\nX: y\""), QByteArray("w/\"one\""),
          QByteArray("W/"), QByteArray("*"), QByteArray(), '"' + QByteArray(1023, 'x') + '"',
          '"' + QByteArray(1 << 20, 'x') + '"', QByteArray("\"\0\"", 3)})
    {
        EXPECT_FALSE(MayKeep({{"etag", tag}})) << tag.left(40).toStdString();
        EXPECT_FALSE(MayKeep({{"etag", tag}, DATE, MODIFIED})) << "nor does the date help it";
    }
    EXPECT_TRUE(MayKeep({{"etag", '"' + QByteArray(1022, 'x') + '"'}}));
    EXPECT_FALSE(MayKeep({TAG, TAG}));
}

TEST(KeepableFeeds, AreThoseThatTheServerLetsBeKept)
{
    for (char const* const value : {"no-store", "NO-STORE", "private,no-store", "max-age=0 , no-store", ",no-store,"})
    {
        EXPECT_FALSE(MayKeep({TAG, {"cache-control", value}})) << value;
    }
    EXPECT_FALSE(MayKeep({TAG, {"cache-control", "private"}, {"cache-control", "no-store"}}));
    EXPECT_FALSE(MayKeep({TAG, {"vary", "*"}}));
    EXPECT_FALSE(MayKeep({TAG, {"vary", "Accept, *"}}));
    EXPECT_TRUE(MayKeep({TAG, {"vary", "Accept-Encoding, User-Agent"}})) << "those are always the same";
    EXPECT_TRUE(MayKeep({TAG, {"cache-control", "no-cache, private, max-age=0"}})) << "each check asks";
}

TEST(KeepableFeeds, CameFromASecureServerOrThisComputer)
{
    EXPECT_FALSE(MayKeep({TAG}, "http://feeds.example.com/appcast.xml"))
        << "somebody on the way could have it stay after he has gone";
    EXPECT_FALSE(MayKeep({TAG}, "http://feeds.example.com/appcast.xml", AddressReach::Link));
    EXPECT_TRUE(MayKeep({TAG}, "http://127.0.0.1/appcast.xml", AddressReach::ThisComputer));
}

TEST(KeepableFeeds, AreFreshForThirtyDays)
{
    constexpr qint64 DAY = 24 * 3600;
    KeptFeed feed;
    feed.cameAt = 100 * DAY;
    EXPECT_TRUE(IsFresh(feed, 100 * DAY));
    EXPECT_TRUE(IsFresh(feed, 130 * DAY - 1));
    EXPECT_FALSE(IsFresh(feed, 130 * DAY));
    EXPECT_FALSE(IsFresh(feed, 100 * DAY - 1)) << "the clock was wrong";
}

TEST(KeepableFeeds, SayNothingOfTheirAddress)
{
    QUrl const url(QStringLiteral("https://user:secret@feeds.example.com/appcast.xml"));
    QByteArray const place = PlaceOf(url, url.adjusted(QUrl::RemoveUserInfo));
    EXPECT_EQ(place.size(), 64);
    EXPECT_EQ(QByteArray::fromHex(place).toHex(), place);
    EXPECT_NE(place, PlaceOf(url.adjusted(QUrl::RemoveUserInfo), url.adjusted(QUrl::RemoveUserInfo)));
}

} // namespace
