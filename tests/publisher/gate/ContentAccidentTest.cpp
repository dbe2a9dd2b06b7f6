// ContentAccidentTest.cpp: accidents in the content of a bundle that no client notices: a private key in it, a program
// that cannot start, settings that strand its clients.

#include "tests/publisher/gate/AccidentFixture.h"

#include <filesystem>

#include <elf.h>

namespace Pelnar::Testing
{
namespace
{

constexpr char OWN_SEED = 7;
/// The public key of no key pair has these bytes.
constexpr char FOREIGN_SEED = 2;

std::string SecretOf(std::uint8_t seed)
{
    KeyPair const pair = MakeKeyPair(seed);
    return std::string(32, char(seed)) + std::string(pair.point.begin(), pair.point.end());
}

/// In \a separator the bytes are apart, sixteen in a line.
std::string Hexadecimal(std::string const& bytes, std::string const& separator = {})
{
    constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        auto const byte = static_cast<unsigned char>(bytes[i]);
        text += i == 0 ? "" : separator;
        text += i % 16 == 0 && !separator.empty() ? "\n    " : "";
        text += {DIGITS[byte >> 4], DIGITS[byte & 15]};
    }
    return text;
}

/// \a bytes in PEM with lines of \a width characters.
std::string Pem(std::string const& kind, std::string const& bytes, std::size_t width, std::string const& lineEnd = "\n")
{
    std::string text = "-----BEGIN " + kind + "-----" + lineEnd;
    std::string const body = Base64(bytes);
    for (std::size_t at = 0; at < body.size(); at += width)
    {
        text += body.substr(at, width) + lineEnd;
    }
    return text + "-----END " + kind + "-----" + lineEnd;
}

/// PKCS #8.
std::string WrappedSeed(std::uint8_t seed)
{
    return "\x30\x2e\x02\x01" + std::string(1, '\0') + "\x30\x05\x06\x03\x2b\x65\x70\x04\x22\x04\x20" +
           std::string(32, char(seed));
}

/// With the headers of an older form.
std::string EncryptedPem(std::string const& bytes, std::string const& lineEnd)
{
    std::string text = Pem("RSA PRIVATE KEY", bytes, 64, lineEnd);
    std::string const headers =
        "Proc-Type: 4,ENCRYPTED" + lineEnd + "DEK-Info: DES-EDE3-CBC,0123456789ABCDEF" + lineEnd + lineEnd;
    return text.insert(text.find(lineEnd) + lineEnd.size(), headers);
}

std::string Sized(std::string const& text)
{
    return std::string(3, '\0') + char(text.size()) + text;
}

enum class Encrypted
{
    No,
    Yes,
};

std::string OpenSshKey(std::uint8_t seed, Encrypted encrypted)
{
    std::string const secret = SecretOf(seed);
    std::string const publicPart = Sized("ssh-ed25519") + Sized(secret.substr(32));
    std::string const privatePart = "12341234" + publicPart + Sized(secret) + Sized("me") + "\1\2\3";
    bool const isPlain = encrypted == Encrypted::No;
    return Pem("OPENSSH PRIVATE KEY",
               "openssh-key-v1" + std::string(1, '\0') + Sized(isPlain ? "none" : "aes256-ctr") +
                   Sized(isPlain ? "none" : "bcrypt") + Sized("") + std::string("\0\0\0\1", 4) + Sized(publicPart) +
                   Sized(isPlain ? privatePart : std::string(privatePart.size(), 'e')),
               70);
}

std::string Reversed(std::string text)
{
    std::reverse(text.begin(), text.end());
    return text;
}

/// A program whose header names a segment of \a segmentBytes and a table of \a sectionCount sections after itself, and
/// \a bytesAfter bytes that are there.
std::string ElfProgramWith(std::uint64_t segmentBytes, std::uint16_t sectionCount, std::size_t bytesAfter)
{
    Elf64_Ehdr header{};
    std::string text = ElfProgram(EM_X86_64);
    std::copy(text.begin(), text.end(), reinterpret_cast<char*>(&header));
    header.e_phoff = sizeof header;
    header.e_phnum = 1;
    header.e_phentsize = sizeof(Elf64_Phdr);
    header.e_shoff = sectionCount == 0 ? 0 : sizeof header + sizeof(Elf64_Phdr);
    header.e_shnum = sectionCount;
    header.e_shentsize = sizeof(Elf64_Shdr);
    Elf64_Phdr segment{};
    segment.p_type = PT_LOAD;
    segment.p_offset = sizeof header + sizeof segment;
    segment.p_filesz = segmentBytes;
    return std::string(reinterpret_cast<char const*>(&header), sizeof header) +
           std::string(reinterpret_cast<char const*>(&segment), sizeof segment) + std::string(bytesAfter, 'x');
}

} // namespace

class ContentAccident : public Accident
{
protected:
    void PutWith(std::string const& content) const
    {
        std::vector<ForgedEntry> entries = MakePublishedBundle(Version("2.0"));
        entries.push_back({"Test.app/Resources/note.txt", 'f', content});
        m_folder.Put("Test-2.0.zip", MakeArchive(Container::Zip, entries));
    }

    ToolRun GenerateOnX86(QStringList const& more = {})
    {
        return Generate(QStringList{QStringLiteral("--machine"), QStringLiteral("x86_64")} + more);
    }
};

TEST_F(ContentAccident, BundleContainsThePrivateKey)
{
    std::string const seed(32, OWN_SEED);
    std::string const secret = SecretOf(OWN_SEED);
    for (std::string const& content : {Base64(seed),
                                       Base64(seed) + "\n",
                                       " " + Base64(seed) + "\r\n\r\n",
                                       Base64(secret) + "\n",
                                       "# the key\nAPPCAST_KEY=" + Base64(seed) + "\n",
                                       "{\"key\":\"" + Base64(secret) + "\"}",
                                       seed,
                                       secret,
                                       seed + "\n",
                                       Pem("PRIVATE KEY", WrappedSeed(OWN_SEED), 64),
                                       "cert\n" + Pem("PRIVATE KEY", WrappedSeed(OWN_SEED), 48),
                                       "{\"key\": \"" + Pem("PRIVATE KEY", WrappedSeed(OWN_SEED), 64, "\\n") + "\"}",
                                       OpenSshKey(OWN_SEED, Encrypted::No),
                                       OpenSshKey(OWN_SEED, Encrypted::Yes),
                                       "ssh:\n" + OpenSshKey(OWN_SEED, Encrypted::No),
                                       Hexadecimal(seed),
                                       "0x" + Hexadecimal(secret) + "\n",
                                       "KEY=" + Hexadecimal(WrappedSeed(OWN_SEED)),
                                       "priv:" + Hexadecimal(seed, ":") + "\npub:",
                                       Hexadecimal(seed, " "),
                                       std::string(20000, '-') + "\nkey: " + Base64(seed) + "\n"})
    {
        PutWith(content);
        ExpectRefused(Generate(),
                      {"Test-2.0.zip: contains a private key, so everybody who downloads the archive could sign "
                       "updates with it: \"Test.app/Resources/note.txt\"; remove the file and pack the archive again",
                       "make a new key", "docs/guide/keys.md"});
    }
}

TEST_F(ContentAccident, BundleContainsThePrivateKeyOfAnotherProduct)
{
    for (std::string const& content :
         {SecretOf(9), Base64(SecretOf(9)), "key=" + Base64(SecretOf(9)) + '\n', Hexadecimal(SecretOf(9))})
    {
        PutWith(content);
        ExpectRefused(Generate(), {"Test-2.0.zip: contains a private key", "\"Test.app/Resources/note.txt\""});
    }
}

TEST_F(ContentAccident, BundleContainsThePrivateKeyOfSomethingElse)
{
    std::string const what = "Test-2.0.zip: contains a private key that everybody who downloads the archive can read: "
                             "\"Test.app/Resources/note.txt\"; if it is secret, ";
    std::string const body(99, 'r');
    for (std::string const& content :
         {Pem("RSA PRIVATE KEY", body, 64), "cert\n" + Pem("ENCRYPTED PRIVATE KEY", body, 64),
          Pem("PRIVATE KEY", WrappedSeed(FOREIGN_SEED), 64), OpenSshKey(9, Encrypted::Yes),
          Pem("PGP PRIVATE KEY BLOCK", body, 64), EncryptedPem(body, "\n"), EncryptedPem(body, "\r\n"),
          "{\"key\": \"" + Pem("EC PRIVATE KEY", body, 64, "\\n") + "\"}"})
    {
        PutWith(content);
        ToolRun const run = Generate();
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find(what), std::string::npos) << run.err << content;
        ToolRun const gate = RunTool({QStringLiteral("check-release"), QString::fromStdString(m_folder.Path())});
        EXPECT_EQ(gate.status, 0) << gate.err;
        EXPECT_NE(gate.err.find(what), std::string::npos) << gate.err;
        m_folder.Remove("appcast.xml");
    }
    for (std::string const& content : {Pem("CERTIFICATE", body, 64), Pem("PUBLIC KEY", body, 64),
                                       std::string("-----BEGIN PRIVATE KEY-----\n...\n-----END PRIVATE KEY-----\n"),
                                       std::string(1, '\0') + Pem("RSA PRIVATE KEY", body, 64)})
    {
        PutWith(content);
        EXPECT_EQ(Generate().err.find("private key"), std::string::npos) << content;
        m_folder.Remove("appcast.xml");
    }
}

TEST_F(ContentAccident, OneWarningNamesTheFirstOfManyPrivateKeys)
{
    std::vector<ForgedEntry> entries = MakePublishedBundle(Version("2.0"));
    for (int i = 1; i <= 7; ++i)
    {
        entries.push_back({"Test.app/" + std::to_string(i), 'f', Pem("PRIVATE KEY", WrappedSeed(FOREIGN_SEED), 64)});
    }
    m_folder.Put("Test-2.0.zip", MakeArchive(Container::Zip, entries));
    std::string const told = Generate().err;
    EXPECT_NE(told.find("\"Test.app/1\", \"Test.app/2\", \"Test.app/3\", \"Test.app/4\", \"Test.app/5\" and 2 more; "),
              std::string::npos)
        << told;
}

TEST_F(ContentAccident, BundleContainsAKeyThatItsClientsTrust)
{
    BundleText text = Version("2.0");
    text.nextKey = MakeKeyPair(9).publicKey;
    std::vector<ForgedEntry> entries = MakePublishedBundle(text);
    entries.push_back({"Test.app/next", 'f', "next: " + Base64(std::string(32, '\11'))});
    m_folder.Put("Test-2.0.zip", MakeArchive(Container::Zip, entries));
    ExpectRefused(Generate(), {"Test-2.0.zip: contains a private key", "\"Test.app/next\""});
}

TEST_F(ContentAccident, PrivateKeyInABundleForMacOSOrInAnInstaller)
{
    std::vector<ForgedEntry> entries = MakeMacBundle(Version("2.0"));
    entries.push_back({"Test.app/Contents/key", 'f', Base64(std::string(32, OWN_SEED))});
    m_folder.Put("Mac.zip", MakeArchive(Container::Zip, entries));
    ExpectRefused(Generate(), {"Mac.zip: contains a private key", "\"Test.app/Contents/key\""});
    m_folder.Remove("Mac.zip");
    BundleText text = Version("2.0");
    text.payloadKind = "installer";
    entries = MakePublishedBundle(text);
    entries.push_back({"Test.app/key", 'f', Base64(std::string(32, OWN_SEED))});
    m_folder.Put("Test_2.0.sparkle_guided.zip", MakeArchive(Container::Zip, entries));
    ExpectRefused(Generate(), {"Test_2.0.sparkle_guided.zip: contains a private key", "\"Test.app/key\""});
}

TEST_F(ContentAccident, WhatOnlyResemblesAPrivateKeyIsPublished)
{
    std::string const publicKey = MakeKeyPair(OWN_SEED).publicKey;
    std::string const foreign(32, FOREIGN_SEED);
    int minor = 0;
    for (std::string const& content :
         {publicKey, publicKey + '\n', "SUPublicEDKey = \"" + publicKey + "\";\n", MakeKeyPair(9).publicKey,
          Base64(Sign("text", m_folder.Keys())) + '\n', Sign("text", m_folder.Keys()),
          "sha256 " + Base64(foreign) + '\n', Base64(foreign), Base64(foreign) + '\n',
          Hexadecimal(foreign) + "  a.zip\n", Hexadecimal(publicKey), Pem("PRIVATE KEY", WrappedSeed(FOREIGN_SEED), 64),
          OpenSshKey(9, Encrypted::Yes), std::string("-----BEGIN PRIVATE KEY-----"), std::string(32, '\0'),
          Base64(std::string(33, OWN_SEED)), std::string(100000, 'A'), std::string()})
    {
        BundleText const text = Version("2." + std::to_string(++minor));
        std::vector<ForgedEntry> entries = MakePublishedBundle(text);
        entries.push_back({"Test.app/note", 'f', content});
        m_folder.Put("Test-" + text.version + ".zip", MakeArchive(Container::Zip, entries));
    }
    Publish();
}

TEST_F(ContentAccident, PrivateKeyInTheFolderThatIsUploaded)
{
    m_folder.PutVersion("1.0");
    Publish();
    std::string const seed = Base64(std::string(32, OWN_SEED)) + '\n';
    std::filesystem::create_directories(m_folder.Path() + "/old/keys");
    struct Row
    {
        char const* name;
        std::string content;
    };
    // With a new version and without one.
    for (char const* const next : {"2.0", "3.0"})
    {
        for (Row const& row : {Row{"app.key", seed},
                               {"old/keys/app", seed},
                               {".key", seed},
                               {"server.pem", Pem("RSA PRIVATE KEY", std::string(99, 'r'), 64)},
                               {"backup.asc", Pem("PGP PRIVATE KEY BLOCK", std::string(99, 'r'), 64)},
                               {"old.pem", EncryptedPem(std::string(99, 'r'), "\n")},
                               {"id", OpenSshKey(9, Encrypted::Yes)}})
        {
            SCOPED_TRACE(row.name);
            m_folder.Put(row.name, row.content);
            ExpectRefused(Generate(), {"/" + std::string(row.name) +
                                       ": contains a private key, and everything in this folder is uploaded; move it "
                                       "to another folder"});
            ToolRun const gate = RunTool({QStringLiteral("check-release"), m_folder.PathOf("appcast.xml")});
            EXPECT_EQ(gate.status, 1) << gate.out;
            EXPECT_NE(gate.err.find("/" + std::string(row.name) + ": contains a private key"), std::string::npos)
                << gate.err;
            std::filesystem::remove(m_folder.Path() + '/' + row.name);
        }
        m_folder.PutVersion(next);
    }
    m_folder.Put("Test-2.0.zip.sha256", Base64(std::string(32, FOREIGN_SEED)) + '\n');
    m_folder.Put("Test.pub", MakeKeyPair(OWN_SEED).publicKey + '\n');
    std::filesystem::create_directories(m_folder.Path() + "/.git");
    m_folder.Put(".git/key", seed);
    EXPECT_EQ(Generate().status, 0);
}

TEST_F(ContentAccident, LineEndsOfAnotherSystemInAScript)
{
    for (char const* const script : {"#!/bin/sh\r\nexit 0\r\n", "#!/bin/sh -e\r\n", "#!/bin/sh\rexit 0\r"})
    {
        BundleText text = Version("2.0");
        text.program = script;
        m_folder.PutBundle(text);
        ExpectRefused(Generate(), {"Test-2.0.zip: the program's first line ends with a carriage return, so the system "
                                   "does not find its interpreter: \"Test.app/Test\"; save the script with the line "
                                   "ends of Linux"});
    }
    BundleText text = Version("2.0");
    text.program = "#!/bin/sh\nprintf 'a\r\n'\n";
    m_folder.PutBundle(text);
    Publish();
}

TEST_F(ContentAccident, LineEndsOfAnotherSystemInAScriptForMacOS)
{
    BundleText text = Version("2.0");
    text.program = "#!/bin/sh\r\n";
    m_folder.Put("Mac.zip", MakeArchive(Container::Zip, MakeMacBundle(text)));
    ExpectRefused(Generate(), {"Mac.zip: the program's first line ends", "\"Test.app/Contents/MacOS/Test\""});
}

TEST_F(ContentAccident, ProgramIsCut)
{
    std::string const whole = ElfProgramWith(100, 2, 200);
    std::string overflow = whole;
    overflow.replace(offsetof(Elf64_Ehdr, e_shoff), 8, 8, '\xff');
    for (std::string const& program :
         {ElfProgramWith(100, 0, 99), ElfProgramWith(0, 2, 127), whole.substr(0, sizeof(Elf64_Ehdr) + 20), overflow})
    {
        BundleText text = Version("2.0");
        text.program = program;
        m_folder.PutBundle(text);
        ExpectRefused(GenerateOnX86(), {"Test-2.0.zip: the program is cut: it has " + std::to_string(program.size()) +
                                        " bytes, but its header names parts beyond them: \"Test.app/Test\"; build "
                                        "it again"});
    }
    BundleText text = Version("2.0");
    text.program = whole;
    m_folder.PutBundle(text);
    EXPECT_EQ(GenerateOnX86().status, 0);
}

TEST_F(ContentAccident, ProgramOfTheOtherByteOrderAndOf32BitsIsCut)
{
    std::string program = ElfProgramWith(100, 0, 100);
    program[EI_DATA] = ELFDATA2MSB;
    for (auto const& [offset, size] : {std::pair<std::size_t, std::size_t>{offsetof(Elf64_Ehdr, e_type), 2},
                                       {offsetof(Elf64_Ehdr, e_phoff), 8},
                                       {offsetof(Elf64_Ehdr, e_phentsize), 2},
                                       {offsetof(Elf64_Ehdr, e_phnum), 2},
                                       {offsetof(Elf64_Ehdr, e_shentsize), 2},
                                       {sizeof(Elf64_Ehdr) + offsetof(Elf64_Phdr, p_type), 4},
                                       {sizeof(Elf64_Ehdr) + offsetof(Elf64_Phdr, p_offset), 8},
                                       {sizeof(Elf64_Ehdr) + offsetof(Elf64_Phdr, p_filesz), 8}})
    {
        program.replace(offset, size, Reversed(program.substr(offset, size)));
    }
    program.replace(offsetof(Elf64_Ehdr, e_machine), 2, std::string{'\0', char(EM_S390)});
    Elf32_Ehdr small{};
    std::copy_n(program.begin(), EI_NIDENT, small.e_ident);
    small.e_ident[EI_CLASS] = ELFCLASS32;
    small.e_ident[EI_DATA] = ELFDATA2LSB;
    small.e_type = ET_EXEC;
    small.e_machine = EM_386;
    small.e_shoff = sizeof small;
    small.e_shnum = 1;
    small.e_shentsize = sizeof(Elf32_Shdr);
    std::string const smallProgram = std::string(reinterpret_cast<char const*>(&small), sizeof small) + "short";
    for (auto const& [machine, bytes] : {std::pair{"s390x", program.substr(0, program.size() - 1)},
                                         std::pair{"i386", smallProgram + std::string(14, ' ')}})
    {
        BundleText text = Version("2.0");
        text.program = bytes;
        m_folder.PutBundle(text);
        ExpectRefused(Generate({QStringLiteral("--machine"), QLatin1String(machine)}), {"the program is cut"});
    }
    BundleText text = Version("2.0");
    text.program = program;
    m_folder.PutBundle(text);
    EXPECT_EQ(Generate({QStringLiteral("--machine"), QStringLiteral("s390x")}).status, 0);
}

TEST_F(ContentAccident, FeedIsTooLongForItsClients)
{
    BundleText text = Version("2.0");
    text.maximumFeedBytes = "200";
    m_folder.PutBundle(text);
    ExpectRefused(Generate(), {"Test-2.0.zip: its clients refuse the feed, because it has ",
                               " bytes, and they accept at most 200", "PelnarMaximumFeedBytes"});
    // The clients read these values as their default.
    int minor = 0;
    for (char const* const unusable : {"0", "-5", "many", "2000000000", "9999999999999999999999"})
    {
        BundleText other = Version("2." + std::to_string(++minor));
        other.maximumFeedBytes = unusable;
        m_folder.PutBundle(other);
    }
    m_folder.Remove("Test-2.0.zip");
    Publish();
}

TEST_F(ContentAccident, FeedGrowsBeyondWhatAnOlderVersionAccepts)
{
    BundleText text = Version("1.0");
    text.maximumFeedBytes = "1200";
    m_folder.PutBundle(text);
    Publish();
    m_folder.PutVersion("2.0");
    m_folder.Put("Test-2.0.txt", std::string(1200, 'n'));
    ExpectRefused(Generate(), {"Test-1.0.zip: its clients refuse the feed", "at most 1200", "remove old items"});
}

TEST_F(ContentAccident, BundleAsksForTheItemsOfAnotherPlatform)
{
    BundleText text = Version("2.0");
    text.feedPlatform = "macos";
    m_folder.PutBundle(text);
    ToolRun const run = m_folder.Generate();
    EXPECT_NE(
        run.err.find("Test-2.0.zip: has PelnarFeedPlatform = macos, so its clients never get an update for Linux"),
        std::string::npos)
        << run.err;
    text = Version("2.1");
    text.feedPlatform = "linux";
    m_folder.PutBundle(text);
    EXPECT_EQ(m_folder.Generate().err.find("PelnarFeedPlatform"), std::string::npos);
}

} // namespace Pelnar::Testing
