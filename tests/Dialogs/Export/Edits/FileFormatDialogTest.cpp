// The convert-format dialog over a real document: its choices, the OK button and the question.
#include "Dialogs/Export/Edits/FileFormatDialog.h"

#include "TestSupport/MessageBoxAnswerer.h"
#include "SessionFixture.h"
#include "Support/QStringPrinter.h"

#include "Core/Xml/XmlElement.h"
#include "Engine/Commands/SliderDataAccess.h"

#include <sndfile.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Embedded sliders with as many lines as their element's "lines" attribute says.
class CountedSliders : public SliderPartDouble, public SliderDataAccess {
public:
    void readFromElement(const XmlElement& element) override
    {
        // The base class reads the element too, so the part still behaves as ordinary sliders
        // apart from the count.
        SliderPartDouble::readFromElement(element);
        lines = std::atoi(element.attribute("lines").valueCStr());
    }
    // From here on only lineCount() carries information; the other overrides are there to make the
    // class concrete.
    std::unique_ptr<SliderSnapshot> takeSnapshot() const override { return nullptr; }
    void restoreSnapshot(const SliderSnapshot&) override { }
    int lineCount() const override { return lines; }
    float lineBegin(int) const override { return 0.0f; }
    float lineEnd(int) const override { return 0.0f; }
    void setLineRange(int, float, float) override { }
    void removeLine(int) override { }
    void insertLineCopy(int) override { }
    void linesChanged() override { }

    int lines = 0;
};

// Opens one second of mono, 16 bit, 44100 Hz. The expected labels, the "from" side of the
// questions and the unchanged return values all follow from that format.
class FileFormatDialogTest : public SessionTest {
protected:
    FileFormatDialogTest()
    {
        const auto path = temp.file("voice.wav");
        writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, 44100);
        window = open(path);
    }
    static QComboBox* combo(FileFormatDialog& dialog, const char* name)
    {
        return dialog.findChild<QComboBox*>(QString::fromLatin1(name));
    }
    static QPushButton* ok(FileFormatDialog& dialog)
    {
        return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    }
    // Negative data picks entry 0, the "no change" entry. Other values are looked up by the data
    // stored with the item, so a case does not depend on the order of the list.
    static void choose(FileFormatDialog& dialog, const char* name, int data)
    {
        QComboBox* box = combo(dialog, name);
        box->setCurrentIndex(data < 0 ? 0 : box->findData(data));
    }

    SessionHandle* window = nullptr;
};

TEST_F(FileFormatDialogTest, ShowsTheFormatAndOffersConvertOnlyForAChange)
{
    FileFormatDialog dialog(nullptr, window);
    EXPECT_EQ(
        dialog.findChild<QLabel*>(QStringLiteral("m_samplingRate"))->text(), QStringLiteral("44100 Hz"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("m_bits"))->text(), QStringLiteral("16 bit"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("m_channels"))->text(), QStringLiteral("Mono"));
    // Asked relative to the dialog, because the dialog itself is never shown.
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("m_sourceNote"))->isVisibleTo(&dialog));
    // Kept before anything is chosen, since the button must return to this text whenever a change
    // is taken back.
    const QString standard = ok(dialog)->text();
    EXPECT_FALSE(ok(dialog)->isEnabled());

    // The cases run in order on one dialog. Each box is set back to an unchanged value before the
    // next one is touched, so a single difference is in play at a time. Bit depths are codes, not
    // bits: 0 is the file's own 16 bit.
    struct Case {
        const char* box;
        int data; // -1: "no change"
        bool changed;
    } cases[] = {
        { "m_newSamplingRate", 48000, true },
        { "m_newSamplingRate", -1, false },
        { "m_newSamplingRate", 44100, false }, // the current rate, chosen explicitly
        { "m_newBitDepth", 2, true },
        { "m_newBitDepth", 0, false },
        { "m_newChannelFormat", 2, true },
        { "m_newChannelFormat", 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + std::to_string(c.data));
        choose(dialog, c.box, c.data);
        // The button compares the choice with the document: picking 44100 explicitly counts as no
        // change, just like the "no change" entry.
        EXPECT_EQ(ok(dialog)->isEnabled(), c.changed);
        EXPECT_EQ(ok(dialog)->text(), c.changed ? QStringLiteral("Convert") : standard);
    }
}

TEST_F(FileFormatDialogTest, TheQuestionSummarisesTheChangeAndWhatIsLost)
{
    // All cases share the fixture's document, and an edit stays in its history. The edited case
    // therefore has to come last, or the ones after it would name the edit history too.
    struct Case {
        // -1 leaves a setting alone. The depth is again a code, with 1 shown as 24 bit.
        int rate, bits, channels;
        bool edited;
        // The bit depth and channel lines bring their own leading break, so without a sampling
        // rate line three breaks follow the heading instead of two.
        const char* message;
    } cases[] = {
        { 48000, -1, -1, false,
            "Convert into a new document:<br/><br/>Sampling Rate: 44100 Hz &rarr; 48000 Hz" },
        { -1, -1, 2, false, "Convert into a new document:<br/><br/><br/>Channels: Mono &rarr; Stereo" },
        { -1, 1, -1, true,
            "Convert into a new document:<br/><br/><br/>Bit Depth: 16 bit &rarr; 24 bit<br/><br/>Audio only "
            "- it "
            "will not carry over the edit history." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.edited) {
            // Silencing the first 4410 frames, a tenth of a second, is enough to give the document
            // an edit history.
            window->setSelection({ 0, 4410 });
            window->silenceSelection();
        }
        FileFormatDialog dialog(nullptr, window);
        choose(dialog, "m_newSamplingRate", c.rate);
        choose(dialog, "m_newBitDepth", c.bits);
        choose(dialog, "m_newChannelFormat", c.channels);
        MessageBoxAnswerer answerer;
        // Cancelling the question leaves the dialog usable, so the same choices can be confirmed
        // by a second click below.
        answerer.queue(QMessageBox::Cancel);
        ok(dialog)->click();
        ASSERT_EQ(answerer.texts.size(), 1);
        EXPECT_EQ(answerer.texts[0], QLatin1String(c.message));
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        answerer.queue(QMessageBox::Ok);
        ok(dialog)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // A setting left alone comes back as the document's own value (44100 Hz, code 0, one
        // channel), never as -1, so a caller can use all three directly.
        EXPECT_EQ(dialog.newSampleRate(), c.rate < 0 ? 44100 : c.rate);
        EXPECT_EQ(dialog.newBitDepth(), c.bits < 0 ? 0 : c.bits);
        EXPECT_EQ(dialog.newChannelCount(), c.channels < 0 ? 1 : c.channels);
    }
}

TEST_F(FileFormatDialogTest, TheQuestionNamesEveryLossInItsOrder)
{
    // Has to be in place before a document is opened, as the sliders are made for that document
    // from the data embedded in its file.
    environment.makeSliderPart = [] { return std::make_unique<CountedSliders>(); };
    const auto take = temp.file("take.wav");
    writeTone(take, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, 22050);
    // Covers each loss alone and then in combination, to fix the order of the list. Sliders count
    // only if they have lines: an embedded part with 0 lines is no loss, one with 2 is.
    struct Case {
        bool video;
        bool secondTrack;
        int sliders; // -1: the file embeds none
        bool edited;
        const char* losses; // empty: no line of losses
    } cases[] = {
        { false, false, -1, false, "" },
        { false, false, 0, false, "" },
        { false, false, 2, false, "the note sliders" },
        { false, false, -1, true, "the edit history" },
        { true, false, -1, false, "the video" },
        // Adding the take is an edit of its own.
        { false, true, 2, false, "the second audio track, the note sliders, the edit history" },
        { false, false, 1, true, "the note sliders, the edit history" },
        { true, true, 2, true, "the video, the second audio track, the note sliders, the edit history" },
    };
    // Gives each case a file of its own, voice1.wav, voice2.wav and so on.
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.losses);
        const auto path = temp.file("voice" + std::to_string(++file) + ".wav");
        // The last argument is the XML embedded in the file; an empty string embeds none. The
        // number of lines goes into the attribute that CountedSliders reads.
        writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, 44100,
            c.sliders < 0 ? std::string()
                          : "<TonalrixSurveyor><SliderData lines=\"" + std::to_string(c.sliders)
                    + "\"/></TonalrixSurveyor>");
        // A fresh document for each case keeps edits and tracks from adding up. It is declared
        // before the dialog that points to it, so the dialog is destroyed first.
        SessionHandle document(engine, environment, nullptr);
        ASSERT_TRUE(document.openFile(path.string(), nullptr));
        if (c.secondTrack)
            ASSERT_TRUE(document.addTake(take.string(), nullptr));
        if (c.video)
            document.markUnsavedContent(); // holds pasted video
        if (c.edited) {
            document.setSelection({ 0, 4410 });
            document.silenceSelection();
        }
        // Checks the setup itself, so that a document without the intended video or track is not
        // mistaken for a wrong question.
        ASSERT_EQ(document.hasVideo(), c.video);
        ASSERT_EQ(document.secondTrackHasAudio(), c.secondTrack);

        FileFormatDialog dialog(nullptr, &document);
        // Any change would do; without one OK is disabled and no question appears.
        choose(dialog, "m_newSamplingRate", 48000);
        MessageBoxAnswerer answerer;
        // Only the wording matters here, so the question is always declined.
        answerer.queue(QMessageBox::Cancel);
        ok(dialog)->click();
        ASSERT_EQ(answerer.texts.size(), 1);
        const QString summary
            = QStringLiteral("Convert into a new document:<br/><br/>Sampling Rate: 44100 Hz &rarr; 48000 Hz");
        // An empty losses string ends the message after the summary. Otherwise the names are
        // joined by commas in a fixed order: video, second track, sliders, history.
        EXPECT_EQ(answerer.texts[0],
            *c.losses ? summary
                    + QStringLiteral("<br/><br/>Audio only - it will not carry over %1.")
                          .arg(QLatin1String(c.losses))
                      : summary);
    }
}

} // namespace
