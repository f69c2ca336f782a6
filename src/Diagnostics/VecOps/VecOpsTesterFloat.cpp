/*
 * Appends the float-only tests; their order matters for the order of rows, as runTests calls them
 * in sequence.
 */
#include "Diagnostics/VecOps/VecOpsTesterFloat.h"

void VecOpsTesterFloat::addExtraTests(std::vector<TestMethod>& tests)
{
    tests.push_back(&VecOpsTesterFloat::testSetStdVector);
    tests.push_back(&VecOpsTesterFloat::testInterleave);
    tests.push_back(&VecOpsTesterFloat::testDeinterleave);
    tests.push_back(&VecOpsTesterFloat::testConvertType);
    tests.push_back(&VecOpsTesterFloat::testConvertFloatToShort);
}
