/*
 * Checks the parts of crash reporting that need no crash: how a report is named, which arguments
 * the relaunched program gets and how a pending report is moved into the reports folder. A fixed
 * time is passed in, so the names can be compared exactly.
 */
#include "App/Crash/CrashReporting.h"

#include "Platform/CrashReporter/CrashReporter.h"
#include "TestSupport/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(CrashReporting, ReportFileNameCarriesTimeNameAndVersion)
{
    // Single digits are padded: month 3, minute 7 and second 9 come out as 03, 07 and 09.
    const QDateTime time(QDate(2026, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(CrashReporting::reportFileName(time),
        QStringLiteral("tqx2026-03-05_14-07-09__Tonaspect Video__6.0.2.10487.plcrash"));
}

TEST(CrashReporting, RelaunchArguments)
{
    // Without a log path the --crashLog switch is left out too, not passed with an empty value.
    EXPECT_EQ(CrashReporter::relaunchArguments({}), QStringList { "--crash" });
    EXPECT_EQ(CrashReporter::relaunchArguments("/l.log"), (QStringList { "--crash", "--crashLog", "/l.log" }));
}

TEST(CrashReporting, SavesThePendingReportPrivatelyAndRemovesIt)
{
    TestSupport::TempDir temp;
    const QString base = QString::fromStdString(temp.path().string());
    const QString pending = base + QStringLiteral("/pending.crash");
    const QString folder = base + QStringLiteral("/Reports/");
    const QDateTime time(QDate(2026, 3, 5), QTime(14, 7, 9));

    // With no pending file the result is an empty string.
    EXPECT_TRUE(CrashReporting::savePendingReport(pending, folder, time).isEmpty()) << "nothing pending";

    TestSupport::writeFile(pending.toStdString(), "crash report\nsignal: 11\n");
    const QString saved = CrashReporting::savePendingReport(pending, folder, time);
    ASSERT_EQ(saved, folder + CrashReporting::reportFileName(time));
    EXPECT_EQ(TestSupport::readFile(saved.toStdString()), "crash report\nsignal: 11\n");
    EXPECT_EQ(QFile::permissions(saved) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions {});
    EXPECT_FALSE(QFile::exists(pending));
}

} // namespace
