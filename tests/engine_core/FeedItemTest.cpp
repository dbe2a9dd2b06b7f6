// FeedItemTest.cpp: every property of an item, of its deltas and of what a feed adds to it.
#include "Engine/core/fetch/FetchRules.h"
#include "tests/engine_core/FeedFixture.h"
#include "tests/support/CauseOf.h"

#include <gtest/gtest.h>

#include <optional>

namespace Pelnar::Engine::Tests
{

namespace
{

char const* const FULL_ITEM = R"(
  <title>
    App 5.1
  </title>
  <pubDate>Mon, 07 Jan 2019 10:00:00 +0000</pubDate>
  <link>https://www.example.com/news</link>
  <description sparkle:format="plain-text"><![CDATA[ first <b>line</b>
second ]]></description>
  <sparkle:version>510</sparkle:version>
  <sparkle:shortVersionString>5.1</sparkle:shortVersionString>
  <sparkle:minimumSystemVersion>10.13</sparkle:minimumSystemVersion>
  <sparkle:maximumSystemVersion>14.9</sparkle:maximumSystemVersion>
  <sparkle:releaseNotesLink>
     notes/5.1.html
  </sparkle:releaseNotesLink>
  <sparkle:criticalUpdate/>
  <enclosure url="https://files.example.com/App.zip" length="4096" type="application/octet-stream"
     sparkle:edSignature="c2lnbmF0dXJl" sparkle:installationType="package"/>
  <pelnar1_OverridePathToRelaunch>/Applications/App.app</pelnar1_OverridePathToRelaunch>
)";

QVariantMap Map(QVariant const& value)
{
    return value.toMap();
}
std::string At(QVariantMap const& map, char const* name)
{
    return Text(map.value(QLatin1String(name)).toString());
}

} // namespace

TEST(FeedItem, TellsWhoSignedItAndWhomItTrusts)
{
    char const* const open = "<p:keys xmlns:p='https://pelnar.example/xml-namespaces/appcast' signer=' a1 ' ";
    FeedItem const item = OnlyItem((QByteArray(open) + "trusted='a1  b2'/><keys signer='x'/>").constData());
    EXPECT_EQ(Text(item.signerKey), "a1");
    EXPECT_EQ(Text(item.trustedKeys.join(QLatin1Char(','))), "a1,b2");
    FeedItem const other = OnlyItem("<keys signer='x' trusted='y'/><k:keys xmlns:k='urn:k' signer='z'/>");
    EXPECT_TRUE(other.signerKey.isEmpty());
    EXPECT_TRUE(other.trustedKeys.isEmpty());
}

TEST(FeedItem, ASmallerArchiveOfTheBundleStandsBesideTheOneForAllClients)
{
    QByteArray const enclosure = "<enclosure url='https://a.example/App.zip' length='100' sparkle:edSignature='eg=='/>";
    auto const recompressed = [](QByteArray const& attributes)
    {
        return "<p:recompressed xmlns:p='https://pelnar.example/xml-namespaces/appcast' url='App.tar.zst' " +
               attributes + "/>";
    };
    FeedItem const item = OnlyItem((recompressed("length='60' sparkle:edSignature='eh=='") + enclosure +
                                    recompressed("length='50' sparkle:edSignature='ei=='"))
                                       .constData());
    EXPECT_EQ(Text(item.fileUrl.fileName()), "App.zip");
    EXPECT_EQ(item.contentLength, 100u);
    ASSERT_EQ(item.recompressed.size(), 1u);
    EXPECT_EQ(Text(item.recompressed[0].fileUrl.fileName()), "App.tar.zst");
    EXPECT_EQ(item.recompressed[0].contentLength, 60u) << "the first counts";
    EXPECT_EQ(Text(item.recompressed[0].edSignature), "eh==");
    for (char const* const unusable :
         {"length='60'", "sparkle:edSignature='eh=='", "length='-1' sparkle:edSignature='eh=='",
          "length='60' sparkle:edSignature='eh==' sparkle:os='windows'", "length='0' sparkle:edSignature='eh=='"})
    {
        EXPECT_TRUE(OnlyItem((enclosure + recompressed(unusable)).constData()).recompressed.empty()) << unusable;
    }
    EXPECT_TRUE(OnlyItem(recompressed("length='60' sparkle:edSignature='eh=='").constData()).recompressed.empty())
        << "beside nothing";
}

TEST(FeedItem, TakesEveryPropertyOfAFullItem)
{
    FeedItem const item = OnlyItem(FULL_ITEM);
    EXPECT_EQ(Text(item.title), "App 5.1");
    EXPECT_EQ(Text(item.dateString), "Mon, 07 Jan 2019 10:00:00 +0000");
    EXPECT_EQ(Text(item.description), " first <b>line</b>\nsecond ");
    EXPECT_EQ(Text(item.descriptionFormat), "plain-text");
    EXPECT_EQ(Text(item.minimumSystemVersion), "10.13");
    EXPECT_EQ(Text(item.maximumSystemVersion), "14.9");
    EXPECT_EQ(Text(item.releaseNotesUrl.toString()), "https://feeds.example.com/app/notes/5.1.html");
    EXPECT_EQ(Text(item.infoUrl.toString()), "https://www.example.com/news");
    EXPECT_EQ(Text(item.fileUrl.toString()), "https://files.example.com/App.zip");
    EXPECT_EQ(item.contentLength, 4096u);
    EXPECT_EQ(Text(item.versionString), "510");
    EXPECT_EQ(Text(item.displayVersionString), "5.1");
    EXPECT_EQ(Text(item.edSignature), "c2lnbmF0dXJl");
    EXPECT_EQ(Text(item.installationType), "package");
    EXPECT_TRUE(item.isCritical);
    EXPECT_FALSE(item.isDelta);
    EXPECT_TRUE(item.deltaFrom.isEmpty());
    EXPECT_TRUE(item.deltas.empty());
    EXPECT_EQ(item.line, 5);
    EXPECT_EQ(item.column, 7);
}

TEST(FeedItem, LeavesEverythingEmptyThatTheFeedDoesNotSay)
{
    FeedItem const item = OnlyItem("");
    EXPECT_TRUE(item.title.isEmpty());
    EXPECT_TRUE(item.dateString.isEmpty());
    EXPECT_TRUE(item.description.isEmpty());
    EXPECT_TRUE(item.descriptionFormat.isEmpty());
    EXPECT_TRUE(item.minimumSystemVersion.isEmpty());
    EXPECT_TRUE(item.maximumSystemVersion.isEmpty());
    EXPECT_TRUE(item.releaseNotesUrl.isEmpty());
    EXPECT_TRUE(item.infoUrl.isEmpty());
    EXPECT_TRUE(item.fileUrl.isEmpty());
    EXPECT_EQ(item.contentLength, 0u);
    EXPECT_TRUE(item.versionString.isEmpty());
    EXPECT_TRUE(item.displayVersionString.isEmpty());
    EXPECT_TRUE(item.edSignature.isEmpty());
    EXPECT_TRUE(item.installationType.isEmpty());
    EXPECT_FALSE(item.isCritical);
    EXPECT_TRUE(item.properties.isEmpty());
}

TEST(FeedItem, IsCriticalByAnElementOrByATag)
{
    EXPECT_TRUE(OnlyItem("<sparkle:criticalUpdate/>").isCritical);
    EXPECT_TRUE(OnlyItem("<sparkle:tags><sparkle:criticalUpdate/></sparkle:tags>").isCritical);
    EXPECT_FALSE(OnlyItem("<sparkle:tags><sparkle:other/></sparkle:tags>").isCritical);
    EXPECT_FALSE(OnlyItem("<criticalUpdate/><tags><criticalUpdate/></tags>").isCritical);
    EXPECT_FALSE(OnlyItem("<other><sparkle:criticalUpdate/></other>").isCritical);
    EXPECT_FALSE(OnlyItem("<sparkle:tags><a><sparkle:criticalUpdate/></a></sparkle:tags>").isCritical);
}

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
        {"display version is none", "<sparkle:shortVersionString>7</sparkle:shortVersionString>", ""},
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

TEST(FeedPlatforms, TakesTheFirstEnclosureForThePlatformAndLeavesForeignItemsOut)
{
    QByteArray const items = R"(
        <item><title>both</title><enclosure url="w" sparkle:os="windows"/><enclosure url="l" sparkle:os="linux"/>
            <enclosure url="m" sparkle:os="macos"/><enclosure url="any"/></item>
        <item><title>any first</title><enclosure url="any"/><enclosure url="m" sparkle:os="macos"/></item>
        <item><title>case</title><enclosure url="l" sparkle:os="Linux"/><enclosure url="m" sparkle:os="macOS"/></item>
        <item><title>foreign</title><enclosure url="w" sparkle:os="windows"/><enclosure url="a" sparkle:os="android"/></item>
        <item><title>empty</title><enclosure url="e" sparkle:os=""/></item>
        <item><title>none</title></item>
        <item><title>no namespace</title><enclosure url="n" os="windows"/></item>)";
    auto names = [&](FeedPlatform platform)
    {
        std::string text;
        for (FeedItem const& item : Parse(Feed(items), platform).items)
        {
            text += Text(item.title) + "=" + Text(item.fileUrl.fileName()) + ";";
        }
        return text;
    };
    EXPECT_EQ(names(FeedPlatform::MacOS), "both=m;any first=any;case=m;none=;no namespace=n;");
    EXPECT_EQ(names(FeedPlatform::Linux), "both=l;any first=any;case=l;none=;no namespace=n;");
}

TEST(FeedDeltas, InheritFromTheirItemAndAddTheirOwn)
{
    FeedItem const item = OnlyItem(QByteArray(FULL_ITEM) + R"(<sparkle:deltas>
        <enclosure url="5.0.delta" length="12" sparkle:deltaFrom="500" sparkle:edSignature="ZGVsdGE="/>
        <enclosure url="4.9.delta" length="0" sparkle:deltaFrom="490" sparkle:version="511"
            sparkle:shortVersionString="5.1.1" pelnar1_OverridePathToRelaunch="/opt/App"/>
      </sparkle:deltas>)");
    ASSERT_EQ(item.deltas.size(), 2u);
    FeedItem const& plain = item.deltas[0];
    EXPECT_TRUE(plain.isDelta);
    EXPECT_EQ(Text(plain.deltaFrom), "500");
    EXPECT_EQ(Text(plain.fileUrl.toString()), "https://feeds.example.com/app/5.0.delta");
    EXPECT_EQ(plain.contentLength, 12u);
    EXPECT_EQ(Text(plain.edSignature), "ZGVsdGE=");
    EXPECT_EQ(Text(plain.installationType), "");
    EXPECT_EQ(plain.title, item.title);
    EXPECT_EQ(plain.dateString, item.dateString);
    EXPECT_EQ(plain.description, item.description);
    EXPECT_EQ(plain.descriptionFormat, item.descriptionFormat);
    EXPECT_EQ(plain.minimumSystemVersion, item.minimumSystemVersion);
    EXPECT_EQ(plain.maximumSystemVersion, item.maximumSystemVersion);
    EXPECT_EQ(plain.releaseNotesUrl, item.releaseNotesUrl);
    EXPECT_EQ(plain.infoUrl, item.infoUrl);
    EXPECT_EQ(plain.versionString, item.versionString);
    EXPECT_EQ(plain.displayVersionString, item.displayVersionString);
    EXPECT_TRUE(plain.isCritical);
    EXPECT_TRUE(plain.deltas.empty());
    EXPECT_GT(plain.line, item.line);
    EXPECT_EQ(At(plain.AllProperties(), "pelnar1_OverridePathToRelaunch"), "/Applications/App.app");
    EXPECT_EQ(At(plain.AllProperties(), "title"), "App 5.1");
    EXPECT_EQ(At(plain.AllProperties(), "sparkle:deltaFrom"), "500");
    EXPECT_EQ(At(Map(plain.AllProperties().value(QStringLiteral("enclosure"))), "url"), "5.0.delta");

    FeedItem const& own = item.deltas[1];
    EXPECT_EQ(Text(own.versionString), "511");
    EXPECT_EQ(Text(own.displayVersionString), "5.1.1");
    EXPECT_EQ(own.contentLength, 0u);
    EXPECT_EQ(At(own.AllProperties(), "pelnar1_OverridePathToRelaunch"), "/opt/App");
    EXPECT_EQ(At(item.AllProperties(), "pelnar1_OverridePathToRelaunch"), "/Applications/App.app");
}

TEST(FeedDeltas, InheritAlsoWhatStandsBehindThem)
{
    FeedItem const item = OnlyItem(R"(<sparkle:deltas><enclosure url="d" sparkle:deltaFrom="1"/></sparkle:deltas>
        <sparkle:version>2</sparkle:version><title>late</title><enclosure url="f" length="9"/>)");
    ASSERT_EQ(item.deltas.size(), 1u);
    EXPECT_EQ(Text(item.deltas[0].versionString), "2");
    EXPECT_EQ(Text(item.deltas[0].title), "late");
    EXPECT_EQ(item.deltas[0].contentLength, 0u);
    EXPECT_EQ(Text(item.fileUrl.fileName()), "f");
}

TEST(FeedDeltas, AreLeftOutWithoutAStartAndForOtherPlatforms)
{
    FeedItem const item = OnlyItem(R"(<sparkle:version>2</sparkle:version><enclosure url="f"/><sparkle:deltas>
        <enclosure url="no start"/><enclosure url="w" sparkle:deltaFrom="1" sparkle:os="windows"/>
        <enclosure url="empty start" sparkle:deltaFrom=""/><other/></sparkle:deltas>
        <deltas><enclosure url="x" sparkle:deltaFrom="1"/></deltas>)");
    ASSERT_EQ(item.deltas.size(), 1u);
    EXPECT_EQ(Text(item.deltas[0].fileUrl.fileName()), "empty start");
}

TEST(FeedLanguages, TheMostWantedTextWins)
{
    QByteArray const content = R"(
        <title xml:lang="fr">titre</title><title>title</title><title xml:lang="de">Titel</title>
        <description xml:lang="fr">texte</description><description xml:lang="de-AT" sparkle:format="markdown">Text</description>
        <sparkle:releaseNotesLink xml:lang="ja">/ja</sparkle:releaseNotesLink>
        <sparkle:releaseNotesLink>/any</sparkle:releaseNotesLink>
        <sparkle:releaseNotesLink xml:lang="de">/de</sparkle:releaseNotesLink>
        <sparkle:releaseNotesLink>/second</sparkle:releaseNotesLink>)";
    auto texts = [&](QStringList const& languages)
    {
        FeedItem const item = OnlyItem(content, FeedPlatform::MacOS, languages);
        return Text(item.title + QLatin1Char(' ') + item.description + QLatin1Char(' ') + item.descriptionFormat +
                    QLatin1Char(' ') + item.releaseNotesUrl.path());
    };
    EXPECT_EQ(texts({}), "title texte  /any");
    EXPECT_EQ(texts({QStringLiteral("de_DE"), QStringLiteral("de")}), "Titel Text markdown /de");
    EXPECT_EQ(texts({QStringLiteral("pt"), QStringLiteral("fr-CA")}), "titre texte  /any");
    EXPECT_EQ(texts({QStringLiteral("jam")}), "title texte  /any");
    EXPECT_EQ(texts({QStringLiteral("JA")}), "title texte  /ja");
}

TEST(FeedProperties, HoldEveryChildByItsQualifiedNameThenTheItemsAttributes)
{
    FeedParseResult const result = Parse(R"(<rss xmlns:s="http://www.andymatuschak.org/xml-namespaces/sparkle"
        xmlns:dc="http://purl.org/dc/elements/1.1/"><channel>
        <item pelnar1_Attribute="from the item" title="hidden" dc:x="y" s:z="w">
            <title> App </title><s:version>1</s:version><dc:creator>me</dc:creator><empty/>
            <enclosure url="a" s:os="macos"/>
            <s:tags><s:one/><s:two at="2"/></s:tags>
            <noted xml:lang="de"> text </noted><flat a=""/>
            <twice>1</twice><twice>2</twice><twice a="3"/>
            <pelnar1_Element>value</pelnar1_Element><mixed>a<b>c</b>d<b/></mixed>
        </item></channel></rss>)");
    ASSERT_EQ(result.items.size(), 1u) << Text(result.error.sentence.English()) << Text(result.error.detail);
    QVariantMap const properties = result.items[0].properties;
    EXPECT_EQ(QStringList(properties.keys()).join(QLatin1Char(' ')).toStdString(),
              "dc:creator dc:x empty enclosure flat mixed noted pelnar1_Attribute pelnar1_Element sparkle:tags "
              "sparkle:version sparkle:z title twice");
    EXPECT_EQ(At(properties, "title"), "App");
    EXPECT_EQ(At(properties, "sparkle:version"), "1");
    EXPECT_EQ(At(properties, "dc:creator"), "me");
    EXPECT_EQ(properties.value(QStringLiteral("empty")).type(), QVariant::String);
    EXPECT_EQ(At(properties, "pelnar1_Attribute"), "from the item");
    EXPECT_EQ(At(properties, "pelnar1_Element"), "value");
    EXPECT_EQ(At(properties, "sparkle:z"), "w");
    EXPECT_EQ(At(Map(properties.value(QStringLiteral("enclosure"))), "sparkle:os"), "macos");
    QVariantMap const tags = Map(properties.value(QStringLiteral("sparkle:tags")));
    EXPECT_EQ(At(tags, "sparkle:one"), "");
    EXPECT_EQ(At(Map(tags.value(QStringLiteral("sparkle:two"))), "at"), "2");
    QVariantMap const noted = Map(properties.value(QStringLiteral("noted")));
    EXPECT_EQ(At(noted, "xml:lang") + At(noted, "#text"), "detext");
    EXPECT_EQ(Map(properties.value(QStringLiteral("flat"))).keys(), QStringList{QStringLiteral("a")});
    QVariantList const twice = properties.value(QStringLiteral("twice")).toList();
    ASSERT_EQ(twice.size(), 3);
    EXPECT_EQ(Text(twice[0].toString() + twice[1].toString()), "12");
    EXPECT_EQ(At(Map(twice[2]), "a"), "3");
    QVariantMap const mixed = Map(properties.value(QStringLiteral("mixed")));
    EXPECT_EQ(At(mixed, "#text"), "ad");
    EXPECT_EQ(mixed.value(QStringLiteral("b")).toList().size(), 2);
}

TEST(FeedProperties, HoldDeltasAsAMapOfTheirEnclosures)
{
    FeedItem const item = OnlyItem(R"(<sparkle:deltas note="n"><enclosure url="a" sparkle:deltaFrom="1"/>
        <enclosure url="b"><inner>i</inner></enclosure></sparkle:deltas>)");
    QVariantMap const deltas = Map(item.properties.value(QStringLiteral("sparkle:deltas")));
    EXPECT_EQ(At(deltas, "note"), "n");
    QVariantList const enclosures = deltas.value(QStringLiteral("enclosure")).toList();
    ASSERT_EQ(enclosures.size(), 2);
    EXPECT_EQ(At(Map(enclosures[0]), "sparkle:deltaFrom"), "1");
    EXPECT_EQ(At(Map(enclosures[1]), "inner"), "i");
}

TEST(FeedProperties, DropNothingWhenThereAreMoreNamesThanTheNameTableKeeps)
{
    QByteArray content;
    for (int i = 0; i < 200; ++i)
    {
        QByteArray const name = "n" + QByteArray::number(i);
        content += "<" + name + ">" + QByteArray::number(i) + "</" + name + ">";
    }
    FeedItem const item = OnlyItem(content);
    ASSERT_EQ(item.properties.size(), 200);
    EXPECT_EQ(At(item.properties, "n0") + At(item.properties, "n31") + At(item.properties, "n199"), "031199");
}

} // namespace Pelnar::Engine::Tests
