/*
 * Shows a text file in a read-only editor inside a modal dialog. The constructor makes the editor
 * empty; loadFile reads and decodes the whole file first and changes title, path and text only
 * afterwards, so a failed read changes nothing.
 */
#include "App/Dialogs/TextViewer.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextEdit>
#include <QVBoxLayout>

TextViewer::TextViewer(QWidget* parent)
    : QDialog(parent)
    , m_textEdit(new QTextEdit(this))
{
    setObjectName(QStringLiteral("TextViewer"));
    resize(522, 450);
    setWindowTitle(tr("Text Viewer"));
    setModal(true);
    setSizeGripEnabled(true);
    setWindowFlags((windowFlags() | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
        & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 5, 5, 5);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setReadOnly(true);
    layout->addWidget(m_textEdit);
}

void TextViewer::loadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading breaks off, so the error is asked for
    // separately; otherwise half a file would appear as the whole.
    if (file.error() != QFileDevice::NoError)
        return;
    // UTF-8 unless a byte-order mark names another encoding.
    QStringDecoder decoder(QStringDecoder::encodingForData(bytes).value_or(QStringConverter::Utf8));
    const QString text = decoder.decode(bytes);
    setWindowTitle(path);
    setWindowFilePath(path);
    m_textEdit->setText(text);
}
