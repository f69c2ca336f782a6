// The keyboard shortcut sets of a run of the real program.
#include "ProgramHome.h"

#include "Core/Xml/XmlElement.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProgramShortcuts, TheRunUsesTheBuiltInSetAndWritesOnlyItsName)
{
    ProgramHome home;
    auto program = home.startProgram();
    ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
    ASSERT_TRUE(terminateAndWait(*program));
    EXPECT_EQ(program->exitCode(), 0);

    QFile file(home.file("UserSettings.tsy"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    XmlDocument settings = XmlDocument::parse(text.constData(), static_cast<size_t>(text.size()));
    const XmlElement table = settings.root().firstChild("HotkeySchemaTable");
    ASSERT_FALSE(table.isNull());
    // The built-in set "Standard" was current; being built in, it is not written back.
    EXPECT_EQ(table.attribute("current").value(), "Standard");
    EXPECT_TRUE(table.firstChild("HotkeySchema").isNull());
}

} // namespace
