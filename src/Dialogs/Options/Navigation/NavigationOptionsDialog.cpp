/*
 * Builds a settings form in code and moves its check boxes to and from the engine's option set.
 * The constructor creates the widgets, fills them through fillControls and then connects their
 * signals; readOptions repeats the fill, and OnOK writes the boxes back and asks the host to
 * refresh. In between, the toggle handlers change only boxes and labels, keep the hover spectrum
 * in step with the crosshair and the time line, and mark the page as modified. Changes made by
 * code go through setCheckedQuietly, so they neither run those handlers nor mark the page.
 */
#include "Dialogs/Options/Navigation/NavigationOptionsDialog.h"

#include "Dialogs/Options/Display/DisplayPagesHost.h"
#include "Dialogs/Options/Help/OSXHelpButton.h"
#include "Dialogs/Options/Help/OptionsHost.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Gives the form's texts the translation context NavigationOptionsForm. A plain tr call in the
// class uses the class's own context, so switching a text from one to the other makes its
// translation be looked up elsewhere.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(NavigationOptionsForm)
};

// Looked up on each call instead of being stored. The engine pointer is used without a check, so
// an engine has to exist before the page is built, as the constructor already reads the options.
Options::KalventGraphOptions& options()
{
    return AppEngine::current()->getOptions();
}

// The blocker holds back the box's signals until the function returns. Without it a refill would
// mark the page as modified, and one linked box would set off the handler of the next. The price
// is that anything that depends on the box has to be refreshed by the caller.
void setCheckedQuietly(QCheckBox* box, bool checked)
{
    const QSignalBlocker block(box);
    box->setChecked(checked);
}

} // namespace

// The name stays empty unless macGlyphs is set, so withName changes nothing by default: Control
// gives "Ctrl" either way. With macGlyphs, Shift gives the arrow U+21E7 alone, or the arrow, a
// blank and "Shift" when withName is set.
QString NavigationOptionsDialog::modifierKeyLabel(
    Qt::KeyboardModifier modifier, bool withName, bool macGlyphs)
{
    QString sign;
    QString name;
    switch (modifier) {
    case Qt::ControlModifier:
        sign = macGlyphs ? QString(QChar(0x2318)) : QStringLiteral("Ctrl");
        name = macGlyphs ? tr("Command") : QString();
        break;
    case Qt::ShiftModifier:
        sign = macGlyphs ? QString(QChar(0x21E7)) : QStringLiteral("Shift");
        name = macGlyphs ? tr("Shift") : QString();
        break;
    case Qt::AltModifier:
        sign = macGlyphs ? QString(QChar(0x2325)) : QStringLiteral("Alt");
        name = macGlyphs ? tr("Option") : QString();
        break;
    default:
        return {};
    }
    // Without symbols the sign is the key's name already.
    return withName && !name.isEmpty() ? sign + QLatin1Char(' ') + name : sign;
}

NavigationOptionsDialog::NavigationOptionsDialog(QWidget* parent)
    : OptionsPage(parent)
{
    setObjectName(QStringLiteral("NavigationOptionsForm"));
    setWindowTitle(Texts::tr("Pointer & Selection"));
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 6, 6, 0);

    auto box = [](const QString& text, const char* name, QWidget* parent) {
        auto* check = new QCheckBox(text, parent);
        check->setObjectName(QString::fromLatin1(name));
        return check;
    };
    auto label = [](const QString& text, const char* name, QWidget* parent) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };

    auto* pointer = new QGroupBox(Texts::tr("Pointer Mode"), frame);
    pointer->setObjectName(QStringLiteral("pointerModeGroupBox"));
    auto* grid = new QGridLayout(pointer);
    grid->setVerticalSpacing(2);
    m_dragSelects = box(Texts::tr("Drag selects"), "m_dragSelects", pointer);
    m_dragSelectsLabel = label({}, "m_dragSelectsLabel", pointer);
    grid->addWidget(m_dragSelects, 0, 0, 1, 2);
    grid->addWidget(m_dragSelectsLabel, 0, 2, 1, 2);
    m_showCrosshair = box(Texts::tr("Always show crosshair"), "m_showCrosshair", pointer);
    grid->addWidget(m_showCrosshair, 1, 0, 1, 2);
    grid->addWidget(label(Texts::tr("(show cursor crosshair when pointing)"), "m_enableCrosshairLabel", pointer),
        1, 2, 1, 2);
    // The fixed spacer, 20 pixels wide, holds column 0 open, so the line boxes in column 1 appear
    // indented below the crosshair box, which spans both columns.
    grid->addItem(new QSpacerItem(20, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 2, 0);
    m_showTimeCursorLine = box(Texts::tr("Time Cursor Line"), "m_showTimeCursorLine", pointer);
    m_showFrequencyCursorLine = box(Texts::tr("Frequency Cursor Line"), "m_showFrequencyCursorLine", pointer);
    m_showIntensityCursorLine = box(Texts::tr("Intensity Cursor Line"), "m_showIntensityCursorLine", pointer);
    m_showTimeRangeOnCrosshair
        = box(Texts::tr("Time range on crosshair"), "m_showTimeRangeOnCrosshair", pointer);
    grid->addWidget(m_showTimeCursorLine, 2, 1);
    grid->addWidget(m_showFrequencyCursorLine, 3, 1);
    grid->addWidget(m_showIntensityCursorLine, 4, 1);
    grid->addWidget(m_showTimeRangeOnCrosshair, 5, 1);
    // The crosshair draws its lines in the time cursor line's colour, which all three swatches edit.
    auto swatch = [pointer, grid](const char* name, int row) {
        // The result may be null. The grid cell then stays empty and the member keeps the null, so
        // code that uses one of the three swatch pointers has to check it first.
        QWidget* widget = DisplayPagesHost::current().makeColourSwatch(pointer, ColorTable::TimeCursorLine);
        if (widget) {
            widget->setObjectName(QString::fromLatin1(name));
            grid->addWidget(widget, row, 2);
        }
        return widget;
    };
    m_timeCursorLineColor = swatch("m_timeCursorLineColor", 2);
    m_frequencyCursorLineColor = swatch("m_frequencyCursorLineColor", 3);
    m_intensityCursorLineColor = swatch("m_intensityCursorLineColor", 4);
    m_enableHover = box(Texts::tr("Enable Hover Spectrum"), "m_enableHover", pointer);
    grid->addWidget(m_enableHover, 6, 0, 1, 2);
    grid->addWidget(
        label(Texts::tr("(show Spectrum at mouse position)"), "m_enableHoverLabel", pointer), 6, 2, 1, 2);
    layout->addWidget(pointer);

    m_LTASgroupBox = new QGroupBox(Texts::tr("Long Term Average Spectrum"), frame);
    m_LTASgroupBox->setObjectName(QStringLiteral("m_LTASgroupBox"));
    auto* ltas = new QVBoxLayout(m_LTASgroupBox);
    m_syncLTASwithSelection
        = box(Texts::tr("Sync Average Spectrum with Selection"), "m_syncLTASwithSelection", m_LTASgroupBox);
    ltas->addWidget(m_syncLTASwithSelection);
    layout->addWidget(m_LTASgroupBox);

    auto* keys = new QGroupBox(Texts::tr("Keyboard Modifiers"), frame);
    keys->setObjectName(QStringLiteral("KeyModifiersGroupBox"));
    auto* table = new QGridLayout(keys);
    table->setHorizontalSpacing(10);
    table->setVerticalSpacing(6);
    table->setContentsMargins(10, 10, 10, 10);
    table->addWidget(new QLabel(Texts::tr("Click + drag"), keys), 0, 1);
    table->addWidget(new QLabel(Texts::tr("Wheel"), keys), 0, 2);
    auto wrapping = [keys](const QString& text) {
        auto* l = new QLabel(text, keys);
        l->setWordWrap(true);
        return l;
    };
    table->addWidget(new QLabel(Texts::tr("(no modifier)"), keys), 1, 0);
    m_noModClickLabel = label({}, "m_noModClickLabel", keys);
    m_noModClickLabel->setWordWrap(true);
    table->addWidget(m_noModClickLabel, 1, 1);
    table->addWidget(wrapping(Texts::tr("Zoom primary axis")), 1, 2);
    m_controlKeyLabel = label({}, "m_controlKeyLabel", keys);
    m_controlClickLabel = label({}, "m_controlClickLabel", keys);
    table->addWidget(m_controlKeyLabel, 2, 0);
    table->addWidget(m_controlClickLabel, 2, 1);
    table->addWidget(wrapping(Texts::tr("Zoom Timeline")), 2, 2);
    m_shiftKeyLabel = label({}, "m_shiftKeyLabel", keys);
    table->addWidget(m_shiftKeyLabel, 3, 0);
    table->addWidget(new QLabel(Texts::tr("Slow pointer for more precision"), keys), 3, 1);
    table->addWidget(wrapping(Texts::tr("Scroll")), 3, 2);
    m_altKeyLabel = label({}, "m_altKeyLabel", keys);
    table->addWidget(m_altKeyLabel, 4, 0);
    table->addWidget(new QLabel(Texts::tr("Reverse snapping"), keys), 4, 1);
    table->addWidget(wrapping(Texts::tr("Zoom frequency axis")), 4, 2);
    m_modifierHelpLabel
        = label(QStringLiteral("<a href=\"ref-settings-navigation\">%1</a>").arg(Texts::tr("learn more")),
            "m_modifierHelpLabel", keys);
    m_modifierHelpLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_modifierHelpLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // With external links off, a click emits linkActivated instead of opening the href. The
    // handler connected below ignores the link text and opens the manual at helpId(), so changing
    // the href alone does not change the target.
    m_modifierHelpLabel->setOpenExternalLinks(false);
    table->addWidget(m_modifierHelpLabel, 5, 1, 1, 2);
    layout->addWidget(keys);
    layout->addStretch(1);

    // Each call puts its second widget right after its first, so the chain is built from front to
    // back. A new box has to be linked in between its two neighbours.
    setTabOrder(m_dragSelects, m_showCrosshair);
    setTabOrder(m_showCrosshair, m_showTimeCursorLine);
    setTabOrder(m_showTimeCursorLine, m_showFrequencyCursorLine);
    setTabOrder(m_showFrequencyCursorLine, m_showIntensityCursorLine);
    setTabOrder(m_showIntensityCursorLine, m_showTimeRangeOnCrosshair);
    setTabOrder(m_showTimeRangeOnCrosshair, m_enableHover);
    setTabOrder(m_enableHover, m_syncLTASwithSelection);

    // Hides the whole group, but its check box is still filled from the options and written back
    // by OnOK, so an apply keeps the stored value.
    m_LTASgroupBox->hide();
    fillControls();

    // This box also decides the texts of the modifier table, so the handler refreshes them on the
    // click and does not wait for an apply.
    connect(m_dragSelects, &QCheckBox::toggled, this, [this] {
        SetModified();
        updateClickLabels();
    });
    connect(m_showCrosshair, &QCheckBox::toggled, this, &NavigationOptionsDialog::onShowCrosshairToggled);
    connect(m_showTimeCursorLine, &QCheckBox::toggled, this,
        &NavigationOptionsDialog::onShowTimeCursorLineToggled);
    connect(m_showTimeRangeOnCrosshair, &QCheckBox::toggled, this,
        &NavigationOptionsDialog::onTimeRangeOnCrosshairToggled);
    connect(m_enableHover, &QCheckBox::toggled, this, &NavigationOptionsDialog::onEnableHoverToggled);
    // Toggling one of these three changes no other box, so marking the page is enough.
    for (QCheckBox* plain : { m_showFrequencyCursorLine, m_showIntensityCursorLine, m_syncLTASwithSelection })
        connect(plain, &QCheckBox::toggled, this, [this] { SetModified(); });
    connect(
        m_modifierHelpLabel, &QLabel::linkActivated, this, [this] { OSXHelpButton::openManual(helpId()); });

    m_controlKeyLabel->setText(modifierKeyLabel(Qt::ControlModifier, true));
    m_shiftKeyLabel->setText(modifierKeyLabel(Qt::ShiftModifier, true));
    m_altKeyLabel->setText(modifierKeyLabel(Qt::AltModifier, true));
    // Asks for the sign alone because it is placed inside a sentence: the label reads "(when off,
    // hold Ctrl to select)".
    const QString selectKey = modifierKeyLabel(Qt::ControlModifier, false);
    m_dragSelectsLabel->setText(Texts::tr("(when off, hold %1 to select)").arg(selectKey));
    m_dragSelects->setToolTip(
        tr("Dragging sets the selection. Unchecked: dragging moves the cursor, and you hold %1 to select.")
            .arg(selectKey));
    m_showCrosshair->setToolTip(tr("Show the crosshair on every view under the mouse. Unchecked: only on the "
                                   "Short-Term View and the scales."));
    m_showTimeCursorLine->setToolTip(
        tr("Show a vertical line through the cursor's time position when the crosshair is visible."));
    m_showFrequencyCursorLine->setToolTip(
        tr("Show a horizontal line through the cursor's frequency when the crosshair is visible."));
    m_showIntensityCursorLine->setToolTip(tr("Show a horizontal line through the cursor's intensity value on "
                                             "intensity axes such as the spectrum."));
    m_showTimeRangeOnCrosshair->setToolTip(
        tr("Mark the time range of the spectrum and pitch windows around the time cursor."));
    m_enableHover->setToolTip(
        tr("Show the spectrum at the mouse position while hovering over the spectrogram."));
    m_syncLTASwithSelection->setToolTip(tr("Keep the average spectrum in sync with the current selection."));
}

void NavigationOptionsDialog::fillControls()
{
    const Options::KalventGraphOptions& o = options();
    // The option has the opposite sense of the box: lockSelection2 true shows as unchecked. OnOK
    // inverts it again, so the two places have to change together.
    setCheckedQuietly(m_dragSelects, !o.lockSelection2);
    setCheckedQuietly(m_showCrosshair, o.enableHoverCursor);
    setCheckedQuietly(m_showTimeCursorLine, o.showTimeCursor);
    setCheckedQuietly(m_showFrequencyCursorLine, o.showFrequencyCursor);
    setCheckedQuietly(m_showIntensityCursorLine, o.showIntensityCursor);
    setCheckedQuietly(m_showTimeRangeOnCrosshair, o.showTimeRangeCrosshair);
    setCheckedQuietly(m_enableHover, o.enableHoverSpectrum);
    setCheckedQuietly(m_syncLTASwithSelection, o.syncLTASwithSelection);
    // The blocked signals keep the toggled handler from running, so the labels are refreshed here.
    // Otherwise a refill that changes m_dragSelects would leave the old texts in the table.
    updateClickLabels();
}

// Drops edits that were not applied, since each box is set from the stored options again.
void NavigationOptionsDialog::readOptions()
{
    fillControls();
}

// Writes all eight boxes without asking whether the page was modified; on an untouched page this
// stores the values that were last read. It changes the option set in memory and does not ask the
// host to save the settings file.
void NavigationOptionsDialog::OnOK()
{
    Options::KalventGraphOptions& o = options();
    o.lockSelection2 = !m_dragSelects->isChecked();
    o.enableHoverCursor = m_showCrosshair->isChecked();
    o.showTimeCursor = m_showTimeCursorLine->isChecked();
    o.showFrequencyCursor = m_showFrequencyCursorLine->isChecked();
    o.showIntensityCursor = m_showIntensityCursorLine->isChecked();
    o.showTimeRangeCrosshair = m_showTimeRangeOnCrosshair->isChecked();
    o.enableHoverSpectrum = m_enableHover->isChecked();
    o.syncLTASwithSelection = m_syncLTASwithSelection->isChecked();
    // Comes after the last write, so the main window's controls read the finished set. Without a
    // host the options are still stored and only this refresh is left out.
    if (OptionsHost* host = OptionsHost::installed())
        host->updateControlsFromOptions();
    clearModified();
}

// Reads the box and not the stored option, so the table follows an edit before it is applied. When
// checked, a plain drag reads "Set selection" and a Control drag "Set selection (always)"; when
// unchecked, they read "Set playback position" and "Set selection". Control therefore selects in
// both states.
void NavigationOptionsDialog::updateClickLabels()
{
    const bool drag = m_dragSelects->isChecked();
    m_noModClickLabel->setText(drag ? Texts::tr("Set selection") : Texts::tr("Set playback position"));
    m_controlClickLabel->setText(drag ? Texts::tr("Set selection (always)") : Texts::tr("Set selection"));
}

// The hover spectrum depends on the crosshair, so switching the crosshair off unchecks it too.
// Switching it on restores nothing: with hover on, crosshair off and on again leaves hover off.
void NavigationOptionsDialog::onShowCrosshairToggled(bool on)
{
    if (!on)
        setCheckedQuietly(m_enableHover, false);
    SetModified();
}

// Applies the same rule to the time line. Together with onEnableHoverToggled, a click that changes
// one of these boxes leaves hover checked only if crosshair and time line are checked as well.
// fillControls does not enforce this and shows the stored values as they are.
void NavigationOptionsDialog::onShowTimeCursorLineToggled(bool on)
{
    if (!on)
        setCheckedQuietly(m_enableHover, false);
    SetModified();
}

// Switching the range on brings in the time and frequency lines; switching it off leaves them as
// they are. Skipping their handlers loses nothing: the time line's handler changes another box
// only when switched off, and the frequency line's only marks the page, which happens below.
void NavigationOptionsDialog::onTimeRangeOnCrosshairToggled(bool on)
{
    if (on) {
        setCheckedQuietly(m_showTimeCursorLine, true);
        setCheckedQuietly(m_showFrequencyCursorLine, true);
    }
    SetModified();
}

// Works in the opposite direction to the crosshair and time line handlers: they uncheck hover when
// a box it needs goes off, while this one checks both boxes it needs. With all three off, one
// click on hover turns all three on; switching hover off leaves the other two on.
void NavigationOptionsDialog::onEnableHoverToggled(bool on)
{
    if (on) {
        setCheckedQuietly(m_showCrosshair, true);
        setCheckedQuietly(m_showTimeCursorLine, true);
    }
    SetModified();
}
