#pragma once

#include "Profiles/SaveSchemaDialogRunner.h"

#include <vector>

// Stands in for the save-scheme dialog while it lives: records each request and returns the
// set answer.
class SaveSchemaRunnerDouble : public SaveSchemaDialogRunner {
public:
    SaveSchemaRunnerDouble() { install(this); }
    ~SaveSchemaRunnerDouble() override { install(nullptr); }
    Result run(const Request& request) override
    {
        requests.push_back(request);
        return answer;
    }
    Result answer;
    std::vector<Request> requests;
};
