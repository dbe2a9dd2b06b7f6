// FeedTextTest.cpp: versions, lengths and addresses in the text of a feed.
#include "Engine/core/fetch/FetchRules.h"
#include "tests/engine_core/FeedFixture.h"
#include "tests/support/CauseOf.h"

#include <gtest/gtest.h>

namespace Pelnar::Engine::Tests
{

TEST(FeedVersion, StandsInTheEnclosureElseInTheElementElseInTheFileName)
{
    struct Row
    {
        char const* name;
        char const* content;
        char const* version;
    };
    Row const rows[] = {
        {"attribute", R"(<sparkle:version>1</sparkle:version><enclosure url="A_3.zip" sparkle:version="2"/>)", "2"},
        {"element", R"(<sparkle:version> 1 </sparkle:version><enclosure url="A_3.zip"/>)", "1"},
        {"element after the enclosure", R"(<enclosure url="A_3.zip"/><sparkle:version>1</sparkle:version>)", "1"},
        {"first of two elements", "<sparkle:version>1</sparkle:version><sparkle:version>2</sparkle:version>", "1"},
        {"file name", R"(<enclosure url="https://x.example/A_3.zip"/>)", "3"},
        {"last underscore", R"(<enclosure url="A_1.6.3_125.zip"/>)", "125"},
        {"dotted", R"(<enclosure url="A_1.6.3.zip"/>)", "1.6.3"},
        {"several extensions", R"(<enclosure url="A_1.6.tar.gz"/>)", "1.6"},
        {"extension that begins with a digit", R"(<enclosure url="A_1.6.7z"/>)", "1.6"},
        {"no extension", R"(<enclosure url="A_1.6"/>)", "1.6"},
        {"query", R"(<enclosure url="A_1.6.zip?x=_9.zip"/>)", "1.6"},
        {"encoded underscore", R"(<enclosure url="A%5F1.6.zip"/>)", "1.6"},
        {"underscore in a folder", R"(<enclosure url="a_1/App.zip"/>)", ""},
        {"underscore last", R"(<enclosure url="App_.zip"/>)", ""},
        {"no underscore", R"(<enclosure url="App-1.6.zip"/>)", ""},
        {"empty attribute decides",
         R"(<sparkle:version>1</sparkle:version><enclosure url="A_3.zip" sparkle:version=""/>)", ""},
        {"empty element decides", R"(<sparkle:version/><enclosure url="A_3.zip"/>)", ""},
        {"display version does not count", "<sparkle:shortVersionString>7</sparkle:shortVersionString>", ""},
        {"attribute without namespace", R"(<enclosure url="App.zip" version="2"/>)", ""},
        {"encoded control character in the file name", R"(<enclosure url="A_1%1B6.zip"/>)", "1 6"},
    };
    for (Row const& row : rows)
    {
        EXPECT_EQ(Text(OnlyItem(row.content).versionString), row.version) << row.name;
    }
}

TEST(FeedVersion, PassesOddTextsOnForTheSelectionToRefuse)
{
    QByteArrayList const texts{"-1", "1.-2", QByteArray(400, '9'), "1.2.3.4.5", "\xD9\xA1.\xD9\xA2", "1e3", " 1 . 2 "};
    for (QByteArray const& text : texts)
    {
        FeedItem const item = OnlyItem("<enclosure url=\"A_3.zip\" sparkle:version=\"" + text + "\"/>");
        EXPECT_EQ(item.versionString.toUtf8(), text.trimmed());
    }
}

TEST(FeedVersion, ShownToAPersonStandsInTheEnclosureElseInTheElement)
{
    EXPECT_EQ(Text(OnlyItem(R"(<sparkle:shortVersionString>1</sparkle:shortVersionString>
        <enclosure url="a" sparkle:shortVersionString="2"/>)")
                       .displayVersionString),
              "2");
    EXPECT_EQ(Text(OnlyItem(R"(<sparkle:shortVersionString>1</sparkle:shortVersionString><enclosure url="a"/>)")
                       .displayVersionString),
              "1");
}

TEST(FeedLength, IsZeroUnlessItIsAPositiveDecimalNumberOfAtMostTheLimit)
{
    struct Row
    {
        char const* text;
        quint64 length;
    };
    Row const rows[] = {
        {"1", 1},
        {"007", 7},
        {"17179869184", quint64(16) << 30},
        {"17179869185", 0},
        {"0", 0},
        {"", 0},
        {"-1", 0},
        {"+1", 0},
        {"1e9", 0},
        {"0x10", 0},
        {"1.5", 0},
        {"1,000", 0},
        {"1 000", 0},
        {"12 bytes", 0},
        {"9223372036854775807", 0},
        {"9223372036854775808", 0},
        {"18446744073709551615", 0},
        {"18446744073709551616", 0},
        {"99999999999999999999999999", 0},
        {"\xD9\xA1\xD9\xA2", 0},
    };
    for (Row const& row : rows)
    {
        EXPECT_EQ(OnlyItem(QByteArray("<enclosure url=\"a\" length=\"") + row.text + "\"/>").contentLength, row.length)
            << row.text;
    }
    EXPECT_EQ(OnlyItem("<enclosure url=\"a\"/>").contentLength, 0u);
}

TEST(FeedLength, IsExactUpToTheLargestNumberWhenTheLimitIsLifted)
{
    FeedLimits limits;
    limits.maxContentLength = std::numeric_limits<quint64>::max();
    auto length = [&](QByteArray const& text)
    {
        return Parse(Feed("<item><enclosure url='a' length='" + text + "'/></item>"), FeedPlatform::MacOS, limits)
            .value()
            .items.at(0)
            .contentLength;
    };
    EXPECT_EQ(length("18446744073709551615"), std::numeric_limits<quint64>::max());
    EXPECT_EQ(length("18446744073709551616"), 0u);
    EXPECT_EQ(length("18446744073709551620"), 0u);
    EXPECT_EQ(length("99999999999999999999"), 0u);
    limits.maxContentLength = 5;
    EXPECT_EQ(length("5"), 5u);
    EXPECT_EQ(length("6"), 0u);
}

TEST(FeedAddress, ResolvesAgainstTheFeedAndKeepsAbsoluteOnesAsTheyAre)
{
    struct Row
    {
        char const* text;
        char const* address;
    };
    std::string const longPath = "https://x.example/" + std::string(9000, 'a');
    Row const rows[] = {
        {"App.zip", "https://feeds.example.com/app/App.zip"},
        {"../App.zip", "https://feeds.example.com/App.zip"},
        {"/App.zip", "https://feeds.example.com/App.zip"},
        {"//cdn.example.com/App.zip", "https://cdn.example.com/App.zip"},
        {"?id=1", "https://feeds.example.com/app/appcast.xml?id=1"},
        {"https://x.example?id=1", "https://x.example/?id=1"},
        {"https://x.example#a", "https://x.example/#a"},
        {"https://x.example", "https://x.example"},
        {"https://x.example?", "https://x.example"},
        {"App.zip?", "https://feeds.example.com/app/App.zip"},
        {"App.zip#", "https://feeds.example.com/app/App.zip"},
        {"App.zip?v=1#", "https://feeds.example.com/app/App.zip?v=1"},
        {"My App.zip", "https://feeds.example.com/app/My%20App.zip"},
        {"https://x.example/My App.zip", "https://x.example/My%20App.zip"},
        {"HTTPS://X.example/App.zip", "https://x.example/App.zip"},
        {"https://user:pass@x.example/App.zip", "https://user:pass@x.example/App.zip"},
        {"https://\xD0\xB0pp.example/App.zip", "https://xn--pp-6kc.example/App.zip"},
        {longPath.c_str(), ""},
        {"file:///etc/passwd", "file:///etc/passwd"},
        {"javascript:alert(1)", "javascript:alert(1)"},
        {"", ""},
        {"  ", ""},
        {"https://x.example:99999/App.zip", ""},
        {"https://[bad/App.zip", ""},
        {"https://[2001:db8::1]/App.zip", "https://[2001:db8::1]/App.zip"},
        {"https://[fe80::1%25eth0]/App.zip", ""},
        {"https://[fe80::1%eth0]:8443/App.zip", ""},
        {"//[fe80::1%25eth0]/App.zip", ""},
        {"https://[v1.a:b]/App.zip", ""},
    };
    for (Row const& row : rows)
    {
        FeedItem const item = OnlyItem(QByteArray("<enclosure url=\"") + row.text + "\"/>");
        EXPECT_EQ(item.fileUrl.toEncoded().toStdString(), row.address) << row.text;
    }
}

TEST(FeedAddress, OfAnArchiveIsSecureOrIsNotFetched)
{
    std::string const path = "https://x.example/";
    std::string const longest = path + std::string(8192 - path.size(), 'a');
    std::string const tooLong = longest + 'a';
    std::string const tooLongWhenEncoded = path + std::string(8192 - path.size() - 1, 'a') + "\xC3\xA9";
    std::string const tooLongWhenResolved = std::string(8190, 'a');
    constexpr std::optional<ErrorCause> FETCHED;
    struct Row
    {
        std::string text;
        std::optional<ErrorCause> cause;
        std::optional<ErrorCause> causeWithOptIn;
    };
    Row const rows[] = {
        {"App.zip", FETCHED, FETCHED},
        {"https://x.example/App.zip", FETCHED, FETCHED},
        {"https://user:pass@x.example/App.zip", FETCHED, FETCHED},
        {"https://\xD0\xB0pp.example/App.zip", FETCHED, FETCHED},
        {longest, FETCHED, FETCHED},
        {"http://x.example/App.zip", ErrorCause::InsecureAddress, FETCHED},
        {"http://user:pass@x.example/App.zip", ErrorCause::InsecureAddress, FETCHED},
        {"HTTP://x.example/App.zip", ErrorCause::InsecureAddress, FETCHED},
        {"file:///etc/passwd", ErrorCause::SchemeRefused, ErrorCause::SchemeRefused},
        {"file:App.zip", ErrorCause::SchemeRefused, ErrorCause::SchemeRefused},
        {"javascript:alert(1)", ErrorCause::SchemeRefused, ErrorCause::SchemeRefused},
        {"data:application/zip,x", ErrorCause::SchemeRefused, ErrorCause::SchemeRefused},
        {"ftp://x.example/App.zip", ErrorCause::SchemeRefused, ErrorCause::SchemeRefused},
        {"qrc:/App.zip", ErrorCause::SchemeRefused, ErrorCause::SchemeRefused},
        {"https:App.zip", ErrorCause::InvalidAddress, ErrorCause::InvalidAddress},
        {"https:///App.zip", ErrorCause::InvalidAddress, ErrorCause::InvalidAddress},
        {"https://", ErrorCause::InvalidAddress, ErrorCause::InvalidAddress},
        {"", ErrorCause::InvalidAddress, ErrorCause::InvalidAddress},
        {tooLong, ErrorCause::InvalidAddress, ErrorCause::InvalidAddress},
        {tooLongWhenEncoded, ErrorCause::InvalidAddress, ErrorCause::InvalidAddress},
        {tooLongWhenResolved, ErrorCause::InvalidAddress, ErrorCause::InvalidAddress},
    };
    for (Row const& row : rows)
    {
        FeedItem const item = OnlyItem(QByteArray("<enclosure url=\"") + row.text.c_str() + "\"/>");
        EXPECT_EQ(
            Testing::CauseOf(JudgeArchiveAddress(item.fileUrl, AddressReach::Network, InsecureHttp::LoopbackOnly)),
            row.cause)
            << row.text;
        EXPECT_EQ(Testing::CauseOf(JudgeArchiveAddress(item.fileUrl, AddressReach::Network, InsecureHttp::Anywhere)),
                  row.causeWithOptIn)
            << row.text;
    }
}

} // namespace Pelnar::Engine::Tests
