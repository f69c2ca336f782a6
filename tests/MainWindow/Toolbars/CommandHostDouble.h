#pragma once

#include "MainWindow/Toolbars/MainWindowCommandHost.h"
#include "Profiles/SettingsSchema.h"

#include <QComboBox>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// Scripted answers of the main window's command host; installed while it lives.
struct CommandHostDouble : MainWindowCommandHost {
    CommandHostDouble() { install(this); }
    ~CommandHostDouble() override { install(nullptr); }

    int sliderCount() const override { return sliders; }
    int maxSliderCount() const override { return maxSliders; }
    bool slidersHoldNotes() const override { return holdNotes; }
    void setSliderCount(int count) override
    {
        sliders = count;
        ++sliderCountChanges;
    }

    void fillProfileSelector(QComboBox& combo) override
    {
        combo.clear();
        combo.addItems(profileNames);
        ++fills;
    }
    const SettingsSchema* profileAt(QComboBox&, int& index) override
    {
        // Row 0 is a heading: it stands for no profile.
        return index > 0 && index < profileNames.size() ? &profile : nullptr;
    }

    bool inputVolumeSettable() const override { return volumeSettable; }
    int inputVolume() const override { return volume; }
    void setInputVolume(int value) override { volume = value; }

    QWidget* makeOptionsSheet(QWidget* window, int page) override
    {
        ++sheetsMade;
        sheetPage = page;
        auto* sheet = new QWidget(window, Qt::Window);
        sheet->setProperty("page", page);
        return sheet;
    }
    QWidget* makeSetSelectionDialog(QWidget* window) override
    {
        ++setSelectionDialogsMade;
        setSelectionDialog = new QWidget(window, Qt::Tool);
        setSelectionDialog->setAttribute(Qt::WA_DeleteOnClose);
        return setSelectionDialog;
    }
    void runCustomizeToolbars(QWidget*) override { ++customizeRuns; }
    void runWelcomeDialog(QWidget*) override { ++welcomeRuns; }
    bool askNormalize(QWidget*, double& level, int&) override
    {
        ++normalizeQuestions;
        level = normalizeLevel;
        return acceptNormalize;
    }

    int sliders = 0;
    int maxSliders = 16;
    bool holdNotes = false;
    int sliderCountChanges = 0;
    QStringList profileNames { QStringLiteral("Profiles"), QStringLiteral(" Singing "),
        QStringLiteral("Speech") };
    SettingsSchema profile;
    int fills = 0;
    bool volumeSettable = true;
    int volume = 50;
    int sheetsMade = 0;
    int sheetPage = -1;
    int setSelectionDialogsMade = 0;
    QPointer<QWidget> setSelectionDialog;
    int customizeRuns = 0;
    int welcomeRuns = 0;
    int normalizeQuestions = 0;
    double normalizeLevel = -1.0;
    bool acceptNormalize = true;
};
