/*
 * Tests a check box that keeps its state in QSettings under the key given to bind(). The state is
 * written when it changes and again when the box is destroyed. Each check opens a fresh QSettings
 * and so reads the shared store, not the box.
 */
#include "Widgets/Controls/SettingsCheckBox.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kKey = QStringLiteral("SettingsCheckBoxTest/openFolder");

// The key is removed before each test, in case an aborted run left it behind, and again
// afterwards.
class SettingsCheckBoxStore : public ::testing::Test {
protected:
    void SetUp() override { QSettings().remove(kKey); }
    void TearDown() override { QSettings().remove(kKey); }
};

} // namespace

TEST_F(SettingsCheckBoxStore, MissingKeyTakesTheDefaultAndIsWrittenAtTheFirstChange)
{
    SettingsCheckBox box;
    box.bind(kKey, false);
    EXPECT_FALSE(box.isChecked());
    EXPECT_FALSE(QSettings().contains(kKey));
    box.setChecked(true);
    EXPECT_TRUE(QSettings().value(kKey).toBool());

    SettingsCheckBox again;
    again.bind(kKey, false);
    EXPECT_TRUE(again.isChecked()) << "the stored state wins over the default";
}

TEST_F(SettingsCheckBoxStore, DestroyedBoxWritesItsStateAgain)
{
    auto box = std::make_unique<SettingsCheckBox>();
    box->bind(kKey, true);
    EXPECT_TRUE(box->isChecked());
    // With the key gone, its return after reset() can come only from the destructor.
    QSettings().remove(kKey);
    box.reset();
    ASSERT_TRUE(QSettings().contains(kKey));
    EXPECT_TRUE(QSettings().value(kKey).toBool());
}

TEST_F(SettingsCheckBoxStore, UnboundBoxNeverTouchesTheStore)
{
    {
        SettingsCheckBox box;
        // An empty key leaves the box unbound, so neither the two changes nor its destruction may
        // write anything.
        box.bind(QString(), true);
        box.setChecked(false);
        box.setChecked(true);
    }
    QSettings settings;
    EXPECT_FALSE(settings.contains(kKey));
    EXPECT_FALSE(settings.contains(QString()));
}
