#pragma once

#include "Dialogs/Customize/Grid/CustomizeUIPropertyCtrl.h"
#include "Settings/Guides/AmbitusData.h"

#include <QList>

// The grid of one voice-range set: the set's own settings, then one group per
// range with its name, track, colour and frequencies. Which rows exist follows
// the set's range type and each range's colour type, so a change of either
// needs SetData; every other edit only changes values. Row ids: the range
// type -65528, a range group its index, a colour type 8 + index x 65536, a
// colour 1 + index x 65536.
//
// Threads: main thread only. The bindings point into the grid's own copy of
// the set, whose range list keeps its size between two SetData calls.
class CustomizeAmbitusDataCtrl : public CustomizeUIPropertyCtrl {
    Q_OBJECT

public:
    static constexpr int kRangeTypeId = -65528;
    static constexpr int kStructureKind = 8;
    static constexpr int kColorKind = 1;

    explicit CustomizeAmbitusDataCtrl(QWidget* parent = nullptr);
    ~CustomizeAmbitusDataCtrl() override;

    // Rebuilds every row from the set; data may be the grid's own copy.
    void SetData(const Options::AmbitusData& data, const std::string& name);
    // Rewrites the values of a set built like the last one.
    void UpdateData(const Options::AmbitusData& data);
    // Reads the rows, completes the derived values and copies the set out.
    void GetData(Options::AmbitusData& data);
    void UpdateFrequencyText(QtProperty* row, const Options::AmbitusData::Range& range);

    Options::AmbitusData& data() { return m_data; }
    const QList<QtProperty*>& rangeGroups() const { return m_rangeGroups; }
    const QList<QtProperty*>& nameRows() const { return m_nameRows; }

private:
    template <class Binding, class Field> QtVariantProperty* bound(QtVariantProperty* row, Field* field);
    void addRangeRows(QtProperty* preset, int index, const QStringList& colorTypes);
    void writeAll();

    Options::AmbitusData m_data;
    QList<QtProperty*> m_rangeGroups;
    QList<QtProperty*> m_nameRows;
};
