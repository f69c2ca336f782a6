/*
 * Checks the settings page against a fake host: which sampling rates it offers, and what its edits
 * write. The page reads its values from the host through readOptions(), which must not apply
 * anything. An edit then writes to the host's devices, preset or analyzer settings and asks the
 * host to apply them.
 */
#include "ToneGenerator/Window/ToneGeneratorSettings.h"

#include "FakeToneGeneratorWindowHost.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

TEST(ToneGeneratorSettingsTest, OffersStandardRatesAndAppendsAnOtherDeviceRate)
{
    struct Case {
        int deviceRate;
        QStringList items;
    };
    // A device rate outside the four standard ones is added at the end, not sorted in: 32000
    // follows 48000. A standard rate such as 48000 is not listed twice.
    const Case cases[] = {
        { 32000, { "11025", "22050", "44100", "48000", "32000" } },
        { 48000, { "11025", "22050", "44100", "48000" } },
    };
    for (const Case& c : cases) {
        FakeToneGeneratorWindowHost host;
        host.devices.waveGeneratorSamplingRate2 = c.deviceRate;
        ToneGeneratorSettings page(host);
        page.readOptions();
        EXPECT_EQ(itemsOf(page.sampleRateCombo()), c.items) << c.deviceRate;
        EXPECT_EQ(page.sampleRateCombo()->currentText(), QString::number(c.deviceRate));
        EXPECT_TRUE(host.calls.isEmpty()) << "building and reading apply nothing";
    }
}

TEST(ToneGeneratorSettingsTest, ChoosingARateWritesBothRatesAndAppliesTheDevices)
{
    FakeToneGeneratorWindowHost host;
    ToneGeneratorSettings page(host);
    page.readOptions();
    page.sampleRateCombo()->setCurrentIndex(page.sampleRateCombo()->findText("22050"));
    EXPECT_EQ(host.devices.waveGeneratorSamplingRate2, 22050);
    EXPECT_EQ(host.preset.sampleRate, 22050.0);
    EXPECT_EQ(host.calls, QStringList { "applyDevices" });
}

TEST(ToneGeneratorSettingsTest, ARateChangedElsewhereToAnUnknownValueLeavesTheCombo)
{
    FakeToneGeneratorWindowHost host;
    ToneGeneratorSettings page(host);
    page.readOptions();
    // The rate changes after the page was built. The second read finds no entry for 96000 and adds
    // none, so the selection stays at 44100.
    host.devices.waveGeneratorSamplingRate2 = 96000;
    page.readOptions();
    EXPECT_EQ(page.sampleRateCombo()->currentText(), "44100");
}

TEST(ToneGeneratorSettingsTest, IntensityEditsWriteTheScaleAndTheRateAndApply)
{
    FakeToneGeneratorWindowHost host;
    host.devices.waveGeneratorSamplingRate2 = 48000;
    ToneGeneratorSettings page(host);
    page.readOptions();
    // The preset is made to differ from the device's 48000, so the check below shows that an
    // intensity edit also copies the device rate into the preset.
    host.preset.sampleRate = 44100.0;
    page.intensityTopEditor()->spinBox()->setValue(-30);
    EXPECT_EQ(host.analyzer.resonanceIntensityTop, -30.0);
    EXPECT_EQ(host.preset.sampleRate, 48000.0);
    EXPECT_TRUE(host.calls.contains("applyTone"));

    host.calls.clear();
    page.intensityRangeEditor()->spinBox()->setValue(400); // bounded to 250
    EXPECT_EQ(host.analyzer.resonanceIntensityRange, 250.0);
    EXPECT_TRUE(host.calls.contains("applyTone"));
}

} // namespace
