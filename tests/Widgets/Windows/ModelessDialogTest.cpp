/*
 * Exercises the dialog list and the tooltip wrapping of ModelessDialog. The dialogs share one
 * list, so the first test needs it empty at the start and destroys both of its dialogs before it
 * ends.
 */
#include "Widgets/Windows/ModelessDialog.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using Dialogs = std::vector<ModelessDialog*>;

TEST(ModelessDialog, ListFollowsConstructionActivationAndDestruction)
{
    auto a = std::make_unique<ModelessDialog>();
    auto b = std::make_unique<ModelessDialog>();
    EXPECT_EQ(ModelessDialog::openDialogs(), (Dialogs { a.get(), b.get() }));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(a.get(), &activate);
    EXPECT_EQ(ModelessDialog::openDialogs(), (Dialogs { b.get(), a.get() }));
    // Activating the dialog that is already last must neither add a second entry nor change the
    // order.
    QApplication::sendEvent(a.get(), &activate);
    EXPECT_EQ(ModelessDialog::openDialogs(), (Dialogs { b.get(), a.get() }));
    a.reset();
    EXPECT_EQ(ModelessDialog::openDialogs(), (Dialogs { b.get() }));
    b.reset();
    EXPECT_TRUE(ModelessDialog::openDialogs().empty());
}

TEST(ModelessDialog, ToolTipsSetAfterConstructionWrapWhenShown)
{
    ModelessDialog dialog;
    auto* label = new QLabel("text", &dialog);
    label->setToolTip("Set after construction");
    dialog.setToolTip("own tip");
    // The label got its tip after the constructor ran, so the wrapping has to happen on showing.
    // The dialog's own tip stays as set.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(label->toolTip(), "<span>Set after construction</span>");
    EXPECT_EQ(dialog.toolTip(), "own tip");
}
