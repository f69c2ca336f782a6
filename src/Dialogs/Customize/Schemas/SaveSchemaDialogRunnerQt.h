#pragma once

#include "Profiles/SaveSchemaDialogRunner.h"

// Answers the schema editors' save, rename and copy requests with a
// SaveSchemaDialog. The program installs one at start-up
// (SaveSchemaDialogRunner::install).
//
// Threads: main thread only.
class SaveSchemaDialogRunnerQt : public SaveSchemaDialogRunner {
public:
    Result run(const Request& request) override;
};
