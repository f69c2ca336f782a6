/*
 * Appends the double-only test to the list runTests will walk.
 */
#include "Diagnostics/VecOps/VecOpsTesterDouble.h"

void VecOpsTesterDouble::addExtraTests(std::vector<TestMethod>& tests)
{
    tests.push_back(&VecOpsTesterDouble::testMeanStdDev);
}
