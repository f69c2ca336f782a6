#pragma once

#include "Engine/Facade/AppEngine.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Types text into the editor's spin box as a user would and confirms it with Return.
inline void typeInto(NumericEditWidget* editor, const QString& text)
{
    NumericEditSpinBox* spin = editor->spinBox();
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Return);
}

// A test of one settings page over a running engine; the page applies its edits live.
template <typename Page>
class LivePageTest : public ::testing::Test {
protected:
    LivePageTest() { engine.createImplementation(nullptr, nullptr); }
    // The page goes before any double a fixture adds.
    void TearDown() override { page.reset(); }

    Options::KalventGraphOptions& options() { return engine.getOptions(); }
    // The parent keeps its own type: some pages take a parent interface, not a widget.
    template <typename Parent = QWidget> Page& makePage(Parent* parent = nullptr)
    {
        page = std::make_unique<Page>(parent);
        // Edits count as such only while live apply is on, as in the settings window.
        page->setLiveApply(true);
        return *page;
    }

    AppEngine engine { false, true };
    std::unique_ptr<Page> page;
};
