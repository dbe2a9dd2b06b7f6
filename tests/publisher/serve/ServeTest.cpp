// ServeTest.cpp: the verb "serve" as a program. A client talks to it byte by byte.

#include "tests/installer/InstallerFixture.h"
#include "tests/publisher/support/AppcastTool.h"
#include "tests/support/FileServer.h"
#include "tests/support/TestCertificates.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSslSocket>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

namespace Pelnar::Testing
{
namespace
{

constexpr int PATIENCE_MS = 30000;

/// The program. It must end without an error.
class Server : public FileServer
{
public:
    using FileServer::FileServer;
    ~Server() { EXPECT_EQ(End(), 0); }
    std::string Log() { return FileServer::Log().toStdString(); }
};

struct Answer
{
    std::string head;
    std::string body;

    std::string Status() const { return head.substr(0, head.find("\r\n")); }
    bool Has(std::string const& line) const { return head.find("\r\n" + line + "\r\n") != std::string::npos; }
};

Answer Divide(std::string const& bytes)
{
    std::size_t const end = bytes.find("\r\n\r\n");
    return end == std::string::npos ? Answer{bytes, {}} : Answer{bytes.substr(0, end + 2), bytes.substr(end + 4)};
}

/// Sends \a request unchanged and reads until the connection ends.
Answer Ask(QUrl const& server, QByteArray const& request)
{
    QTcpSocket socket;
    socket.connectToHost(server.host(), quint16(server.port()));
    EXPECT_TRUE(socket.waitForConnected(PATIENCE_MS));
    socket.write(request);
    std::string bytes;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(PATIENCE_MS))
    {
        bytes += socket.readAll().toStdString();
    }
    bytes += socket.readAll().toStdString();
    return Divide(bytes);
}

Answer Get(QUrl const& server, QByteArray const& path, QByteArray const& headers = {})
{
    return Ask(server, "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:1\r\n" + headers + "\r\n");
}

class Serve : public ::testing::Test
{
protected:
    Serve()
    {
        ::umask(022); // a server does not send files that only their owner may read
        for (std::size_t i = 0; i < m_content.size(); ++i)
        {
            m_content[i] = static_cast<char>(i * 31 >> 4);
        }
        WriteFile(m_folder.Path() + "/app_1.0.zip", m_content);
        WriteFile(m_folder.Path() + "/appcast.xml", "<rss/>");
    }
    QString Folder() const { return QString::fromStdString(m_folder.Path()); }
    QStringList With(char const* fault) const { return {Folder(), QStringLiteral("--fault"), QLatin1String(fault)}; }

    int m_argumentCount = 0;
    QCoreApplication m_application{m_argumentCount, nullptr};
    std::string m_content = std::string(300000, '\0');
    Workspace m_folder;
};

TEST_F(Serve, WholeFileHeadAndPart)
{
    Server server({Folder()});
    EXPECT_EQ(server.Address().host(), QStringLiteral("127.0.0.1"));
    Answer const whole = Get(server.Address(), "/app_1.0.zip");
    EXPECT_EQ(whole.Status(), "HTTP/1.1 200 OK");
    EXPECT_TRUE(whole.Has("Content-Length: 300000")) << whole.head;
    EXPECT_TRUE(whole.body == m_content);
    Answer const head = Ask(server.Address(), "HEAD /appcast.xml HTTP/1.1\r\nHost: localhost\r\n\r\n");
    EXPECT_TRUE(head.Has("Content-Length: 6")) << head.head;
    EXPECT_TRUE(head.Has("Content-Type: application/xml")) << head.head;
    EXPECT_EQ(head.body, "");
    Answer const part = Get(server.Address(), "/app_1.0.zip", "Range: bytes=100000-199999\r\n");
    EXPECT_EQ(part.Status(), "HTTP/1.1 206 Partial Content");
    EXPECT_TRUE(part.Has("Content-Range: bytes 100000-199999/300000")) << part.head;
    EXPECT_TRUE(part.body == m_content.substr(100000, 100000));
    Answer const beyond = Get(server.Address(), "/app_1.0.zip", "Range: bytes=300000-\r\n");
    EXPECT_EQ(beyond.Status(), "HTTP/1.1 416 Range Not Satisfiable");
    EXPECT_TRUE(beyond.Has("Content-Range: bytes */300000")) << beyond.head;
    EXPECT_EQ(server.Log(), "GET /app_1.0.zip 200 300000 bytes\nHEAD /appcast.xml 200 6 bytes\n"
                            "GET /app_1.0.zip 206 100000 bytes\nGET /app_1.0.zip 416\n");
}

TEST_F(Serve, PartOfAFileThatChangedIsTheWholeFile)
{
    Server server({Folder()});
    std::string const head = Get(server.Address(), "/appcast.xml").head;
    std::size_t const start = head.find("ETag: ") + 6;
    QByteArray const tag = QByteArray::fromStdString(head.substr(start, head.find("\r\n", start) - start));
    QByteArray const condition = "Range: bytes=1-2\r\nIf-Range: " + tag + "\r\n";
    EXPECT_EQ(Get(server.Address(), "/appcast.xml", condition).body, "rs");
    WriteFile(m_folder.Path() + "/appcast.xml", "<rss />");
    EXPECT_EQ(Get(server.Address(), "/appcast.xml", condition).body, "<rss />");
}

TEST_F(Serve, FileThatTheClientHasIsNotSentAgain)
{
    Server server({Folder(), QStringLiteral("--fault"), QStringLiteral("truncate:app_1.0.zip:10")});
    Answer const whole = Get(server.Address(), "/appcast.xml");
    auto const value = [&whole](std::string const& name)
    {
        std::size_t const start = whole.head.find(name + ": ") + name.size() + 2;
        return QByteArray::fromStdString(whole.head.substr(start, whole.head.find("\r\n", start) - start));
    };
    QByteArray const tag = value("ETag");
    QByteArray const date = value("Last-Modified");
    for (QByteArray const& condition :
         {"If-None-Match: " + tag, "If-None-Match: \"x\", W/" + tag, QByteArray("If-None-Match: *"),
          "If-Modified-Since: " + date, "If-None-Match: " + tag + "\r\nIf-Modified-Since: x",
          "If-None-Match: " + tag + "\r\nRange: bytes=0-1"})
    {
        Answer const unchanged = Get(server.Address(), "/appcast.xml", condition + "\r\n");
        EXPECT_EQ(unchanged.Status(), "HTTP/1.1 304 Not Modified") << condition.toStdString();
        EXPECT_EQ(unchanged.body, "");
        EXPECT_TRUE(unchanged.Has("ETag: " + tag.toStdString())) << unchanged.head;
        EXPECT_EQ(unchanged.head.find("Content-Length"), std::string::npos) << unchanged.head;
    }
    for (QByteArray const& condition :
         {QByteArray("If-None-Match: \"x\""), "If-None-Match: \"x\"\r\nIf-Modified-Since: " + date,
          QByteArray("If-Modified-Since: Sun, 06 Nov 1994 08:49:37 GMT"), QByteArray("If-Modified-Since: today")})
    {
        EXPECT_EQ(Get(server.Address(), "/appcast.xml", condition + "\r\n").body, "<rss/>") << condition.toStdString();
    }
    EXPECT_EQ(Get(server.Address(), "/app_1.0.zip", "If-None-Match: *\r\n").body.size(), 10u) << "a fault shows";
    WriteFile(m_folder.Path() + "/appcast.xml", "<rss ></rss>");
    EXPECT_EQ(Get(server.Address(), "/appcast.xml", "If-None-Match: " + tag + "\r\n").body, "<rss ></rss>");
    EXPECT_NE(server.Log().find("GET /appcast.xml 304\n"), std::string::npos);
}

TEST_F(Serve, NothingButPlainFilesOfTheFolderIsServed)
{
    WriteFile(m_folder.Path() + "/../pelnar-serve-secret", "secret");
    m_folder.Put({{"inner", 'd', {}, 0755}, {"inner/x", 'f', "inside"}});
    ASSERT_EQ(::symlink("/etc/hostname", (m_folder.Path() + "/link").c_str()), 0);
    Server server({Folder()});
    EXPECT_EQ(Get(server.Address(), "/inner/x").body, "inside");
    for (char const* const path : {"/", "/inner", "/absent", "/link", "/../pelnar-serve-secret",
                                   "/%2e%2e/pelnar-serve-secret", "/inner/../../pelnar-serve-secret", "//etc/hostname"})
    {
        EXPECT_EQ(Get(server.Address(), path).Status(), "HTTP/1.1 404 Not Found") << path;
    }
    EXPECT_EQ(Ask(server.Address(), "DELETE /inner/x HTTP/1.1\r\nHost: localhost\r\n\r\n").Status(),
              "HTTP/1.1 405 Method Not Allowed");
    EXPECT_EQ(Ask(server.Address(), "nonsense\r\n\r\n").Status(), "HTTP/1.1 400 Bad Request");
    EXPECT_EQ(Ask(server.Address(), QByteArray(70000, 'x')).Status(), "HTTP/1.1 400 Bad Request");
    ::unlink((m_folder.Path() + "/../pelnar-serve-secret").c_str());
}

constexpr char NOT_FOUND[] = "HTTP/1.1 404 Not Found";

TEST_F(Serve, WhatAPublisherKeepsForItselfIsHidden)
{
    // Invented for this test; they are not valid anywhere.
    std::string const pem = "-----BEGIN PRIVATE KEY-----\nMC4CAQAwBQYDK2VwBCIEIDAw\n-----END PRIVATE KEY-----\n";
    std::string const seed = "MDEyMzQ1Njc4OUFCQ0RFRkdISUpLTE1OT1BRUlNUVVY=\n";
    std::string const pair = "MDEyMzQ1Njc4OUFCQ0RFRkdISUpLTE1OT1BRUlNUVVYwMTIzNDU2Nzg5QUJDREVGR0hJSktMTU5PUFFSU1RVVg==";
    struct Row
    {
        char const* name;
        std::string bytes;
        mode_t mode;
        bool isServed;
        char const* reason;
    };
    Row const rows[] = {
        {"notes.html", "<p>-----BEGIN CERTIFICATE-----</p>", 0644, true, ""},
        {"notes of the key.txt", "Our PRIVATE KEY----- is safe.", 0644, true, ""},
        {"app.keynote.zip", "PK", 0644, true, ""},
        {"dotted..xml", "x", 0644, true, ""},
        {"group.xml", "x", 0640, true, ""},
        {"server.pem", "-----BEGIN CERTIFICATE-----\nMA==\n-----END CERTIFICATE-----\n", 0644, true, ""},
        {".env", "TOKEN=1", 0644, false, "its name begins with a dot"},
        {".git/config", "[core]", 0644, false, "its name begins with a dot"},
        {"inner/.hidden", "x", 0644, false, "its name begins with a dot"},
        {"owner.xml", "x", 0600, false, "only its owner may read it"},
        {"owner-reads.xml", "x", 0400, false, "only its owner may read it"},
        {"owner-runs.xml", "x", 0711, false, "only its owner may read it"},
        {"private/app.zip", "x", 0644, false, "only its owner may read it"},
        {"private/deeper/app.zip", "x", 0644, false, "only its owner may read it"},
        {"app.key", "x", 0644, false, "it is a private key"},
        {"App.KEY", "x", 0644, false, "it is a private key"},
        {"identity.p12", "x", 0644, false, "it is a private key"},
        {"identity.pfx", "x", 0644, false, "it is a private key"},
        {"seed.txt", seed, 0644, false, "it is a private key"},
        {"pair.txt", pair, 0644, false, "it is a private key"},
        {"key.pem", pem, 0644, false, "it is a private key"},
        {"chain and key.pem", "-----BEGIN CERTIFICATE-----\nMA==\n-----END CERTIFICATE-----\n" + pem, 0644, false,
         "it is a private key"},
        {"key with words before it.txt", "Bag Attributes\r\n" + pem, 0644, false, "it is a private key"},
        {"rsa", "-----BEGIN RSA PRIVATE KEY-----\nMA==", 0644, false, "it is a private key"},
        {"thirty-two letters.txt", std::string(32, 'n'), 0644, true, ""},
        {"thirty-two bytes.txt", "\xc3\xa9\t" + std::string(28, 'n') + "\n", 0644, true, ""},
        {"raw", std::string("0123456789ABCDEF0123456789ABCDE\xf0"), 0644, false, "it is a private key"},
        {"age.txt", "# created\nAGE-SECRET-KEY-1QQQQ\n", 0644, false, "it is a private key"},
        {"minisign.txt", "untrusted comment: minisign encrypted secret key\nRWQ=\n", 0644, false,
         "it is a private key"},
        {"minisign of the archive.txt", "untrusted comment: signature\nRUQ=\n", 0644, true, ""},
        {"putty.ppk", "PuTTY-User-Key-File-3: ssh-ed25519\n", 0644, false, "it is a private key"},
        {"pkcs8.der", std::string("\x30\x2e\x02\x01\x00\x30\x05\x06\x03\x2b\x65\x70", 12), 0644, false,
         "it is a private key"},
        {"rsa.der", std::string("\x30\x82\x04\xa4\x02\x01\x00\x02\x82\x01\x01\x00", 12), 0644, false,
         "it is a private key"},
        {"ec.der", std::string("\x30\x77\x02\x01\x01\x04\x20\x31\x32\x33\x34\x35", 12), 0644, false,
         "it is a private key"},
        {"certificate.der", std::string("\x30\x82\x03\x02\x30\x82\x01\xea\xa0\x03\x02\x01", 12), 0644, true, ""},
        {"ssh", "-----BEGIN OPENSSH PRIVATE KEY-----\nMA==", 0644, false, "it is a private key"},
    };
    m_folder.Put({{"inner", 'd', {}, 0755},
                  {".git", 'd', {}, 0755},
                  {"private", 'd', {}, 0700},
                  {"private/deeper", 'd', {}, 0755}});
    for (Row const& row : rows)
    {
        std::string const path = m_folder.Path() + "/" + row.name;
        WriteFile(path, row.bytes);
        ASSERT_EQ(::chmod(path.c_str(), row.mode), 0);
    }
    for (Row const& row : rows)
    {
        Server server({Folder()});
        Answer const answer = Get(server.Address(), "/" + QUrl::toPercentEncoding(QString::fromLatin1(row.name), "/"));
        EXPECT_EQ(answer.body, row.isServed ? row.bytes : "") << row.name;
        EXPECT_EQ(answer.Status(), row.isServed ? "HTTP/1.1 200 OK" : NOT_FOUND) << row.name;
        std::string const log = server.Log();
        EXPECT_NE(log.find(row.isServed ? " 200 " : std::string(" 404 hidden: ") + row.reason), std::string::npos)
            << log;
    }
}

TEST_F(Serve, KeyOfTheServerItselfIsHidden)
{
    TestCertificates certificates;
    certificates.Signed("127.0.0.1");
    ASSERT_TRUE(QFile::copy(certificates.KeyFile(), Folder() + QStringLiteral("/server-identity")));
    ASSERT_EQ(::chmod((m_folder.Path() + "/server-identity").c_str(), 0644), 0);
    Server server({Folder()});
    EXPECT_EQ(Get(server.Address(), "/server-identity").Status(), NOT_FOUND);
}

TEST_F(Serve, HiddenFileIsNotToldFromAMissingOne)
{
    WriteFile(m_folder.Path() + "/.env", "TOKEN=1");
    Server server({Folder()});
    EXPECT_EQ(Get(server.Address(), "/.env").head, Get(server.Address(), "/.absent").head);
}

TEST_F(Serve, ForeignHostIsRefused)
{
    Server server({Folder()});
    for (char const* const host :
         {"127.0.0.1", "127.0.0.1:8080", "localhost", "LocalHost:1", "localhost.", "[::1]", "[::1]:8080"})
    {
        EXPECT_EQ(Ask(server.Address(), "GET /appcast.xml HTTP/1.1\r\nHost: " + QByteArray(host) + "\r\n\r\n").body,
                  "<rss/>")
            << host;
    }
    EXPECT_EQ(Ask(server.Address(), "GET /appcast.xml HTTP/1.0\r\n\r\n").body, "<rss/>") << "no name is given";
    for (char const* const host :
         {"evil.example", "evil.example:80", "localhost.evil.example", "127.0.0.1.evil.example", "evil-localhost",
          "10.0.0.1", "0.0.0.0", "[::2]", "localhost evil.example", "localhost@evil.example", "localhost,evil.example",
          "127.0.0.1:80:80"})
    {
        Answer const answer =
            Ask(server.Address(), "GET /appcast.xml HTTP/1.1\r\nHost: " + QByteArray(host) + "\r\n\r\n");
        EXPECT_EQ(answer.Status(), "HTTP/1.1 421 Misdirected Request") << host;
        EXPECT_EQ(answer.body, "") << host;
    }
    for (char const* const headers :
         {"", "Host:\r\n", "Host: localhost\r\nHost: evil.example\r\n", "Host: localhost\r\nhost: localhost\r\n"})
    {
        Answer const answer = Ask(server.Address(), "GET /appcast.xml HTTP/1.1\r\n" + QByteArray(headers) + "\r\n");
        EXPECT_NE(answer.Status(), "HTTP/1.1 200 OK") << headers;
        EXPECT_EQ(answer.body, "") << headers;
    }
    EXPECT_NE(server.Log().find("GET /appcast.xml 421 for \"evil.example\", which no --host names\n"),
              std::string::npos);
}

TEST_F(Serve, HostThatIsNamedIsServed)
{
    Server server({Folder(), QStringLiteral("--host"), QStringLiteral("updates.example.com"), QStringLiteral("--host"),
                   QStringLiteral("Other.example.com")});
    auto const bodyFor = [&server](char const* host)
    { return Ask(server.Address(), "GET /appcast.xml HTTP/1.1\r\nHost: " + QByteArray(host) + "\r\n\r\n").body; };
    EXPECT_EQ(bodyFor("updates.example.com"), "<rss/>");
    EXPECT_EQ(bodyFor("other.example.com:8443"), "<rss/>");
    EXPECT_EQ(bodyFor("localhost"), "<rss/>");
    EXPECT_EQ(bodyFor("evil.example.com"), "");
}

TEST_F(Serve, FaultsOnDemandHitTheirFileOnly)
{
    Server truncated(With("truncate:app_1.0.zip:100000"));
    Answer const cut = Get(truncated.Address(), "/app_1.0.zip");
    EXPECT_TRUE(cut.Has("Content-Length: 300000")) << cut.head;
    EXPECT_TRUE(cut.body == m_content.substr(0, 100000)) << cut.body.size();
    EXPECT_TRUE(Get(truncated.Address(), "/app_1.0.zip", "Range: bytes=100000-\r\n").body ==
                m_content.substr(100000, 100000));
    EXPECT_EQ(Get(truncated.Address(), "/appcast.xml").body, "<rss/>");

    Server status(With("status:appcast.xml:503"));
    EXPECT_EQ(Get(status.Address(), "/appcast.xml").Status().substr(0, 12), "HTTP/1.1 503");
    EXPECT_TRUE(Get(status.Address(), "/app_1.0.zip").body == m_content);

    Server dropped(With("drop:appcast.xml:0"));
    EXPECT_EQ(Get(dropped.Address(), "/appcast.xml").head, "");
    Server reset(With("drop:app_1.0.zip:1000"));
    Answer const lost = Get(reset.Address(), "/app_1.0.zip");
    EXPECT_LE(lost.body.size(), 1000u);
}

TEST_F(Serve, SlowFileComesInPieces)
{
    Server server(With("slow:app_1.0.zip:1000"));
    QTcpSocket socket;
    socket.connectToHost(server.Address().host(), quint16(server.Address().port()));
    ASSERT_TRUE(socket.waitForConnected(PATIENCE_MS));
    socket.write("GET /app_1.0.zip HTTP/1.1\r\nHost: localhost\r\n\r\n");
    std::string bytes;
    while (Divide(bytes).body.empty() && socket.waitForReadyRead(PATIENCE_MS))
    {
        bytes += socket.readAll().toStdString();
    }
    EXPECT_FALSE(Divide(bytes).body.empty());
    EXPECT_LT(Divide(bytes).body.size(), m_content.size());
    EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState);
}

TEST_F(Serve, SecureRequestOfAPlainPortFailsAtOnce)
{
    Server server({Folder()});
    QSslSocket socket;
    QElapsedTimer waiting;
    waiting.start();
    socket.connectToHostEncrypted(server.Address().host(), quint16(server.Address().port()));
    EXPECT_FALSE(socket.waitForEncrypted(PATIENCE_MS));
    EXPECT_LT(waiting.elapsed(), PATIENCE_MS / 2);
    EXPECT_NE(Get(server.Address(), "/app_1.0.zip").head, "") << "others are served";
}

TEST_F(Serve, OptionsThatCanDoNothingAreRefused)
{
    for (QStringList const& more : {QStringList{QStringLiteral("--fault"), QStringLiteral("truncate:absent.zip:1")},
                                    QStringList{QStringLiteral("--fault"), QStringLiteral("slow:absent.zip:1")},
                                    QStringList{QStringLiteral("--host"), QStringLiteral("a,b")},
                                    QStringList{QStringLiteral("--host"), QStringLiteral("a/b")},
                                    QStringList{QStringLiteral("--port"), QStringLiteral("70000")}})
    {
        ToolRun const run = RunAppcastProgram(QStringList{QStringLiteral("serve"), Folder()} + more +
                                              QStringList(QStringLiteral("--end-with-input")));
        EXPECT_EQ(run.status, 2) << more.join(QLatin1Char(' ')).toStdString();
        EXPECT_NE(run.err.find(more.first().toStdString()), std::string::npos) << run.err;
    }
}

TEST_F(Serve, HttpsWithACertificate)
{
    TestCertificates certificates;
    certificates.Signed("127.0.0.1");
    TrustedAuthority const trusted(certificates.Authority());
    Server server({Folder(), QStringLiteral("--tls"), certificates.CertificateFile(), certificates.KeyFile()});
    EXPECT_EQ(server.Address().scheme(), QStringLiteral("https"));
    QSslSocket socket;
    socket.connectToHostEncrypted(server.Address().host(), quint16(server.Address().port()));
    ASSERT_TRUE(socket.waitForEncrypted(PATIENCE_MS)) << socket.errorString().toStdString();
    socket.write("GET /app_1.0.zip HTTP/1.1\r\nHost: localhost\r\n\r\n");
    std::string bytes;
    while (Divide(bytes).body.size() < m_content.size() && socket.waitForReadyRead(PATIENCE_MS))
    {
        bytes += socket.readAll().toStdString();
    }
    EXPECT_TRUE(Divide(bytes).body == m_content);
}

TEST_F(Serve, WhatCannotBeServedIsRefused)
{
    WriteFile(m_folder.Path() + "/text", "no certificate");
    QString const text = Folder() + QStringLiteral("/text");
    struct Row
    {
        QStringList arguments;
        char const* said;
    };
    Row const rows[] = {
        {{Folder() + QStringLiteral("/absent")}, "cannot be served: No such file"},
        {{text}, "cannot be served: Not a directory"},
        {With("burn:x:1"), "--fault: \"burn:x:1\" is not a fault"},
        {{Folder(), QStringLiteral("--tls"), text, text}, "contains no certificate"},
        {{Folder(), QStringLiteral("--port"), QStringLiteral("70000")}, "--port"},
        {{Folder(), QStringLiteral("--host"), QStringLiteral("")}, "--host"},
        {{Folder(), QStringLiteral("--host"), QStringLiteral("a:b")}, "--host: \"a:b\" is not a host name"},
    };
    for (Row const& row : rows)
    {
        ToolRun const run = RunTool(QStringList(QStringLiteral("serve")) + row.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(row.said), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace Pelnar::Testing
