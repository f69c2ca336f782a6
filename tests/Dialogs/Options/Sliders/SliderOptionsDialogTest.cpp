/*
 * Checks the slider page of the options, whose controls write to two places: the slider data of
 * the active document and the general options. A test sets the stored values, builds the page,
 * works a control and looks at the stored value before and after OnOK. The host double decides
 * which document is active, so a test can switch documents under an open page. Changes made
 * directly to the data are followed by an explicit call to onSlidersChanged,
 * onActiveSessionChanged or readOptions, which makes the page read again.
 */
#include "Dialogs/Options/Sliders/SliderOptionsDialog.h"

#include "Dialogs/Options/Base/LivePageTest.h"
#include "Dialogs/Options/Display/DisplayPagesHostDouble.h"
#include "Dialogs/Options/Navigation/NavigationOptionsDialog.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Two documents' sliders, one of them active.
class HostDouble : public DisplayPagesHostDouble {
public:
    SliderData* activeSliderData() override { return active; }

    SliderData first;
    SliderData second;
    // Borrowed pointer to one of the two members above; a test redirects it to simulate a document
    // switch.
    SliderData* active = &first;
};

class SliderPageTest : public LivePageTest<SliderOptionsDialog> {
protected:
    SliderPageTest()
    {
        // Both documents start with fixed sliders but different counts, 5 and 2, so a value taken
        // from the wrong one shows up.
        host.first.temporal = false;
        host.first.setNumSliders(5, true);
        host.second.temporal = false;
        host.second.setNumSliders(2, true);
    }

    HostDouble host;
};

TEST_F(SliderPageTest, EachSliderBoxIsStoredOnOK)
{
    using Labels = SliderData::LabelOptions;
    // Pairs each check box with the field it must store, as member pointers, so that one loop
    // covers them all. The name appears in the failure trace.
    const struct {
        const char* name;
        QCheckBox* SliderOptionsDialog::*box;
        bool Labels::*field;
    } cases[] = {
        { "showSliders", &SliderOptionsDialog::m_showSliders, &Labels::showSliders },
        { "hideMiddleLabels", &SliderOptionsDialog::m_hideMiddleLabels, &Labels::hideMiddleLabels },
        { "drawOnlyUndertoneOctaves", &SliderOptionsDialog::m_onlyUndertoneOctaves,
            &Labels::drawOnlyUndertoneOctaves },
        { "highlightNoteBoundaries", &SliderOptionsDialog::m_highlightNoteBoundaries,
            &Labels::highlightNoteBoundaries },
        { "playbackPlay", &SliderOptionsDialog::m_playbackPlaySliders, &Labels::playbackPlay },
        { "playTopLabels", &SliderOptionsDialog::m_playTopLabels, &Labels::playTopLabels },
        { "playBottomLabels", &SliderOptionsDialog::m_playBottomLabels, &Labels::playBottomLabels },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The start value is read and not assumed, so the check holds for either default: the box
        // must show it, the click must leave it alone, and OnOK must invert it.
        const bool before = host.first.options.*c.field;
        SliderOptionsDialog& p = makePage();
        EXPECT_EQ((p.*c.box)->isChecked(), before);
        (p.*c.box)->click();
        EXPECT_EQ(host.first.options.*c.field, before);
        EXPECT_TRUE(p.isModified());
        p.OnOK();
        EXPECT_EQ(host.first.options.*c.field, !before);
    }
}

TEST_F(SliderPageTest, EachOptionBoxIsStoredOnOK)
{
    using Set = Options::KalventGraphOptions;
    // The same pattern for boxes whose fields live in the general options and not in a document.
    const struct {
        const char* name;
        QCheckBox* SliderOptionsDialog::*box;
        bool Set::*field;
    } cases[] = {
        { "drawTransparentSliders", &SliderOptionsDialog::m_transparentSliders,
            &Set::drawTransparentSliders },
        { "playSlidersInStereo", &SliderOptionsDialog::m_playStereo, &Set::playSlidersInStereo },
        { "remoteControlSingleSlider", &SliderOptionsDialog::m_remoteControlSingleSlider,
            &Set::remoteControlSingleSlider },
        { "pianoSetsActiveSlider", &SliderOptionsDialog::m_pianoSetsSlider, &Set::pianoSetsActiveSlider },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool before = options().*c.field;
        SliderOptionsDialog& p = makePage();
        (p.*c.box)->click();
        EXPECT_EQ(options().*c.field, before);
        p.OnOK();
        EXPECT_EQ(options().*c.field, !before);
    }
}

TEST_F(SliderPageTest, SnapChoiceKeepsTheModifierCounterpart)
{
    // Stored modes 0 and 3 both show as "none", and they differ in which mode they came from.
    // Choosing "none" from tempered (1) stores 3, and from peak (2) stores 0. If "none" was
    // already shown, its stored value must survive OnOK, so 3 stays 3 and 0 stays 0.
    const struct {
        int stored;
        QRadioButton* SliderOptionsDialog::*shown;
        QRadioButton* SliderOptionsDialog::*chosen;
        int result;
    } cases[] = {
        { 3, &SliderOptionsDialog::m_snapModeNone, &SliderOptionsDialog::m_snapModeNone, 3 },
        { 0, &SliderOptionsDialog::m_snapModeNone, &SliderOptionsDialog::m_snapModeNone, 0 },
        { 1, &SliderOptionsDialog::m_snapModeTempered, &SliderOptionsDialog::m_snapModeNone, 3 },
        { 2, &SliderOptionsDialog::m_snapModePeak, &SliderOptionsDialog::m_snapModeNone, 0 },
        { 3, &SliderOptionsDialog::m_snapModeNone, &SliderOptionsDialog::m_snapModePeak, 2 },
        { 0, &SliderOptionsDialog::m_snapModeNone, &SliderOptionsDialog::m_snapModeTempered, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Must be set before makePage, since the page picks its radio button from it.
        options().snapMode = c.stored;
        SliderOptionsDialog& p = makePage();
        EXPECT_TRUE((p.*c.shown)->isChecked());
        (p.*c.chosen)->click();
        p.OnOK();
        EXPECT_EQ(options().snapMode, c.result);
    }
}

TEST_F(SliderPageTest, TheSnapToolTipNamesTheModifierKey)
{
    // The key name is asked for and not written out, so the expected text follows whatever label
    // the navigation page uses.
    const QString key = NavigationOptionsDialog::modifierKeyLabel(Qt::AltModifier, false);
    EXPECT_EQ(makePage().m_snapModeTempered->toolTip(),
        QString("Note sliders move in piano-note steps. Hold %1 while dragging to move freely.").arg(key));
}

TEST_F(SliderPageTest, TheNumberEditorFollowsTheFixedSliders)
{
    // With a count of 0 the editor stays usable although the sliders are temporal. Typing 1 then
    // turns them into fixed ones, which OnOK stores as temporal = false.
    host.first.temporal = true;
    host.first.setNumSliders(0, true);
    SliderOptionsDialog& p = makePage();
    p.show();
    EXPECT_FALSE(p.m_slidersSpatial->isChecked());
    EXPECT_TRUE(p.m_editSpinNumSliders->isEnabled());
    typeInto(p.m_editSpinNumSliders, "1");
    EXPECT_TRUE(p.m_slidersSpatial->isChecked());
    p.OnOK();
    EXPECT_EQ(host.first.numSliders, 1);
    EXPECT_FALSE(host.first.temporal);
    // Sliders at times in the recording with a count above 0: the count is not edited here.
    host.first.temporal = true;
    // The data was changed directly, so the page has to be told to read it again. The count is now
    // 1, which together with temporal locks the editor.
    p.readOptions();
    EXPECT_FALSE(p.m_editSpinNumSliders->isEnabled());
}

TEST_F(SliderPageTest, TransparencyIsStoredWhole)
{
    SliderOptionsDialog& p = makePage();
    p.show();
    typeInto(p.m_editSpinSliderTransparency, "55");
    p.OnOK();
    EXPECT_EQ(options().sliderTransparencyValue, 55);
    // A typed 5 lies below the permitted range, and whatever the editor makes of it, nothing under
    // 20 may be stored.
    typeInto(p.m_editSpinSliderTransparency, "5");
    p.OnOK();
    EXPECT_GE(options().sliderTransparencyValue, 20);
}

TEST_F(SliderPageTest, LabelBoxesRunTheCommandsAndMarkNothing)
{
    SliderOptionsDialog& p = makePage();
    p.m_displayNote->click();
    p.m_displayFrequency->click();
    EXPECT_EQ(host.commands, std::vector<int>({ 163, 164 }));
    EXPECT_FALSE(p.isModified());
    p.OnOK();
    // With no edit pending, OnOK must not make the host clear any flags either.
    EXPECT_EQ(host.flagClears, 0);
}

TEST_F(SliderPageTest, ASliderChangeElsewhereRefreshesThePage)
{
    SliderOptionsDialog& p = makePage();
    // Changes the document without using the page, as another part of the program would; the page
    // shows the new state after onSlidersChanged.
    host.first.options.hideMiddleLabels = true;
    host.first.setNumSliders(7, true);
    p.onSlidersChanged();
    EXPECT_TRUE(p.m_hideMiddleLabels->isChecked());
    EXPECT_DOUBLE_EQ(p.m_editSpinNumSliders->spinBox()->value(), 7.0);
}

TEST_F(SliderPageTest, ADocumentSwitchCarriesNoEditOver)
{
    SliderOptionsDialog& p = makePage();
    p.show();
    // Leaves an edit of the first document pending: 8 is typed but not confirmed with OnOK.
    typeInto(p.m_editSpinNumSliders, "8");
    EXPECT_TRUE(p.isModified());
    host.active = &host.second;
    // The argument is null, yet the editor must show 2, so the sliders come from the host's active
    // document.
    p.onActiveSessionChanged(nullptr);
    EXPECT_DOUBLE_EQ(p.m_editSpinNumSliders->spinBox()->value(), 2.0);
    // The window closes: every page applies once more.
    p.OnOK();
    // The dropped 8 must reach neither document: the second keeps its 2 and the first its 5.
    EXPECT_EQ(host.second.numSliders, 2);
    EXPECT_EQ(host.first.numSliders, 5);
    // Runs the event loop for a while, so that an edit applied late by a timer would still be
    // caught.
    QTest::qWait(600);
    EXPECT_EQ(host.second.numSliders, 2);
}

} // namespace
