/*
 * Holds the process's one options record, created with its defaults on first use.
 */
#include "App/Startup/CommandLineOptions.h"

CommandLineOptions& CommandLineOptions::instance()
{
    static CommandLineOptions options;
    return options;
}
