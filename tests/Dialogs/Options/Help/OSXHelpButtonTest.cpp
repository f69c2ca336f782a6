/*
 * Checks that a help button, set up from a placeholder or added to a button box, passes its help
 * id to the installed OptionsHost. A host double installs itself for the length of a test and
 * records the anchors it is asked for, so a test clicks and then compares that list. The last test
 * installs no host at all.
 */
#include "Dialogs/Options/Help/OSXHelpButton.h"
#include "Dialogs/Options/Help/OptionsHost.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class HostDouble : public OptionsHost {
public:
    // Installing here and clearing in the destructor ties the host to the test's scope, so no
    // pointer to a dead double stays behind.
    HostDouble() { install(this); }
    ~HostDouble() { install(nullptr); }
    bool showHelp(const char* anchor) override
    {
        anchors.emplace_back(anchor);
        return true;
    }
    bool saveSettings() override { return true; }
    std::vector<std::string> anchors;
};

TEST(OSXHelpButton, TheBareButtonHasNoToolTip)
{
    OSXHelpButton button;
    EXPECT_TRUE(button.toolTip().isEmpty());
    EXPECT_EQ(button.iconOffsetY, 0.0);
    EXPECT_EQ(button.size(), QSize(21, 21));
}

TEST(OSXHelpButton, SetUpWithAnIdItHidesItsPlaceholderAndOpensTheManual)
{
    HostDouble host;
    QWidget dialog;
    auto* placeholder = new QWidget(&dialog);
    auto* button
        = OSXHelpButton::setupWithHelpId(placeholder, new OSXHelpButton(&dialog), "ref-export-audio");
    dialog.show();
    EXPECT_TRUE(placeholder->isHidden());
    EXPECT_EQ(button->toolTip(), "Open the online manual for this dialog.");
    EXPECT_EQ(button->iconOffsetY, 1.0);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(host.anchors, std::vector<std::string> { "ref-export-audio" });
}

TEST(OSXHelpButton, AnyHelpRequestOfTheBoxOpensTheManual)
{
    HostDouble host;
    QDialogButtonBox box;
    OSXHelpButton* button = OSXHelpButton::addToButtonBox(&box, "");
    // This second button has the help role but no handler of its own here, so the second empty
    // anchor must come through the box.
    QPushButton* other = box.addButton(QStringLiteral("More help"), QDialogButtonBox::HelpRole);
    box.show();
    EXPECT_EQ(box.buttonRole(button), QDialogButtonBox::HelpRole);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(other, Qt::LeftButton);
    // An empty id is passed on as it is.
    EXPECT_EQ(host.anchors, (std::vector<std::string> { "", "" }));
}

TEST(OSXHelpButton, WithoutAHostNothingOpens)
{
    EXPECT_NO_THROW(OSXHelpButton::openManual("ref-settings-playback"));
}

} // namespace
