// PartialFileFixture.h: a partial archive of one version on a real disk.
#pragma once

#include "Engine/core/download/PartialFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <string>

namespace Pelnar::Testing
{

using Engine::Bytes;
using Engine::ErrorCause;
using Engine::PartialFile;
using Engine::PartialPlace;
using Engine::Result;

inline Engine::Validators const TAG{"\"v1\"", {}};

inline Bytes BytesOf(QByteArray const& text)
{
    return {reinterpret_cast<std::uint8_t const*>(text.constData()), static_cast<std::size_t>(text.size())};
}

class PartialFileTest : public ::testing::Test
{
protected:
    PartialPlace Place(quint64 declaredBytes = 100) const
    {
        return Engine::PlaceOf(folder, QUrl(QStringLiteral("https://user:secret@a.example/x.zip")), declaredBytes,
                               QStringLiteral("signature"));
    }

    std::string ArchivePath() const { return Place().folder + '/' + Place().name; }
    std::string RecordPath() const { return ArchivePath() + ".record"; }

    static ErrorCause CauseOf(Result<void> const& done) { return done ? ErrorCause::NoUpdate : done.error().cause; }

    /// The steps that update the record. Those that make bytes durable come before.
    static Result<void> Record(PartialFile& file)
    {
        for (auto const step : {&PartialFile::StageRecord, &PartialFile::SyncRecord, &PartialFile::PublishRecord,
                                &PartialFile::SyncFolder})
        {
            if (Result<void> const done = (file.*step)(); !done)
            {
                return done;
            }
        }
        return {};
    }

    static void Restart(PartialFile& file)
    {
        ASSERT_EQ(CauseOf(file.Restart(TAG)), ErrorCause::NoUpdate);
        ASSERT_EQ(CauseOf(Record(file)), ErrorCause::NoUpdate);
    }

    /// Leaves a file with \a text of the version TAG, as a killed program does.
    void LeavePart(QByteArray const& text)
    {
        PartialFile file(Place());
        ASSERT_EQ(CauseOf(file.Open()), ErrorCause::NoUpdate);
        Restart(file);
        ASSERT_EQ(CauseOf(file.Append(BytesOf(text))), ErrorCause::NoUpdate);
    }

    /// Opens the place again and returns how much was found.
    quint64 FoundBytes()
    {
        PartialFile file(Place());
        EXPECT_EQ(CauseOf(file.Open()), ErrorCause::NoUpdate);
        return file.Found().bytes;
    }

    QByteArray ArchiveText() const
    {
        QFile file(QString::fromStdString(ArchivePath()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir place;
    QString folder = place.filePath(QStringLiteral("a/b/updates"));
};

} // namespace Pelnar::Testing
