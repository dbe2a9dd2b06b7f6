// PrivateKeySearchTest.cpp: the search for private keys takes little time, also in bundles with many texts that could
// be keys.

#include "Publisher/gate/PrivateKeys.h"
#include "tests/publisher/generate/PublisherFolder.h"
#include "tests/support/Sanitizers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ctime>
#include <filesystem>
#include <random>
#include <sstream>

#include <sodium.h>

namespace Pelnar::Testing
{
namespace
{

/// A sanitizer slows the search, but not the cryptography library.
constexpr double MOST_PAIRS = IS_SANITIZED ? 25000 : 5000;

/// Different bytes for each \a seed.
std::string Noise(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
    {
        byte = static_cast<char>(random());
    }
    return bytes;
}

/// The processor time of \a work, in times of making a key pair from a seed.
double KeyPairsDuring(std::function<void()> const& work)
{
    constexpr int PAIRS = 1000;
    unsigned char publicKey[crypto_sign_ed25519_PUBLICKEYBYTES];
    unsigned char secret[crypto_sign_ed25519_SECRETKEYBYTES];
    unsigned char seed[crypto_sign_ed25519_SEEDBYTES] = {};
    std::clock_t const start = std::clock();
    for (int i = 0; i < PAIRS; ++i)
    {
        seed[0] = static_cast<unsigned char>(i);
        ::crypto_sign_ed25519_seed_keypair(publicKey, secret, seed);
    }
    std::clock_t const middle = std::clock();
    work();
    return double(std::clock() - middle) * PAIRS / double(middle - start);
}

/// Searches a bundle with \a files files; \a content makes that of a file from its number.
double KeyPairsForSearch(int files, std::function<std::string(unsigned)> const& content)
{
    QTemporaryDir const place;
    std::string const bundle = place.path().toStdString() + "/Test.app";
    std::filesystem::create_directories(bundle + "/Resources");
    WriteFile(bundle + "/Resources/Info-gnustep.plist",
              "{ CFBundleIdentifier = \"test\"; CFBundleVersion = \"1.0\"; }");
    for (int i = 0; i < files; ++i)
    {
        WriteFile(bundle + '/' + std::to_string(i), content(unsigned(i)));
    }
    Publisher::BundleTree const tree =
        Publisher::BundleTree::Open(QString::fromStdString(bundle), [](std::uint64_t, std::uint64_t) {});
    std::istringstream in;
    std::ostringstream out;
    Publisher::Console const console{in, {out}, {out}};
    Publisher::RefusalList refusals;
    double const pairs = KeyPairsDuring(
        [&] { Publisher::CheckPrivateKeys(tree, {}, {QStringLiteral("0123456789abcdef")}, console, refusals); });
    EXPECT_TRUE(refusals.IsEmpty());
    return pairs;
}

TEST(PrivateKeySearch, TriesATextOnce)
{
    for (std::size_t const bytes : {32, 48, 64})
    {
        auto const hashes = [bytes](unsigned file)
        {
            std::string text;
            for (unsigned i = 0; i < 20; ++i)
            {
                text += "hash: " + Base64(Noise(bytes, file * 20 + i)) + "\n";
            }
            return text;
        };
        double const pairs = KeyPairsForSearch(50, hashes);
        RecordProperty("pairs" + std::to_string(bytes), int(pairs));
        EXPECT_LT(pairs, MOST_PAIRS) << "for 1,000 texts of " << bytes << " bytes";
    }
}

TEST(PrivateKeySearch, ReadsMarkedKeysOfOtherThingsQuickly)
{
    auto const keys = [](unsigned file)
    { return "-----BEGIN PRIVATE KEY-----\n" + Base64(Noise(2400, file)) + "\n-----END PRIVATE KEY-----\n"; };
    double const pairs = KeyPairsForSearch(20, keys);
    RecordProperty("pairs", int(pairs));
    EXPECT_LT(pairs, MOST_PAIRS) << "for 48,000 bytes";
}

} // namespace
} // namespace Pelnar::Testing
