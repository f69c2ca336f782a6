/*
 * Installs test doubles and note lookups in the program's global hooks for the life of each test,
 * and takes them out again afterwards. A test starts the window, opens a document with openTone,
 * then runs a command through trigger or inspects its action through updated. Dialog answers are
 * set on the dialogs member before the command that asks for them.
 */
#pragma once

// The program's window over documents whose sliders are the program's own, with the slider
// commands' target, the note names the MIDI files read the sliders' notes by, and file dialogs
// that answer from the test.

#include "Analysis/Display/FrequencyConverter.h"
#include "App/Views/Notes/FrequencyConverterNotes.h"
#include "Guides/Sliders/Commands/SliderDataCommandTarget.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Guides/NoteLookup.h"
#include "Views/Graph/Files/SliderFileDialogs.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QStringList>

#include <vector>

struct SliderDialogsDouble : SliderFileDialogs {
    QString getOpenFileName(QWidget*, const QString&, const QString&) override { return openAnswer; }
    QString getSaveFileName(QWidget*, const QString&, const QString& proposedPath, const QString&) override
    {
        // Kept so that a test can check which path the command suggested.
        proposed = proposedPath;
        return saveAnswer;
    }
    QString exportMidiFileName(QWidget*) override { return midiAnswer; }
    void warning(QWidget*, const QString&, const QString& text) override { warnings << text; }

    QString openAnswer;
    QString saveAnswer;
    QString midiAnswer;
    QString proposed;
    QStringList warnings;
};

class SliderProgramFixture : public ProgramWindowFixture {
protected:
    SliderProgramFixture()
        : ProgramWindowFixture(Sliders::Program)
    {
        // The hooks receive addresses of members, which are already built when this body runs.
        SliderFileDialogs::install(&dialogs);
        SliderCommandTarget::install(&SliderDataCommandTarget::instance());
        NoteLookup::install(&userNotes, &standardNotes);
    }

    ~SliderProgramFixture() override
    {
        // The window goes first, while the hooks are still installed; the members they point to
        // outlive this whole body.
        window.reset();
        NoteLookup::install(nullptr, nullptr);
        SliderFileDialogs::install(nullptr);
        SliderCommandTarget::install(nullptr);
    }

    // The sliders of a freshly opened "tone.wav".
    SliderData* openTone()
    {
        const auto wav = temp.file("tone.wav");
        ProgramWindowTest::writeTone(wav, 2.0);
        SessionHandle* session = openDocument(wav);
        // Null when the document did not open or its sliders are not a SliderData, so callers
        // check before use.
        return session ? dynamic_cast<SliderData*>(session->document().sliders()) : nullptr;
    }

    void trigger(int id)
    {
        // Refreshes the enabled states first, because QAction::trigger does nothing on a disabled
        // action.
        window->updateActions();
        QAction* action = window->getAction(id);
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_NE(action, nullptr) << id;
        action->trigger();
        QCoreApplication::processEvents();
    }

    QAction* updated(int id)
    {
        window->updateActions();
        QAction* action = window->getAction(id);
        // ASSERT_NE needs a void function, so a missing action is reported here and still returned
        // as null.
        EXPECT_NE(action, nullptr) << id;
        return action;
    }

    static void setPinned(SliderData& sliders, const std::vector<float>& frequencies)
    {
        sliders.setNoteSliderMode(false);
        // Sized before the loop writes by index; an empty list asks for zero sliders and writes
        // nothing.
        sliders.setNumSliders(int(frequencies.size()), true);
        for (size_t i = 0; i < frequencies.size(); ++i)
            sliders.sliders[i].frequency = frequencies[i];
    }

    SliderDialogsDouble dialogs;
    FrequencyConverterNotes userNotes { FrequencyConverter::getInstance() };
    FrequencyConverterNotes standardNotes { FrequencyConverter::get440HzInstance() };
};
