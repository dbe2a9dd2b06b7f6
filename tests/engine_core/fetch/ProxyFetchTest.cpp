// ProxyFetchTest.cpp: fetches through proxies from the application or the environment.
#include "tests/engine_core/fetch/FetchHarness.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TestProxy.h"

#include <QNetworkProxy>
#include <QTcpServer>

#include <array>
#include <set>
#include <string>
#include <tuple>

namespace
{

using namespace Pelnar::Engine;
using namespace Pelnar::Testing;

QByteArray const BODY = "<rss version=\"2.0\"><channel/></rss>";
QString const NAME = QStringLiteral("feeds.example.com");

struct Row
{
    char const* name;
    TestProxy::Kind kind;
    QNetworkProxy::ProxyType type;
    bool isSecure;
    char const* asked; ///< the proxy's requests, with %1 for the port
};

void PrintTo(Row const& row, std::ostream* out)
{
    *out << row.name;
}

/// The source of the proxy.
enum class Teller
{
    Application,
    Factory, ///< of the application
    Environment,
};

class OneProxy : public QNetworkProxyFactory
{
public:
    explicit OneProxy(QNetworkProxy proxy) : m_proxy(std::move(proxy)) {}
    QList<QNetworkProxy> queryProxy(QNetworkProxyQuery const& query) override
    {
        return {query.url().host() == NAME ? m_proxy : QNetworkProxy(QNetworkProxy::NoProxy)};
    }

private:
    QNetworkProxy m_proxy;
};

class ProxyFetch : public FetchTest
{
protected:
    ~ProxyFetch() override
    {
        QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        for (QByteArray const& name : m_names)
        {
            qunsetenv(name.constData());
        }
    }

    /// In the environment.
    void Set(QByteArray const& name, QByteArray const& value)
    {
        qputenv(name.constData(), value);
        m_names.insert(name);
    }

    static FetchOutcome FetchAnywhere(QUrl const& url) { return Fetch(url, ShortLimits(), InsecureHttp::Anywhere); }

    TestCertificates certificates;
    TrustedAuthority trusted{certificates.Authority()};
    LoopbackServer plain{Answering(OkAnswer(BODY))};
    LoopbackServer secure{Answering(OkAnswer(BODY)), certificates.Signed(NAME.toLatin1())};

private:
    std::set<QByteArray> m_names;
};

using EnvironmentProxyFetch = ProxyFetch;

class EveryProxy : public ProxyFetch, public ::testing::WithParamInterface<std::tuple<Row, Teller>>
{
protected:
    static Row const& Proxy() { return std::get<Row>(GetParam()); }
    LoopbackServer& Server() { return Proxy().isSecure ? secure : plain; }
    QUrl Url() { return Server().Url(QStringLiteral("/feed.xml"), NAME); }

    void Use(quint16 port, QString const& user = {}, QString const& password = {},
             QString const& host = QStringLiteral("127.0.0.1"))
    {
        QNetworkProxy const proxy(Proxy().type, host, port, user, password);
        QUrl address;
        switch (std::get<Teller>(GetParam()))
        {
        case Teller::Application:
            QNetworkProxy::setApplicationProxy(proxy);
            return;
        case Teller::Factory:
            QNetworkProxyFactory::setApplicationProxyFactory(new OneProxy(proxy));
            return;
        case Teller::Environment:
            address.setScheme(Proxy().kind == TestProxy::Kind::Http ? QStringLiteral("http")
                                                                    : QStringLiteral("socks5h"));
            address.setHost(proxy.hostName());
            address.setPort(port);
            address.setUserName(user);
            address.setPassword(password);
            Set(Proxy().isSecure ? "https_proxy" : "http_proxy", address.toEncoded());
            return;
        }
    }

    QByteArray Asked() { return QByteArray(Proxy().asked).replace("%1", QByteArray::number(Url().port())); }
};

auto const ROWS = ::testing::Values(
    Row{"Forward", TestProxy::Kind::Http, QNetworkProxy::HttpCachingProxy, false,
        "GET http://feeds.example.com:%1/feed.xml"},
    Row{"Tunnel", TestProxy::Kind::Http, QNetworkProxy::HttpProxy, true, "CONNECT feeds.example.com:%1"},
    Row{"Socks", TestProxy::Kind::Socks5, QNetworkProxy::Socks5Proxy, false, "feeds.example.com"},
    Row{"SocksSecure", TestProxy::Kind::Socks5, QNetworkProxy::Socks5Proxy, true, "feeds.example.com"});

std::string NameOf(::testing::TestParamInfo<std::tuple<Row, Teller>> const& row)
{
    constexpr std::array TELLERS = {"OfApplication", "OfFactory", "OfEnvironment"};
    return std::get<Row>(row.param).name + std::string(TELLERS.at(static_cast<size_t>(std::get<Teller>(row.param))));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryProxy,
                         ::testing::Combine(ROWS, ::testing::Values(Teller::Application, Teller::Factory,
                                                                    Teller::Environment)),
                         &NameOf);

TEST_P(EveryProxy, BringsTheFeed)
{
    TestProxy proxy(Proxy().kind, static_cast<quint16>(Url().port()));
    Use(proxy.Port());
    FetchOutcome const outcome = FetchAnywhere(Url());
    EXPECT_EQ(CauseOf(outcome), ErrorCause::NoUpdate);
    EXPECT_EQ(outcome.bytes, BODY);
    EXPECT_EQ(outcome.reach, AddressReach::Network) << "it is not the proxy that the feed is from";
    EXPECT_EQ(proxy.Asked(), std::vector<QByteArray>{Asked()});
}

TEST_P(EveryProxy, MayHaveAnAddressOfIPv6)
{
    QHostAddress const address(QHostAddress::LocalHostIPv6);
    if (!QTcpServer().listen(address))
    {
        GTEST_SKIP() << "this computer has no address of IPv6";
    }
    TestProxy proxy(Proxy().kind, static_cast<quint16>(Url().port()), {}, {}, address);
    Use(proxy.Port(), {}, {}, address.toString());
    EXPECT_EQ(FetchAnywhere(Url()).bytes, BODY);
    EXPECT_EQ(proxy.Asked(), std::vector<QByteArray>{Asked()});
}

TEST_P(EveryProxy, GetsThePasswordAndTheServerDoesNot)
{
    TestProxy proxy(Proxy().kind, static_cast<quint16>(Url().port()), "me", "pass word");
    Use(proxy.Port(), QStringLiteral("me"), QStringLiteral("pass word"));
    FetchOutcome const outcome = FetchAnywhere(Url());
    EXPECT_EQ(CauseOf(outcome), ErrorCause::NoUpdate);
    EXPECT_EQ(outcome.bytes, BODY);
    ASSERT_EQ(Server().Requests().size(), 1u);
    if (Proxy().isSecure || Proxy().kind == TestProxy::Kind::Socks5)
    {
        EXPECT_FALSE(Server().Requests()[0].contains("Authorization")) << Server().Requests()[0].toStdString();
    }
}

TEST_P(EveryProxy, ThatAsksForAnotherPasswordIsAnErrorOfItsOwn)
{
    TestProxy proxy(Proxy().kind, static_cast<quint16>(Url().port()), "me", "right");
    Use(proxy.Port(), QStringLiteral("me"), QStringLiteral("wrong"));
    EXPECT_EQ(CauseOf(FetchAnywhere(Url())), ErrorCause::ProxyAsksForPassword);
    Use(proxy.Port());
    EXPECT_EQ(CauseOf(FetchAnywhere(Url())), ErrorCause::ProxyAsksForPassword);
    EXPECT_TRUE(Server().Requests().empty());
}

TEST_P(EveryProxy, ThatRefusesIsAnErrorOfItsOwn)
{
    TestProxy proxy(Proxy().kind, static_cast<quint16>(Url().port()));
    proxy.RefuseWith("403 Forbidden");
    Use(proxy.Port());
    FetchOutcome const outcome = FetchAnywhere(Url());
    // A forwarding proxy's own answer looks like an answer of the server.
    bool const isForwarded = Proxy().type == QNetworkProxy::HttpCachingProxy;
    EXPECT_EQ(CauseOf(outcome), isForwarded ? ErrorCause::HttpStatus : ErrorCause::ProxyRefused);
    EXPECT_TRUE(Server().Requests().empty());
}

TEST_P(EveryProxy, ThatIsNotThereIsAnErrorOfItsOwn)
{
    quint16 port = 0;
    {
        TestProxy const closed(Proxy().kind, 1);
        port = closed.Port();
    }
    Use(port);
    EXPECT_EQ(CauseOf(FetchAnywhere(Url())), ErrorCause::ProxyFailed);
    EXPECT_EQ(Server().Connections(), 0);
}

TEST_P(EveryProxy, ThatNeverAnswersIsNotTakenForTheServer)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    Use(silent.serverPort());
    FetchLimits limits = ShortLimits();
    limits.connectTimeout = limits.rateWindow = std::chrono::milliseconds(500);
    // Without a tunnel, the silence of a proxy looks like the silence of the server.
    bool const isForwarded = Proxy().type == QNetworkProxy::HttpCachingProxy;
    EXPECT_EQ(CauseOf(Fetch(Url(), limits, InsecureHttp::Anywhere)),
              isForwarded ? ErrorCause::TooSlow : ErrorCause::ProxyFailed);
    EXPECT_EQ(Server().Connections(), 0);
}

TEST_P(EveryProxy, GetsNoPasswordOfTheFeedsAddress)
{
    TestProxy proxy(Proxy().kind, static_cast<quint16>(Url().port()));
    Use(proxy.Port());
    QUrl url = Url();
    url.setUserInfo(QStringLiteral("user:secret"));
    EXPECT_EQ(FetchAnywhere(url).bytes, BODY);
    for (QByteArray const& asked : proxy.Asked())
    {
        EXPECT_FALSE(asked.contains("secret") || asked.contains(QByteArray("user:secret").toBase64()));
    }
    ASSERT_EQ(Server().Requests().size(), 1u);
    EXPECT_TRUE(Server().Requests()[0].contains("Authorization: Basic " + QByteArray("user:secret").toBase64()));
}

TEST_F(ProxyFetch, CertificateBehindATunnelIsCheckedForTheServersName)
{
    LoopbackServer other(Answering(OkAnswer(BODY)), certificates.Signed("127.0.0.1"));
    TestProxy proxy(TestProxy::Kind::Http, static_cast<quint16>(other.Url().port()));
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.Port()));
    EXPECT_EQ(CauseOf(FetchAnywhere(other.Url(QStringLiteral("/feed.xml"), NAME))), ErrorCause::CertificateWrongName);
    EXPECT_TRUE(other.Requests().empty());
}

TEST_F(ProxyFetch, ThisComputerIsReachedWithoutOne)
{
    TestProxy proxy(TestProxy::Kind::Http, static_cast<quint16>(plain.Url().port()));
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.Port()));
    EXPECT_EQ(Fetch(plain.Url()).bytes, BODY);
    EXPECT_TRUE(proxy.Asked().empty());
}

TEST_F(EnvironmentProxyFetch, IsUsedWithItsPassword)
{
    TestProxy proxy(TestProxy::Kind::Http, static_cast<quint16>(secure.Url().port()), "me", "p@ss");
    Set("https_proxy", "http://me:p%40ss@127.0.0.1:" + QByteArray::number(proxy.Port()));
    EXPECT_EQ(FetchAnywhere(secure.Url(QStringLiteral("/feed.xml"), NAME)).bytes, BODY);
    EXPECT_EQ(proxy.Asked().size(), 2u) << "asked, and told the password when it wants one";
}

TEST_F(EnvironmentProxyFetch, SocksForAllProtocolsIsUsed)
{
    TestProxy proxy(TestProxy::Kind::Socks5, static_cast<quint16>(secure.Url().port()));
    Set("ALL_PROXY", "socks5h://127.0.0.1:" + QByteArray::number(proxy.Port()));
    EXPECT_EQ(FetchAnywhere(secure.Url(QStringLiteral("/feed.xml"), NAME)).bytes, BODY);
    EXPECT_EQ(proxy.Asked(), std::vector<QByteArray>{NAME.toLatin1()});
}

TEST_F(EnvironmentProxyFetch, ApplicationsOwnGoesBeforeIt)
{
    TestProxy proxy(TestProxy::Kind::Http, static_cast<quint16>(secure.Url().port()));
    TestProxy other(TestProxy::Kind::Http, static_cast<quint16>(secure.Url().port()));
    Set("https_proxy", "http://127.0.0.1:" + QByteArray::number(other.Port()));
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.Port()));
    EXPECT_EQ(FetchAnywhere(secure.Url(QStringLiteral("/feed.xml"), NAME)).bytes, BODY);
    EXPECT_EQ(proxy.Asked().size(), 1u);
    EXPECT_TRUE(other.Asked().empty());
}

TEST_F(EnvironmentProxyFetch, OneThatIsNotSpokenHereIsAnErrorAndNoWayRound)
{
    Set("https_proxy", "https://127.0.0.1:1");
    FetchOutcome const outcome = FetchAnywhere(secure.Url(QStringLiteral("/feed.xml"), NAME));
    ASSERT_EQ(CauseOf(outcome), ErrorCause::ProxyFailed);
    EXPECT_TRUE(outcome.error->detail.contains(QLatin1String("must begin with http, socks5"))) << "the log says why";
    EXPECT_EQ(secure.Connections(), 0);
}

TEST_F(EnvironmentProxyFetch, SystemsSettingsCountWhereNobodyElseNamesOne)
{
    // Qt's rule for the system's settings, which differs from curl's: the proxy for http serves https as well.
    TestProxy proxy(TestProxy::Kind::Http, static_cast<quint16>(secure.Url().port()));
    Set("http_proxy", "http://127.0.0.1:" + QByteArray::number(proxy.Port()));
    EXPECT_EQ(FetchAnywhere(secure.Url(QStringLiteral("/feed.xml"), NAME)).bytes, BODY);
    EXPECT_EQ(proxy.Asked().size(), 1u);
}

TEST_F(ProxyFetch, ApplicationsFactoryIsAskedForEachAddress)
{
    TestProxy proxy(TestProxy::Kind::Http, static_cast<quint16>(plain.Url().port()));
    QNetworkProxyFactory::setApplicationProxyFactory(
        new OneProxy({QNetworkProxy::HttpCachingProxy, QStringLiteral("127.0.0.1"), proxy.Port()}));
    EXPECT_EQ(FetchAnywhere(plain.Url(QStringLiteral("/feed.xml"), NAME)).bytes, BODY);
    EXPECT_EQ(proxy.Asked().size(), 1u);
    EXPECT_EQ(CauseOf(FetchAnywhere(plain.Url(QStringLiteral("/feed.xml"), QStringLiteral("other.invalid")))),
              ErrorCause::HostNotFound)
        << "that one is asked directly";
    EXPECT_EQ(proxy.Asked().size(), 1u);
}

} // namespace
