// GenerateRefusalTest.cpp: folders that "generate" refuses, and its messages; an existing feed stays.

#include "tests/publisher/generate/PublisherFolder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace Pelnar::Testing
{
namespace
{

struct RefusalRow
{
    char const* name;
    std::function<void(PublisherFolder const&)> prepare;
    char const* said;
    int status = 1;
};

std::string ZipOf(BundleText const& text)
{
    return MakeArchive(Container::Zip, MakePublishedBundle(text));
}

BundleText Version(std::string const& version)
{
    BundleText text;
    text.version = version;
    return text;
}

BundleText Kind(std::string const& version, std::string const& payloadKind)
{
    BundleText text = Version(version);
    text.payloadKind = payloadKind;
    return text;
}

/// Adds an archive with one changed entry in its information file.
std::function<void(PublisherFolder const&)> Bundle(std::function<void(BundleText&)> const& change)
{
    return [change](PublisherFolder const& folder)
    {
        BundleText text = Version("2.0");
        change(text);
        folder.Put("Test.zip", ZipOf(text));
    };
}

std::vector<RefusalRow> RefusedArchives()
{
    return {
        {"nothing", [](auto const&) {}, "contains no archive", 2},
        {"only notes", [](auto const& folder) { folder.Put("Test.html", "x"); }, "contains no archive", 2},
        {"truncated zip",
         [](auto const& folder)
         {
             std::string const zip = ZipOf(Version("2.0"));
             folder.Put("Test.zip", zip.substr(0, zip.size() - 30));
         },
         "Test.zip: is "},
        {"truncated tar",
         [](auto const& folder)
         {
             std::string const tar = MakeArchive(Container::TarXz, MakePublishedBundle(Version("2.0")));
             folder.Put("Test.tar.xz", tar.substr(0, tar.size() / 2));
         },
         "Test.tar.xz: is damaged or ends early"},
        {"empty archive", [](auto const& folder) { folder.Put("Test.zip", ""); }, "Test.zip: is not a zip, or a tar"},
        {"zip with another name", [](auto const& folder) { folder.Put("Test.tar.gz", "plain text"); },
         "Test.tar.gz: is not a zip, or a tar"},
        {"entry that escapes",
         [](auto const& folder)
         {
             auto entries = MakePublishedBundle(Version("2.0"));
             entries.push_back({"../escaped", 'f', "x"});
             folder.Put("Test.zip", MakeArchive(Container::Zip, entries));
         },
         "an entry would be unpacked outside the target folder"},
        {"two bundles in one archive",
         [](auto const& folder)
         {
             auto entries = MakePublishedBundle(Version("2.0"));
             auto const more = MakePublishedBundle(Version("2.0"), "Other.app");
             entries.insert(entries.end(), more.begin(), more.end());
             folder.Put("Test.zip", MakeArchive(Container::Zip, entries));
         },
         "does not contain exactly one bundle"},
        {"no information file",
         [](auto const& folder) {
             folder.Put("Test.zip", MakeArchive(Container::Zip, {{"Test.app/Test", 'f', "x", 0755}}));
         },
         "the bundle has no information file"},
        {"binary information file",
         [](auto const& folder) {
             folder.Put("Test.zip", MakeArchive(Container::Zip, {{"Test.app/Contents/Info.plist", 'f', "bplist00"}}));
         },
         "Contents/Info.plist: the bundle's information file is not a property list in text form"},
        {"mistake in the information file",
         [](auto const& folder)
         {
             std::string const list = "{\n  CFBundleVersion = \"1.0\";\n  SUPublicEDKey = a=b;\n}\n";
             folder.Put("Test.zip",
                        MakeArchive(Container::Zip, {{"Test.app/Resources/Info-gnustep.plist", 'f', list}}));
         },
         "Test.zip/Resources/Info-gnustep.plist:3: the bundle's information file is not a property list"},
        {"malformed version", Bundle([](BundleText& text) { text.version = "2.0b1"; }), "\"2.0b1\" is not a version"},
        {"version that overflows", Bundle([](BundleText& text) { text.version = "2147483648"; }), "is not a version"},
        {"no version", Bundle([](BundleText& text) { text.version.clear(); }), "\"\" is not a version"},
        {"no identifier", Bundle([](BundleText& text) { text.identifier.clear(); }), "has no CFBundleIdentifier"},
        {"no key", Bundle([](BundleText& text) { text.publicKey.clear(); }), "has no SUPublicEDKey"},
        {"minimum system that is none", Bundle([](BundleText& text) { text.minimumSystem = "eleven"; }),
         "LSMinimumSystemVersion \"eleven\" is not a version"},
        {"two archives of one version",
         [](auto const& folder)
         {
             folder.Put("a.zip", ZipOf(Version("2.0")));
             folder.Put("b.tar.gz", MakeArchive(Container::TarGzip, MakePublishedBundle(Version("2.0.0"))));
         },
         "b.tar.gz: has the version 2.0.0, and so has a.zip"},
        {"two products",
         [](auto const& folder)
         {
             BundleText other = Version("3.0");
             other.identifier = "org.pelnar.other";
             folder.Put("a.zip", ZipOf(Version("2.0")));
             folder.Put("b.zip", ZipOf(other));
         },
         "belongs to the product org.pelnar.other, but "},
        {"link to an archive",
         [](auto const& folder) { ASSERT_EQ(::symlink("/etc/hostname", (folder.Path() + "/Test.zip").c_str()), 0); },
         "Test.zip: is a link", 2},
        {"link that leads nowhere",
         [](auto const& folder) { ASSERT_EQ(::symlink("absent", (folder.Path() + "/Test.zip").c_str()), 0); },
         "Test.zip: is a link", 2},
        {"FIFO with an archive's name",
         [](auto const& folder) { ASSERT_EQ(::mkfifo((folder.Path() + "/Test.zip").c_str(), 0600), 0); },
         "Test.zip: is not a plain file", 2},
        {"installer without a version", [](auto const& folder) { folder.Put("Test.sparkle_guided.pkg", "x"); },
         "is not a version"},
        {"installer that no client takes", [](auto const& folder) { folder.Put("Test_2.0.sparkle_guided.run", "x"); },
         "Test_2.0.sparkle_guided.run: is not an installer that clients of any system take"},
        {"installer that is no archive", [](auto const& folder) { folder.Put("Test_2.0.sparkle_guided.zip", "x"); },
         "Test_2.0.sparkle_guided.zip: is not a zip, or a tar"},
        {"installer that says nothing of itself",
         [](auto const& folder) { folder.Put("Test_2.0.sparkle_guided.zip", ZipOf(Version("2.0"))); },
         "it is named as an installer, but its information file does not say so"},
        {"installer that calls itself an application",
         [](auto const& folder) { folder.Put("Test_2.0.sparkle_interactive.zip", ZipOf(Kind("2.0", "application"))); },
         "it is named as an installer, but its information file does not say so"},
        {"installer under the name of a bundle",
         [](auto const& folder) { folder.Put("Test-2.0.zip", ZipOf(Kind("2.0", "installer"))); },
         "it is named as a bundle, but its PelnarPayloadKind is another"},
        {"bundle of an unknown kind", [](auto const& folder) { folder.Put("Test-2.0.zip", ZipOf(Kind("2.0", "x"))); },
         "it is named as a bundle, but its PelnarPayloadKind is another"},
        {"bundle for macOS that calls itself an installer",
         [](auto const& folder)
         { folder.Put("Mac.zip", MakeArchive(Container::Zip, MakeMacBundle(Kind("2.0", "installer")))); },
         "it is named as a bundle, but its PelnarPayloadKind is another"},
        {"installer of another version than its name's",
         [](auto const& folder) { folder.Put("Test_3.0.sparkle_guided.zip", ZipOf(Kind("2.0", "installer"))); },
         "is named after version 3.0, but installs \"2.0\""},
        {"installer of another product",
         [](auto const& folder)
         {
             BundleText other = Kind("2.0", "installer");
             other.identifier = "org.pelnar.other";
             folder.Put("A.zip", ZipOf(Version("2.0")));
             folder.Put("Test_2.0.sparkle_guided.zip", ZipOf(other));
         },
         "belongs to the product org.pelnar.other, but "},
        {"bundle for macOS as an installer in a zip",
         [](auto const& folder) {
             folder.Put("Test_2.0.sparkle_guided.zip",
                        MakeArchive(Container::Zip, MakeMacBundle(Kind("2.0", "installer"))));
         },
         "contains a bundle for macOS, where installers are packages and images"},
        {"archive under the name of a package",
         [](auto const& folder) { folder.Put("Test_2.0.sparkle_guided.pkg", ZipOf(Version("2.0"))); },
         "Test_2.0.sparkle_guided.pkg: is not an installer package"},
        {"archive under the name of an image",
         [](auto const& folder) { folder.Put("Test_2.0.sparkle_guided.dmg", ZipOf(Version("2.0"))); },
         "Test_2.0.sparkle_guided.dmg: is not a disk image"},
        {"empty installer", [](auto const& folder) { folder.Put("Test_2.0.sparkle_guided.pkg", ""); },
         "Test_2.0.sparkle_guided.pkg: is empty"},
        {"damaged delta",
         [](auto const& folder)
         {
             folder.PutVersion("2.0");
             folder.Put("x.delta", "no delta");
         },
         "x.delta: is not a delta in a known format"},
    };
}

std::vector<RefusalRow> RefusedNotes()
{
    auto const notes = [](std::string const& name, std::string const& bytes)
    {
        return [name, bytes](PublisherFolder const& folder)
        {
            folder.PutVersion("2.0");
            folder.Put(name, bytes);
        };
    };
    return {
        {"huge notes", notes("Test-2.0.html", std::string(256 * 1024 + 1, 'x')),
         "Test-2.0.html: has 262145 bytes, but at most 262144 are allowed", 2},
        {"notes that are not UTF-8", notes("Test-2.0.txt", "caf\xE9"), "Test-2.0.txt: is not UTF-8", 2},
        {"notes with a control character", notes("Test-2.0.txt", "one\ntwo\x1b[31m"),
         "Test-2.0.txt:2: has a control character", 2},
        {"notes with a NUL", notes("Test-2.0.txt", std::string("a\0b", 3)), "Test-2.0.txt:1: has a control character",
         2},
        {"notes that are too deep",
         notes("Test-2.0.html",
               []
               {
                   std::string html;
                   for (int i = 0; i < 40; ++i)
                   {
                       html += "<blockquote>";
                   }
                   return html + "x";
               }()),
         "clients would show these notes as plain text: elements are nested too deeply", 2},
        {"two files of notes",
         [](auto const& folder)
         {
             folder.PutVersion("2.0");
             folder.Put("Test-2.0.html", "a");
             folder.Put("Test-2.0.md", "b");
         },
         "Test-2.0.md: Test-2.0.html has release notes too", 2},
        {"notes that are a link",
         [](auto const& folder)
         {
             folder.PutVersion("2.0");
             ASSERT_EQ(::symlink("/etc/hostname", (folder.Path() + "/Test-2.0.txt").c_str()), 0);
         },
         "Test-2.0.txt: is a link", 2},
        {"notes that are a folder",
         [](auto const& folder)
         {
             folder.PutVersion("2.0");
             ASSERT_EQ(::mkdir((folder.Path() + "/Test-2.0.txt").c_str(), 0700), 0);
         },
         "Test-2.0.txt: is not a plain file", 2},
    };
}

void ExpectRefusals(std::vector<RefusalRow> const& rows)
{
    for (RefusalRow const& row : rows)
    {
        PublisherFolder const folder;
        row.prepare(folder);
        std::vector<std::string> const before = folder.Names();
        ToolRun const run = folder.Generate();
        EXPECT_EQ(run.status, row.status) << row.name << ": " << run.err;
        EXPECT_EQ(run.out, "") << row.name;
        EXPECT_NE(run.err.find(row.said), std::string::npos) << row.name << ": " << run.err;
        EXPECT_EQ(folder.Names(), before) << row.name;
    }
}

TEST(GenerateRefusal, ArchivesThatClientsWouldRefuse)
{
    ExpectRefusals(RefusedArchives());
}

TEST(GenerateRefusal, NotesThatClientsWouldNotShow)
{
    ExpectRefusals(RefusedNotes());
}

TEST(GenerateRefusal, NotesThatMayNotBeRead)
{
    PublisherFolder const folder;
    folder.PutVersion("2.0");
    folder.Put("Test-2.0.txt", "notes");
    ASSERT_EQ(::chmod(folder.PathOf("Test-2.0.txt").toStdString().c_str(), 0), 0);
    ToolRun const run = folder.GenerateAsOrdinaryUser();
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("Test-2.0.txt: cannot be read: Permission denied"), std::string::npos) << run.err;
}

TEST(GenerateRefusal, PublishedArchiveThatMayNotBeReadIsToldOnce)
{
    PublisherFolder const folder;
    folder.PutVersion("1.0");
    folder.GeneratedFeed();
    folder.PutVersion("2.0");
    std::string const archive = folder.PathOf("Test-1.0.zip").toStdString();
    ASSERT_EQ(::chmod(archive.c_str(), 0), 0);
    ToolRun const run = folder.GenerateAsOrdinaryUser();
    EXPECT_EQ(run.err,
              "error: " + archive + ": cannot be read: Permission denied; check the name and the file's permissions\n");
}

TEST(GenerateRefusal, PublishedArchiveOfAnotherSizeKeepsTheFeed)
{
    PublisherFolder const folder;
    folder.PutVersion("1.0");
    std::string const feed = folder.GeneratedFeed();
    std::string const archive = folder.ContentOf("Test-1.0.zip");
    folder.PutVersion("2.0");
    folder.Put("Test-1.0.zip", archive + "x");
    ToolRun const run = folder.Generate();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("but the feed says"), std::string::npos) << run.err;
    EXPECT_EQ(folder.ContentOf("appcast.xml"), feed);
}

TEST(GenerateRefusal, VersionThatIsPublishedUnderAnotherName)
{
    PublisherFolder const folder;
    folder.PutVersion("1.0");
    std::string const feed = folder.GeneratedFeed();
    folder.Put("Again.zip", folder.ContentOf("Test-1.0.zip"));
    ToolRun const run = folder.Generate();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("has the version 1.0, which is already published"), std::string::npos) << run.err;
    EXPECT_EQ(folder.ContentOf("appcast.xml"), feed);
}

TEST(GenerateRefusal, FeedThatCannotBeAddedToStays)
{
    struct Row
    {
        char const* feed;
        char const* said;
    };
    Row const rows[] = {
        {"<rss><channel>\n<item>", "appcast.xml:2:"},
        {"<!DOCTYPE rss []>\n<rss><channel></channel></rss>", "document type declaration"},
        {"<html><body>Sign in</body></html>", "a web page"},
        {"<rss><channel/></rss>", "has no channel"},
        {"<rss></rss>", "has no channel"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rss><channel><title>\xE9</title></channel></rss>",
         "is not UTF-8"},
    };
    for (Row const& row : rows)
    {
        PublisherFolder const folder;
        folder.PutVersion("1.0");
        folder.Put("appcast.xml", row.feed);
        ToolRun const run = folder.Generate();
        EXPECT_EQ(run.status, 2) << row.feed;
        EXPECT_NE(run.err.find(row.said), std::string::npos) << run.err;
        EXPECT_EQ(folder.ContentOf("appcast.xml"), row.feed);
    }
}

TEST(GenerateRefusal, AddressesThatClientsDoNotDownloadFrom)
{
    PublisherFolder const folder;
    folder.PutVersion("1.0");
    for (char const* const prefix :
         {"http://updates.example.com/", "ftp://updates.example.com/", "updates/", "https://",
          "https://me:secret@example.com/", "https://example.com/?file=", "", "file:///tmp/"})
    {
        ToolRun const run =
            RunTool({QStringLiteral("generate"), QString::fromStdString(folder.Path()), QStringLiteral("--key"),
                     folder.PathOf("absent"), QStringLiteral("--url-prefix=") + QLatin1String(prefix)});
        EXPECT_EQ(run.status, 2) << prefix;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(folder.Generate({QStringLiteral("--deltas"), QStringLiteral("-1")}).status, 2);
    EXPECT_EQ(folder.Generate({QStringLiteral("--output"), folder.PathOf("no/such/feed.xml")}).status, 2);
}

} // namespace
} // namespace Pelnar::Testing
