/*
 * Drives a FilterParamEditor on a real QTableWidget and checks both directions: rows shown in the
 * cells, and edits, clicks and resets written back to the rows. The fixture's data object points
 * at a plain vector, so a test can change a row behind the editor and call updateTable, or use the
 * table and then read the vector. Signal spies count the reports, since one action on many rows
 * must give one signal. Rows are addressed by proxy index, which runs from the bottom of the table
 * upwards.
 */
#include "ToneGenerator/Table/FilterParamEditor.h"

#include "Settings/Options/FilterParam.h"
#include "ToneGenerator/Table/CustomHeaderView.h"
#include "ToneGenerator/Table/NumericTableItem.h"
#include "ToneGenerator/Table/ResonanceFilterData.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <vector>

namespace {

Options::FilterParam row(bool enabled, double hz, double bandwidth, double gain, double intensity)
{
    Options::FilterParam filter;
    filter.enabled = enabled;
    filter.frequency = hz;
    filter.bandwidth = bandwidth;
    filter.gain = gain;
    filter.intensity = intensity;
    filter.hasIntensity = true;
    return filter;
}

// Rows of a kind without bandwidth and gain (rulers), for the three-column table.
class RulerData : public FilterParamEditorDataBase {
public:
    // Holds no state of its own: the row data is reached through the base pointer and the index.
    // Only the frequency can be written; the other setters do nothing, and bandwidth, gain and the
    // enabled flag read as constants.
    class Type : public FilterParamProxy::ProxyType {
    public:
        // The downcast is valid only for proxies made by a RulerData. Removing const lets getters
        // and setters share this helper, and is allowed because the RulerData object in use is not
        // const itself.
        static RulerData& data(const FilterParamEditorDataBase* t) { return *const_cast<RulerData*>(static_cast<const RulerData*>(t)); }
        double frequency(const FilterParamEditorDataBase* t, int i) const override { return data(t).hz[size_t(i)]; }
        double bandwidth(const FilterParamEditorDataBase*, int) const override { return 0.0; }
        double gain(const FilterParamEditorDataBase*, int) const override { return 0.0; }
        double intensity(const FilterParamEditorDataBase* t, int i) const override { return data(t).db[size_t(i)]; }
        bool isEnabled(const FilterParamEditorDataBase*, int) const override { return true; }
        void setFrequency(FilterParamEditorDataBase* t, int i, double v) const override { data(t).hz[size_t(i)] = v; }
        void setBandwidth(FilterParamEditorDataBase*, int, double) const override { }
        void setGain(FilterParamEditorDataBase*, int, double) const override { }
        void setIntensity(FilterParamEditorDataBase*, int, double) const override { }
        void setEnabled(FilterParamEditorDataBase*, int, bool) const override { }
    };

    // The default values of hz and db are in place before this body runs, although they are
    // declared further down, so three proxies are made.
    RulerData() { rebuildProxies(); }
    void rebuildProxies() override
    {
        // The proxies keep the address of this object, so it is static and outlives them.
        static const Type type;
        // Without clearing, a second rebuild would append duplicates of the rows.
        m_proxies.clear();
        for (size_t i = 0; i < hz.size(); ++i)
            m_proxies.push_back({ FilterParamProxy::Ruler, int(i), this, &type });
    }
    bool hasFilterParams() const override { return false; }
    bool hasFrequencyFilters() const override { return false; }

    // Frequencies and intensities rank the rows differently, so a sort by the wrong column would
    // be noticed.
    std::vector<double> hz { 300.0, 100.0, 200.0 };
    std::vector<double> db { -20.0, -30.0, -10.0 };
};

// The open pop-up editor of the table; closed editors wait for their deletion first.
NumericEditWidget* openPopup(QTableWidget& table)
{
    // Qt removes closed editors through deleteLater, and such deletions do not run by themselves
    // while a test body holds control. Asking for this event type by name forces them, so that
    // findChildren returns no leftovers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (NumericEditWidget* editor : table.findChildren<NumericEditWidget*>()) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

// The editor is declared last and so destroyed first, while the table and data it works on still
// exist; rows in turn outlives data, which points to it.
class FilterParamEditorTest : public ::testing::Test {
protected:
    FilterParamEditorTest()
    {
        // The smallest bandwidth is in the first row and the smallest gain in the second, so
        // sorting by one cannot pass for sorting by the other.
        rows = { row(true, 800.0, 80.0, 1.0, -12.0), row(true, 1200.0, 90.0, 0.5, -20.0),
            row(false, 2600.0, 120.0, 2.0, -30.0) };
        data.setRows(&rows);
        table.resize(420, 260);
        // The last argument is the model type; any value but kNoModelRow adds a model row below
        // the proxies.
        editor = std::make_unique<FilterParamEditor>(&data, &table, 1);
        table.show();
        // Clicks and pop-up editors need a window that is laid out and on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&table));
    }

    // Goes through rowOfProxy, so callers name a proxy and not a table row. A missing item gives
    // -1.0, a value that no row here uses.
    double cellValue(int proxyIndex, int column) const
    {
        auto* item = dynamic_cast<NumericTableItem*>(table.item(editor->rowOfProxy(proxyIndex), column));
        return item ? item->text().toDouble() : -1.0;
    }

    // The point is in viewport coordinates, which is what a click sent to the header's viewport
    // expects.
    QPoint sectionCentre(int section) const
    {
        QHeaderView* header = table.horizontalHeader();
        return QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
    }

    std::vector<Options::FilterParam> rows;
    ResonanceFilterData data { nullptr };
    QTableWidget table;
    std::unique_ptr<FilterParamEditor> editor;
};

TEST_F(FilterParamEditorTest, ProxyZeroIsTheBottomRowAndTheModelRowSpansBelowIt)
{
    ASSERT_EQ(table.rowCount(), 4);
    ASSERT_EQ(table.columnCount(), 5);
    // Three proxies fill table rows 0 to 2 in reverse, so proxy 0 is in row 2 and proxy 2 in row
    // 0. Row 3 is the model row, which spans the five columns.
    EXPECT_EQ(editor->rowOfProxy(0), 2);
    EXPECT_DOUBLE_EQ(cellValue(0, FilterParamEditor::FrequencyColumn), 800.0);
    EXPECT_DOUBLE_EQ(cellValue(2, FilterParamEditor::FrequencyColumn), 2600.0);
    EXPECT_DOUBLE_EQ(cellValue(1, FilterParamEditor::GainColumn), 0.5);
    EXPECT_EQ(table.columnSpan(3, 0), 5);
    ASSERT_NE(editor->modelCombo(), nullptr);
    EXPECT_EQ(editor->modelCombo()->currentText(), QStringLiteral("BiQuad"));
    EXPECT_TRUE(editor->enabledBox(0)->isChecked());
    EXPECT_FALSE(editor->enabledBox(2)->isChecked());
    CustomHeaderView* header = editor->header();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->sectionTitle(1), QStringLiteral("Frequency"));
    EXPECT_EQ(header->sectionTitle(4), QStringLiteral("Intensity"));
}

// The check box column is 45 pixels wide, or wider where a row's check box with its reserved
// label needs more, so that the drawn labels show whole.
TEST_F(FilterParamEditorTest, TheCheckBoxColumnHoldsEachRowsCheckBox)
{
    const int width = table.columnWidth(FilterParamEditor::EnabledColumn);
    EXPECT_GE(width, 45);
    for (int proxy = 0; proxy < 3; ++proxy) {
        const QWidget* cell = table.cellWidget(editor->rowOfProxy(proxy), FilterParamEditor::EnabledColumn);
        ASSERT_NE(cell, nullptr);
        EXPECT_GE(width, cell->sizeHint().width()) << proxy;
    }
}

TEST_F(FilterParamEditorTest, ValuesRefreshInPlaceWhileTheRowsStay)
{
    // The pointers are taken before the update. Finding the same ones afterwards proves that the
    // cell and item were refilled, not replaced.
    QWidget* cell = table.cellWidget(editor->rowOfProxy(1), 0);
    QTableWidgetItem* item = table.item(editor->rowOfProxy(1), 1);
    rows[1].frequency = 1300.0;
    rows[1].enabled = false;
    // Writing to the vector does not reach the table; this call makes the editor read the rows
    // again.
    editor->updateTable(1);
    EXPECT_EQ(table.cellWidget(editor->rowOfProxy(1), 0), cell);
    EXPECT_EQ(table.item(editor->rowOfProxy(1), 1), item);
    EXPECT_DOUBLE_EQ(cellValue(1, 1), 1300.0);
    EXPECT_FALSE(editor->enabledBox(1)->isChecked());

    rows.push_back(row(true, 3500.0, 150.0, 1.0, -40.0));
    // The proxies must be rebuilt before the update, or the editor would not learn of the new row.
    // Four proxies and the model row make five table rows, and the argument 2 below also switches
    // the combo box.
    data.rebuildProxies();
    editor->updateTable(2);
    EXPECT_EQ(table.rowCount(), 5);
    EXPECT_EQ(editor->modelCombo()->currentData().toInt(), 2);
}

TEST_F(FilterParamEditorTest, CommittingAnEqualValueIsSilentAndAChangeNamesTheProxy)
{
    QSignalSpy changed(editor.get(), &FilterParamEditor::filterParamChanged);
    const QModelIndex cell = table.model()->index(editor->rowOfProxy(0), FilterParamEditor::FrequencyColumn);
    table.setCurrentIndex(cell);
    table.edit(cell);
    auto* popup = openPopup(table);
    ASSERT_NE(popup, nullptr);
    EXPECT_DOUBLE_EQ(popup->spinBox()->value(), 800.0);
    // Return commits 800 over 800, so nothing is reported.
    QTest::keyClick(popup->spinBox(), Qt::Key_Return);
    EXPECT_EQ(changed.count(), 0);

    table.edit(cell);
    // The first pop-up was closed by Return, so the old pointer must not be used again.
    popup = openPopup(table);
    ASSERT_NE(popup, nullptr);
    popup->spinBox()->setValue(850.0); // a live step while the editor is open
    ASSERT_EQ(changed.count(), 1);
    // Taking the entry also empties the spy. Its argument is the proxy index 0, not the table row
    // 2.
    EXPECT_EQ(changed.takeFirst().at(0).toInt(), 0);
    // The row already holds the new value while the editor is still open, before Return is
    // pressed.
    EXPECT_DOUBLE_EQ(rows[0].frequency, 850.0);
    QTest::keyClick(popup->spinBox(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(cellValue(0, 1), 850.0);
}

TEST_F(FilterParamEditorTest, IntensityCellsOpenNoEditorAndTabStopsBeforeThem)
{
    const QModelIndex intensity = table.model()->index(editor->rowOfProxy(0), FilterParamEditor::IntensityColumn);
    // An intensity is shown but cannot be edited, so this request opens nothing.
    table.edit(intensity);
    EXPECT_EQ(openPopup(table), nullptr);

    // Tab on the last row's last editable cell stays there.
    const QModelIndex gain = table.model()->index(2, FilterParamEditor::GainColumn);
    table.setCurrentIndex(gain);
    table.edit(gain);
    auto* popup = openPopup(table);
    ASSERT_NE(popup, nullptr);
    // Row 2 is the last proxy row. Tab must move neither to the intensity cell on its right nor to
    // the model row below, and an editor stays open for the next key.
    QTest::keyClick(popup->spinBox(), Qt::Key_Tab);
    EXPECT_EQ(table.currentIndex().row(), 2);
    EXPECT_EQ(table.currentIndex().column(), FilterParamEditor::GainColumn);

    // Ctrl+Up moves a row up, Backtab from column 1 to the row above's last editable column.
    popup = openPopup(table);
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup->spinBox(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(table.currentIndex().row(), 1);
    const QModelIndex first = table.model()->index(1, FilterParamEditor::FrequencyColumn);
    table.setCurrentIndex(first);
    table.edit(first);
    popup = openPopup(table);
    ASSERT_NE(popup, nullptr);
    // Going back from the first editable column of row 1 skips the check box column and the
    // intensity column, and lands on the gain of row 0.
    QTest::keyClick(popup->spinBox(), Qt::Key_Backtab);
    EXPECT_EQ(table.currentIndex().row(), 0);
    EXPECT_EQ(table.currentIndex().column(), FilterParamEditor::GainColumn);
}

TEST_F(FilterParamEditorTest, HeaderClicksSortAscendingThenDescending)
{
    QSignalSpy all(editor.get(), &FilterParamEditor::allFilterParamsChanged);
    QWidget* header = table.horizontalHeader()->viewport();
    QTest::mouseClick(header, Qt::LeftButton, {}, sectionCentre(FilterParamEditor::BandwidthColumn));
    // Ascending: the smallest bandwidth at the bottom.
    EXPECT_DOUBLE_EQ(cellValue(0, FilterParamEditor::BandwidthColumn), 80.0);
    EXPECT_DOUBLE_EQ(cellValue(2, FilterParamEditor::BandwidthColumn), 120.0);
    // A second click on the same column reverses the order, so the largest bandwidth, 120, moves
    // to the bottom. A click on another column starts ascending again. Each of the three clicks
    // gives one signal.
    QTest::mouseClick(header, Qt::LeftButton, {}, sectionCentre(FilterParamEditor::BandwidthColumn));
    EXPECT_DOUBLE_EQ(cellValue(0, FilterParamEditor::BandwidthColumn), 120.0);
    EXPECT_EQ(editor->header()->sortOrder(), Qt::DescendingOrder);
    QTest::mouseClick(header, Qt::LeftButton, {}, sectionCentre(FilterParamEditor::GainColumn));
    EXPECT_EQ(editor->header()->sortOrder(), Qt::AscendingOrder);
    EXPECT_DOUBLE_EQ(cellValue(0, FilterParamEditor::GainColumn), 0.5);
    EXPECT_EQ(all.count(), 3);
    // The rows themselves stay in their list.
    EXPECT_DOUBLE_EQ(rows[0].frequency, 800.0);

    // The sort indicator is drawn in the text colour near the section's right edge.
    const QImage grab = table.horizontalHeader()->grab().toImage();
    QHeaderView* sections = table.horizontalHeader();
    // Section 3 is the gain column, which was sorted last and so carries the indicator.
    const int right = sections->sectionViewportPosition(3) + sections->sectionSize(3) - 1;
    // Section positions are in logical pixels but the image is in device pixels, hence the
    // scaling. The loose limit on lightness allows for smoothed edges.
    const QColor pixel = grab.pixelColor(QPoint(right - 10, sections->height() / 2 + 1) * grab.devicePixelRatio());
    const QColor text = table.palette().text().color();
    EXPECT_LT(std::abs(pixel.lightness() - text.lightness()), 60);
}

TEST_F(FilterParamEditorTest, TheMasterCheckBoxSwitchesEveryRowWithOneSignal)
{
    QSignalSpy all(editor.get(), &FilterParamEditor::allFilterParamsChanged);
    QSignalSpy one(editor.get(), &FilterParamEditor::filterParamChanged);
    QHeaderView* sections = table.horizontalHeader();
    const QRect section0(sections->sectionViewportPosition(0), 0, sections->sectionSize(0), sections->height());
    // The master check box is drawn inside section 0, so its clickable place is derived from that
    // section's rectangle.
    QTest::mouseClick(sections->viewport(), Qt::LeftButton, {}, editor->header()->checkBoxRect(section0).center());
    EXPECT_TRUE(editor->header()->masterChecked());
    for (const Options::FilterParam& r : rows)
        EXPECT_TRUE(r.enabled);
    EXPECT_TRUE(editor->enabledBox(2)->isChecked());
    // Ticking the boxes of the rows from the master must not be reported row by row, so the
    // single-row spy stays at 0.
    EXPECT_EQ(all.count(), 1);
    EXPECT_EQ(one.count(), 0);

    // A row's own check box changes that row alone.
    QCheckBox* box = editor->enabledBox(1);
    // A check box responds on its indicator and label, and the widget can be wider than both, so
    // the click goes near the left edge.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_FALSE(rows[1].enabled);
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(one.takeFirst().at(0).toInt(), 1);
}

TEST_F(FilterParamEditorTest, ResetsAndTheModelCombo)
{
    QSignalSpy all(editor.get(), &FilterParamEditor::allFilterParamsChanged);
    // Three rows change, but one reset gives one signal. Bandwidths go to 100 and gains to 1.
    editor->resetBandwidths();
    EXPECT_EQ(all.count(), 1);
    editor->resetGains();
    EXPECT_EQ(all.count(), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(rows[size_t(i)].bandwidth, 100.0);
        EXPECT_DOUBLE_EQ(rows[size_t(i)].gain, 1.0);
        EXPECT_DOUBLE_EQ(cellValue(i, FilterParamEditor::BandwidthColumn), 100.0);
    }

    QSignalSpy model(editor.get(), &FilterParamEditor::filterModelChanged);
    editor->modelCombo()->setCurrentIndex(0);
    ASSERT_EQ(model.count(), 1);
    EXPECT_EQ(model.takeFirst().at(0).toInt(), 0);
    // The combo box only reports the choice. The editor's own type stays at 1 until updateTable
    // hands it a new one.
    EXPECT_EQ(editor->modelType(), 1); // kept until the next update
}

TEST(FilterParamEditorKinds, RowsWithoutBandwidthGiveThreeColumnsAndSortByIntensity)
{
    RulerData rulers;
    QTableWidget table;
    table.resize(300, 200);
    // Without a model row the table has exactly one row per proxy.
    FilterParamEditor editor(&rulers, &table, FilterParamEditor::kNoModelRow);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    ASSERT_EQ(table.columnCount(), 3);
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(editor.header()->sectionTitle(2), QStringLiteral("Intensity"));
    EXPECT_EQ(editor.enabledBox(0)->text(), QStringLiteral("R"));

    QHeaderView* sections = table.horizontalHeader();
    // With bandwidth and gain gone, the intensity sits in column 2 here, so the column constants
    // of the five-column table do not apply.
    QTest::mouseClick(sections->viewport(), Qt::LeftButton, {},
        QPoint(sections->sectionViewportPosition(2) + sections->sectionSize(2) / 2, sections->height() / 2));
    // Sorting reorders the proxies inside the data object: the smallest intensity becomes proxy 0
    // and is shown in the bottom row, 2, with one decimal.
    EXPECT_DOUBLE_EQ(rulers.proxyAt(0).intensity(), -30.0);
    EXPECT_DOUBLE_EQ(rulers.proxyAt(2).intensity(), -10.0);
    EXPECT_EQ(table.item(2, 2)->text(), QStringLiteral("-30.0"));
}

TEST(FilterParamEditorKinds, NoRowsWithAModelRowIsOneEmptyRow)
{
    std::vector<Options::FilterParam> none;
    ResonanceFilterData data(&none);
    QTableWidget table;
    FilterParamEditor editor(&data, &table, 1);
    // The model row is present even without proxies, but it holds no combo box then.
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_EQ(editor.modelCombo(), nullptr);
    editor.scrollToProxy(0); // nothing to scroll to
}

// Translates a single title in a single context and passes the rest to the base class, so the test
// also pins down the context and source text of that title.
class GermanTitles : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        if (QByteArray(context) == "FilterParamEditor" && QByteArray(source) == "Frequency")
            return QStringLiteral("Frequenz");
        return QTranslator::translate(context, source, disambiguation, n);
    }
    // A QTranslator with no file loaded counts as empty, and installing an empty one sends no
    // language change. Without this override the header would keep its old title.
    bool isEmpty() const override { return false; }
};

TEST(FilterParamEditorKinds, ALanguageChangeRetitlesTheHeader)
{
    std::vector<Options::FilterParam> one { Options::FilterParam() };
    ResonanceFilterData data(&one);
    QTableWidget table;
    FilterParamEditor editor(&data, &table, 1);
    GermanTitles german;
    QCoreApplication::installTranslator(&german);
    // The application only posts the language change to its windows, so the events have to be
    // processed before the title can differ.
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.header()->sectionTitle(1), QStringLiteral("Frequenz"));
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.header()->sectionTitle(1), QStringLiteral("Frequency"));
}

} // namespace
