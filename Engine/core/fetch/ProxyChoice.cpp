#include "Engine/core/fetch/ProxyChoice.h"

#include <QHostAddress>
#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace Pelnar::Engine
{
namespace
{

struct SchemeRule
{
    char const* scheme;
    ProxyChoice::Kind kind;
    quint16 port;
};

constexpr std::array SCHEME_RULES = {
    SchemeRule{"http", ProxyChoice::Kind::Http, 1080},
    SchemeRule{"socks5", ProxyChoice::Kind::Socks5, 1080},
    SchemeRule{"socks", ProxyChoice::Kind::Socks5, 1080},
    SchemeRule{"socks5h", ProxyChoice::Kind::Socks5WithNames, 1080},
};

/// "http://user:password@host:port"; the scheme may be missing.
ProxyChoice ParseProxy(QString const& text)
{
    QUrl const url(text.contains(QLatin1String("://")) ? text : QLatin1String("http://") + text);
    ProxyChoice proxy;
    auto const rule =
        std::find_if(SCHEME_RULES.begin(), SCHEME_RULES.end(),
                     [&url](SchemeRule const& candidate) { return url.scheme() == QLatin1String(candidate.scheme); });
    if (rule == SCHEME_RULES.end() || !url.isValid() || url.host().isEmpty())
    {
        proxy.kind = ProxyChoice::Kind::Unknown;
        return proxy;
    }
    proxy.kind = rule->kind;
    proxy.host = url.host(QUrl::FullyEncoded);
    proxy.port = static_cast<quint16>(url.port(rule->port));
    proxy.user = url.userName(QUrl::FullyDecoded);
    proxy.password = url.password(QUrl::FullyDecoded);
    return proxy;
}

/// One entry of no_proxy: "*", a subnet, an address, or a name with all its subdomains.
bool IsExcepted(QString const& host, QString entry)
{
    if (entry == QLatin1String("*"))
    {
        return true;
    }
    QHostAddress const address(host);
    if (!address.isNull())
    {
        QPair<QHostAddress, int> const subnet = QHostAddress::parseSubnet(entry);
        return entry.contains(QLatin1Char('/'))
                   ? subnet.second >= 0 && address.isInSubnet(subnet)
                   : address == QHostAddress(entry.remove(QLatin1Char('[')).remove(QLatin1Char(']')));
    }
    while (entry.startsWith(QLatin1Char('.')))
    {
        entry.remove(0, 1);
    }
    return !entry.isEmpty() && (host.compare(entry, Qt::CaseInsensitive) == 0 ||
                                host.endsWith(QLatin1Char('.') + entry, Qt::CaseInsensitive));
}

QByteArray FirstSet(std::vector<char const*> const& names, Environment const& environment)
{
    for (char const* const name : names)
    {
        if (QByteArray const value = environment(name).trimmed(); !value.isEmpty())
        {
            return value;
        }
    }
    return {};
}

} // namespace

QByteArray ValueInEnvironment(char const* name)
{
    return qgetenv(name);
}

std::optional<ProxyChoice> ApplicationsProxy(QUrl const& url)
{
    if (QNetworkProxyFactory::usesSystemConfiguration())
    {
        return std::nullopt;
    }
    QList<QNetworkProxy> const proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
    bool const hasNone =
        std::all_of(proxies.begin(), proxies.end(),
                    [](QNetworkProxy const& proxy)
                    { return proxy.type() == QNetworkProxy::NoProxy || proxy.type() == QNetworkProxy::DefaultProxy; });
    return hasNone ? std::nullopt : std::optional(FirstUsable(proxies));
}

std::optional<ProxyChoice> EnvironmentsProxy(QUrl const& url, Environment const& environment)
{
    // Deliberate: HTTP_PROXY does not count. A CGI server sets it to the text that a client sent as "Proxy".
    QByteArray const value = url.scheme() == QLatin1String("https")
                                 ? FirstSet({"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}, environment)
                                 : FirstSet({"http_proxy", "all_proxy", "ALL_PROXY"}, environment);
    if (value.isEmpty())
    {
        return std::nullopt;
    }
    QString exceptions = QString::fromLocal8Bit(FirstSet({"no_proxy", "NO_PROXY"}, environment));
    exceptions.replace(QLatin1Char(','), QLatin1Char(' '));
    QStringList const entries = exceptions.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool const isExcepted = std::any_of(entries.begin(), entries.end(),
                                        [host = url.host()](QString const& entry) { return IsExcepted(host, entry); });
    return isExcepted ? ProxyChoice() : ParseProxy(QString::fromLocal8Bit(value));
}

ProxyChoice FirstUsable(QList<QNetworkProxy> const& proxies)
{
    ProxyChoice choice;
    for (QNetworkProxy const& proxy : proxies)
    {
        switch (proxy.type())
        {
        case QNetworkProxy::NoProxy:
        case QNetworkProxy::DefaultProxy:
            return {};
        case QNetworkProxy::HttpProxy:
        case QNetworkProxy::HttpCachingProxy:
            choice.kind = ProxyChoice::Kind::Http;
            break;
        case QNetworkProxy::Socks5Proxy:
            choice.kind = proxy.capabilities().testFlag(QNetworkProxy::HostNameLookupCapability)
                              ? ProxyChoice::Kind::Socks5WithNames
                              : ProxyChoice::Kind::Socks5;
            break;
        case QNetworkProxy::FtpCachingProxy:
            choice.kind = ProxyChoice::Kind::Unknown;
            continue;
        }
        choice.host = proxy.hostName();
        choice.port = proxy.port();
        choice.user = proxy.user();
        choice.password = proxy.password();
        return choice;
    }
    return choice;
}

} // namespace Pelnar::Engine
