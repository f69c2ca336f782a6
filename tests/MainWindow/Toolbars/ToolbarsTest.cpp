#include "../Window/MainWindowFixture.h"
#include "CommandHostDouble.h"

#include "Engine/Facade/AppEngineImplementation.h"
#include "Guides/Range/ScaleWidgetController.h"
#include "MainWindow/Toolbars/ToolbarFrequencyEditor.h"
#include "MainWindow/Window/PlaybackSpeedMenu.h"
#include "Profiles/ActionID.h"
#include "Profiles/ToolbarSchema.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Sliders/TSYSlider.h"
#include "Widgets/Windows/ToolTipLabel.h"

#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <string>
#include <vector>

using namespace ActionID;

namespace {

// What a toolbar shows, in order: command names by action text, "|" for a separator, "w" for a
// widget.
QStringList items(QToolBar* bar)
{
    QStringList out;
    for (QAction* action : bar->actions()) {
        if (action->isSeparator())
            out << QStringLiteral("|");
        else if (qobject_cast<QWidgetAction*>(action))
            out << QStringLiteral("w");
        else
            out << QString::number(action->property("id").toInt());
    }
    return out;
}

} // namespace

class ToolbarsTest : public MainWindowTest {
protected:
    ~ToolbarsTest() override { ToolbarSchema::globalManager().setCurrentName("Standard"); }

    // Makes the rows the current toolbar schema, then builds the window.
    void useRows(const std::vector<std::vector<int>>& rows)
    {
        ToolbarSchema schema;
        for (const std::vector<int>& row : rows) {
            ToolbarTable::Row& built = schema.table.rows.emplace_back();
            for (int code : row)
                built.emplace_back(code);
        }
        std::string name = "Test toolbars";
        // Added, it is the current one.
        ToolbarSchema::globalManager().addSchema(name, schema, true);
    }

    void startWith(const std::vector<std::vector<int>>& rows)
    {
        useRows(rows);
        start();
        // Mark the actions so that the toolbar items can be named.
        for (int id = 0; id < MainWindowBase::kCommandCount; ++id) {
            if (QAction* action = window->getAction(id))
                action->setProperty("id", id);
        }
    }

    QList<QToolBar*> toolbars() const
    {
        QList<QToolBar*> bars;
        for (const QPointer<QToolBar>& bar : window->toolbarWidgets().toolbars)
            bars << bar.data();
        return bars;
    }

    Options::KalventGraphOptions& options() { return engine.getOptions(); }

    CommandHostDouble host;
};

TEST_F(ToolbarsTest, BuildsOneToolbarPerRowWithOneSeparatorBetweenItems)
{
    // The first row is empty; 150 is a command without an action; the export command never
    // goes on a toolbar.
    useRows({ {}, { ID_FILE_NEW, Separator, Separator, 150, Separator, ID_FILE_EXPORTDATA, ID_FILE_OPEN },
        { ID_FILE_SAVE, Spacer } });
    start();
    for (int id : { ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE })
        window->getAction(id)->setProperty("id", id);

    const QList<QToolBar*> bars = toolbars();
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars[0]->objectName(), QStringLiteral("ToolBar0"));
    EXPECT_EQ(bars[1]->objectName(), QStringLiteral("ToolBar1"));
    // Each toolbar starts a row of its own.
    EXPECT_TRUE(window->toolBarBreak(bars[1]));
    EXPECT_EQ(
        items(bars[0]), (QStringList { QString::number(ID_FILE_NEW), "|", QString::number(ID_FILE_OPEN) }));
    EXPECT_EQ(items(bars[1]), (QStringList { QString::number(ID_FILE_SAVE), "w" }));
    EXPECT_EQ(window->toolbarWidgets().spacers.size(), 1);
    EXPECT_EQ(window->iconSize(), QSize(17, 17));
}

TEST_F(ToolbarsTest, ARebuildReplacesTheToolbarsAndFullScreenHasNone)
{
    startWith({ { ID_FILE_NEW, IDC_PLAYBACK_SPEED } });
    QPointer<QToolBar> first = toolbars().value(0);
    QPointer<NumericEditWidget> speed = window->toolbarWidgets().playbackSpeed.data();
    ASSERT_TRUE(first && speed);

    window->getAction(ID_VIEW_FULLSCREEN)->trigger();
    settle();
    EXPECT_TRUE(options().windowLayout.fullScreen);
    EXPECT_TRUE(toolbars().isEmpty());
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(speed.isNull());
    EXPECT_TRUE(window->findChildren<QToolBar*>().isEmpty());

    window->getAction(ID_VIEW_FULLSCREEN)->trigger();
    settle();
    EXPECT_FALSE(options().windowLayout.fullScreen);
    ASSERT_EQ(toolbars().size(), 1);
    EXPECT_EQ(toolbars()[0]->objectName(), QStringLiteral("ToolBar0"));
    EXPECT_TRUE(window->toolbarWidgets().playbackSpeed);
}

TEST_F(ToolbarsTest, AProfileSelectorAfterASeparatorSitsAtTheRightEnd)
{
    startWith({ { ID_FILE_NEW, Separator, ID_TOOLS_SELECTPROFILE } });
    const ToolbarWidgets& widgets = window->toolbarWidgets();
    ASSERT_TRUE(widgets.profileSelector && widgets.profileSpacer);
    // New, the spacer, the selector: the separator went.
    EXPECT_EQ(items(toolbars()[0]), (QStringList { QString::number(ID_FILE_NEW), "w", "w" }));
    EXPECT_EQ(widgets.profileSpacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(widgets.profileSelector->count(), 3);
    EXPECT_EQ(widgets.profileSelector->maximumWidth(), 160);
    EXPECT_EQ(widgets.profileSelector->toolTip(), QStringLiteral("Select Profile"));
    // The spacer pushes the selector to the toolbar's right end.
    QToolBar* bar = toolbars()[0];
    const int right = widgets.profileSelector->mapTo(bar, QPoint(widgets.profileSelector->width(), 0)).x();
    EXPECT_GT(right, bar->width() - 40);
}

TEST_F(ToolbarsTest, ChoosingAProfileAppliesItAndTheSelectorReturnsToItsFirstEntry)
{
    startWith({ { ID_TOOLS_SELECTPROFILE } });
    FontStyleComboBox* selector = window->toolbarWidgets().profileSelector;
    ASSERT_TRUE(selector);

    // The heading applies nothing.
    selector->setCurrentIndex(0);
    emit selector->activated(0);
    settle();
    EXPECT_EQ(services.appliedProfiles, 0);

    selector->setCurrentIndex(1);
    emit selector->activated(1);
    settle();
    EXPECT_EQ(services.appliedProfiles, 1);
    ToolTipLabel* message = window->messageLabel();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(), QStringLiteral("The profile \"Singing\" was applied."));
    EXPECT_EQ(selector->currentIndex(), 1);

    window->onProfileMessageTimeout();
    EXPECT_FALSE(message->isVisible());
    EXPECT_EQ(selector->currentIndex(), 0);
}

TEST_F(ToolbarsTest, BrightnessAndContrastSlidersSetTheColourMap)
{
    startWith({ { IDC_DYNRANGETOP, IDC_OUTPUTZOOM } });
    TSYSlider* brightness = window->toolbarWidgets().brightness;
    TSYSlider* contrast = window->toolbarWidgets().contrast;
    ASSERT_TRUE(brightness && contrast);
    // They start from the options: top -20 dB, range 60 dB.
    EXPECT_EQ(brightness->value(), 20);
    EXPECT_EQ(contrast->value(), 60);

    struct Case {
        TSYSlider* slider;
        int value;
        double top, range;
        const char* tip;
    };
    const Case cases[] = {
        { brightness, 30, -30.0, 60.0, "Dynamic Range Top (Brightness): -30 dB" },
        { brightness, 0, 0.0, 60.0, "Dynamic Range Top (Brightness): 0 dB" },
        { brightness, 50, -50.0, 60.0, "Dynamic Range Top (Brightness): -50 dB" },
        { contrast, 120, -50.0, 120.0, "Displayed Dynamic Range (Contrast): 120 dB" },
        { contrast, 5, -50.0, 5.0, "Displayed Dynamic Range (Contrast): 5 dB" },
    };
    const QImage before = brightness->grab().toImage();
    for (const Case& c : cases) {
        c.slider->setValue(c.value);
        EXPECT_DOUBLE_EQ(options().analyzerData.colorMapTop, c.top) << c.value;
        EXPECT_DOUBLE_EQ(options().analyzerData.colorMapRange, c.range) << c.value;
        EXPECT_EQ(c.slider->toolTip(), QString::fromLatin1(c.tip));
    }

    // The handle moved on screen.
    EXPECT_NE(brightness->grab().toImage(), before);

    // A change made elsewhere reaches the sliders through the colour-map notification.
    options().analyzerData.colorMapTop = -12.7;
    options().analyzerData.colorMapRange = 80.0;
    options().notifyColorMapRangeChanged();
    EXPECT_EQ(brightness->value(), 12);
    EXPECT_EQ(contrast->value(), 80);
}

TEST_F(ToolbarsTest, RangeWidgetsWorkOnlyAsAFullSet)
{
    startWith({ { IDC_NOTE_MIN, IDC_SCALE_MAX } });
    ASSERT_TRUE(window->toolbarWidgets().minNote && window->toolbarWidgets().maxFrequency);
    EXPECT_FALSE(window->toolbarWidgets().minNote->isEnabled());
    EXPECT_FALSE(window->toolbarWidgets().maxFrequency->isEnabled());
    EXPECT_FALSE(window->toolbarWidgets().scaleController);

    useRows({ { IDC_NOTE_MIN, IDC_NOTE_MAX }, { IDC_SCALE_MIN, IDC_SCALE_MAX } });
    window->createToolBars();
    const ToolbarWidgets& widgets = window->toolbarWidgets();
    ASSERT_TRUE(widgets.scaleController);
    for (QWidget* widget :
        { static_cast<QWidget*>(widgets.minNote.data()), static_cast<QWidget*>(widgets.maxNote.data()),
            static_cast<QWidget*>(widgets.minFrequency.data()),
            static_cast<QWidget*>(widgets.maxFrequency.data()) })
        EXPECT_TRUE(widget->isEnabled());
    EXPECT_GT(widgets.minNote->count(), 50);

    // A new lower frequency reaches the engine's axis.
    engine.setUpdatesSuspended(true);
    const double before = engine.implementation()->frequencyScale().requiredMinimum();
    widgets.minFrequency->spinBox()->setValue(before + 100.0);
    EXPECT_NEAR(engine.implementation()->frequencyScale().requiredMinimum(), before + 100.0, 1.0);
    EXPECT_GE(engine.implementation()->pendingUpdateLevel(), 4);
}

TEST_F(ToolbarsTest, ThePlaybackSpeedEditorReadsEitherDecimalMark)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    startWith({ { IDC_PLAYBACK_SPEED } });
    NumericEditWidget* editor = window->toolbarWidgets().playbackSpeed;
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->toolTip(), QStringLiteral("Playback speed"));
    NumericEditSpinBox* box = editor->spinBox();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("1,5"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(options().playbackSpeed, 1.5);
}

TEST_F(ToolbarsTest, TheToolbarSpeedFollowsThePlaybackSpeedMenu)
{
    startWith({ { IDC_PLAYBACK_SPEED } });
    NumericEditWidget* toolbar = window->toolbarWidgets().playbackSpeed;
    ASSERT_TRUE(toolbar);
    ASSERT_NE(window->playbackSpeedMenu(), nullptr);
    PlaybackSpeedMenu& entries = *window->playbackSpeedEntries();
    options().playbackSpeed = 1.25;
    options().lastCustomPlaybackSpeed = 1.0;

    entries.slowAction()->trigger();
    EXPECT_DOUBLE_EQ(options().playbackSpeed, 0.5);
    EXPECT_DOUBLE_EQ(options().lastCustomPlaybackSpeed, 1.25);
    EXPECT_DOUBLE_EQ(toolbar->spinBox()->value(), 0.5);

    emit entries.editor()->valueChanged(1.75);
    EXPECT_DOUBLE_EQ(options().playbackSpeed, 1.75);
    EXPECT_DOUBLE_EQ(options().lastCustomPlaybackSpeed, 1.75);
    EXPECT_DOUBLE_EQ(toolbar->spinBox()->value(), 1.75);
}

TEST_F(ToolbarsTest, TheFocusLeavesAToolbarEditorOnlyOnceTypingIsDone)
{
    startWith({ { IDC_NUMSLIDERS } });
    NumericEditWidget* editor = window->toolbarWidgets().sliderCount;
    ASSERT_TRUE(editor);
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    NumericEditSpinBox* box = editor->spinBox();
    box->setFocus();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), box);

    // Half-typed text keeps the focus where it is.
    box->findChild<QLineEdit*>()->setText(QStringLiteral("1"));
    window->resetFocus();
    EXPECT_EQ(QApplication::focusWidget(), box);

    box->setValue(3);
    window->resetFocus();
    EXPECT_NE(QApplication::focusWidget(), box);
    EXPECT_EQ(host.sliders, 3);
}

TEST_F(ToolbarsTest, IconSizesAndWidgetNames)
{
    makeWindow();
    const int sizes[][2] = { { 0, 9 }, { 1, 13 }, { 2, 17 }, { 3, 26 }, { 4, 34 }, { 5, 17 }, { -1, 17 } };
    for (const auto& [index, edge] : sizes) {
        options().toolbarIconSize = index;
        EXPECT_EQ(MainWindow::toolbarIconSize(), edge) << index;
    }

    struct Case {
        int id;
        bool known;
        const char* name;
        bool icon;
    };
    const Case cases[] = {
        { IDC_NOTE_MIN, true, "Min Note", false },
        { IDC_INPUTVOLUME, true, "Input Volume", true },
        { IDC_PLAYBACK_SPEED, true, "Playback Speed", false },
        { Separator, true, "Separator", true },
        { ID_CHANNEL_DISPLAY, false, "", false },
        { NoCommand, false, "", false },
        { ID_FILE_NEW, false, "", false },
    };
    for (const Case& c : cases) {
        QString name;
        QIcon icon;
        EXPECT_EQ(window->toolbarWidgetInfo(c.id, name, icon), c.known) << c.id;
        EXPECT_EQ(name, QString::fromLatin1(c.name));
        EXPECT_EQ(!icon.isNull(), c.icon) << c.id;
    }
}

TEST_F(ToolbarsTest, UndoAndRedoButtonsFollowTheActiveDocument)
{
    startWith({ { ID_EDIT_UNDO, ID_EDIT_REDO, ID_TOOLS_PLAY } });
    QPointer<QAction> undo = window->toolbarWidgets().undo;
    QPointer<QAction> redo = window->toolbarWidgets().redo;
    ASSERT_TRUE(undo && redo);
    EXPECT_NE(undo, window->getAction(ID_EDIT_UNDO));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(undo->menu());
    // The Play button opens the speed menu from its arrow.
    ASSERT_TRUE(window->toolbarWidgets().playButton);
    EXPECT_EQ(window->toolbarWidgets().playButton->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(window->toolbarWidgets().playButton->menu(), window->playbackSpeedMenu());

    // Without a document nothing happens.
    undo->trigger();
    window->DoRedo(3);

    ASSERT_TRUE(window->openFile(QString::fromStdString(tone("tone.wav").string()), 0, 0));
    settle();
    window->getAction(ID_EDIT_REVERSE)->trigger();
    window->updateActions();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    undo->trigger();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    window->DoRedo(1);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
}
