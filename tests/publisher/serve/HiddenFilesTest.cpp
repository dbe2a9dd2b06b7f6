// HiddenFilesTest.cpp: the files of a folder that "serve" does not serve.

#include "tests/publisher/serve/ServeFixture.h"
#include "tests/support/TestCertificates.h"

#include <QFile>

#include <regex>

namespace Pelnar::Testing
{
namespace
{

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
        {"listed by all/app.zip", "x", 0644, false, "only its owner may read it"},
        {"listed by its owner/app.zip", "x", 0644, true, ""},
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
                  {"listed by all", 'd', {}, 0744},
                  {"listed by its owner", 'd', {}, 0711},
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
    for (mode_t const mode : {0644, 0600})
    {
        ASSERT_EQ(::chmod((m_folder.Path() + "/server-identity").c_str(), mode), 0);
        Server server({Folder()});
        EXPECT_EQ(Get(server.Address(), "/server-identity").Status(), NOT_FOUND);
        std::string const log = server.Log();
        EXPECT_EQ(log.find("warning: " + m_folder.Path() +
                           "/server-identity: is not served, because it is or resembles a private key; an upload "
                           "of this folder would publish it; move it to another folder\n"),
                  0u)
            << log;
    }
}

TEST_F(Serve, HiddenFileIsNotToldFromAMissingOne)
{
    WriteFile(m_folder.Path() + "/.env", "TOKEN=1");
    Server server({Folder()});
    // The second may change between the two answers.
    std::regex const date("\r\nDate: [^\r]*");
    EXPECT_EQ(std::regex_replace(Get(server.Address(), "/.env").head, date, ""),
              std::regex_replace(Get(server.Address(), "/.absent").head, date, ""));
}

} // namespace
} // namespace Pelnar::Testing
