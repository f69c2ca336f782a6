/*
 * Turns a time editor into a duration by measuring its value from a fixed base moment. The
 * constructor loads the last used length from the engine's options into the editor; onAccepted()
 * reads it back, stores it and hands it to the document. Both directions must use the same m_base,
 * or the difference would not be the duration.
 */
#include "Dialogs/Export/Edits/InsertSilenceDialog.h"

#include "Dialogs/Export/Base/NamedWidget.h"
#include "Dialogs/Export/Edits/TimeEditBase.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

InsertSilenceDialog::InsertSilenceDialog(SessionHandle* document, QWidget* parent)
    : QDialog(parent)
    , m_document(document)
    , m_base(TimeEditBase::todayAtMidnight())
{
    setObjectName(QStringLiteral("InsertSilenceDialog"));
    setWindowTitle(tr("Insert Silence"));
    resize(176, 90);
    auto* layout = named(new QVBoxLayout(this), "verticalLayout");
    auto* row = named(new QHBoxLayout, "horizontalLayout");
    row->addWidget(named(new QLabel(tr("Duration:"), this), "label"));
    m_duration = named(new QDateTimeEdit(this), "m_durationCtrl");
    TimeEditBase::prepare(m_duration);
    m_duration->setDisplayFormat(QStringLiteral("hh'h'mm'm'ss's'.zzz"));
    row->addWidget(m_duration);
    layout->addLayout(row);
    auto* buttons
        = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "buttonBox");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Slots run in the order of connection, so the dialog has already been accepted and hidden
    // when onAccepted() starts the insertion.
    connect(buttons, &QDialogButtonBox::accepted, this, &InsertSilenceDialog::onAccepted);
    layout->addWidget(buttons);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Without an engine, or with a value that is not finite, the editor starts at zero. Other
    // values are limited to just under one day, as the display format has no place for days. For
    // example, 1.2345 s becomes 1234 ms.
    double seconds = 0.0;
    if (AppEngine* engine = AppEngine::current())
        seconds = engine->getOptions().insertSilenceLength;
    // Whole milliseconds, truncated toward zero.
    const double ms = std::isfinite(seconds) ? std::trunc(std::clamp(seconds, 0.0, 86399.999) * 1000.0) : 0.0;
    m_duration->setDateTime(m_base.addMSecs(static_cast<qint64>(ms)));
    adjustSize();
}

void InsertSilenceDialog::onAccepted()
{
    const double seconds = TimeEditBase::secondsOf(m_base, m_duration);
    // The length is remembered even when there is no document to insert into.
    if (AppEngine* engine = AppEngine::current())
        engine->getOptions().insertSilenceLength = seconds;
    if (m_document)
        m_document->insertSilence(seconds);
}
