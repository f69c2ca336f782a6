#include "Audio/Recorders/ToneGeneratorRecorderMaker.h"

namespace {

ToneGeneratorRecorderMaker* s_maker = nullptr;

} // namespace

void ToneGeneratorRecorderMaker::install(ToneGeneratorRecorderMaker* maker)
{
    s_maker = maker;
}

ToneGeneratorRecorderMaker* ToneGeneratorRecorderMaker::installed()
{
    return s_maker;
}
