// Sound generated into a document brings its notes along as note sliders when the generator is
// set to add a slider for each note: a generated major triad appended to a two-second tone gives
// one note slider per note of the triad on the timeline of the appended second, in the project
// then saved; undo takes them away with the sound and redo brings them back. With the setting off
// the document gets no sliders.
#include "RemoteProgramTest.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr int rate = 48000;

// Times are in seconds from the start of the document. A value missing from the project is held as
// -1, and notesOf then fills in a missing end where a later note exists.
struct Note {
    double frequency;
    double begin;
    double end;
};

// The notes of a saved project's note sequence, by their start; a note written without its end
// ends where the next begins.
std::vector<Note> notesOf(const fs::path& project)
{
    std::ifstream in(project / "project.xml", std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    std::vector<Note> notes;
    const size_t list = text.find("<Notes>");
    // A project without a note list gives an empty result, the same as one whose list is empty.
    if (list == std::string::npos)
        return notes;
    // The search is confined to the list, so Note elements elsewhere in the project are not
    // counted. If the closing tag is absent, substr simply runs to the end of the text.
    const std::string part = text.substr(list, text.find("</Notes>", list) - list);
    // The space after "Note" keeps the pattern off "<Notes>".
    const std::regex note("<Note ([^>]*)/>");
    // The space put before the name makes it match whole: "b" is not found at the tail of a longer
    // attribute name. An absent attribute gives -1.
    const auto attribute = [](const std::string& tag, const char* name) {
        std::smatch found;
        return std::regex_search(tag, found, std::regex(std::string(" ") + name + "=\"([^\"]*)\""))
            ? std::stod(found[1].str())
            : -1.0;
    };
    for (auto it = std::sregex_iterator(part.begin(), part.end(), note); it != std::sregex_iterator(); ++it) {
        // The captured text starts right after the tag's space, so its first attribute would have
        // none in front. Putting one back turns f="110" into a form that attribute can find.
        const std::string tag = " " + (*it)[1].str();
        notes.push_back({ attribute(tag, "f"), attribute(tag, "b"), attribute(tag, "e") });
    }
    // Sorting has to come before the ends are filled in, since an end is taken from the next note
    // in time. Notes with equal starts keep their order in the file.
    std::stable_sort(
        notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.begin < b.begin; });
    // With starts at 2.0 and 2.25 and no end on the first, the first ends at 2.25. The last note
    // has no successor and keeps -1 if its end is missing. Writing i + 1 < size also keeps an
    // empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < notes.size(); ++i)
        if (notes[i].end < 0)
            notes[i].end = notes[i + 1].begin;
    return notes;
}

std::string describe(const std::vector<Note>& notes)
{
    std::ostringstream out;
    for (const Note& n : notes)
        out << " " << n.frequency << " Hz " << n.begin << "-" << n.end << " s;";
    return notes.empty() ? " none" : out.str();
}

struct SliderCase {
    const char* name;
    bool addSliderPerNote;
};

class GeneratedNotes : public RemoteProgramTest, public testing::WithParamInterface<SliderCase> {
protected:
    // The document's note sequence as a project saved now holds it.
    std::vector<Note> savedNotes()
    {
        // The counter gives every save in a test its own folder, saved1.tqproj, then
        // saved2.tqproj, so no result is read from an earlier save.
        const fs::path project = world().folder() / ("saved" + std::to_string(++m_saves) + ".tqproj");
        if (remote.result("file.saveProject", { { "path", QString::fromStdString(project.string()) } })
                .isEmpty()) {
            // The failure is recorded here because the empty list returned next would satisfy the
            // checks that expect no sliders.
            ADD_FAILURE() << "the project does not save: " << remote.lastReply();
            return {};
        }
        return notesOf(project);
    }

    // A reply without a duration gives -1, which matches none of the lengths waited for or
    // compared.
    double durationSec() { return remote.result("session.get").value("durationSec").toDouble(-1); }

    // Waiting for idle after the action lets the caller read the duration or save at once, without
    // polling. A refused action returns false without waiting.
    bool trigger(const char* action)
    {
        const bool done = !remote.result("action.trigger", { { "name", action } }).isEmpty();
        return done && !remote.result("app.waitIdle").isEmpty();
    }

    int m_saves = 0;
};

TEST_P(GeneratedNotes, AGeneratedTriadAddsASliderPerNoteWhenTheGeneratorIsSetTo)
{
    // The settings go to disk before the program starts. With the flag off, the attribute is left
    // out rather than written as false, so that case covers the default.
    fs::create_directories(world().dataFolder());
    TestSupport::writeFile(world().dataFolder() / "UserSettings.tsy",
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
                    "  <Options startPlaybackOnGenerate=\"false\" />\n"
                    "  <ToneGeneratorOptions version=\"3\" fundamentalType=\"4\" fundamentalFrom=\"110\" "
                    "fundamentalTo=\"220\" duration=\"1\"")
            + (GetParam().addSliderPerNote ? " addSliderPerNote=\"true\"" : "")
            + "></ToneGeneratorOptions>\n"
              "</TonalrixSurveyor>\n");
    const fs::path tone = world().folder() / "tone.wav";
    TestSupport::writeWav(tone, TestSupport::harmonics(220.0, rate, 2 * rate, { 0.4, 0.25 }), 1, rate,
        TestSupport::SampleFormat::Pcm16);
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ tone.string() }));
    ASSERT_TRUE(waitForTitle("tone.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    // A clean start means that any slider found later came from the generator.
    ASSERT_TRUE(savedNotes().empty()) << "the tone has note sliders of its own";

    ASSERT_TRUE(choose("Edit", "Open Sound Generator…")) << describeWindows();
    ASSERT_TRUE(waitUntil([&] { return window("Generate Sound").has_value(); }, Deadlines::reaction))
        << describeWindows();
    ASSERT_TRUE(pressButton("Generate Sound", "Generate"));
    // Two seconds of tone and one generated second make 3.0. The button press does not wait for
    // the result, so the length is polled before the project is saved.
    ASSERT_TRUE(waitUntil([&] { return std::abs(durationSec() - 3.0) < 1e-3; }, Deadlines::reaction))
        << "the second is not appended: " << remote.lastReply();

    const std::vector<Note> generated = savedNotes();
    // The case without sliders ends here, as undo and redo have none to remove or restore.
    if (!GetParam().addSliderPerNote) {
        EXPECT_TRUE(generated.empty()) << "the sliders:" << describe(generated);
        return;
    }
    // The triad from 110 Hz up to its octave, over the appended second.
    const std::vector<double> triad { 110.0, 110.0 * std::pow(2.0, 4.0 / 12.0), 110.0 * std::pow(2.0, 7.0 / 12.0),
        220.0 };
    // The expected pitches are about 110, 138.59, 164.81 and 220 Hz, at 0, 4, 7 and 12 semitones.
    // The sizes must agree before the loop indexes both lists.
    ASSERT_EQ(generated.size(), triad.size()) << "the sliders:" << describe(generated);
    // The sliders are sorted by start and the triad by pitch, so comparing by index also requires
    // the notes to rise in time.
    for (size_t i = 0; i < triad.size(); ++i) {
        EXPECT_NEAR(generated[i].frequency, triad[i], 0.01) << "slider " << i << ":" << describe(generated);
        EXPECT_GE(generated[i].begin, 2.0 - 1e-3) << "slider " << i << ":" << describe(generated);
        EXPECT_LE(generated[i].end, 3.0 + 1e-3) << "slider " << i << ":" << describe(generated);
        // This also catches a last note without an end, whose -1 would slip under the upper limit
        // above.
        EXPECT_GT(generated[i].end, generated[i].begin) << "slider " << i << ":" << describe(generated);
    }
    EXPECT_NEAR(generated.front().begin, 2.0, 1e-3) << describe(generated);

    ASSERT_TRUE(trigger("ID_EDIT_UNDO")) << remote.lastReply();
    EXPECT_NEAR(durationSec(), 2.0, 1e-3);
    // The second savedNotes call runs only if the check fails, and then makes one more save for
    // the message.
    EXPECT_TRUE(savedNotes().empty()) << "undo leaves the sliders:" << describe(savedNotes());
    ASSERT_TRUE(trigger("ID_EDIT_REDO")) << remote.lastReply();
    EXPECT_NEAR(durationSec(), 3.0, 1e-3);
    const std::vector<Note> redone = savedNotes();
    ASSERT_EQ(redone.size(), generated.size()) << "after redo:" << describe(redone);
    // Redo is measured against the sliders saved before the undo, not against the computed triad,
    // so it has to restore the same notes.
    for (size_t i = 0; i < redone.size(); ++i) {
        EXPECT_NEAR(redone[i].frequency, generated[i].frequency, 0.01) << describe(redone);
        EXPECT_NEAR(redone[i].begin, generated[i].begin, 1e-3) << describe(redone);
    }
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

// The empty first argument leaves the suite name without a prefix, and each case's name becomes
// the ending of its test name.
INSTANTIATE_TEST_SUITE_P(, GeneratedNotes,
    testing::Values(SliderCase { "SliderPerNote", true }, SliderCase { "NoSliders", false }),
    [](const testing::TestParamInfo<SliderCase>& info) { return std::string(info.param.name); });

} // namespace
