#pragma once

#include <QTimer>
#include <QWidget>

#include <string>

class QFrame;
class QLabel;
class QVBoxLayout;

// The base of every page of the settings window and of every inner tab of its
// tabbed pages. A page reads the option records into its controls
// (readOptions), writes them back and requests the engine update (OnOK), and,
// with live apply on, applies itself 500 ms after the last reported edit.
//
// Threads: main thread only; the apply timer runs there.
class OptionsPage : public QWidget {
    Q_OBJECT

public:
    explicit OptionsPage(QWidget* parent = nullptr);

    virtual void setLiveApply(bool on);
    bool liveApply() const { return m_liveApply; }
    virtual bool isModified() const;
    // The anchor of the page's section in the online manual; empty: none.
    virtual std::string helpId() const;
    virtual int tabCount() const;
    // The page of tab index, or null when there is none or it is no page.
    virtual OptionsPage* tabWidget(int index) const;
    virtual QString tabText(int index) const;
    virtual void setCurrentTab(int index);
    virtual void readOptions();

    void clearModified() { m_modified = false; }
    // Turns the label's text into a heading.
    static void setTitleLabel(QLabel* label);
    static void appendLabelPadding(QLabel* label);

    // Width fraction of a side panel kept beside a page's main area.
    double sidePanelFraction = 0.2;
    // Fixes the panel's width at sidePanelFraction of the page's, or wider where a control in
    // it needs more for its text; a combo box elides its entry and is not counted.
    void fitSidePanel(QWidget* panel) const;

signals:
    void modified();
    void languageChanged();

public slots:
    virtual void OnOK() = 0;
    // Whether the page may be left; a page that refuses has told the user why.
    virtual bool OnKillActive();
    virtual void OnApplyTimer();
    virtual void SetModified();

protected:
    void changeEvent(QEvent* event) override;

    // The unframed frame that fills a page's form, and the layout the form is built in.
    struct Form {
        QFrame* frame;
        QVBoxLayout* layout;
    };
    // Names, titles and sizes the page and lays its form frame over it.
    Form beginForm(const char* objectName, const QString& title, int width, int height);

    // Gives a form control the object name it is found by.
    template <typename Widget>
    static Widget* named(Widget* widget, const char* name)
    {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }

private:
    bool m_liveApply = false;
    bool m_modified = false;
    QTimer m_applyTimer;
};
