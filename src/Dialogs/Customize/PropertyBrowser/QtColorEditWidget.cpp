/*
 * Shows a colour as a swatch and a text, and lets the user pick another one in a dialog. A click
 * on the button or a double click on the widget runs buttonClicked, which asks through the
 * overridable askForColor, stores a differing choice and emits valueChanged. setValue emits
 * nothing, so a caller can push a value in without getting it back as an edit.
 */
#include "Dialogs/Customize/PropertyBrowser/QtColorEditWidget.h"

#include "Dialogs/Customize/PropertyBrowser/PropertyValueTexts.h"

#include <QColorDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace {

// Leaves Escape, Enter and Return to the widgets above it (the grid's delegate).
class ColorEditButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (isPassedOn(event))
            event->ignore();
        else
            QToolButton::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        if (isPassedOn(event))
            event->ignore();
        else
            QToolButton::keyReleaseEvent(event);
    }

private:
    static bool isPassedOn(const QKeyEvent* event)
    {
        return event->key() == Qt::Key_Escape || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return;
    }
};

} // namespace

QtColorEditWidget::QtColorEditWidget(QWidget* parent)
    : QWidget(parent)
    , m_swatch(new QLabel(this))
    , m_text(new QLabel(this))
    , m_button(new ColorEditButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    // Keeps the 4-pixel gap on the leading side, before the swatch, in both reading directions.
    if (layoutDirection() == Qt::LeftToRight)
        layout->setContentsMargins(4, 0, 0, 0);
    else
        layout->setContentsMargins(0, 0, 4, 0);
    m_swatch->setPixmap(PropertyValueTexts::colorSwatch(m_color));
    m_text->setText(PropertyValueTexts::colorText(m_color, m_hasAlpha));
    layout->addWidget(m_swatch);
    layout->addWidget(m_text);
    layout->addStretch();
    m_button->setFixedWidth(20);
    m_button->setText(tr("..."));
    layout->addWidget(m_button);
    // Focus given to the editor lands on the button, so the keyboard can open the dialog without a
    // further step.
    setFocusProxy(m_button);
    setFocusPolicy(m_button->focusPolicy());
    connect(m_button, &QToolButton::clicked, this, &QtColorEditWidget::buttonClicked);
}

void QtColorEditWidget::setValue(const QColor& value)
{
    if (m_color == value)
        return;
    m_color = value;
    m_swatch->setPixmap(PropertyValueTexts::colorSwatch(m_color));
    m_text->setText(PropertyValueTexts::colorText(m_color, m_hasAlpha));
}

void QtColorEditWidget::setHasAlphaChannel(bool hasAlpha)
{
    if (m_hasAlpha == hasAlpha)
        return;
    m_hasAlpha = hasAlpha;
    // The swatch needs no redraw: it shows the colour's own alpha whether or not the text lists
    // it.
    m_text->setText(PropertyValueTexts::colorText(m_color, m_hasAlpha));
}

void QtColorEditWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    buttonClicked();
}

QColor QtColorEditWidget::askForColor(const QColor& initial, bool offerAlpha)
{
    QColorDialog::ColorDialogOptions options = QColorDialog::DontUseNativeDialog;
    if (offerAlpha)
        options |= QColorDialog::ShowAlphaChannel;
    return QColorDialog::getColor(initial, this, QString(), options);
}

void QtColorEditWidget::buttonClicked()
{
    const QColor chosen = askForColor(m_color, m_hasAlpha);
    // A cancelled dialog gives an invalid colour; neither that nor picking the same colour again
    // counts as an edit.
    if (!chosen.isValid() || chosen == m_color)
        return;
    // Stored before the signal, so a listener that reads value() gets the new colour, and one that
    // calls setValue with it returns early.
    setValue(chosen);
    emit valueChanged(chosen);
}
