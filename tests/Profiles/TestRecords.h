#pragma once

// Small records and parts for the schema and profile tests.

#include "Core/Xml/LoadableFromXML.h"
#include "Core/Log/NMException.h"
#include "Core/Xml/SchemaBase.h"
#include "Core/Text/UiTextProvider.h"
#include "Profiles/SchemaKind.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ProfilesTest {

// A preset with one value; its built-in default value is 42.
struct Tone : SchemaBase {
    int value = 0;

    void readFromElement(const XmlElement& element) override
    {
        SchemaBase::readFromElement(element);
        getAttributeInt(value, element.attribute("value"));
    }
    void writeToElement(XmlElement& element) const override
    {
        SchemaBase::writeToElement(element);
        setAttributeInt(element.getOrCreateAttribute("value"), value);
    }
    std::string elementName() const override { return "Tone"; }
};

// The same record under a kind that keeps invisible entries.
struct Chart : Tone { };

// A voice-range-like kind whose current entry can be replaced in place.
struct Range : Tone { };

// Sets the merge flag for a scope.
class MergeScope {
public:
    MergeScope()
        : m_saved(LoadableFromXML::s_mergeFlag)
    {
        LoadableFromXML::s_mergeFlag = true;
    }
    ~MergeScope() { LoadableFromXML::s_mergeFlag = m_saved; }

private:
    bool m_saved;
};

// Translates by a fixed table while installed.
class FakeTranslator : public UiTextProvider {
public:
    explicit FakeTranslator(std::map<std::string, std::string> table)
        : m_table(std::move(table))
    {
        UiTextProvider::install(this);
    }
    ~FakeTranslator() override { UiTextProvider::install(nullptr); }

    QString getString(int) const override { return QString(); }
    std::string translateContentName(const std::string& text) const override
    {
        auto it = m_table.find(text);
        return it == m_table.end() ? text : it->second;
    }

private:
    std::map<std::string, std::string> m_table;
};

// A profile part that records what it reads: the attribute "v" of its
// element, the release version in force, and the order of reads in a shared log.
class RecordingPart : public LoadableFromXML {
public:
    RecordingPart(std::string name, std::vector<std::string>* log = nullptr)
        : m_name(std::move(name))
        , m_log(log)
    {
    }

    void readFromElement(const XmlElement& element) override
    {
        if (throwOnRead)
            throw NMException("part " + m_name + " refused");
        ++reads;
        value = element.attribute("v").value();
        versionSeen = s_fileReleaseVersion;
        if (m_log)
            m_log->push_back(m_name + "=" + value);
    }
    void writeToElement(XmlElement& element) const override { element.setAttribute("v", value); }
    bool isWritable() const override { return writable; }
    std::string elementName() const override { return m_name; }

    std::string value;
    int reads = 0;
    int versionSeen = -1;
    bool writable = true;
    bool throwOnRead = false;

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

} // namespace ProfilesTest

template <> struct SchemaKind<ProfilesTest::Tone> : SchemaKindDefaults<ProfilesTest::Tone> {
    static constexpr const char* tableElement = "ToneTable";
    static constexpr const char* entryElement = "Tone";
    static constexpr bool dropsInvisible = true;
    static void resetToDefaults(ProfilesTest::Tone& record)
    {
        record = ProfilesTest::Tone();
        record.value = 42;
    }
};

template <> struct SchemaKind<ProfilesTest::Chart> : SchemaKindDefaults<ProfilesTest::Chart> {
    static constexpr const char* tableElement = "ChartTable";
    static constexpr const char* entryElement = "Chart";
    static constexpr bool dropsInvisible = false;
};

template <> struct SchemaKind<ProfilesTest::Range> : SchemaKindDefaults<ProfilesTest::Range> {
    static constexpr bool storesInCurrent = true;
    static constexpr const char* tableElement = "RangeTable";
    static constexpr const char* entryElement = "Range";
    static constexpr bool dropsInvisible = true;
};
