/*
 * Shows one voice-range set as a property grid and moves values between its rows and a private
 * copy, m_data. SetData copies the set, creates the rows and ties them to fields of m_data through
 * bindings that hold raw pointers. UpdateData pushes new values out through those bindings;
 * GetData pulls edits back in and hands the set out. SetData must come first, and again whenever
 * the number of ranges, the range type or a colour type differs. Between two builds the range
 * vector must not be resized, since the bindings point at its elements.
 */
#include "Dialogs/Customize/Ranges/CustomizeAmbitusDataCtrl.h"

#include <QColor>

#include <cstdio>

namespace {

// Red is the lowest byte, then green, then blue; the top byte is dropped and QColor's default
// alpha of 255 applies. 0x00FF8040 gives red 64, green 128, blue 255.
QColor opaque(uint32_t word)
{
    return QColor(int(word & 0xFF), int((word >> 8) & 0xFF), int((word >> 16) & 0xFF));
}

} // namespace

CustomizeAmbitusDataCtrl::CustomizeAmbitusDataCtrl(QWidget* parent)
    : CustomizeUIPropertyCtrl(parent)
{
}

CustomizeAmbitusDataCtrl::~CustomizeAmbitusDataCtrl()
{
    // The bindings go here because m_data, which they point into, is destroyed before the base
    // destructor runs. Clearing the list keeps that destructor from meeting deleted pointers.
    qDeleteAll(m_bindings);
    m_bindings.clear();
}

// Returns the row unchanged so that calls can be wrapped around AddProperty; a null row gets no
// binding. m_bindings owns the binding, and the field must keep its address for as long as the
// binding lives.
template <class Binding, class Field>
QtVariantProperty* CustomizeAmbitusDataCtrl::bound(QtVariantProperty* row, Field* field)
{
    if (row)
        m_bindings.append(new Binding(field, row));
    return row;
}

void CustomizeAmbitusDataCtrl::SetData(const Options::AmbitusData& data, const std::string& name)
{
    // The position of a text is the stored number, displayMode here and colorKind below, so
    // reordering either list changes what existing sets mean.
    const QStringList rangeTypes
        = { tr("Inner and outer end"), tr("Single frequency"), tr("Period plus octave") };
    const QStringList colorTypes = { tr("Overtone"), tr("Voice"), tr("Custom Color"),
        tr("Start color to end color"), tr("Transparent") };

    UpdatingGuard updating(*this);
    clearGrid();
    m_rangeGroups.clear();
    m_nameRows.clear();
    if (&data != &m_data)
        m_data = data;

    QtVariantProperty* preset = AddGroup(nullptr, QString::fromStdString(name));
    bound<StringPropertyDataBinding>(
        AddProperty(preset, StringTable::Category, QString::fromStdString(m_data.displayCategory)),
        &m_data.displayCategory);
    bound<StringPropertyDataBinding>(
        AddProperty(preset, StringTable::Description, QString::fromStdString(m_data.displayDescription)),
        &m_data.displayDescription);
    QtVariantProperty* rangeType = bound<IntPropertyDataBinding>(
        AddEnumProperty(preset, tr("Range type"), rangeTypes, m_data.displayMode), &m_data.displayMode);
    // The low 16 bits of -65528 are 8, the same as for a colour type row, so a client can spot
    // both structural rows with one mask.
    SetPropertyId(rangeType, kRangeTypeId);
    bound<BoolPropertyDataBinding>(
        AddProperty(preset, StringTable::DisplaySingingVoiceRanges, m_data.displayVoiceRanges),
        &m_data.displayVoiceRanges);
    bound<BoolPropertyDataBinding>(
        AddProperty(preset, StringTable::DisplayStaffLinesAndClef, m_data.displayNoteLines),
        &m_data.displayNoteLines);
    bound<IntPropertyDataBinding>(
        AddProperty(preset, tr("Number of Tracks"), m_data.numTracks), &m_data.numTracks);
    if (m_data.displayMode == 1 || m_data.displayMode == 2) {
        bound<DoublePropertyDataBinding>(
            AddProperty(preset, StringTable::CentRadius, m_data.centRadius), &m_data.centRadius);
        bound<BoolPropertyDataBinding>(
            AddProperty(preset, StringTable::RepeatAllOctaves, m_data.repeatAllOctaves),
            &m_data.repeatAllOctaves);
        bound<BoolPropertyDataBinding>(
            AddProperty(preset, StringTable::ShowCentDistanceOnSlider, m_data.showCentDistOnLabels),
            &m_data.showCentDistOnLabels);
    }
    for (int i = 0; i < int(m_data.ranges.size()); ++i)
        addRangeRows(preset, i, colorTypes);

    // Comes last, when the rows and both row lists are complete and the client can query them.
    if (m_client)
        m_client->OnRebuildPropertyControl();
}

void CustomizeAmbitusDataCtrl::addRangeRows(QtProperty* preset, int index, const QStringList& colorTypes)
{
    Options::AmbitusData::Range& range = m_data.ranges[size_t(index)];
    QtVariantProperty* group = AddGroup(preset, QString::fromStdString(range.displayName));
    SetPropertyId(group, index);
    m_rangeGroups.append(group);
    if (m_data.displayMode == 2)
        UpdateFrequencyText(group, range);

    QtVariantProperty* name = bound<StringPropertyDataBinding>(
        AddProperty(group, tr("Name"), QString::fromStdString(range.displayName)), &range.displayName);
    m_nameRows.append(name);
    bound<IntPropertyDataBinding>(AddProperty(group, tr("Track"), range.track), &range.track);
    // An index outside the five colour types becomes 0 before the row is made, so the row and the
    // field agree.
    if (range.colorKind < 0 || range.colorKind > 4)
        range.colorKind = 0;

    // Range types 1 and 2 have no colour type row and always show a colour. Under type 0 a colour
    // can be edited just for kinds 2 (custom) and 3 (start to end).
    bool colorRows = true;
    if (m_data.displayMode == 0) {
        QtVariantProperty* colorType = bound<IntPropertyDataBinding>(
            AddEnumProperty(group, tr("Color Type"), colorTypes, range.colorKind), &range.colorKind);
        // For range 2 this is 8 + 131072 = 131080: the low 16 bits hold the kind of row, the bits
        // above them the range index.
        SetPropertyId(colorType, kStructureKind + index * 65536);
        colorRows = range.colorKind == 2 || range.colorKind == 3;
    }
    if (colorRows) {
        const bool gradient = range.colorKind == 3;
        // The colour words are 0x00BBGGRR in an unsigned field; the binding reads them as int.
        QtVariantProperty* color = bound<ColorPropertyDataBinding>(
            AddProperty(group, gradient ? tr("Start Color") : tr("Color"), opaque(range.customColor)),
            reinterpret_cast<int*>(&range.customColor));
        SetPropertyId(color, kColorKind + index * 65536);
        if (gradient) {
            QtVariantProperty* end
                = bound<ColorPropertyDataBinding>(AddProperty(group, tr("End Color"), opaque(range.endColor)),
                    reinterpret_cast<int*>(&range.endColor));
            SetPropertyId(end, kColorKind + index * 65536);
        }
    }

    switch (m_data.displayMode) {
    case 0:
        bound<DoublePropertyDataBinding>(
            AddProperty(group, tr("Outer End"), range.outerEnd), &range.outerEnd);
        bound<DoublePropertyDataBinding>(
            AddProperty(group, tr("Inner End"), range.innerEnd), &range.innerEnd);
        bound<DoublePropertyDataBinding>(
            AddProperty(group, tr("Inner Start"), range.innerStart), &range.innerStart);
        bound<DoublePropertyDataBinding>(
            AddProperty(group, tr("Outer Start"), range.outerStart), &range.outerStart);
        break;
    case 1:
        bound<DoublePropertyDataBinding>(
            AddProperty(group, StringTable::FrequencyHz, range.center), &range.center);
        break;
    case 2:
        // The same field is titled as a period when the octave is 0 or more, and as a plain
        // frequency in Hz when it is negative.
        bound<DoublePropertyDataBinding>(
            AddProperty(group, range.octave >= 0 ? StringTable::PeriodPlusOctave : StringTable::FrequencyHz,
                range.period),
            &range.period);
        bound<IntPropertyDataBinding>(AddProperty(group, StringTable::Octave, range.octave), &range.octave);
        break;
    default:
        break;
    }
}

// The group titles have no binding, so they are renamed separately after the bound rows are
// written.
void CustomizeAmbitusDataCtrl::writeAll()
{
    for (IAbstractPropertyDataBinding* binding : m_bindings)
        binding->WriteToProperty();
    for (int i = 0; i < m_rangeGroups.size() && i < int(m_data.ranges.size()); ++i) {
        m_rangeGroups[i]->setPropertyName(QString::fromStdString(m_data.ranges[size_t(i)].displayName));
        if (m_data.displayMode == 2)
            UpdateFrequencyText(m_rangeGroups[i], m_data.ranges[size_t(i)]);
    }
}

// Expects rows built for the same range count, range type and colour types. If the count differs,
// the range list is left as it was, because resizing could move the elements the bindings point
// at.
void CustomizeAmbitusDataCtrl::UpdateData(const Options::AmbitusData& data)
{
    UpdatingGuard updating(*this);
    if (&data != &m_data) {
        // Same structure as the last build: element-wise assignment keeps the
        // bound fields where they are.
        if (data.ranges.size() == m_data.ranges.size()) {
            for (size_t i = 0; i < data.ranges.size(); ++i)
                m_data.ranges[i] = data.ranges[i];
        }
        // Copied field by field so that the range vector is not replaced as a whole. A field added
        // to AmbitusData needs a line here too, or the grid keeps its old value.
        m_data.category = data.category;
        m_data.displayCategory = data.displayCategory;
        m_data.description = data.description;
        m_data.displayDescription = data.displayDescription;
        m_data.rangeBorder = data.rangeBorder;
        m_data.readOnly = data.readOnly;
        m_data.isDefault = data.isDefault;
        m_data.isVisible = data.isVisible;
        m_data.displayVoiceRanges = data.displayVoiceRanges;
        m_data.displayNoteLines = data.displayNoteLines;
        m_data.showCentDistOnLabels = data.showCentDistOnLabels;
        m_data.repeatAllOctaves = data.repeatAllOctaves;
        m_data.displayMode = data.displayMode;
        m_data.centRadius = data.centRadius;
        m_data.numTracks = data.numTracks;
    }
    writeAll();
}

void CustomizeAmbitusDataCtrl::GetData(Options::AmbitusData& data)
{
    // Taken before the bindings overwrite the fields, to tell afterwards whether the user edited
    // the shown text. An untouched text leaves the stored one alone even where the two differ.
    const std::string shownCategory = m_data.displayCategory;
    const std::string shownDescription = m_data.displayDescription;
    for (IAbstractPropertyDataBinding* binding : m_bindings)
        binding->ReadFromProperty();
    // An edited shown text is also what is stored.
    if (m_data.displayCategory != shownCategory)
        m_data.category = m_data.displayCategory;
    if (m_data.displayDescription != shownDescription)
        m_data.description = m_data.displayDescription;
    // Runs after the rows are read, so derived values follow the edits, and before the copy out,
    // so the caller gets them.
    m_data.update(true);
    for (Options::AmbitusData::Range& range : m_data.ranges)
        range.label = QString::fromStdString(range.displayName);
    if (&data != &m_data)
        data = m_data;
    UpdatingGuard updating(*this);
    for (int i = 0; i < m_rangeGroups.size() && i < int(m_data.ranges.size()); ++i) {
        m_rangeGroups[i]->setPropertyName(QString::fromStdString(m_data.ranges[size_t(i)].displayName));
        if (m_data.displayMode == 2)
            UpdateFrequencyText(m_rangeGroups[i], m_data.ranges[size_t(i)]);
    }
}

// Writes the centre with three decimals, so 261.6256 reads "261.626 Hz". A null row, or one whose
// value is not a string, is left alone.
void CustomizeAmbitusDataCtrl::UpdateFrequencyText(QtProperty* row, const Options::AmbitusData::Range& range)
{
    if (!row || m_manager->valueType(row) != QMetaType::QString)
        return;
    char text[64];
    std::snprintf(text, sizeof text, "%.3f Hz", range.center);
    m_manager->setValue(row, QString::fromLatin1(text));
}
