#pragma once

#include "Core/Xml/XmlElement.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;
class SchemaManagerBase;

// Runs the modal dialog that asks for a preset's name, description and
// category before a schema editor saves, renames or copies it. The dialog
// layer installs its implementation at start-up; without one every request
// counts as cancelled.
//
// Threads: main thread only.
class SaveSchemaDialogRunner {
public:
    enum class Action { None = 0, Rename = 1, Copy = 2 };

    struct Request {
        std::string name;
        std::string description;
        std::string category;
        bool overwriteAllowed = false;
        // Offers the rename / copy choice (rename first); else only copying.
        bool renaming = false;
        bool detailsShown = true;
        bool vowelChartOption = false;
        QWidget* parent = nullptr;
        const SchemaManagerBase* manager = nullptr;
        // Writes the record as one entry under the given name into a table
        // element, for "Export to File"; empty when there is no record to export.
        std::function<void(XmlElement& table, const std::string& name)> writeSchema;
        // Takes the dialog's description and category into the record that writeSchema writes,
        // before an export; empty when there is none.
        std::function<void(const std::string& description, const std::string& category)> setTexts;
        std::vector<std::string> categories;
        // Empty: the dialog's own title.
        QString title;
    };

    struct Result {
        bool accepted = false;
        std::string name;
        std::string description;
        std::string category;
        bool overwrite = false;
        bool vowelChartDefault = false;
        Action action = Action::None;
    };

    virtual ~SaveSchemaDialogRunner();
    virtual Result run(const Request& request) = 0;

    // Not owned; nullptr uninstalls.
    static void install(SaveSchemaDialogRunner* runner);
    // The installed runner's answer; a cancelled result when none is installed.
    static Result ask(const Request& request);
};
