/*
 * Creates the widgets and nested layouts of the panel and sets their texts. setupUi stacks three
 * rows from top to bottom: the combo box, the profile bar and an empty row for the tool bar. It
 * ends by calling retranslateUi, which can be called again later to renew the texts in another
 * language. The widgets hang on the form or on the profile bar's widget, so Qt deletes them along
 * with the form.
 */
#pragma once

// The form of the vowel chart's panel: the profile combo, the profile bar (Rename / Copy, Delete,
// Read-only) and the row that holds the tool bar.
//
// Threads: main thread only. Ownership: the widgets and layouts belong to the form's widget.

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace Ui {

// The members are null until setupUi has run, and it is meant to run once per form: a second call
// would create a second set of widgets and overwrite these pointers.
class VowelChartPanel {
public:
    QVBoxLayout* m_mainLayout = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QComboBox* m_schemeList = nullptr;
    // Holds the buttons, the check box and the line below them, so hiding this one widget hides
    // the whole profile bar.
    QWidget* m_profileWidget = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QHBoxLayout* m_layoutProfile1 = nullptr;
    QPushButton* m_saveSchemeButton = nullptr;
    QPushButton* m_deleteSchemeButton = nullptr;
    QHBoxLayout* m_layoutProfile2 = nullptr;
    QCheckBox* m_isReadOnlyCheckBox = nullptr;
    QFrame* m_profileLine = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    // Left empty by setupUi; the panel puts its tool bar and a stretch in here.
    QHBoxLayout* m_horizontalLayout_toolbar = nullptr;

    // schemeList becomes the form's profile combo (reparented).
    void setupUi(QWidget* form, QComboBox* schemeList)
    {
        form->setObjectName("VowelChartPanel");
        form->resize(287, 174);
        m_mainLayout = new QVBoxLayout(form);
        m_mainLayout->setObjectName("m_mainLayout");
        // With no spacing or margins here, the form's height is just the sum of its visible rows.
        m_mainLayout->setSpacing(0);
        m_mainLayout->setContentsMargins(0, 0, 0, 0);

        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName("horizontalLayout_2");
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setContentsMargins(0, 0, 1, 0);
        m_schemeList = schemeList;
        // The combo box is made by the caller; from here on the form owns it and deletes it.
        m_schemeList->setParent(form);
        m_schemeList->setObjectName("m_schemeList");
        horizontalLayout_2->addWidget(m_schemeList);
        // The row layout was made without a parent; adding it hands it over to the main layout.
        m_mainLayout->addLayout(horizontalLayout_2);

        m_profileWidget = new QWidget(form);
        m_profileWidget->setObjectName("m_profileWidget");
        // Passing the widget installs the layout on it, so the two rows and the line added below
        // become the widget's contents.
        verticalLayout_3 = new QVBoxLayout(m_profileWidget);
        verticalLayout_3->setObjectName("verticalLayout_3");
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);
        m_layoutProfile1 = new QHBoxLayout();
        m_layoutProfile1->setObjectName("m_layoutProfile1");
        m_layoutProfile1->setSpacing(4);
        // The expanding spacer takes up the spare width and pushes the buttons to the right; the
        // check box row does the same.
        m_layoutProfile1->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
        m_saveSchemeButton = new QPushButton(m_profileWidget);
        m_saveSchemeButton->setObjectName("m_saveSchemeButton");
        m_layoutProfile1->addWidget(m_saveSchemeButton);
        m_deleteSchemeButton = new QPushButton(m_profileWidget);
        m_deleteSchemeButton->setObjectName("m_deleteSchemeButton");
        m_layoutProfile1->addWidget(m_deleteSchemeButton);
        verticalLayout_3->addLayout(m_layoutProfile1);
        m_layoutProfile2 = new QHBoxLayout();
        m_layoutProfile2->setObjectName("m_layoutProfile2");
        m_layoutProfile2->setSpacing(4);
        // The 8 pixels at the bottom keep the check box clear of the line.
        m_layoutProfile2->setContentsMargins(0, 0, 0, 8);
        m_layoutProfile2->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
        m_isReadOnlyCheckBox = new QCheckBox(m_profileWidget);
        m_isReadOnlyCheckBox->setObjectName("m_isReadOnlyCheckBox");
        m_isReadOnlyCheckBox->setLayoutDirection(Qt::LeftToRight);
        m_layoutProfile2->addWidget(m_isReadOnlyCheckBox);
        verticalLayout_3->addLayout(m_layoutProfile2);
        m_profileLine = new QFrame(m_profileWidget);
        m_profileLine->setObjectName("m_profileLine");
        m_profileLine->setFrameShape(QFrame::HLine);
        m_profileLine->setFrameShadow(QFrame::Sunken);
        verticalLayout_3->addWidget(m_profileLine);
        m_mainLayout->addWidget(m_profileWidget);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName("horizontalLayout");
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        m_horizontalLayout_toolbar = new QHBoxLayout();
        m_horizontalLayout_toolbar->setObjectName("m_horizontalLayout_toolbar");
        m_horizontalLayout_toolbar->setSpacing(0);
        horizontalLayout->addLayout(m_horizontalLayout_toolbar);
        m_mainLayout->addLayout(horizontalLayout);

        // Comes after the widgets are made, since retranslateUi uses the buttons and the check box
        // unchecked.
        retranslateUi(form);
        // Qt looks for slots named on_, object name, signal name, so the object names must be set
        // by now and renaming one would break such a link.
        QMetaObject::connectSlotsByName(form);
    }

    // Replaces the button and check box texts outright, so a caller that sets its own must do so
    // again after each call.
    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("VowelChartPanel", "Form"));
        m_saveSchemeButton->setText(QCoreApplication::translate("VowelChartPanel", "Rename / Copy"));
        m_deleteSchemeButton->setText(QCoreApplication::translate("VowelChartPanel", "Delete"));
        m_isReadOnlyCheckBox->setText(QCoreApplication::translate("VowelChartPanel", "Read-only"));
    }
};

} // namespace Ui
