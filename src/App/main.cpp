/*
 * Passes the command line and default window factory to the program's entry point.
 */
#include "App/Startup/MainWindowFactory.h"
#include "App/Startup/ProgramEntry.h"

int main(int argc, char** argv)
{
    return ProgramEntry::run(argc, argv, MainWindowFactory::defaultFactory());
}
