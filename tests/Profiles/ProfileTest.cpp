/*
 * Pins down how a Profile moves settings between XML and the parts registered in it. Loading
 * checks and stores a document, applying hands its children to the parts, storing writes the parts
 * back into the document, and saving turns that into text. Recording parts note what they read, in
 * what order and under which version, and several of them share one log. Later tests cover
 * copying, embedding and partial copies, and the last one runs the whole cycle of defaults, user
 * file and shutdown save with a real schema table.
 */
#include "Profiles/Profile.h"
#include "Profiles/SchemaManager.h"

#include "Core/Xml/CLocaleGuard.h"
#include "Core/Xml/InvalidXMLException.h"

#include "TestRecords.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ProfilesTest;

namespace {

// Gives the profile's XML as a string for comparison. A profile without a document leaves the
// output untouched, so the result is then empty. Stamping is off by default, which keeps the build
// number and release version from being brought up to date.
std::string text(Profile& profile, bool stamp = false)
{
    std::string out;
    profile.saveToXMLString(out, stamp);
    return out;
}

const char* const kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Three parts write to one log, so the log shows the order of reads across parts and not just
// within one.
class ProfileTest : public testing::Test {
protected:
    ProfileTest()
        : ipa("IPAChartTable", &log)
        , image("ImageExport", &log)
        , options("Options", &log)
    {
        // Added in the reverse of the expected apply order, so a profile that simply followed the
        // order of registration would fail the ordering tests.
        profile.addElement(&options);
        profile.addElement(&image);
        profile.addElement(&ipa);
    }

    // Declared before the parts that keep its address, so it is built before them and destroyed
    // after them. The profile comes last and is destroyed first, while the parts registered in it
    // still exist.
    std::vector<std::string> log;
    RecordingPart ipa;
    RecordingPart image;
    RecordingPart options;
    Profile profile;
};

// Byte order is case-sensitive: after the shared "I", the capital "P" (0x50) sorts before the
// small "m" (0x6D), so IPAChartTable precedes ImageExport. An order that ignored case would swap
// the two. The document lists the parts the other way round, which rules out document order.
TEST_F(ProfileTest, AppliesPartsInByteOrderOfTheirNames)
{
    ASSERT_TRUE(profile.loadFromText(R"(<TonalrixSurveyor releaseVersion="7">
        <Options v="o"/><ImageExport v="i"/><IPAChartTable v="c"/></TonalrixSurveyor>)"));
    EXPECT_TRUE(log.empty()) << "a profile without applyOnRead only reads presence";
    profile.applyProfileToObjects(true);
    EXPECT_EQ(log, (std::vector<std::string> { "IPAChartTable=c", "ImageExport=i", "Options=o" }));
}

TEST_F(ProfileTest, AppliesOnlyPresentPartsUnlessAll)
{
    ASSERT_TRUE(
        profile.loadFromText(R"(<TonalrixSurveyor><Options v="o"/><Unclaimed x="1"/></TonalrixSurveyor>)"));
    // Presence and registration are separate questions. A child in the document counts as data
    // even when no part claims it, and a registered part may have no data.
    EXPECT_TRUE(profile.hasData("Options"));
    EXPECT_FALSE(profile.hasData("ImageExport"));
    EXPECT_TRUE(profile.hasData("Unclaimed"));
    EXPECT_FALSE(profile.isRegistered("Unclaimed"));

    // A part registered after the read whose child is there counts as present.
    RecordingPart late("Unclaimed", &log);
    profile.addElement(&late);
    EXPECT_TRUE(profile.isRegistered("Unclaimed"));
    profile.applyProfileToObjects(false);
    // The late part logs an empty value because its element has an attribute x but no v.
    EXPECT_EQ(log, (std::vector<std::string> { "Options=o", "Unclaimed=" }));
    EXPECT_EQ(image.reads, 0);

    // With all, a part without a child still keeps its values.
    log.clear();
    profile.applyProfileToObjects(true);
    EXPECT_EQ(log, (std::vector<std::string> { "Options=o", "Unclaimed=" }));
}

// The same missing or empty releaseVersion is seen differently by the two paths: as 7 when parts
// are applied during the load, but as 0 when they are applied afterwards. An explicit version
// reaches the parts unchanged on both paths.
TEST_F(ProfileTest, ReadVersionOfLoadAndApply)
{
    struct Case {
        const char* text;
        int loadVersion;
        int applyVersion;
    };
    const Case cases[] = {
        { "<TonalrixSurveyor><Options/></TonalrixSurveyor>", 7, 0 },
        { R"(<TonalrixSurveyor releaseVersion=""><Options/></TonalrixSurveyor>)", 7, 0 },
        { R"(<TonalrixSurveyor releaseVersion="1"><Options/></TonalrixSurveyor>)", 1, 1 },
        { R"(<Profile releaseVersion="7"><Options/></Profile>)", 7, 7 },
    };
    for (const Case& c : cases) {
        // With true the load itself already reads the parts, so options sees one version from the
        // load and another from the explicit apply, and the two can be checked one after the
        // other.
        Profile applying(true);
        applying.addElement(&options);
        applying.loadFromText(c.text);
        EXPECT_EQ(options.versionSeen, c.loadVersion) << c.text;
        applying.applyProfileToObjects(true);
        EXPECT_EQ(options.versionSeen, c.applyVersion) << c.text;
    }
}

// Release 7 is the newest accepted, so 8 and 12 are refused. Without an expected root, foreign
// root names are refused. Once an expected root is given it replaces the usual names, so even
// TonalrixSurveyor is then unexpected.
TEST_F(ProfileTest, RefusesNewerReleasesAndOtherRoots)
{
    struct Case {
        const char* text;
        const char* expectedRoot;
        std::string message;
    };
    const Case cases[] = {
        { R"(<TonalrixSurveyor releaseVersion="8"><Options v="new"/></TonalrixSurveyor>)", nullptr,
            "The file you are trying to load was created with a version of the program that is more recent "
            "than "
            "yours." },
        { R"(<TonalrixSurveyor releaseVersion="12"/>)", nullptr,
            "The file you are trying to load was created with a version of the program that is more recent "
            "than "
            "yours." },
        { R"(<Settings name="x"><Options v="new"/></Settings>)", nullptr,
            "<Settings> is unexpected in this context" },
        { R"(<SessionData/>)", nullptr, "<SessionData> is unexpected in this context" },
        { R"(<TonalrixSurveyor/>)", "SessionData", "<TonalrixSurveyor> is unexpected in this context" },
    };
    for (const Case& c : cases) {
        try {
            profile.loadFromText(c.text, c.expectedRoot);
            // Reached only when the load did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const InvalidXMLException& exception) {
            EXPECT_EQ(std::string(exception.what()), c.message) << c.text;
        }
    }
    EXPECT_TRUE(profile.loadFromText("<SessionData/>", "SessionData"));
    EXPECT_TRUE(profile.loadFromText(R"(<TonalrixSurveyor releaseVersion="7"/>)"));
}

// Loading is all or nothing: the new text has to pass its checks before the held document, the
// root texts or the presence flags are replaced.
TEST_F(ProfileTest, RefusedFileLeavesHeldDocumentAsItWas)
{
    const char* const userFile
        = R"(<TonalrixSurveyor name="Mine" tag="{t}"><Options v="user"/></TonalrixSurveyor>)";
    ASSERT_TRUE(profile.loadFromText(userFile));
    const std::string before = text(profile);

    // Three different ways to fail: a newer release, a foreign root, and text that is not well
    // formed because ImageExport is never closed.
    const char* const refused[] = {
        R"(<TonalrixSurveyor releaseVersion="8" name="Newer"><ImageExport v="new"/></TonalrixSurveyor>)",
        R"(<Other name="Other"><ImageExport v="new"/></Other>)",
        R"(<TonalrixSurveyor><ImageExport v="broken"></TonalrixSurveyor>)",
    };
    for (const char* refusedText : refused) {
        EXPECT_ANY_THROW(profile.loadFromText(refusedText)) << refusedText;
        EXPECT_EQ(text(profile), before) << refusedText;
        EXPECT_EQ(profile.name(), "Mine");
        EXPECT_EQ(profile.tag(), "{t}");
        EXPECT_TRUE(profile.hasData("Options"));
        EXPECT_FALSE(profile.hasData("ImageExport"));
        // A depth of zero shows that the guard taken during the load was released while the
        // exception unwound. A leftover level would affect whatever runs next.
        EXPECT_EQ(CLocaleGuard::s_depth, 0);
    }
    // Applying after all the failures proves that the user's document is not merely intact as text
    // but still drives the parts, with no trace of the refused ImageExport.
    profile.applyProfileToObjects(false);
    EXPECT_EQ(options.value, "user");
    EXPECT_EQ(image.reads, 0);
}

TEST_F(ProfileTest, RefusedUserFileKeepsDefaultsAndNamesTheFile)
{
    TestSupport::TempDir dir;
    const std::filesystem::path path = dir.file("UserSettings.tsy");
    // The file starts with a UTF-8 byte order mark. The error expected below is about the version,
    // so the mark must not make the parser fail first.
    TestSupport::writeFile(path,
        "\xEF\xBB\xBF<TonalrixSurveyor releaseVersion=\"8\"><Options v=\"newer\"/>"
        "</TonalrixSurveyor>");
    ASSERT_TRUE(profile.loadFromText(R"(<TonalrixSurveyor><Options v="defaults"/></TonalrixSurveyor>)"));
    try {
        profile.loadFromFile(path.string());
        ADD_FAILURE() << "a newer file was accepted";
    } catch (const InvalidXMLException& exception) {
        const std::string message = exception.what();
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix. The file's path is left out because the temporary directory varies.
        EXPECT_EQ(message.rfind("Error in file '", 0), 0u) << message;
        EXPECT_NE(
            message.find("The file you are trying to load was created with a version of the program that is "
                         "more recent than yours."),
            std::string::npos)
            << message;
    }
    profile.applyProfileToObjects(true);
    EXPECT_EQ(options.value, "defaults");
}

TEST_F(ProfileTest, ReadsRootTextsAndAddsMissingOnes)
{
    // Covers both the load and the calls below, since the category and the display name are
    // expected in translated form while name() keeps the stored text.
    FakeTranslator translator({ { "Presets", "Vorgaben" }, { "Quiet", "Leise" } });
    ASSERT_TRUE(profile.loadFromText(R"(<Profile name="Quiet" category="Presets" included="34">
        <ContentDescription timeZoom="10.0s" toolbars="Minimal"/></Profile>)"));
    EXPECT_EQ(profile.name(), "Quiet");
    EXPECT_EQ(profile.displayName(), "Leise");
    EXPECT_EQ(profile.category(), "Vorgaben");
    EXPECT_EQ(profile.description(), "");
    // 34 is (1 << 1) + (1 << 5), the same positions as the two filled content descriptions, 1 for
    // timeZoom and 5 for toolbars.
    EXPECT_EQ(profile.included(), 34);
    // The list has a fixed size however few attributes are present, and slots without an attribute
    // are empty strings. Callers can therefore index it without checking what the file contained.
    ASSERT_EQ(profile.contentDescriptions().size(), 18u);
    EXPECT_EQ(profile.contentDescriptions()[1], "10.0s");
    EXPECT_EQ(profile.contentDescriptions()[5], "Minimal");
    EXPECT_EQ(profile.contentDescriptions()[0], "");

    const XmlElement root = profile.document()->root();
    // The text has neither a tag nor a description, so their presence here shows that loading adds
    // missing root attributes to the document with empty values.
    for (const char* attribute : { "name", "tag", "category", "description", "included" })
        EXPECT_FALSE(root.attribute(attribute).isNull()) << attribute;
    EXPECT_EQ(root.attribute("tag").value(), "");
}

// Reading during the load follows the document and visits a repeated element again, so the last
// Options wins with "3". A later applyProfileToObjects call uses the name order instead.
TEST_F(ProfileTest, ApplyOnReadAppliesInDocumentOrderAndRepeats)
{
    Profile applying(true);
    applying.addElement(&options);
    applying.addElement(&ipa);
    applying.loadFromText(R"(<TonalrixSurveyor><Options v="1"/><IPAChartTable v="2"/><Options v="3"/>
        </TonalrixSurveyor>)");
    EXPECT_EQ(log, (std::vector<std::string> { "Options=1", "IPAChartTable=2", "Options=3" }));
}

TEST_F(ProfileTest, StoresPartsAfterUnclaimedChildrenInKeyOrder)
{
    profile.loadFromText(R"(<TonalrixSurveyor><Options v="old"/><Unclaimed a="1"><Inner/></Unclaimed>
        <IPAChartTable v="old"/><Later/></TonalrixSurveyor>)");
    options.value = "o";
    ipa.value = "c";
    image.value = "i";

    // With both flags off, only parts whose element was present at the load are written. Their old
    // children are removed and new ones appended, which moves them behind Unclaimed and Later.
    // ImageExport was not in the text and is therefore skipped.
    profile.saveObjectsToProfile(false, false);
    EXPECT_EQ(profile.getElementNames(),
        (std::vector<std::string> { "Unclaimed", "Later", "IPAChartTable", "Options" }));
    EXPECT_FALSE(profile.hasData("ImageExport")) << "storing leaves the presence flags";

    // Setting the first flag writes every registered part, so ImageExport now appears, in its
    // place by name. Unclaimed children still survive with their content.
    profile.saveObjectsToProfile(true, false);
    EXPECT_EQ(profile.getElementNames(),
        (std::vector<std::string> { "Unclaimed", "Later", "IPAChartTable", "ImageExport", "Options" }));
    EXPECT_EQ(profile.document()->root().firstChild("Unclaimed").firstChild("Inner").isNull(), false);

    // Setting the second flag as well starts from an empty root, so the unclaimed children are
    // gone. The name of the root element is kept.
    profile.saveObjectsToProfile(true, true);
    EXPECT_EQ(
        profile.getElementNames(), (std::vector<std::string> { "IPAChartTable", "ImageExport", "Options" }));
    EXPECT_EQ(profile.document()->root().name(), "TonalrixSurveyor");
}

// A part that declines to write must not cost the user its stored data, so the old child may be
// removed only once a replacement exists. The element keeps its extra attribute and its place at
// the front, whereas a rewritten child would have moved to the end.
TEST_F(ProfileTest, UnwritablePartKeepsItsOldChild)
{
    profile.loadFromText(R"(<TonalrixSurveyor><Options v="old" extra="kept"/></TonalrixSurveyor>)");
    options.writable = false;
    options.value = "new";
    ipa.value = "c";
    profile.saveObjectsToProfile(true, false);
    const XmlElement stored = profile.document()->root().firstChild("Options");
    EXPECT_EQ(stored.attribute("v").value(), "old");
    EXPECT_EQ(stored.attribute("extra").value(), "kept");
    EXPECT_EQ(
        profile.getElementNames(), (std::vector<std::string> { "Options", "IPAChartTable", "ImageExport" }));
}

TEST_F(ProfileTest, WritesStampedRootAttributes)
{
    // A profile that holds no document must leave the caller's string alone rather than clear it.
    std::string untouched = "unchanged";
    Profile empty;
    empty.saveToXMLString(untouched, true);
    EXPECT_EQ(untouched, "unchanged");

    profile.loadFromText(R"(<TonalrixSurveyor name="Old" build="1"/>)");
    // An empty name does not overwrite the stored one, so "Old" is still expected in the output.
    profile.setName("");
    profile.setTag("{tag}");
    // The position in the list selects the attribute: index 1 is timeZoom, and the empty entry at
    // index 0 produces no attribute at all.
    profile.setContentDescriptions({ "", "10.0s" });
    ipa.value = "c";
    profile.saveObjectsToProfile(true, false);
    // Attributes that already exist keep their place and are updated there, as with build going
    // from 1 to 10487, while missing ones are appended. ContentDescription is written after the
    // parts.
    EXPECT_EQ(text(profile, true),
        std::string(kXmlDeclaration)
            + "<TonalrixSurveyor name=\"Old\" build=\"10487\" tag=\"{tag}\" category=\"\" description=\"\" "
              "included=\"\" releaseVersion=\"7\">\n"
              "  <IPAChartTable v=\"c\" />\n"
              "  <ImageExport v=\"\" />\n"
              "  <Options v=\"\" />\n"
              "  <ContentDescription timeZoom=\"10.0s\" />\n"
              "</TonalrixSurveyor>\n");

    profile.setIncluded(-2);
    // Called for its effect on the held document, which is checked next; the returned string is
    // dropped.
    text(profile);
    EXPECT_EQ(profile.document()->root().attribute("included").value(), "-2");
}

TEST_F(ProfileTest, RegistryOperations)
{
    RecordingPart unnamed("");
    // A part with an empty name and a null pointer are both ignored, so callers need not check
    // before adding.
    profile.addElement(&unnamed);
    profile.addElement(nullptr);
    EXPECT_FALSE(profile.isRegistered(""));

    profile.loadFromText("<TonalrixSurveyor><Options/></TonalrixSurveyor>");
    // Takes away the part but not its data: the child stays in the document and still counts as
    // present.
    profile.removeElement(std::string("Options"));
    EXPECT_FALSE(profile.isRegistered("Options"));
    EXPECT_TRUE(profile.hasData("Options"));

    RecordingPart other("ImageExport");
    // Removing by pointer compares the object and not just its name, so a part cannot unregister
    // another one that has taken over the same name.
    profile.removeElement(&other);
    EXPECT_TRUE(profile.isRegistered("ImageExport")) << "another part under the same name stays";
    profile.removeElement(&image);
    EXPECT_FALSE(profile.isRegistered("ImageExport"));

    // Shared parts live as long as the profile or its copies.
    std::weak_ptr<LoadableFromXML> watch;
    {
        Profile owner;
        {
            auto shared = std::make_shared<RecordingPart>("Shared");
            watch = shared;
            // After the inner block ends, the local pointer is gone and the profile's share alone
            // keeps the part alive. Adopting a null pointer is accepted and has no effect.
            owner.adoptElement(shared);
            owner.adoptElement(nullptr);
        }
        Profile copy(owner);
        EXPECT_TRUE(copy.isRegistered("Shared"));
        EXPECT_FALSE(watch.expired());
    }
    // Both the owner and its copy have been destroyed here. A part that still lived would mean
    // that one of them had leaked its share.
    EXPECT_TRUE(watch.expired());
}

// The ways of copying differ. Plain copy construction takes the root texts, the parts and the
// presence flags but no document, while a second argument of true clones the document too, and so
// does assignment. None of them passes on applyOnRead.
TEST_F(ProfileTest, CopiesCloneTheDocumentOnRequest)
{
    Profile source(true);
    source.addElement(&options);
    source.loadFromText(
        R"(<TonalrixSurveyor name="N" tag="T" included="4"><Options v="x"/></TonalrixSurveyor>)");

    Profile shallow(source);
    EXPECT_FALSE(shallow.hasDocument());
    EXPECT_FALSE(shallow.applyOnRead());
    EXPECT_EQ(shallow.name(), "N");
    EXPECT_EQ(shallow.tag(), "T");
    EXPECT_EQ(shallow.included(), 4);
    // The flags are copied even though the document is not, so hasData can be true on a profile
    // that has nothing to apply.
    EXPECT_TRUE(shallow.hasData("Options"));

    Profile deep(source, true);
    ASSERT_TRUE(deep.hasDocument());
    // The document is a separate object with equal content, so changing one profile's XML leaves
    // the other's alone.
    EXPECT_NE(deep.document(), source.document());
    EXPECT_EQ(text(deep), text(source));

    Profile assigned;
    assigned = source;
    EXPECT_EQ(text(assigned), text(source));
    EXPECT_FALSE(assigned.applyOnRead());
    // Assigning from a profile without a document drops the one held so far.
    assigned = Profile();
    EXPECT_FALSE(assigned.hasDocument());
}

TEST_F(ProfileTest, EmbedsAndReadsBackAsElement)
{
    profile.loadFromText(R"(<TonalrixSurveyor name="Inner"><Options v="x"/></TonalrixSurveyor>)");
    XmlDocument outer("SettingsSchema");
    XmlElement holder = outer.root().appendChild("Profile");
    // Writes into an element that already exists under another name. The attributes and children
    // are carried over, but the holder keeps its own name, "Profile".
    profile.writeToElement(holder);
    EXPECT_EQ(holder.attribute("name").value(), "Inner");
    EXPECT_EQ(holder.firstChild("Options").attribute("v").value(), "x");

    // Reading an element that is not the held root takes a copy of it, text trimmed.
    holder.firstChild("Options").setText("  padded\t\n");
    Profile embedded;
    embedded.addElement(&options);
    embedded.readFromElement(holder);
    EXPECT_EQ(embedded.document()->root().name(), "Profile");
    EXPECT_EQ(embedded.document()->root().firstChild("Options").text(), "padded");
    // Changed after the read to prove that the embedded profile has no tie to the outer document
    // and still answers with the old name.
    holder.setAttribute("name", "Changed");
    EXPECT_EQ(embedded.name(), "Inner");
    embedded.applyProfileToObjects(false);
    EXPECT_EQ(options.value, "x");
    EXPECT_EQ(options.versionSeen, 0) << "embedded profiles carry no releaseVersion";

    // A missing element gives an empty document.
    Profile missing;
    missing.readFromElement(XmlElement());
    EXPECT_TRUE(missing.hasDocument());
    EXPECT_TRUE(missing.getElementNames().empty());
}

// The parts come from one profile and the data from the other. A child without a matching part,
// such as Extra, is passed over, and parts without a child are not read.
TEST_F(ProfileTest, AppliesAnotherProfilesDocument)
{
    Profile other;
    other.loadFromText(R"(<TonalrixSurveyor><Options v="from other"/><Extra/></TonalrixSurveyor>)");
    profile.applyOtherProfileToObjects(other);
    EXPECT_EQ(options.value, "from other");
    EXPECT_EQ(image.reads, 0);
    EXPECT_EQ(ipa.reads, 0);
    // Without a document there is nothing to apply, so the count of reads below stays at 1 from
    // the first call.
    profile.applyOtherProfileToObjects(Profile());
    EXPECT_EQ(options.reads, 1);
}

TEST_F(ProfileTest, CopySubProfile)
{
    Profile source;
    source.loadFromText(R"(<TonalrixSurveyor><Group><Item v="new"><Deep/></Item></Group><Top v="t"/>
        </TonalrixSurveyor>)");
    profile.loadFromText(R"(<TonalrixSurveyor><Group><Item v="old"/><Keep/></Group></TonalrixSurveyor>)");

    // The dotted path names nested elements below the root. The old Item is removed and a deep
    // copy of the new one appended, so Keep moves to the front and Group still has two children.
    EXPECT_TRUE(profile.copySubProfile(source, "Group.Item"));
    const XmlElement group = profile.document()->root().firstChild("Group");
    EXPECT_EQ(group.children().size(), 2u);
    EXPECT_EQ(group.children()[0].name(), "Keep");
    EXPECT_EQ(group.firstChild("Item").attribute("v").value(), "new");
    EXPECT_FALSE(group.firstChild("Item").firstChild("Deep").isNull());

    // The missing source is noticed after the parent elements have been created in the target, so
    // a false result does not mean that the document is unchanged.
    EXPECT_FALSE(profile.copySubProfile(source, "Made.Missing"));
    EXPECT_FALSE(profile.document()->root().firstChild("Made").isNull()) << "elements made on the way stay";
    EXPECT_FALSE(profile.copySubProfile(source, ""));
    EXPECT_FALSE(profile.copySubProfile(Profile(), "Top"));

    Profile fresh;
    // The target holds no document yet, so the copy has to create one.
    EXPECT_TRUE(fresh.copySubProfile(source, "Top"));
    EXPECT_EQ(fresh.getElementNames(), (std::vector<std::string> { "Top" }));

    // Source and target are the same element here. Its content has to be copied before the old
    // element is removed, or the value checked next would be lost.
    EXPECT_TRUE(profile.copySubProfile(profile, "Group.Item"));
    EXPECT_EQ(
        profile.document()->root().firstChild("Group").firstChild("Item").attribute("v").value(), "new");
}

// Parts are read in name order, so IPAChartTable is done before ImageExport throws and Options is
// not reached. Nothing is rolled back, and the caller gets the exception.
TEST_F(ProfileTest, FailingPartEndsApplyButLeavesEarlierOnes)
{
    profile.loadFromText(R"(<TonalrixSurveyor><IPAChartTable v="c"/><ImageExport v="i"/><Options v="o"/>
        </TonalrixSurveyor>)");
    image.throwOnRead = true;
    EXPECT_THROW(profile.applyProfileToObjects(true), NMException);
    EXPECT_EQ(ipa.value, "c");
    EXPECT_EQ(options.reads, 0);
    EXPECT_EQ(CLocaleGuard::s_depth, 0);
}

// The settings cycle: built-in defaults, the user's file over them with the
// merge flag, and the shutdown save of every part into a fresh document.
TEST(ProfileSettingsCycle, UserFileOverDefaultsWritesBackOnlyTheUsersPart)
{
    SchemaManager<Tone, IsCategorized, TranslateNames> tones;
    tones.setDefaultName("Standard");
    RecordingPart options("Options");
    Profile current;
    current.addElement(&tones);
    current.addElement(&options);

    // Stands for the built-in defaults: two read-only tones, one of them hidden, and a category
    // order that the user's text does not mention.
    ASSERT_TRUE(current.loadFromText(R"(<TonalrixSurveyor releaseVersion="7" build="10487">
        <ToneTable current="Bright" categoryAtEnd="Special">
          <Tone name="Bright" value="1" readOnly="true" isDefault="true"/>
          <Tone name="Alto" value="2" readOnly="true" isDefault="true"/>
          <Hidden h0="Alto"/>
        </ToneTable>
        <Options v="default"/>
        <AnalysisViewData/>
      </TonalrixSurveyor>)"));
    // Happens outside any merge, so the table takes these entries as its built-in state. The
    // user's document is measured against that state later.
    current.applyProfileToObjects(true);
    {
        // Has to span the apply call below, because that is when the table reads its element. The
        // scope closes before saving.
        MergeScope merge;
        ASSERT_TRUE(current.loadFromText(R"(<TonalrixSurveyor releaseVersion="7" tag="{user}">
            <ToneTable current="Mine">
              <Tone name="Bright" value="9" isDefault="true"/>
              <Tone name="Mine" value="5"/>
              <Unhidden h0="Alto"/>
            </ToneTable>
            <Unknown/>
          </TonalrixSurveyor>)"));
        current.applyProfileToObjects(false);
    }
    EXPECT_EQ(options.value, "default") << "a part the user file lacks keeps the defaults";
    // The user's text gives "Bright" the value 9, but under a merge a read-only built-in keeps its
    // own value, 1.
    EXPECT_EQ(tones.schemas().at("Bright").value, 1);
    EXPECT_EQ(tones.currentName(), "Mine");
    // The Unhidden entry for "Alto" cancels the Hidden one from the defaults.
    EXPECT_TRUE(tones.hiddenNames().empty());
    EXPECT_EQ(tones.categoryAtEnd(), "Special");

    // A plain copy shares the registered parts but brings no document, so neither the user's XML
    // nor the default XML can leak into the saved text.
    Profile saved(current);
    saved.setTag(current.tag());
    saved.saveObjectsToProfile(true, true);
    std::string out;
    saved.saveToXMLString(out, true);
    // The table writes just what differs from the defaults: the current name, the added tone, and
    // the fact that "Alto" is visible again. Bright and Alto are left out, and so are
    // AnalysisViewData and Unknown, which no part claims. Options comes before ToneTable by name.
    EXPECT_EQ(out,
        std::string(kXmlDeclaration)
            + "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\" tag=\"{user}\">\n"
              "  <Options v=\"default\" />\n"
              "  <ToneTable current=\"Mine\">\n"
              "    <Tone name=\"Mine\" value=\"5\" />\n"
              "    <Unhidden h0=\"Alto\" />\n"
              "  </ToneTable>\n"
              "</TonalrixSurveyor>\n");
}

} // namespace
