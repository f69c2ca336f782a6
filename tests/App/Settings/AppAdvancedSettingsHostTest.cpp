// The program's side of the advanced settings: the settings window opens the real page at its
// two ids, and the defaults that the vowel chart's "Reset" loads come from the compiled-in
// settings.
#include "App/Settings/AppAdvancedSettingsHost.h"
#include "App/Settings/CustomizePages.h"
#include "Dialogs/Customize/Advanced/CustomizeOtherDialog.h"
#include "Dialogs/Options/Window/OptionsPageMakers.h"
#include "Dialogs/Options/Window/OptionsSheet.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Window/ProgramWindowFixture.h"

#include <gtest/gtest.h>

namespace {

class AppAdvancedSettingsHostTest : public ProgramWindowFixture {
protected:
    ~AppAdvancedSettingsHostTest() override
    {
        OptionsPageMakers::clear();
        AdvancedSettingsHost::install(nullptr);
    }
};

TEST_F(AppAdvancedSettingsHostTest, BothPageIdsOpenTheAdvancedPage)
{
    start();
    CustomizePages::install();
    EXPECT_NE(AdvancedSettingsHost::installed(), nullptr);
    for (int id : { 11, 12 }) {
        OptionsSheet sheet(QStringLiteral("Settings"), window.get(), id);
        EXPECT_NE(dynamic_cast<CustomizeOtherDialog*>(sheet.currentPage()), nullptr) << id;
    }
}

TEST_F(AppAdvancedSettingsHostTest, DefaultOptionsComeFromTheCompiledInSettings)
{
    Options::KalventGraphOptions options(false);
    options.vowelChartF1Min = 5.0;
    options.vowelChartF2Max = 6.0;
    options.vowelChartShowControlPanel = false;
    AppAdvancedSettingsHost host;
    host.loadDefaultOptions(options);
    EXPECT_EQ(options.vowelChartF1Min, 200.0);
    EXPECT_EQ(options.vowelChartF2Max, 3000.0);
    EXPECT_TRUE(options.vowelChartShowControlPanel);
}

} // namespace
