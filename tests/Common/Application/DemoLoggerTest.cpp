/*
 * Checks a demo logger that serves a fixed logbook of twelve flights and constant answers to every
 * other query, leaving the working directory untouched. The first test walks the logbook through
 * the info-file calls. The second samples the remaining queries and shows that removal, emptying
 * and the end procedure leave the twelve flights in place.
 */
#include "Common/Application/DemoLogger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Common/JulianDay.h"
#include "support/TempWorkDir.h"

namespace {

TEST(DemoLogger, FixedLogbookOfTwelveFlights) {
    // An empty working directory, so the last check can show that reading the logbook wrote no
    // file.
    testsupport::TempWorkDir dir;
    igclogger::DemoLogger logger;
    EXPECT_EQ(logger.GetNumberOfFlights(), 12);
    EXPECT_EQ(logger.GetNumberOfFlights(true), 12);
    EXPECT_TRUE(logger.OpenInfoFile());

    const igclogger::FlightInfo* pFirst = logger.GetFlightInfo(0, true);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->uiDate, common::JulianDay::Create(2017, 1, 1));
    EXPECT_EQ(pFirst->uiTakeOff, 5234u);  // 01:27:14
    EXPECT_EQ(pFirst->uiLanding, 7321u);  // 02:02:01
    EXPECT_EQ(pFirst->uiFlightID, 0);
    EXPECT_STREQ(pFirst->acIGCFileName, "222QC122");
    EXPECT_STREQ(pFirst->acCompId, "QK");
    // strnlen is bounded by the array, so the length check holds even for a field without a
    // terminator.
    EXPECT_LE(strnlen(pFirst->acName, sizeof pFirst->acName), 11u);
    EXPECT_LE(strnlen(pFirst->acSurname, sizeof pFirst->acSurname), 11u);
    EXPECT_LE(strnlen(pFirst->acRegNr, sizeof pFirst->acRegNr), 7u);
    // Copied now, because the next lookup overwrites the same buffer; the later match shows the
    // last flight carries the same name.
    const std::string sName = pFirst->acName;

    // Every call fills the one buffer.
    const igclogger::FlightInfo* pLast = logger.GetFlightInfo(11, true);
    EXPECT_EQ(pLast, pFirst);
    EXPECT_EQ(pLast->uiDate, common::JulianDay::Create(2017, 1, 12));
    EXPECT_EQ(pLast->uiTakeOff, 85765u);
    EXPECT_EQ(pLast->uiLanding, 64895u);
    EXPECT_EQ(sName, pLast->acName);

    EXPECT_EQ(logger.GetFlightInfo(12, true), nullptr);
    logger.CloseInfoFile();

    // Nothing was written.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(DemoLogger, FixedAnswers) {
    igclogger::DemoLogger logger;
    EXPECT_STREQ(logger.GetIGCSerial(), "QEW");
    EXPECT_STREQ(logger.GetIGCFileName(0), "711ZQEW0");
    EXPECT_STREQ(logger.GetIGCFileName(common::JulianDay::Create(2020, 12, 31)), "711ZQEW0");
    EXPECT_EQ(logger.GetFlightDuration(), 2342u);
    EXPECT_EQ(logger.GetEndTimeout(), 60);
    EXPECT_EQ(logger.GetLastFixLatitude(), 0.0f);
    EXPECT_EQ(logger.GetLastFixLongitude(), 0.0f);
    EXPECT_FALSE(logger.RemoveFlightFromLogbook(0));
    EXPECT_FALSE(logger.IsInitialized());
    EXPECT_TRUE(logger.EmptyLogbook());
    EXPECT_TRUE(logger.SetEvent(3));
    EXPECT_FALSE(logger.IsRunning());
    logger.EndProcedure();
    EXPECT_EQ(logger.GetNumberOfFlights(), 12);
}

}  // namespace
