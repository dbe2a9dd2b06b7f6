// FetchRulesTest.cpp: the decisions about addresses, redirects and requests on plain values.
#include "Engine/core/fetch/FetchRules.h"
#include "tests/support/CauseOf.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{

using namespace Pelnar::Engine;
using Pelnar::Testing::CauseOf;

QUrl url(char const* text)
{
    return QUrl(QString::fromLatin1(text));
}

Result<FetchRequest> redirect(char const* from, QByteArray const& to,
                              InsecureHttp insecureHttp = InsecureHttp::LoopbackOnly, int hop = 1)
{
    return JudgeRedirect(RequestFor(url(from)), AddressReach::ThisComputer, {to}, hop, insecureHttp, FetchLimits());
}

QString target(Result<FetchRequest> const& judgement)
{
    return judgement ? judgement->url.toString()
                     : QStringLiteral("cause %1").arg(static_cast<int>(judgement.error().cause));
}

TEST(FetchRules, LoopbackIsANameOrAnAddressOfThisComputer)
{
    for (char const* const text : {"http://localhost/", "http://127.0.0.1/", "http://127.9.8.7/", "http://[::1]/"})
    {
        EXPECT_TRUE(IsLoopback(url(text))) << text;
    }
    for (char const* const text : {"http://localhost.example.com/", "http://127.0.0.1.example.com/", "http://10.0.0.1/",
                                   "http://[2001:db8::1]/", "http://example.com/"})
    {
        EXPECT_FALSE(IsLoopback(url(text))) << text;
    }
}

TEST(FetchRules, FeedAddresses)
{
    struct
    {
        char const* address;
        InsecureHttp insecureHttp;
        std::optional<ErrorCause> expected;
    } const rows[] = {
        {"https://example.com/feed.xml", InsecureHttp::LoopbackOnly, std::nullopt},
        {"HTTPS://example.com/feed.xml", InsecureHttp::LoopbackOnly, std::nullopt},
        {"http://127.0.0.1:8000/feed.xml", InsecureHttp::LoopbackOnly, std::nullopt},
        {"http://example.com/feed.xml", InsecureHttp::LoopbackOnly, ErrorCause::InsecureAddress},
        {"http://example.com/feed.xml", InsecureHttp::Anywhere, std::nullopt},
        {"file:///tmp/feed.xml", InsecureHttp::LoopbackOnly, std::nullopt},
        {"file://localhost/tmp/feed.xml", InsecureHttp::LoopbackOnly, std::nullopt},
        {"file://server/feed.xml", InsecureHttp::LoopbackOnly, ErrorCause::FileOnOtherHost},
        {"", InsecureHttp::LoopbackOnly, ErrorCause::NoFeedAddress},
        {"feed.xml", InsecureHttp::LoopbackOnly, ErrorCause::InvalidAddress},
        {"https://", InsecureHttp::LoopbackOnly, ErrorCause::InvalidAddress},
        {"https://example.com:99999/", InsecureHttp::LoopbackOnly, ErrorCause::InvalidAddress},
        {"ftp://example.com/feed.xml", InsecureHttp::Anywhere, ErrorCause::SchemeRefused},
        {"javascript:alert(1)", InsecureHttp::Anywhere, ErrorCause::SchemeRefused},
    };
    for (auto const& row : rows)
    {
        EXPECT_EQ(CauseOf(JudgeFeedAddress(url(row.address), row.insecureHttp)), row.expected) << row.address;
    }
}

TEST(FetchRules, Redirects)
{
    struct
    {
        char const* from;
        char const* to;
        InsecureHttp insecureHttp;
        char const* expected;
    } const rows[] = {
        {"https://a.example/x/feed.xml", "next.xml", InsecureHttp::LoopbackOnly, "https://a.example/x/next.xml"},
        {"https://a.example/feed.xml", "//b.example/f", InsecureHttp::LoopbackOnly, "https://b.example/f"},
        {"https://a.example/feed.xml", "https://user:pass@b.example/f#part", InsecureHttp::LoopbackOnly,
         "https://b.example/f"},
        {"https://a.example/feed.xml", "http://a.example/f", InsecureHttp::Anywhere, "cause 500"},
        {"https://a.example/feed.xml", "http://127.0.0.1/f", InsecureHttp::LoopbackOnly, "cause 500"},
        {"http://127.0.0.1/feed.xml", "http://a.example/f", InsecureHttp::LoopbackOnly, "cause 500"},
        {"http://127.0.0.1/feed.xml", "http://a.example/f", InsecureHttp::Anywhere, "http://a.example/f"},
        {"http://127.0.0.1/feed.xml", "https://a.example/f", InsecureHttp::LoopbackOnly, "https://a.example/f"},
        {"https://a.example/feed.xml", "file:///etc/passwd", InsecureHttp::Anywhere, "cause 501"},
        {"https://a.example/feed.xml", "https:///f", InsecureHttp::Anywhere, "cause 502"},
        {"https://a.example/feed.xml", "https://b.example:99999/", InsecureHttp::Anywhere, "cause 502"},
        {"https://a.example/feed.xml", "", InsecureHttp::Anywhere, "cause 503"},
    };
    for (auto const& row : rows)
    {
        EXPECT_EQ(target(redirect(row.from, row.to, row.insecureHttp)), QString::fromLatin1(row.expected))
            << row.from << " -> " << row.to;
    }
    EXPECT_EQ(target(redirect("https://a.example/", "/x", InsecureHttp::LoopbackOnly, 10)),
              QStringLiteral("https://a.example/x"));
    EXPECT_EQ(target(redirect("https://a.example/", "/x", InsecureHttp::LoopbackOnly, 11)),
              QStringLiteral("cause 504"));
}

TEST(FetchRules, FieldsGoAlongWithinTheOriginOnly)
{
    auto const fieldsAfter = [](char const* to)
    {
        auto const judgement = redirect("https://user:pass@a.example/feed.xml", to);
        return judgement->fields.size();
    };
    EXPECT_EQ(fieldsAfter("/next"), 1u);
    EXPECT_EQ(fieldsAfter("https://a.example:443/next"), 1u) << "the default port, spelled out";
    EXPECT_EQ(fieldsAfter("https://A.EXAMPLE/next"), 1u);
    EXPECT_EQ(fieldsAfter("https://b.example/next"), 0u);
    EXPECT_EQ(fieldsAfter("https://sub.a.example/next"), 0u);
    EXPECT_EQ(fieldsAfter("https://a.example:8443/next"), 0u);
}

TEST(FetchRules, SchemeChangeIsAnotherOrigin)
{
    EXPECT_FALSE(IsSameOrigin(url("http://a.example:443/"), url("https://a.example/")));
    EXPECT_TRUE(IsSameOrigin(url("http://a.example:80/"), url("http://a.example/")));
}

TEST(FetchRules, WebPagesAreToldByTheirBeginning)
{
    for (char const* const page :
         {"<!DOCTYPE html><p>", "\xef\xbb\xbf\n <!doctype HTML>", "<html lang=\"en\">", "<HTML>"})
    {
        EXPECT_TRUE(BeginsAsWebPage(page)) << page;
    }
    for (char const* const other : {"", "<rss>", "<?xml version=\"1.0\"?><rss/>", "<!DOCTYPE rss>", "text <html>"})
    {
        EXPECT_FALSE(BeginsAsWebPage(other)) << other;
    }
}

} // namespace
